/*
 * Builds the entry panel of the sale window and turns buyer, payment, commission and animals into
 * a Venta record. Form_Load fills the buyer and payment lists, Combo_GANADERIA_Click shows the
 * recipient box for a private buyer only, and gridToros_DblClick gives a single animal its own
 * price. btnAceptar_Click checks the data, asks for confirmation and saves through graba of
 * MarcoSalida. On closing, done makes an open sales editor reload.
 */
#include "movements/frmBajaVenta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/Comprobaciones.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"

using namespace movements;

frmBajaVenta::frmBajaVenta(QWidget* padre) : MarcoSalida("frmBajaVenta", Tipo::Venta, padre) {
  auto* datos = new QWidget(this);
  auto* g = new QGridLayout(datos);
  g->setContentsMargins(0, 0, 0, 0);
  Combo_GANADERIA_ = new QComboBox(datos);
  Combo_GANADERIA_->setObjectName(QStringLiteral("Combo_GANADERIA"));
  Combo_ModoPago_ = new QComboBox(datos);
  Combo_ModoPago_->setObjectName(QStringLiteral("Combo_ModoPago"));
  txtIntermediario_ = caja("txtIntermediario", 200);
  txtComision_ = caja("txtComision", 10);
  txtDestinatario_ = caja("txtDestinatario", 200);
  lblDestinatario_ = etiqueta(QStringLiteral("Destinatario:"), "lblDestinatario");
  auto* btnAceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  g->addWidget(etiqueta(QStringLiteral("Vender a esta ganadería:")), 0, 0);
  g->addWidget(Combo_GANADERIA_, 0, 1, 1, 3);
  g->addWidget(etiqueta(QStringLiteral("Fecha de Venta:")), 0, 4);
  g->addWidget(dtFechaBaja_, 0, 5);
  g->addWidget(etiqueta(QStringLiteral("Modo de pago:")), 1, 0);
  g->addWidget(Combo_ModoPago_, 1, 1);
  g->addWidget(etiqueta(QStringLiteral("Intermediario:")), 1, 2);
  g->addWidget(txtIntermediario_, 1, 3);
  g->addWidget(etiqueta(QStringLiteral("Comisión:")), 1, 4);
  g->addWidget(txtComision_, 1, 5);
  g->addWidget(lblDestinatario_, 2, 0);
  g->addWidget(txtDestinatario_, 2, 1);
  g->addWidget(ckDeclarado_, 2, 2);
  g->addWidget(
      etiqueta(QStringLiteral(
          "*Nota: Haga doble click sobre el toro seleccionado, al que quiera ponerle un precio en particular")),
      3, 0, 1, 5);
  g->addWidget(btnAceptar, 3, 5);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  monta(datos);
  connect(btnAceptar, &QPushButton::clicked, this, &frmBajaVenta::btnAceptar_Click);
  // activated fires on a user's choice and not on changes made by code, so filling the list in
  // Form_Load does not run the handler. That is why Form_Load hides the recipient widgets itself.
  connect(Combo_GANADERIA_, &QComboBox::activated, this, &frmBajaVenta::Combo_GANADERIA_Click);
  connect(gridToros(), &QTableWidget::cellDoubleClicked, this, &frmBajaVenta::gridToros_DblClick);
}

void frmBajaVenta::Form_Load() {
  for (const auto& c : CompradoresVenta()) Combo_GANADERIA_->addItem(c.first, c.second);
  // Adding the first item selected it, so the index is cleared; btnAceptar_Click then insists on a
  // buyer, while a missing payment method is accepted.
  Combo_GANADERIA_->setCurrentIndex(-1);
  for (const auto& f : FormasPago()) Combo_ModoPago_->addItem(f.first, f.second);
  Combo_ModoPago_->setCurrentIndex(-1);
  lblDestinatario_->hide();
  txtDestinatario_->hide();
  MarcoSalida::Form_Load();
}

