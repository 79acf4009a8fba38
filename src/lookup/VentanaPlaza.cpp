/*
 * Runs one bullring form in two modes, chosen by def.modificar. The constructor lays out the rows
 * of the definition, mixing plain boxes held by campos_ with the province and municipality boxes
 * of the chooser. When modifying, Form_Load fills both from the current row of plazas_; when
 * adding, the boxes are checked by compruebaAlta instead. Both modes meet in cmdAceptar_Click,
 * which gathers the values, adds the locality key from the chooser and inserts or updates.
 */
#include "lookup/VentanaPlaza.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/Lista.h"
#include "lookup/Lugares.h"
#include "ui/Constructores.h"

namespace lookup {

namespace {
// Keeps the rows that have a table column, in their order, so the chooser's rows never become
// columns in the saved values.
QVector<CampoPanel> sinSelector(const QVector<CampoPanel>& filas) {
  QVector<CampoPanel> r;
  for (const CampoPanel& c : filas)
    if (!c.campo.isEmpty()) r << c;
  return r;
}
const char* const kRecomendable = "Es recomendable introducir el numero de Explotacion con cara al Registro";
}  // namespace

// def_ is stored as a reference, so the definition has to outlive the window.
VentanaPlaza::VentanaPlaza(const DefinicionPlaza& def, Lista* plazas, QWidget* padre)
    : Ventana(def.nombre, padre), def_(def), plazas_(plazas), campos_(sinSelector(def.filas), this) {
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  selector_ = new SelectorLocalidad(this, def.selector);
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));

  auto* formulario = new QFormLayout;
  formulario->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Filled while the rows are built, so a reordered definition changes the Tab order with it.
  QList<QWidget*> orden;  // Tab goes down the rows as they stand
  for (const CampoPanel& c : def.filas) {
    // The names are C strings, so qstrcmp compares their text; == would only compare pointers.
    if (qstrcmp(c.caja, "txtProvincia") == 0) {
      formulario->addRow(c.etiqueta, selector_->filaProvincia());
      orden << selector_->txtProvincia << selector_->cmdMuestraProvincia;
    } else if (qstrcmp(c.caja, "txtMunicipio") == 0) {
      formulario->addRow(c.etiqueta, selector_->filaMunicipio());
      orden << selector_->txtMunicipio << selector_->cmdMuestraMunicipio;
    } else {
      formulario->addRow(c.etiqueta, campos_.caja(c.caja));
      orden << campos_.caja(c.caja);
    }
  }
  // The chooser's lists come after all the form rows, and Salir comes last for Tab although it
  // stands at the top of the button column.
  orden << selector_->lstProvincias << selector_->lstMunicipios << cmdAceptar << cmdCancelar << cmdExit;
  auto* botones = new QVBoxLayout;
  botones->addWidget(cmdExit);
  botones->addSpacing(24);
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdCancelar);
  botones->addStretch();
  auto* centro = new QHBoxLayout;
  centro->addLayout(formulario, 3);
  centro->addWidget(selector_->Marco1, 2);
  centro->addLayout(botones);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(logo(), 0, Qt::AlignLeft);
  raiz->addLayout(centro, 1);

  connect(cmdAceptar, &QPushButton::clicked, this, &VentanaPlaza::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &VentanaPlaza::cmdCancelar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &VentanaPlaza::cmdExit_Click);
  // Only the adding window capitalises this box and watches it for focus loss, so the reminder in
  // eventFilter never appears while modifying.
  if (!def.modificar) {
    auto* explotacion = static_cast<QLineEdit*>(campos_.caja("txtNumExplotacion"));
    enMayusculas(explotacion);
    explotacion->installEventFilter(this);
  }
  ui::OrdenTabulacion(orden);
  dimensiona(def.divisor, def.divisor);
}

void VentanaPlaza::Form_Load() {
  if (!def_.modificar) return;
  Intenta([&] {
    const db::Snapshot rs =
        core::bd().snapshot(QStringLiteral("SELECT * FROM T_PLAZAS WHERE A_PLAZAS = ?"), {plazas_->clave()});
    // A missing row or a null locality is looked up as -1; elegida is set only when the lookup
    // finds a locality.
    const QVariant idLoc = rs.vacio() ? QVariant() : rs.campo(QStringLiteral("A_LOCALIDADES"));
    const LocalidadYProvincia lp = BuscaLocalidad(idLoc.isNull() ? QVariant(-1) : idLoc);
    if (lp.existe) selector_->elegida = lp.idLocalidad;
    for (const CampoPanel& c : campos_.definicion()) campos_.ponTexto(c.caja, core::LeeCampo(rs, c.campo));
    selector_->txtMunicipio->setText(lp.localidad);
    selector_->txtProvincia->setText(lp.provincia);
  });
}

// Stops at the first failed check. The farm number is only recommended: leaving it empty asks a
// question, and the user may still go on.
bool VentanaPlaza::compruebaAlta() {
  if (selector_->txtMunicipio->text().isEmpty() || selector_->txtProvincia->text().isEmpty()) {
    Informa(QStringLiteral("Es obligatorio introducir un municipio"));
    return false;
  }
  if (campos_.texto("txtNombre").isEmpty()) {
    Informa(QStringLiteral("Es boligatorio introducir el nombre de la Plaza"));
    campos_.caja("txtNombre")->setFocus();
    return false;
  }
  if (campos_.texto("txtNumExplotacion").isEmpty() &&
      !PreguntaSinIcono(QString::fromUtf8(kRecomendable) +
                        QStringLiteral("\n¿Desea guardar sin cumplimentar dicho número?"))) {
    campos_.caja("txtNumExplotacion")->setFocus();
    return false;
  }
  return true;
}

void VentanaPlaza::cmdAceptar_Click() {
  if (!def_.modificar && !compruebaAlta()) return;
  Valores v = campos_.valores();
  // Only a new row has its texts passed through core::TextoONulo; a modified one is written as
  // campos_ returns it.
  if (!def_.modificar)
    for (auto& par : v) par.second = core::TextoONulo(par.second.toString());
  // Without a chosen locality, a modified row gets -1 and a new one gets null. With key 12 chosen,
  // both get 12.
  v.append({QStringLiteral("A_LOCALIDADES"), selector_->elegida ? QVariant(*selector_->elegida)
                                              : def_.modificar      ? QVariant(-1)
                                                                    : db::nulo()});
  // The lambda returns the key of the saved row in both modes: the one from Inserta, or the list's
  // current key after an update.
  guardaYCierra(plazas_, [&] {
    if (!def_.modificar) return Inserta(cat::Plazas, v);
    const qint64 clave = plazas_->clave();
    Actualiza(cat::Plazas, clave, v);
    return clave;
  });
}

void VentanaPlaza::cmdCancelar_Click() { close(); }
void VentanaPlaza::cmdExit_Click() { close(); }

bool VentanaPlaza::teclaEnter(QWidget*) {
  cmdAceptar_Click();
  return true;
}

bool VentanaPlaza::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut && o->objectName() == QLatin1String("txtNumExplotacion")) {
    // Switching to another window or opening a popup also takes the focus away, but the user has
    // not left the box, so no reminder is shown.
    const auto razon = static_cast<QFocusEvent*>(e)->reason();
    if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason &&
        campos_.texto("txtNumExplotacion").isEmpty())
      MensajeSimple(QString::fromUtf8(kRecomendable));
  }
  return Ventana::eventFilter(o, e);
}

}  // namespace lookup
