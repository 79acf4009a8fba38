/*
 * Edits one encierro and saves it, either to finish or to go on to its animals. Form_Load fills
 * the boxes only when situacion is "EDICION"; otherwise they start blank with today's dates. Both
 * ways out run CompruebaImportes and then GuardaEncierro, which puts the saved key in idEncierro,
 * and close the window after a successful save. People are held as keys beside read-only text,
 * while the locality's key is taken from the current item of its list.
 */
#include "bullfights/frmEncierroEditar.h"

#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "bullfights/Lidias.h"
#include "bullfights/frmEncierros.h"
#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/Lugares.h"
#include "lookup/VentanaPersonas.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/ControlesComunes.h"

namespace {

// Starts at today, which is what a new encierro keeps unless the user changes it. The locale is
// set so that the calendar speaks Spanish on a system in another language.
ui::CajaFecha* fecha(const char* nombre, QWidget* padre) {
  auto* d = new ui::CajaFecha(QDate::currentDate(), padre);
  d->setObjectName(QString::fromLatin1(nombre));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  d->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
  return d;
}

// Opens a picker; takes its choice only when a row was chosen in it.
bool elige(const char* ventana, qint32& idSel, QString& nombreSel, qint64& id, QLineEdit* caja) {
  // The cast gives null both when no window was created and when it is not a VentanaPersonas, so
  // one test covers the two cases.
  auto* picker = dynamic_cast<lookup::VentanaPersonas*>(forms::crea(QString::fromLatin1(ventana)));
  if (!picker) {
    forms::noDisponible(QString::fromLatin1(ventana) == QLatin1String("frmEmpresarios") ? QStringLiteral("Empresarios")
                                                                                       : QStringLiteral("Representantes"));
    return false;
  }
  // The global may hold an earlier choice, so comparing before and after would miss the same
  // person being picked again. With 7 stored, the marker replaces it: picking 7 gives 7, which
  // counts as a choice, while closing leaves the marker and 7 is put back. The marker must stay a
  // value that no key can have.
  const qint32 anterior = idSel;
  constexpr qint32 kSinEleccion = -2147483000;
  idSel = kSinEleccion;
  picker->modo = true;
  forms::muestraModal(picker);
  if (idSel == kSinEleccion) {
    idSel = anterior;
    return false;
  }
  // Key and name are taken together, so the box never shows a person other than the one to be
  // saved.
  id = idSel;
  caja->setText(nombreSel);
  return true;
}

}  // namespace

