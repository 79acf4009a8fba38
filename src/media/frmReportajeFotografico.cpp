/*
 * Imports a folder of photographs for the report and then shows the result. The constructor
 * empties the report table and starts the pickers at the current directory; accepting runs the
 * import behind a progress dialog, opens the report window by its registered name and closes the
 * dialog. CreaInformeReportaje builds that window from the data of the current g::idGanaderia.
 */
#include "media/frmReportajeFotografico.h"

#include <QLabel>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "media/Comun.h"
#include "media/InformeReportaje.h"
#include "media/Medios.h"
#include "media/Selectores.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/Progreso.h"
#include "ui/VisorInforme.h"

frmReportajeFotografico::frmReportajeFotografico(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmReportajeFotografico"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = ui::Etiqueta("imgLogo", {}, this);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  Drive1 = new media::ListaUnidades("Drive1", this);
  Dir1 = new media::ListaCarpetas("Dir1", this);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(imgLogo);
  arriba->addStretch(1);
  arriba->addWidget(cmdSalir, 0, Qt::AlignTop);
  auto* abajo = new QHBoxLayout;
  abajo->addStretch(1);
  abajo->addWidget(cmdAceptar);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addWidget(ui::Etiqueta("Label3", QStringLiteral("Debe seleccionar una carpeta origen:"), this));
  raiz->addWidget(Drive1);
  raiz->addWidget(Dir1, 1);
  raiz->addLayout(abajo);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmReportajeFotografico::cmdAceptar_Click);
  // A drive that cannot be opened leaves the folder list where it was, so Dir1 still supplies the
  // folder to import.
  connect(Drive1, &media::ListaUnidades::cambiada, this, [this](const QString& raiz) {
    if (!Dir1->fijaRuta(raiz)) core::MuestraInformacion(QStringLiteral("La unidad no esta disponible"));
  });
  ui::SecuenciaCarga(this);
  ui::CentraFormulario(this);
  Dir1->fijaRuta(QDir::currentPath());
  Drive1->situaEn(Dir1->ruta());
  try {
    // The table is emptied once per dialog, when it is built and before any import can write to
    // it. A database error is shown but does not stop the dialog from opening.
    media::VaciaTablaReportaje();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}

bool frmReportajeFotografico::BuscaFotosCarpeta() {
  const QString carpeta = Dir1->ruta();
  const QStringList nombres = media::FotosReportaje(carpeta);
  try {
    ui::ejecutaConProgreso(core::kTitulo, QStringLiteral("Importando las fotografías del reportaje..."),
                           [&](ui::Avance& a) {
                             a.total(int(nombres.size()));
                             // The names are collected beforehand so that the total is known.
                             // After each report of progress the callback returns false once the
                             // user has cancelled, which is how the import learns that it should
                             // stop.
                             media::ImportaFotosReportaje(carpeta, nombres, [&](int n) {
                               a.hecho(n);
                               return !a.cancelado();
                             });
                           },
                           this);
  } catch (const media::Error& e) {
    core::MuestraError(e.texto());
    return false;
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return false;
  }
  return true;
}

void frmReportajeFotografico::cmdAceptar_Click() {
  // After a failed import the dialog stays open, so another folder can be chosen; the message has
  // already been shown.
  if (!BuscaFotosCarpeta()) return;
  forms::abreModal(QStringLiteral("frmInformeReportaje"), QStringLiteral("Informe del reportaje"));
  accept();
}

QWidget* CreaInformeReportaje() {
  // The viewer is created without a parent, so whoever calls this function takes charge of its
  // lifetime.
  auto* v = new VisorInforme;
  v->setObjectName(QStringLiteral("frmInformeReportaje"));
  v->muestra(media::InformeReportaje(g::idGanaderia));
  v->anadeBotonPdf();
  v->zoom(100);
  return v;
}
