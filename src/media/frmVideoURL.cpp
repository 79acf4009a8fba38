/*
 * Edits the description and address of one video link of an animal, for a new link or an existing
 * one. The caller passes everything in as dynamic properties before showing the dialog, and the
 * first show event copies them into the labels and boxes. Saving checks that both boxes are
 * filled, passes the values to media::GuardaEnlace and closes only if that succeeds. The address
 * can also be opened as a test without saving it.
 */
#include "media/frmVideoURL.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "media/Comun.h"
#include "media/Medios.h"
#include "platform/Dialogos.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/OrdenTabulador.h"

using ui::Etiqueta;

namespace {
void aviso(const QString& t) {
  dlg::dialogos().mensaje({core::kTitulo, t, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
}
}  // namespace

frmVideoURL::frmVideoURL(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmVideoURL"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = Etiqueta("imgLogo", {}, this);
  auto* frEjemplar = new QGroupBox(this);
  frEjemplar->setObjectName(QStringLiteral("frEjemplar"));
  lblCG = Etiqueta("lblCG", {}, frEjemplar);
  lblNombre = Etiqueta("lblNombre", {}, frEjemplar);
  lblFechaNacimiento = Etiqueta("lblFechaNacimiento", {}, frEjemplar);
  auto* fe = new QGridLayout(frEjemplar);
  fe->addWidget(Etiqueta("Label5", QStringLiteral("Código Genealógico:"), frEjemplar), 0, 0);
  fe->addWidget(lblCG, 0, 1);
  fe->addWidget(Etiqueta("Label4", QStringLiteral("Nombre:"), frEjemplar), 1, 0);
  fe->addWidget(lblNombre, 1, 1);
  fe->addWidget(Etiqueta("Label3", QStringLiteral("Fecha de Nacimiento:"), frEjemplar), 2, 0);
  fe->addWidget(lblFechaNacimiento, 2, 1);
  fe->setColumnStretch(1, 1);
  txtURLNombre = ui::Caja("txtURLNombre", 255, this);
  txtURL = ui::Caja("txtURL", 255, this);
  auto* datos = new QGridLayout;
  datos->addWidget(Etiqueta("Label1", QStringLiteral("Descripción:"), this), 0, 0);
  datos->addWidget(txtURLNombre, 0, 1);
  datos->addWidget(Etiqueta("Label2", QStringLiteral("URL:"), this), 1, 0);
  datos->addWidget(txtURL, 1, 1);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Guardar"), this);
  auto* cmdProbarURL = ui::Boton("cmdProbarURL", QStringLiteral("Probar URL"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* botones = new QHBoxLayout;
  botones->addWidget(cmdProbarURL);
  botones->addStretch(1);
  botones->addWidget(cmdAceptar);
  botones->addWidget(btnSalir);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(imgLogo);
  raiz->addWidget(frEjemplar);
  raiz->addStretch(1);
  raiz->addLayout(datos);
  raiz->addStretch(1);
  raiz->addLayout(botones);
  ui::OrdenTabulacion({txtURLNombre, txtURL});
  connect(cmdAceptar, &QPushButton::clicked, this, &frmVideoURL::cmdAceptar_Click);
  connect(cmdProbarURL, &QPushButton::clicked, this, &frmVideoURL::cmdProbarURL_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Divisores{1.2, 1.2});
  ui::CentraFormulario(this);
  ui::OrdenaTabulador(this);
}

// The properties are set after construction, so they cannot be read in the constructor. cargado_
// limits the copy to the first show; otherwise hiding and showing the dialog again would overwrite
// what the user had typed.
void frmVideoURL::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (cargado_) return;
  cargado_ = true;
  lblFechaNacimiento->setText(property("dFechaNacimiento").toString());
  lblNombre->setText(property("sNombre").toString());
  lblCG->setText(property("sCG").toString());
  txtURLNombre->setText(property("sDescripcion").toString());
  txtURL->setText(property("sUrl").toString());
  txtURLNombre->setFocus();
}

void frmVideoURL::cmdAceptar_Click() {
  // Text made only of blanks counts as empty. The trimming serves this test alone: the texts are
  // passed on below exactly as typed.
  if (txtURLNombre->text().trimmed().isEmpty() || txtURL->text().trimmed().isEmpty()) {
    core::MuestraInformacion(QStringLiteral("Debe cumplimentar una descripción y una URL del vídeo"));
    return;
  }
  try {
    // The sDescripcion property still holds the old description, which identifies the link being
    // edited, while txtURLNombre holds the new one. The property must therefore not be updated as
    // the user types. Any sModo other than "ADD" makes the last argument false and so means an
    // edit.
    media::GuardaEnlace(property("idFicha").toInt(), property("sDescripcion").toString(), txtURLNombre->text(),
                        txtURL->text(), property("sModo").toString() == QLatin1String("ADD"));
  } catch (const media::Error& e) {
    aviso(e.texto());
    // On either error the dialog stays open with the typed text, so the user can correct it and
    // save again.
    return;
  } catch (const db::Error& e) {
    aviso(QStringLiteral("Error al guardar la URL: ") + e.mensaje());
    return;
  }
  accept();
}

void frmVideoURL::cmdProbarURL_Click() {
  if (txtURL->text().isEmpty()) {
    core::MuestraInformacion(QStringLiteral("Debe cumplimentar una URL del vídeo para comprobar que funciona"));
    return;
  }
  // The test uses the text in the box, not the stored address, so a change can be tried before it
  // is saved.
  if (!media::AbreEnlace(txtURL->text())) aviso(media::kEnlaceNoValido);
}
