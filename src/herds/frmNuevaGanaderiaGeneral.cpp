/*
 * Takes the data of another breeder's herd and saves it through AnadeGanaderiaOtra. While the user
 * types, the slots only tidy or warn: siglas go to capitals, the union's sigla is copied to the
 * herd's, and the months box is emptied when its text is not valid. The checks that decide are
 * those of the save, whose message cmdAceptar_Click shows and also uses to choose the box that
 * gets the focus. The dialog closes as accepted only after a save that went well.
 */
#include "herds/frmNuevaGanaderiaGeneral.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Controles.h"
#include "herds/Explotaciones.h"
#include "herds/Ganaderias.h"
#include "platform/Dialogos.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"

using namespace herds;

frmNuevaGanaderiaGeneral::frmNuevaGanaderiaGeneral(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmNuevaGanaderiaGeneral"));
  // The dialog deletes itself after closing, so it must be created with new, and nueva() has to be
  // read before it is gone, for instance in a slot of accepted.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  txtSiglaUnion_ = ui::ctl::caja("txtSiglaUnion", 3);
  txtSigla_ = ui::ctl::caja("txtSigla", 3);
  txtDenominacion_ = ui::ctl::caja("txtDenominacion");
  txtRepresentante_ = ui::ctl::caja("txtRepresentante");
  cmbPropietario_ = ctl::comboPropietario(false);
  txtMesesTienta_ = ui::ctl::caja("txtMesesTienta", 2);
  txtCartilla_ = ui::ctl::caja("txtCartilla");
  txtExplotacion_ = ui::ctl::caja("txtExplotacion");
  txtTelefono1_ = ui::ctl::caja("txtTelefono1");
  txtTelefono2_ = ui::ctl::caja("txtTelefono2");
  txtFax_ = ui::ctl::caja("txtFax", 15);
  txtOreja_ = ui::ctl::cajaVarias("txtOreja");
  txtObservaciones_ = ui::ctl::cajaVarias("txtObservaciones");
  for (auto* corta : {txtSiglaUnion_, txtSigla_, txtMesesTienta_}) corta->setMaximumWidth(70);

  auto* form = ui::ctl::campos({{QStringLiteral("SIGLAS DE LA UNIÓN"), txtSiglaUnion_},
                                {QStringLiteral("SIGLAS DE LA GANADERÍA"), txtSigla_},
                                {QStringLiteral("DENOMINACIÓN DE LA GANADERÍA"), txtDenominacion_},
                                {QStringLiteral("NOMBRE PROPIETARIO REPRESENTANTE"), txtRepresentante_},
                                {QStringLiteral("PROPIETARIO O REPRESENTANTE"), cmbPropietario_},
                                {QStringLiteral("NUMERO DE MESES A LOS QUE TIENTA"), txtMesesTienta_},
                                {QStringLiteral("NUMERO DE CARTILLA GANADERA"), txtCartilla_},
                                {QStringLiteral("NUMERO DE EXPLOTACIÓN"), txtExplotacion_},
                                {QStringLiteral("TELÉFONO 1"), txtTelefono1_},
                                {QStringLiteral("TELÉFONO 2"), txtTelefono2_},
                                {QStringLiteral("FAX"), txtFax_},
                                {QStringLiteral("SEÑAL DE LA OREJA"), txtOreja_},
                                {QStringLiteral("OBSERVACIONES"), txtObservaciones_}});

  auto* cmdExit = ui::ctl::boton("cmdExit", QStringLiteral("Salir"));
  auto* cabecera = ui::ctl::cabecera(QStringLiteral("NUEVA GANADERÍA"), cmdExit);

  auto* cmdAceptar = ui::ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = ui::ctl::boton("cmdSalir", QStringLiteral("Salir"));
  auto* pie = ui::ctl::fila({}, {cmdAceptar, cmdSalir});

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(form, 1);
  raiz->addLayout(pie);

  connect(cmdAceptar, &QPushButton::clicked, this, &frmNuevaGanaderiaGeneral::cmdAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  // editingFinished comes when a box loses the focus or Enter is pressed, not at each key, so
  // half-typed text is left alone.
  connect(txtSiglaUnion_, &QLineEdit::editingFinished, this, &frmNuevaGanaderiaGeneral::txtSiglaUnion_LostFocus);
  connect(txtSigla_, &QLineEdit::editingFinished, this, &frmNuevaGanaderiaGeneral::txtSigla_LostFocus);
  connect(txtTelefono1_, &QLineEdit::editingFinished, this, &frmNuevaGanaderiaGeneral::txtTelefono1_LostFocus);
  connect(txtFax_, &QLineEdit::editingFinished, this, &frmNuevaGanaderiaGeneral::txtFax_LostFocus);
  // textChanged, unlike the signals above, also comes when code sets the text, so the months are
  // checked whatever their source.
  connect(txtMesesTienta_, &QLineEdit::textChanged, this, &frmNuevaGanaderiaGeneral::txtMesesTienta_Change);

  ui::SecuenciaCarga(this);
}

// A union sigla "abc" becomes "ABC" in both boxes and replaces what the herd's box held. An empty
// one leaves the herd's sigla as it was, so a herd outside the union can have its own.
void frmNuevaGanaderiaGeneral::txtSiglaUnion_LostFocus() {
  txtSiglaUnion_->setText(txtSiglaUnion_->text().toUpper());
  if (!txtSiglaUnion_->text().isEmpty()) txtSigla_->setText(txtSiglaUnion_->text());
}

void frmNuevaGanaderiaGeneral::txtSigla_LostFocus() { txtSigla_->setText(txtSigla_->text().toUpper()); }

// clear() sends textChanged again, so this slot runs a second time on the empty text. It goes no
// deeper, because clearing an empty box changes nothing.
void frmNuevaGanaderiaGeneral::txtMesesTienta_Change() {
  if (MesesValidos(txtMesesTienta_->text())) return;
  core::MuestraInformacion(kMesesNoNumero);
  txtMesesTienta_->clear();
}

namespace {
// A plain box when the text is neither empty nor a number.
void avisaSiNoEsNumero(const QString& texto, const QString& mensaje) {
  bool ok = false;
  LeeNumero(texto, &ok);
  // Spaces alone count as empty. The box only warns: the text stays and the user may go on.
  if (texto.trimmed().isEmpty() || ok) return;
  dlg::dialogos().mensaje({core::kTitulo, mensaje, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
}
}  // namespace

void frmNuevaGanaderiaGeneral::txtTelefono1_LostFocus() {
  avisaSiNoEsNumero(txtTelefono1_->text(), QStringLiteral("El telefono debe de ser un numero"));
}

void frmNuevaGanaderiaGeneral::txtFax_LostFocus() {
  avisaSiNoEsNumero(txtFax_->text(), QStringLiteral("El fax debe de ser un numero"));
}

// leeGanaderia is handed the dialog and not its boxes, so check it before changing an object name
// set in the constructor.
void frmNuevaGanaderiaGeneral::cmdAceptar_Click() {
  const DatosGanaderia d = ctl::leeGanaderia(this);
  const ResultadoGuardar r = AnadeGanaderiaOtra(d, &nueva_);
  if (r.ok()) {
    accept();
    return;
  }
  core::MuestraInformacion(r.mensaje);
  // The branches compare the message text itself, so they work only while the save returns these
  // same constants. A duplicate sigla is also erased; for other faults of the sigla, marked by
  // culpaSigla, the text stays to be corrected.
  if (r.mensaje == kObligatorios) {
    txtSiglaUnion_->setFocus();
  } else if (r.mensaje == kSiglaDuplicada) {
    txtSigla_->clear();
    txtSigla_->setFocus();
  } else if (r.culpaSigla) {
    txtSigla_->setFocus();
  }
}