// Tells a private buyer by the visible text, the same test btnAceptar_Click uses, so the entry
// from CompradoresVenta has to read exactly kNombreParticular.
void frmBajaVenta::Combo_GANADERIA_Click() {
  const bool particular = Combo_GANADERIA_->currentText() == kNombreParticular;
  lblDestinatario_->setVisible(particular);
  txtDestinatario_->setVisible(particular);
}

// Works on the row given by filaElegida, not on the cell in the signal. The trimmed reply goes to
// MotivoPrecio, and only when that returns no objection does the text reach ponPrecio; a refused
// value leaves the price unchanged.
void frmBajaVenta::gridToros_DblClick() {
  const int fila = filaElegida();
  if (fila < 0) return;
  const auto r = dlg::dialogos().entrada(core::kTitulo, QStringLiteral("Introduzca el valor del animal en Euros(€):"));
  const QString t = r.value_or(QString()).trimmed();
  const QString motivo = core::MotivoPrecio(
      t, QStringLiteral("Sólo puede introducir carácteres numéricos, para el valor del precio particular del toro"));
  if (!motivo.isEmpty()) {
    core::MuestraInformacion(motivo);
    return;
  }
  ponPrecio(fila, t);
}

void frmBajaVenta::btnAceptar_Click() {
  const registro::Activacion activacion = registro::CompruebaFechaActivacion();
  if (Combo_GANADERIA_->currentIndex() < 0)
    return aviso(QStringLiteral("Tiene que escoger obligatoriamente una ganadería para realizar una venta."));
  if (!dtFechaBaja_->date().isValid())
    return aviso(QStringLiteral("Tiene que escoger obligatoriamente una fecha de venta para realizar la misma."));
  if (elegidos().isEmpty()) return aviso(QStringLiteral("Tiene que escoger obligatoriamente los toros a vender."));
  // The parsed number serves only for this check. The record further down takes the text as typed.
  const core::Numero comision = core::LeeNumero(txtComision_->text());
  if (!comision.admitido()) return aviso(core::MotivoNumero(comision, QStringLiteral("la comisión")));
  if (!aceptaIncompletos()) return;
  if (!core::PreguntaSiNo(
          QStringLiteral("Va a proceder a la grabación de una venta en la Base de Datos.¿Desea continuar?"))) {
    // Answering no writes nothing and keeps the window open with the entered data.
    BloqueaDatosDestino(true, true);
    return;
  }
  Venta v;
  v.fecha = dtFechaBaja_->date();
  // A private buyer gets the fixed id and the sigla PAR instead of values from the list. For other
  // buyers the sigla is the first three characters of the visible text, so "ABC Prado" gives
  // "ABC"; the list text must therefore begin with it.
  if (Combo_GANADERIA_->currentText() == kNombreParticular) {
    v.idComprador = kCompradorParticular;
    v.sigla = QStringLiteral("PAR");
  } else {
    v.idComprador = Combo_GANADERIA_->currentData().toInt();
    v.sigla = Combo_GANADERIA_->currentText().left(3);
  }
  v.intermediario = txtIntermediario_->text();
  v.comision = txtComision_->text();
  // Payment is optional: with no selection there is no item data to read, and 0 is stored.
  v.formaPago = Combo_ModoPago_->currentIndex() < 0 ? 0 : Combo_ModoPago_->currentData().toInt();
  v.destinatario = txtDestinatario_->text();
  v.declarado = ckDeclarado_->isChecked();
  v.animales = elegidos();
  graba([&] { return GrabaVenta(v, activacion, QDate::currentDate()); },
        QStringLiteral("Toro seleccionado para vender: "), QStringLiteral("Toros seleccionados para vender: "));
}

// Runs for every result, so the editor also reloads after a cancelled sale. The base class
// finishes closing first. The call goes by name, so CargaVentas must stay a slot or invokable
// method under that name; a mismatch shows up only at run time.
void frmBajaVenta::done(int r) {
  MarcoSalida::done(r);
  // The sales editor reads its list again.
  if (QWidget* editor = forms::busca(QStringLiteral("frmEditarVenta")))
    QMetaObject::invokeMethod(editor, "CargaVentas");
}