frmEncierroEditar::frmEncierroEditar(QWidget* padre) : VentanaMovimiento("frmEncierroEditar", padre) {
  dtEncierro_ = fecha("dtEncierro", this);
  dtContrato_ = fecha("dtContrato", this);
  txtEmpresario_ = caja("txtEmpresario");
  txtRepresentante_ = caja("txtRepresentante");
  mskSenal_ = caja("mskSenal");
  txtFormaPagoSenal_ = caja("txtFormaPagoSenal", 50);
  mskPrecioTotal_ = caja("mskPrecioTotal");
  txtFormaPago_ = caja("txtFormaPago", 50);
  txtProvincia_ = caja("txtProvincia");
  txtMunicipio_ = caja("txtMunicipio");
  // These texts only show what a picker or a list has chosen. If they could be typed in, the text
  // would no longer match the key that is saved.
  for (QLineEdit* c : {txtEmpresario_, txtRepresentante_, txtProvincia_, txtMunicipio_}) c->setReadOnly(true);
  for (QLineEdit* c : {mskSenal_, mskPrecioTotal_}) {
    c->setAlignment(Qt::AlignRight);
    c->setMaximumWidth(160);
  }
  txtObservaciones_ = new QPlainTextEdit(this);
  txtObservaciones_->setObjectName(QStringLiteral("txtObservaciones"));
  txtObservaciones_->setTabChangesFocus(true);

  Marco1_ = new QFrame(this);
  Marco1_->setObjectName(QStringLiteral("Marco1"));
  Marco1_->setFrameShape(QFrame::StyledPanel);
  lstProvincias_ = new QListWidget(Marco1_);
  lstProvincias_->setObjectName(QStringLiteral("lstProvincias"));
  lstMunicipios_ = new QListWidget(Marco1_);
  lstMunicipios_->setObjectName(QStringLiteral("lstMunicipios"));
  // Both lists share one frame and only one is visible at a time; the two buttons choose which.
  auto* pila = new QStackedLayout(Marco1_);
  pila->addWidget(lstProvincias_);
  pila->addWidget(lstMunicipios_);
  Marco1_->setMinimumWidth(240);
  Marco1_->hide();
  // The lists' focus changes are watched in eventFilter, which closes the frame when the user
  // leaves it.
  lstProvincias_->installEventFilter(this);
  lstMunicipios_->installEventFilter(this);

  auto* cmdBuscaEmpresario = boton("cmdBuscaEmpresario", QStringLiteral("..."));
  auto* cmdRepresentante = boton("cmdRepresentante", QStringLiteral("..."));
  auto* cmdMuestraProvincia = boton("cmdMuestraProvincia", QStringLiteral("..."));
  auto* cmdMuestraMunicipio = boton("cmdMuestraMunicipio", QStringLiteral("..."));
  auto* cmdEjemplares = boton("cmdEjemplares", QStringLiteral("Ejemplares"));
  auto* btnAceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));

  const auto conBoton = [](QLineEdit* c, QPushButton* b) {
    b->setFixedWidth(32);
    auto* h = new QHBoxLayout;
    h->addWidget(c, 1);
    h->addWidget(b);
    return h;
  };
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Fecha Encierro"), dtEncierro_);
  form->addRow(QStringLiteral("Fecha Contrato"), dtContrato_);
  form->addRow(QStringLiteral("Empresario"), conBoton(txtEmpresario_, cmdBuscaEmpresario));
  form->addRow(QStringLiteral("Representante"), conBoton(txtRepresentante_, cmdRepresentante));
  form->addRow(QStringLiteral("Señal"), mskSenal_);
  form->addRow(QStringLiteral("Forma de Pago Señal"), txtFormaPagoSenal_);
  form->addRow(QStringLiteral("Precio Total"), mskPrecioTotal_);
  form->addRow(QStringLiteral("Forma de Pago"), txtFormaPago_);
  form->addRow(QStringLiteral("Provincia"), conBoton(txtProvincia_, cmdMuestraProvincia));
  form->addRow(QStringLiteral("Localidad"), conBoton(txtMunicipio_, cmdMuestraMunicipio));
  form->addRow(QStringLiteral("Observaciones"), txtObservaciones_);

  auto* arriba = new QHBoxLayout;
  arriba->addStretch();
  arriba->addWidget(cmdExit);
  auto* centro = new QHBoxLayout;
  centro->addLayout(form, 3);
  centro->addWidget(Marco1_, 1);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdEjemplares);
  pie->addWidget(btnAceptar);
  pie->addWidget(cmdCancelar);
  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addLayout(centro);
  v->addStretch();
  v->addLayout(pie);

  // Moving through a list writes to the box at once; there is no separate step to confirm the
  // choice.
  connect(lstProvincias_, &QListWidget::currentTextChanged, txtProvincia_, &QLineEdit::setText);
  connect(lstMunicipios_, &QListWidget::currentTextChanged, txtMunicipio_, &QLineEdit::setText);
  connect(cmdBuscaEmpresario, &QPushButton::clicked, this, &frmEncierroEditar::cmdBuscaEmpresario_Click);
  connect(cmdRepresentante, &QPushButton::clicked, this, &frmEncierroEditar::cmdRepresentante_Click);
  connect(cmdMuestraProvincia, &QPushButton::clicked, this, &frmEncierroEditar::cmdMuestraProvincia_Click);
  connect(cmdMuestraMunicipio, &QPushButton::clicked, this, &frmEncierroEditar::cmdMuestraMunicipio_Click);
  connect(btnAceptar, &QPushButton::clicked, this, &frmEncierroEditar::btnAceptar_Click);
  connect(cmdEjemplares, &QPushButton::clicked, this, &frmEncierroEditar::cmdEjemplares_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

// A failed read is reported and leaves hay false, so the boxes are not filled, but the loading
// sequence at the end still runs.
void frmEncierroEditar::Form_Load() {
  if (situacion == QLatin1String("EDICION")) {
    bullfights::DatosEncierro d;
    bool hay = false;
    try {
      hay = bullfights::LeeEncierro(idEncierro, d);
    } catch (const db::Error& e) {
      core::MuestraError(e.mensaje());
    }
    if (hay) {
      dtEncierro_->ponFecha(d.fechaEncierro);
      dtContrato_->ponFecha(d.fechaContrato);
      idEmpresario_ = d.idEmpresario;
      txtEmpresario_->setText(d.empresario);
      idRepresentante_ = d.idRepresentante;
      txtRepresentante_->setText(d.representante);
      mskSenal_->setText(d.senal);
      // The amounts as stored are kept beside their text and handed back with the save.
      senalGuardada_ = d.senalGuardada;
      precioGuardado_ = d.precioGuardado;
      txtFormaPagoSenal_->setText(d.formaPagoSenal);
      mskPrecioTotal_->setText(d.precio);
      txtFormaPago_->setText(d.formaPagoResto);
      // Only the names are shown; both lists are still empty. Until the user opens them there is
      // no current locality, and GuardaEncierro passes no new one.
      txtMunicipio_->setText(d.localidad);
      txtProvincia_->setText(d.provincia);
      txtObservaciones_->setPlainText(d.observaciones);
    }
  }
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

// The result of elige can be ignored: on a choice it has already set the key and the box, and on a
// cancel it has changed neither.
void frmEncierroEditar::cmdBuscaEmpresario_Click() {
  elige("frmEmpresarios", g::idEmpresarioSel, g::nombreEmpresarioSel, idEmpresario_, txtEmpresario_);
}

void frmEncierroEditar::cmdRepresentante_Click() {
  elige("frmRepresentantes", g::idRepresentanteSel, g::nombreRepresentanteSel, idRepresentante_, txtRepresentante_);
}

void frmEncierroEditar::cmdMuestraProvincia_Click() {
  Marco1_->show();
  static_cast<QStackedLayout*>(Marco1_->layout())->setCurrentWidget(lstProvincias_);
  lstProvincias_->clear();
  // The old municipality belongs to the province being replaced, so its list and its text go too.
  lstMunicipios_->clear();
  txtProvincia_->clear();
  txtMunicipio_->clear();
  try {
    ui::ctl::llenaConClaves(lstProvincias_, lookup::DameProvincias());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // Selecting the first row also puts its name in the box through the connection made in the
  // constructor. With an empty list the box stays blank.
  if (lstProvincias_->count() > 0) lstProvincias_->setCurrentRow(0);
  // The focus must be in the list, as the frame is hidden by the list losing it.
  lstProvincias_->setFocus();
}

void frmEncierroEditar::cmdMuestraMunicipio_Click() {
  // Shown again because pressing the button may have taken the focus from the province list and so
  // hidden the frame.
  Marco1_->show();
  lstMunicipios_->clear();
  static_cast<QStackedLayout*>(Marco1_->layout())->setCurrentWidget(lstMunicipios_);
  // The province chosen in the list, by its key: two may share a name.
  const QListWidgetItem* provincia = lstProvincias_->currentItem();
  try {
    // The province comes from the list and not from the box. With none selected there, as just
    // after loading an encierro, the municipality list stays empty.
    if (provincia)
      ui::ctl::llenaConClaves(lstMunicipios_,
                              lookup::DameLocalidades(provincia->data(Qt::UserRole).toLongLong(), true));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  if (lstMunicipios_->count() > 0) lstMunicipios_->setCurrentRow(0);
  lstMunicipios_->setFocus();
}

// Hides the frame when either list loses the focus, which also happens when another window becomes
// active. The event is still passed on, so the list handles it as usual.
bool frmEncierroEditar::eventFilter(QObject* o, QEvent* e) {
  if ((o == lstProvincias_ || o == lstMunicipios_) && e->type() == QEvent::FocusOut) Marco1_->hide();
  return VentanaMovimiento::eventFilter(o, e);
}

// An empty reason means the amount is accepted. A refused one is explained, cleared and given the
// focus. The second check runs only if the first passes, so the user gets one message at a time.
bool frmEncierroEditar::CompruebaImportes() {
  const auto revisa = [&](QLineEdit* c, const QString& noNumero, const QString& campo) {
    const QString motivo = core::MotivoPrecio(c->text(), noNumero, true, campo);
    if (motivo.isEmpty()) return true;
    core::MuestraInformacion(motivo);
    c->clear();
    c->setFocus();
    return false;
  };
  return revisa(mskSenal_, QStringLiteral("Debe indicar la señal de forma numérica"), QStringLiteral("la señal")) &&
         revisa(mskPrecioTotal_, QStringLiteral("Debe indicar el precio total de forma numérica"),
                QStringLiteral("el precio"));
}

// Returns true only when the encierro is stored. On a refusal or a database error the user is
// told, the boxes keep their contents and the callers leave the window open.
bool frmEncierroEditar::GuardaEncierro() {
  bullfights::DatosEncierro d;
  d.fechaEncierro = dtEncierro_->fecha();
  d.fechaContrato = dtContrato_->fecha();
  d.idEmpresario = idEmpresario_;
  d.idRepresentante = idRepresentante_;
  d.senal = mskSenal_->text();
  d.precio = mskPrecioTotal_->text();
  d.senalGuardada = senalGuardada_;
  d.precioGuardado = precioGuardado_;
  d.formaPagoSenal = txtFormaPagoSenal_->text();
  d.formaPagoResto = txtFormaPago_->text();
  d.observaciones = txtObservaciones_->toPlainText();
  // Set only when a municipality is selected in the list; otherwise the field keeps its default.
  if (const QListWidgetItem* localidad = lstMunicipios_->currentItem())
    d.idLocalidadElegida = localidad->data(Qt::UserRole).toLongLong();
  try {
    // A new encierro goes in with key 0 and comes back with its own. situacion stays "ALTA", so a
    // second save from this window would again pass 0; that is why both callers close after a
    // successful one.
    idEncierro = bullfights::GuardaEncierro(situacion == QLatin1String("ALTA") ? 0 : idEncierro, d, g::idGanaderia);
  } catch (const bullfights::DatoErroneo& e) {
    core::MuestraInformacion(e.mensaje);
    return false;
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return false;
  }
  // The list is reloaded only if it is open, and after the save, so that it gets the key just
  // returned.
  if (auto* lista = forms::busca<frmEncierros>(QStringLiteral("frmEncierros"))) lista->CargaEncierros(idEncierro);
  return true;
}

// The amounts are checked first, so a wrong one stops the save before the database is touched.
void frmEncierroEditar::btnAceptar_Click() {
  if (!CompruebaImportes() || !GuardaEncierro()) return;
  close();
}

void frmEncierroEditar::cmdEjemplares_Click() {
  // its animals leave on its date
  if (dtEncierro_->vacia()) {
    core::MuestraInformacion(QStringLiteral("Indique la fecha del encierro antes de elegir sus ejemplares."));
    dtEncierro_->setFocus();
    return;
  }
  // The save must come before the animals window opens: a new encierro has no key until then, and
  // that window is given one.
  if (!CompruebaImportes() || !GuardaEncierro()) return;
  if (QWidget* w = forms::crea(QStringLiteral("frmEncierroEjemplares"))) {
    // Passed as text with the year first, unlike the box: 07/03/2021 on screen becomes 2021-03-07.
    // The empty date was ruled out above.
    w->setProperty("fechaencierro", dtEncierro_->date().toString(QStringLiteral("yyyy-MM-dd")));
    w->setProperty("idEncierro", idEncierro);
    // Anything other than "ALTA" is passed on as "EDICION", so the next window gets one of just
    // two values.
    w->setProperty("situacion", situacion == QLatin1String("ALTA") ? QStringLiteral("ALTA") : QStringLiteral("EDICION"));
    forms::muestraModal(w);
  } else {
    forms::noDisponible(QStringLiteral("Ejemplares del encierro"));
  }
  // Closes even when the animals window could not be opened, since the encierro is already saved.
  close();
}
