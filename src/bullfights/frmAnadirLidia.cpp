/*
 * Form for adding a bullfight or changing a stored one, chosen by VL_A_Lidias, where -1 means new.
 * The DatosLidia member d_ holds the data between loading and saving: Form_Load resets or fills
 * it, the pickers write their keys straight into it, and btnAceptar_Click copies the remaining
 * boxes before handing it to GuardaLidia. The plaza, localidad, empresario and representante keys
 * exist only in d_, as their labels show just the names. Pickers return their choice through
 * program-wide selection variables, which elige reads.
 */
#include "bullfights/frmAnadirLidia.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bullfights/ListaLidias.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/VentanaPersonas.h"
#include "lookup/frmPPLocalidades.h"
#include "lookup/frmPlazas.h"
#include "platform/Formularios.h"
#include "ui/CajaFecha.h"

namespace {

QDateEdit* fecha(const char* nombre, QWidget* padre) {
  auto* d = new ui::CajaFecha(QDate::currentDate(), padre);
  d->setObjectName(QString::fromLatin1(nombre));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}

QLabel* nombreElegido(const char* nombre, QWidget* padre) {
  auto* l = new QLabel(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setFrameShape(QFrame::StyledPanel);
  l->setMinimumWidth(220);
  return l;
}

// Opens a picker; copies its selection only when a row was chosen in it.
template <class Ventana>
void elige(Ventana* picker, qint32& idSel, QString& nombreSel, qint64& id, QLabel* etiqueta) {
  // The callers pass the result of a dynamic_cast, so a window of another class arrives here as
  // null and the button does nothing.
  if (!picker) return;
  const qint32 anterior = idSel;
  constexpr qint32 kSinEleccion = -2147483000;
  // The marker replaces the current selection while the picker is open. Comparing with the earlier
  // key would not do: choosing the same row again would look like no choice at all. If the marker
  // is still there afterwards, the picker was closed without choosing.
  idSel = kSinEleccion;
  picker->modo = true;
  forms::muestraModal(picker);
  if (idSel == kSinEleccion) {
    // Puts the earlier selection back, so that other users of this global never see the marker.
    idSel = anterior;
    return;
  }
  // id refers to a key inside d_, so the choice reaches the database only when the form is
  // accepted.
  id = idSel;
  etiqueta->setText(nombreSel);
}

}  // namespace

frmAnadirLidia::frmAnadirLidia(QWidget* padre) : Ventana("frmAnadirLidia", padre) {
  dtLidia_ = fecha("dtLidia", this);
  dtContrato_ = fecha("dtContrato", this);
  lblPlaza_ = nombreElegido("lblPlaza", this);
  lblLocalidad_ = nombreElegido("lblLocalidad", this);
  lblEmpresario_ = nombreElegido("lblEmpresario", this);
  lblRepresentante_ = nombreElegido("lblRepresentante", this);
  txtPrecioEuro_ = caja("txtPrecioEuro");
  txtSenalEuro_ = caja("txtSenalEuro");
  txtFormaPagoSenal_ = caja("txtFormaPagoSenal", 50);
  txtFormaPagoResto_ = caja("txtFormaPagoResto", 50);
  txtObservaciones_ = caja("txtObservaciones");
  chPendiente_ = new QCheckBox(QStringLiteral("Pendiente"), this);
  chPendiente_->setObjectName(QStringLiteral("chPendiente"));
  chkNovillada_ = new QCheckBox(QStringLiteral("Novillada"), this);
  chkNovillada_->setObjectName(QStringLiteral("chkNovillada"));
  auto* btnAceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* btnSalir = boton("btnSalir", QStringLiteral("Salir"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Fecha Lidia"), dtLidia_);
  form->addRow(QStringLiteral("Fecha Contrato"), dtContrato_);
  // Builds one row with the name label and its "..." button. The label takes the spare width, and
  // the slot is a member pointer, so one helper serves the four pickers.
  const auto conBoton = [&](const char* nombre, QLabel* etiqueta, void (frmAnadirLidia::*slot)()) {
    auto* fila = new QHBoxLayout;
    fila->addWidget(etiqueta, 1);
    auto* b = boton(nombre, QStringLiteral("..."));
    b->setFixedWidth(32);
    connect(b, &QPushButton::clicked, this, slot);
    fila->addWidget(b);
    return fila;
  };
  form->addRow(QStringLiteral("Plaza"), conBoton("btnPlaza", lblPlaza_, &frmAnadirLidia::btnPlaza_Click));
  form->addRow(QStringLiteral("Localidad"), conBoton("btnLocalidad", lblLocalidad_, &frmAnadirLidia::btnLocalidad_Click));
  form->addRow(QStringLiteral("Empresario"),
               conBoton("btnEmpresario", lblEmpresario_, &frmAnadirLidia::btnEmpresario_Click));
  form->addRow(QStringLiteral("Representante"),
               conBoton("btnRepresentante", lblRepresentante_, &frmAnadirLidia::btnRepresentante_Click));
  form->addRow(QStringLiteral("Precio Euros"), txtPrecioEuro_);
  form->addRow(QStringLiteral("Señal Euros"), txtSenalEuro_);
  form->addRow(QStringLiteral("Forma Pago Señal"), txtFormaPagoSenal_);
  form->addRow(QStringLiteral("Forma Pago Resto"), txtFormaPagoResto_);
  form->addRow(QStringLiteral("Observaciones"), txtObservaciones_);
  auto* marcas = new QHBoxLayout;
  marcas->addWidget(chPendiente_);
  marcas->addWidget(chkNovillada_);
  marcas->addStretch();
  form->addRow(QString(), marcas);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(btnAceptar);
  pie->addWidget(btnSalir);
  auto* v = new QVBoxLayout(this);
  v->addWidget(logo());
  v->addLayout(form);
  v->addStretch();
  v->addLayout(pie);

  connect(btnAceptar, &QPushButton::clicked, this, &frmAnadirLidia::btnAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);
  // Rewrites the deposit in its standard format when editing ends. setText does not emit
  // editingFinished, so this cannot call itself again.
  connect(txtSenalEuro_, &QLineEdit::editingFinished, this,
          [this] { txtSenalEuro_->setText(bullfights::FormatoSenal(txtSenalEuro_->text())); });
  dimensiona(2, 2);
}

// Starting from an empty DatosLidia keeps keys picked in an earlier load from being saved with a
// new bullfight.
void frmAnadirLidia::Form_Load() {
  d_ = bullfights::DatosLidia{};
  if (VL_A_Lidias != -1) CargaDatosLidia();
}

void frmAnadirLidia::CargaDatosLidia() {
  // Replaces the whole of d_, including the four keys that have no box of their own; without them,
  // saving an unchanged form would lose those links.
  d_ = bullfights::LeeLidia(VL_A_Lidias);
  dtLidia_->setDate(d_.fechaLidia);
  dtContrato_->setDate(d_.fechaContrato);
  txtPrecioEuro_->setText(d_.precioEuros);
  txtSenalEuro_->setText(d_.senalEuros);
  txtFormaPagoSenal_->setText(d_.formaPagoSenal);
  txtFormaPagoResto_->setText(d_.formaPagoResto);
  txtObservaciones_->setText(d_.observaciones);
  chPendiente_->setChecked(d_.pendiente);
  chkNovillada_->setChecked(d_.novillada);
  lblPlaza_->setText(d_.nombrePlaza);
  lblLocalidad_->setText(d_.localidad);
  lblEmpresario_->setText(d_.nombreEmpresario);
  lblRepresentante_->setText(d_.nombreRepresentante);
}

// Enter accepts the form whichever widget has the focus.
bool frmAnadirLidia::teclaEnter(QWidget*) {
  btnAceptar_Click();
  return true;
}

void frmAnadirLidia::btnPlaza_Click() {
  elige(dynamic_cast<frmPlazas*>(forms::crea(QStringLiteral("frmPlazas"))), g::idPlazaSel, g::nombrePlazaSel,
        d_.idPlaza, lblPlaza_);
}

void frmAnadirLidia::btnLocalidad_Click() {
  elige(dynamic_cast<frmPPLocalidades*>(forms::crea(QStringLiteral("frmPPLocalidades"))), g::idLocalidadSel,
        g::nombreLocalidadSel, d_.idLocalidad, lblLocalidad_);
}

void frmAnadirLidia::btnEmpresario_Click() {
  elige(dynamic_cast<lookup::VentanaPersonas*>(forms::crea(QStringLiteral("frmEmpresarios"))),
        g::idEmpresarioSel, g::nombreEmpresarioSel, d_.idEmpresario, lblEmpresario_);
}

void frmAnadirLidia::btnRepresentante_Click() {
  elige(dynamic_cast<lookup::VentanaPersonas*>(forms::crea(QStringLiteral("frmRepresentantes"))),
        g::idRepresentanteSel, g::nombreRepresentanteSel, d_.idRepresentante, lblRepresentante_);
}

void frmAnadirLidia::btnAceptar_Click() {
  // Only what the user edits directly is copied here; the picked keys are already in d_.
  d_.fechaLidia = dtLidia_->date();
  d_.fechaContrato = dtContrato_->date();
  d_.precioEuros = txtPrecioEuro_->text();
  d_.senalEuros = txtSenalEuro_->text();
  d_.formaPagoSenal = txtFormaPagoSenal_->text();
  d_.formaPagoResto = txtFormaPagoResto_->text();
  d_.observaciones = txtObservaciones_->text();
  d_.pendiente = chPendiente_->isChecked();
  d_.novillada = chkNovillada_->isChecked();
  try {
    // VL_A_Lidias tells GuardaLidia which bullfight is being saved, and the key it returns is kept
    // to find the row in the list afterwards.
    guardada_ = bullfights::GuardaLidia(VL_A_Lidias, d_, g::idGanaderia);
  } catch (const bullfights::DatoErroneo& e) {
    // Wrong data gives a warning and a database failure an error. Both return before close, so the
    // form stays open with everything typed still in place.
    core::MuestraAviso(e.mensaje);
    return;
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  // Only when no calling window is named in sLlamada are the lists told to show the saved
  // bullfight. A list that is not found gives null in the cast and is skipped.
  if (sLlamada.isEmpty()) {
    for (const char* nombre : {"frmLidias2", "frmLidias"})
      if (auto* lista = dynamic_cast<bullfights::ListaLidias*>(forms::busca(QString::fromLatin1(nombre))))
        lista->muestraLidia(guardada_);
  }
  close();
}
