/*
 * Collects the data of one movement and hands it to AnadeMovimientoRegistro(). The animal is found
 * by typing its crotal, which searches on Enter or when the box loses focus, or by opening the
 * picker; either way idFicha has to end up holding its key. busquedaCrotalHecha_ links these paths
 * so that one action by the user does not search or open the picker twice. On acceptance the
 * fields are gathered into a NuevoApunte, and the dialog closes only if the entry is not rejected.
 */
#include "register/frmAnadirMovimiento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "register/CamposMovimiento.h"
#include "register/Controles.h"
#include "register/EntradasRegistro.h"
#include "register/ReglasRegistro.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/ControlesComunes.h"

using namespace registro;
namespace ctl = ui::ctl;

frmAnadirMovimiento::frmAnadirMovimiento(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAnadirMovimiento"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  txtCrotal_ = ctl::caja("txtCrotal", 4);
  txtCrotal_->setMaximumWidth(90);
  txtNumIdentificacion_ = ctl::caja("txtNumIdentificacion", 0, true);
  auto* cmdSelecEjemplar = ctl::botonPuntos("cmdSelecEjemplar");
  dtaFecha_ = new ui::CajaFecha(QDate::currentDate());
  dtaFecha_->setObjectName(QStringLiteral("dtaFecha"));
  dtaFecha_->setCalendarPopup(true);
  dtaFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  cbCausa_ = new QComboBox;
  cbCausa_->setObjectName(QStringLiteral("cbCausa"));
  cbCausa_->addItems(CausasMovimiento());
  Label10_ = new QLabel(QStringLiteral("Explotación ORIGEN:"));
  Label10_->setObjectName(QStringLiteral("Label10"));
  txtProceDest_ = ctl::caja("txtProceDest");
  auto* lblNombreExplotacionOD = EtiquetaNombreExplotacion("lblNombreExplotacionOD");
  auto* frmSelecProcedencia = ctl::botonPuntos("frmSelecProcedencia");
  txtExplotacion_ = ctl::caja("txtExplotacion");
  auto* lblNombreExplotacion = EtiquetaNombreExplotacion("lblNombreExplotacion");
  txtDocumSanitario_ = ctl::caja("txtDocumSanitario", 20);
  auto* cmdAceptar = ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = ctl::boton("cmdSalir", QStringLiteral("Salir"));

  auto* rejilla = new QGridLayout;
  int f = 0;
  // Adds one row: the caption on the right of column 0, the controls in column 1 with a stretch
  // that keeps them to the left. The row counter f is held by reference and moves on with each
  // call.
  auto fila = [&](QWidget* rotulo, QList<QWidget*> resto) {
    rejilla->addWidget(rotulo, f, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto* h = new QHBoxLayout;
    for (QWidget* w : resto) h->addWidget(w);
    h->addStretch(1);
    rejilla->addLayout(h, f++, 1);
  };
  fila(new QLabel(QStringLiteral("Crotal/Nº Identificación")), {txtCrotal_, txtNumIdentificacion_, cmdSelecEjemplar});
  fila(new QLabel(QStringLiteral("Fecha del Movimiento")), {dtaFecha_});
  fila(new QLabel(QStringLiteral("Causa")), {cbCausa_});
  fila(Label10_, {txtProceDest_, frmSelecProcedencia, lblNombreExplotacionOD});
  fila(new QLabel(QStringLiteral("Explotación en la que se encuentra el ejemplar:")),
       {txtExplotacion_, lblNombreExplotacion});
  fila(new QLabel(QStringLiteral("Nº del documento oficial de acompañamiento")), {txtDocumSanitario_});
  // The shared closing fields are added through the same lambda, so they continue at the next free
  // row of this grid.
  finales_ = AnadeCamposFinales(fila);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(ctl::titulo(QStringLiteral("Añadir movimiento al registro")));
  principal->addLayout(rejilla);
  principal->addStretch(1);
  principal->addLayout(ctl::fila({}, {cmdAceptar, cmdSalir}));

  connect(cbCausa_, &QComboBox::currentTextChanged, this,
          [this](const QString& c) { Label10_->setText(RotuloOrigenDestino(c, false)); });
  EnlazaNombreExplotacion(txtProceDest_, lblNombreExplotacionOD, true);
  EnlazaNombreExplotacion(txtExplotacion_, lblNombreExplotacion, true);
  // Any change of the crotal drops the animal found before, so a number typed afterwards can never
  // be saved with the key of the previous animal. setText() triggers this too, which fixes the
  // order of the assignments in BuscaEjemplarPorCrotal().
  connect(txtCrotal_, &QLineEdit::textChanged, this, [this] {
    txtNumIdentificacion_->clear();
    idFicha = -1;
  });
  txtCrotal_->installEventFilter(this);
  connect(cmdSelecEjemplar, &QPushButton::clicked, this, &frmAnadirMovimiento::cmdSelecEjemplar_Click);
  connect(frmSelecProcedencia, &QPushButton::clicked, this, &frmAnadirMovimiento::frmSelecProcedencia_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmAnadirMovimiento::cmdAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  ColoreaMarcas(finales_);
  cbCausa_->setCurrentText(QStringLiteral("Alta Traslado"));
  // Set directly because the combo box sends no signal when the text chosen is already the current
  // one, and the caption would then keep its initial wording.
  Label10_->setText(RotuloOrigenDestino(cbCausa_->currentText(), false));
  busquedaCrotalHecha_ = false;
  idFicha = -1;
}

// Watches the crotal box only. Enter searches and is swallowed, so it does not reach the dialog's
// default button. Losing the focus searches if no animal is loaded and no search has just been
// made; otherwise it clears the flag for the next round. Switching windows or opening a popup does
// not count as leaving the box, so the message shown by a failed search does not start another
// one.
bool frmAnadirMovimiento::eventFilter(QObject* o, QEvent* e) {
  if (o == txtCrotal_) {
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        BuscaEjemplarPorCrotal();
        return true;
      }
    } else if (e->type() == QEvent::FocusOut && !cerrando_ &&
               static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
               static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
      if (txtNumIdentificacion_->text().isEmpty() && !busquedaCrotalHecha_)
        BuscaEjemplarPorCrotal();
      else
        busquedaCrotalHecha_ = false;
    }
  }
  return QDialog::eventFilter(o, e);
}

