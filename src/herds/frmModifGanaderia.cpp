/*
 * Edits one herd: its data, its notes and the picture of its branding iron. The constructor builds
 * the form and calls carga, which reads the herd by ganaderia_ and finishes with MuestraHierro;
 * cmdAceptar_Click collects the form and saves it under the same key. The picture follows a
 * different path: it is found through the sigla in the box, and its buttons act at once, without
 * waiting for Aceptar. The image label is also the record of whether there is a picture, which
 * hayHierro reads.
 */
#include "herds/frmModifGanaderia.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Navegacion.h"
#include "herds/Controles.h"
#include "herds/Ganaderias.h"
#include "herds/Hierros.h"
#include "herds/frmModificarHierro.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/LectorImagen.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"
#include "ui/TeclasPrevias.h"

using namespace herds;

frmModifGanaderia::frmModifGanaderia(qint16 opcion, qint32 ganaderia, QWidget* padre)
    : QDialog(padre), opcion_(opcion), ganaderia_(ganaderia) {
  setObjectName(QStringLiteral("frmModifGanaderia"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  txtSigla_ = ui::ctl::caja("txtSigla", 3);
  txtDenominacion_ = ui::ctl::caja("txtDenominacion");
  txtRepresentante_ = ui::ctl::caja("txtRepresentante");
  cmbPropietario_ = ctl::comboPropietario(true);
  txtMesesTienta_ = ui::ctl::caja("txtMesesTienta");
  txtCartilla_ = ui::ctl::caja("txtCartilla");
  txtExplotacion_ = ui::ctl::caja("txtExplotacion");
  txtTelefono1_ = ui::ctl::caja("txtTelefono1");
  txtTelefono2_ = ui::ctl::caja("txtTelefono2");
  txtFax_ = ui::ctl::caja("txtFax");
  txtOreja_ = ui::ctl::cajaVarias("txtOreja", 150);
  txtObservaciones_ = ui::ctl::cajaVarias("txtObservaciones", 250);

  auto* datos = ui::ctl::campos({{QStringLiteral("SIGLAS DE LA GANADERÍA  "), txtSigla_},
                                 {QStringLiteral("DENOMINACIÓN DE LA GANADERÍA  "), txtDenominacion_},
                                 {QStringLiteral("NOMBRE PROPIETARIO/REPRESENTANTE  "), txtRepresentante_},
                                 {QStringLiteral("PROPIETARIO O REPRESENTANTE  "), cmbPropietario_},
                                 {QStringLiteral("NÚMERO DE MESES A LOS QUE TIENTA  "), txtMesesTienta_},
                                 {QStringLiteral("NÚMERO DE CARTILLA GANADERA  "), txtCartilla_},
                                 {QStringLiteral("NÚMERO DE EXPLOTACIÓN  "), txtExplotacion_},
                                 {QStringLiteral("TELÉFONO 1  "), txtTelefono1_},
                                 {QStringLiteral("TELÉFONO 2  "), txtTelefono2_},
                                 {QStringLiteral("FAX  "), txtFax_}});
  // rowCount() is one past the last row used, so this empty row takes the spare height and the
  // fields stay together at the top.
  datos->setRowStretch(datos->rowCount(), 1);
  txtSigla_->setMaximumWidth(80);
  txtMesesTienta_->setMaximumWidth(80);

  auto* notas = new QVBoxLayout;
  notas->addWidget(ui::ctl::rotulo(QStringLiteral("SEÑAL DE LA OREJA"), txtOreja_));
  notas->addWidget(txtOreja_, 1);
  notas->addWidget(ui::ctl::rotulo(QStringLiteral("OBSERVACIONES"), txtObservaciones_));
  notas->addWidget(txtObservaciones_, 1);

  Image1_ = new QLabel;
  Image1_->setObjectName(QStringLiteral("Image1"));
  // The fixed size matters beyond looks: MuestraHierro measures the label while the constructor is
  // still running, before any layout has been applied.
  Image1_->setFixedSize(180, 140);
  Image1_->setAlignment(Qt::AlignCenter);
  Image1_->setFrameShape(QFrame::StyledPanel);
  auto* cmdModificarHierro = ui::ctl::boton("cmdModificarHierro", QStringLiteral("Modificar Hierro"));
  auto* cmdEliminarHierro = ui::ctl::boton("cmdEliminarHierro", QStringLiteral("Eliminar Hierro"));
  auto* cmdDatosAcceso = ui::ctl::boton("cmdDatosAcceso", QStringLiteral("Datos Acceso"));
  auto* hierro = new QGroupBox(QStringLiteral("Hierro"));
  auto* hierroL = new QVBoxLayout(hierro);
  hierroL->addWidget(Image1_, 0, Qt::AlignHCenter);
  hierroL->addWidget(cmdModificarHierro);
  hierroL->addWidget(cmdEliminarHierro);
  hierroL->addSpacing(12);
  hierroL->addWidget(cmdDatosAcceso);
  hierroL->addStretch();

  auto* cmdExit = ui::ctl::boton("cmdExit", QStringLiteral("Salir"));
  auto* cabecera = ui::ctl::cabecera(QStringLiteral("MODIFICAR GANADERIA"), cmdExit);

  auto* centro = new QHBoxLayout;
  centro->addLayout(datos, 3);
  centro->addSpacing(16);
  centro->addLayout(notas, 3);
  centro->addSpacing(16);
  centro->addWidget(hierro);

  auto* cmdAceptar = ui::ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = ui::ctl::boton("cmdSalir", QStringLiteral("Salir"));
  auto* pie = ui::ctl::fila({}, {cmdAceptar, cmdSalir});

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addSpacing(8);
  raiz->addLayout(centro, 1);
  raiz->addLayout(pie);

  connect(cmdAceptar, &QPushButton::clicked, this, &frmModifGanaderia::cmdAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdDatosAcceso, &QPushButton::clicked, this, &frmModifGanaderia::cmdDatosAcceso_Click);
  connect(cmdModificarHierro, &QPushButton::clicked, this, &frmModifGanaderia::cmdModificarHierro_Click);
  connect(cmdEliminarHierro, &QPushButton::clicked, this, &frmModifGanaderia::cmdEliminarHierro_Click);

  // The window sees every key first: Enter moves on (a multi-line box gets
  // its line break first), PageDown saves.
  ui::EnterComoTab(this, ui::Multilinea::SaltoYSigue);
  // findChildren covers the widgets that exist at this moment, nested ones included, so this has
  // to follow the building of the form. A control added later would not react to PageDown.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // Runs once the controls exist, since it fills them directly.
  carga();
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

// Fills the form from the stored herd. The sigla can be edited only with option 2; any other value
// leaves it read-only and disabled.
void frmModifGanaderia::carga() {
  const bool editable = opcion_ == 2;
  txtSigla_->setReadOnly(!editable);
  txtSigla_->setEnabled(editable);
  const db::Snapshot rs = LeeGanaderia(ganaderia_);
  // If the herd does not exist, the boxes stay empty and no picture is looked for; the state of
  // the sigla box has already been set.
  if (rs.vacio()) return;
  auto texto = [&](const char* campo) { return core::LeeCampo(rs, QString::fromLatin1(campo)); };
  txtSigla_->setText(texto("SIGLA"));
  txtDenominacion_->setText(texto("NOMBRE"));
  txtRepresentante_->setText(texto("REPRESENTANTE"));
  // Writes the words into the combo's edit field instead of selecting an entry, so a text that is
  // not in its list can be shown too.
  cmbPropietario_->setEditText(TextoTipoRepresentante(rs.campo(QStringLiteral("TIPOREPRESENTANTE"))));
  txtMesesTienta_->setText(texto("MESESTIENTA"));
  txtCartilla_->setText(texto("CARTILLA"));
  txtExplotacion_->setText(texto("EXPLOTACION"));
  txtTelefono1_->setText(texto("TELEFONO1"));
  txtTelefono2_->setText(texto("TELEFONO2"));
  txtFax_->setText(texto("FAX"));
  txtOreja_->setPlainText(texto("OREJA"));
  txtObservaciones_->setPlainText(texto("OBSERVACIONES"));
  // Has to come after the sigla is filled in, because the picture's path is worked out from that
  // box.
  MuestraHierro();
}

// Shows the picture that belongs to the sigla now in the box, which may differ from the stored one
// while the user is editing. It reads the file anew each time, so it also serves to refresh the
// label.
void frmModifGanaderia::MuestraHierro() {
  const QString ruta = RutaHierro(txtSigla_->text());
  // Leaves 8 pixels in each direction for the frame: a label of 180 by 140 gives a picture area of
  // 172 by 132.
  const QSize caja = Image1_->size() - QSize(8, 8);
  // An empty path or a missing file gives a null image without trying to read it, and the label is
  // then cleared, so no earlier picture remains.
  const QImage p = ruta.isEmpty() || !QFileInfo::exists(ruta) ? QImage() : imagen::Imagen(ruta, caja);
  if (p.isNull()) {
    Image1_->clear();
    return;
  }
  // The proportions are kept within the area: a picture twice as wide as it is high ends up 172 by
  // 86.
  Image1_->setPixmap(QPixmap::fromImage(p.scaled(caja, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Relies on MuestraHierro and cmdEliminarHierro_Click clearing the label when there is no picture;
// a placeholder image put there would count as one.
bool frmModifGanaderia::hayHierro() const { return !Image1_->pixmap().isNull(); }

// Saves when PageDown is released, whichever control has the focus. The press is not intercepted
// here, so a multi-line box may still scroll first. Returning true ends the handling of the
// release, which matters because the save may have closed the window.
bool frmModifGanaderia::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_PageDown) {
    cmdAceptar_Click();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

// Saves the form under the key the window was opened with and closes only on success. An empty
// sigla is refused before anything else is collected.
void frmModifGanaderia::cmdAceptar_Click() {
  if (txtSigla_->text().isEmpty()) {
    dlg::dialogos().mensaje({core::kTitulo, kSiglaVacia, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
    return;
  }
  const DatosGanaderia d = ctl::leeGanaderia(this);
  const ResultadoGuardar r = GuardaGanaderia(ganaderia_, d);
  if (!r.ok()) {
    core::MuestraInformacion(r.mensaje);
    // The result says whether the sigla is at fault; for any other failure the focus goes to the
    // months box. Its text is selected so that typing replaces it.
    QLineEdit* foco = r.culpaSigla ? txtSigla_ : txtMesesTienta_;
    foco->setFocus();
    foco->selectAll();
    return;
  }
  // The hook is optional and is tested before the call. It runs after the save, so the selector
  // can pick up a changed name or sigla.
  if (nav::refrescaSelectorGanaderia) nav::refrescaSelectorGanaderia();
  accept();
}

void frmModifGanaderia::cmdDatosAcceso_Click() {
  // The access data of the herd being edited, which need not be the current one.
  QWidget* w = forms::crea(QStringLiteral("frmMuestraTextoRetienta"));
  // The window is created by name and may not be available; the user is told so and nothing is
  // opened.
  if (!w) return ui::NoDisponible(QStringLiteral("Datos Acceso"));
  // Both properties are set before the window is shown, so that it knows which herd to use. They
  // are matched by name at run time: a misspelt one would become a new dynamic property without a
  // compile error.
  w->setProperty("modo", QStringLiteral("Ganaderia"));
  w->setProperty("ganaderia", static_cast<qint64>(ganaderia_));
  forms::muestraModal(w);
}

// Passes the name and sigla as they stand in the boxes, saved or not. The picture is read again
// once the window closes, whatever its result.
void frmModifGanaderia::cmdModificarHierro_Click() {
  auto* w = new frmModificarHierro(txtDenominacion_->text(), txtSigla_->text(), this);
  forms::muestraModal(w);
  MuestraHierro();
}

// Acts on the picture of the sigla in the box straight away, so leaving with Salir afterwards does
// not undo it. An empty string from ApartaHierro means there is nothing to report.
void frmModifGanaderia::cmdEliminarHierro_Click() {
  const QString error = ApartaHierro(txtSigla_->text());
  Image1_->clear();
  if (!error.isEmpty()) core::MuestraAviso(error);
}