// accept() and reject() both come through here. The flag has to be set first, because hiding the
// dialog takes the focus from the crotal box and would otherwise start a search while closing.
void frmAnadirMovimiento::done(int r) {
  cerrando_ = true;
  QDialog::done(r);
}

// One match fills the boxes, none gives a message, and several open the picker limited to that
// crotal. An empty box does nothing and leaves the flag alone.
void frmAnadirMovimiento::BuscaEjemplarPorCrotal() {
  const QString crotal = txtCrotal_->text();
  if (crotal.isEmpty()) return;
  const db::Snapshot s = DameEjemplaresMovimiento(FiltroEjemplares::Todos, OrdenEjemplares::NumeroTexto, true, crotal);
  if (s.recordCount() == 1) {
    const QString id = s.campo(QStringLiteral("NumeroIdentificacion")).toString();
    // The crotal goes first: its change signal clears the number and idFicha, so filling those two
    // earlier would lose them.
    txtCrotal_->setText(CrotalDe(id));
    txtNumIdentificacion_->setText(id);
    idFicha = s.campo(QStringLiteral("A_Fichas")).toInt();
    busquedaCrotalHecha_ = true;
  } else if (s.vacio()) {
    core::MuestraInformacion(QStringLiteral("No se ha encontrado ningún registro con ese número"));
    busquedaCrotalHecha_ = false;
  } else {
    // Set before the picker opens, so that focus events arriving meanwhile find the search already
    // marked as done.
    busquedaCrotalHecha_ = true;
    abreSelector(true, crotal);
  }
}

// Pressing this button can take the focus from the crotal box and run the search just before the
// click arrives. If that search found something, the flag is set and the click is used up by
// clearing it; otherwise the picker opens without a crotal.
void frmAnadirMovimiento::cmdSelecEjemplar_Click() {
  if (busquedaCrotalHecha_) {
    busquedaCrotalHecha_ = false;
    return;
  }
  abreSelector(false, QString());
}

// The picker gets its mode and crotal as properties, by name. The lambda refers to the parameters
// of this call, so it must run before AbreVentana() returns.
void frmAnadirMovimiento::abreSelector(bool opcion, const QString& crotal) {
  AbreVentana(QStringLiteral("frmSelecEjemplares"), QStringLiteral("Selección de ejemplar"), [&](QWidget* w) {
    w->setProperty("opcion", opcion);
    w->setProperty("crotal", crotal);
  });
}

// Notes the number and the farm name before opening the picker and compares them afterwards, so
// closing it without a choice leaves numeroElegido_ as it was.
void frmAnadirMovimiento::frmSelecProcedencia_Click() {
  const QString antes = txtProceDest_->text();
  const QString nombre = nombreExplotacion;
  const int r = AbreVentana(QStringLiteral("frmSelProcedenciaDestino"), QStringLiteral("Selección de procedencia"),
                            [](QWidget* w) { w->setProperty("origen", QStringLiteral("MovimientoProcen")); });
  // The picker writes its choice here; remember the number it wrote.
  if (r >= 0 && (txtProceDest_->text() != antes || nombreExplotacion != nombre)) numeroElegido_ = txtProceDest_->text();
}

void frmAnadirMovimiento::cmdAceptar_Click() {
  NuevoApunte a;
  a.idExplotacion = idExplotacion;
  a.idFicha = idFicha;
  a.fecha = dtaFecha_->date();
  a.causa = cbCausa_->currentText();
  a.procedencia = txtProceDest_->text();
  a.explotacion = txtExplotacion_->text();
  a.guia = txtDocumSanitario_->text();
  a.declarado = finales_.ckDeclarado->isChecked();
  a.reproductor = finales_.ckReproductor->isChecked();
  // With nothing selected the index is -1 and an empty text is sent.
  a.recrotalacion = finales_.cboRecrotalacion->currentIndex() >= 0 ? finales_.cboRecrotalacion->currentText() : QString();
  a.matadero = finales_.txtMatadero->text();
  a.elegidos = {nombreExplotacion, municipioExplotacion, idProvincia};
  // Sent beside the number in the box because the two can differ: pick farm A, then type B over
  // it, and procedencia holds B while numeroElegido still holds A.
  a.numeroElegido = numeroElegido_;
  qint64 clave = 0;
  const ResultadoApunte r = AnadeMovimientoRegistro(a, &clave);
  // A rejected entry leaves the dialog open with everything typed, ready to be corrected.
  if (r == ResultadoApunte::Rechazado) return;
  RefrescaLibro(clave);
  accept();
}
