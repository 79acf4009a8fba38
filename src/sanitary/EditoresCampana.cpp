/*
 * Provides the small windows that work beside the campaign lists: finders that move an open list
 * to a matching campaign, and editors for one campaign's comments or product. CreaEditorCampana
 * picks the class from the window's name, and one class serves several diseases through a
 * definition or constructor arguments. The finders compare the list's own rows through
 * BuscaCampana and issue no query themselves. The editors need Id_Campana set before Form_Load
 * reads the campaign, and they save in hideEvent, so the button and the window frame lead to the
 * same saving step.
 */
#include "sanitary/EditoresCampana.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "lookup/Lista.h"
#include "platform/Formularios.h"
#include "sanitary/Campanas.h"
#include "sanitary/ListaCampanas.h"
#include "sanitary/MenuCampanas.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

namespace sanitary {

namespace {

// VentanaLocalizaProducto keeps a reference to its definition, not a copy, so these must live as
// long as the program. The window names are lookup keys and must match the names used elsewhere
// letter by letter.
const DefinicionLocalizaProducto kLocalizaBrucelosis{"frmBurcelosisLocaliza", "frmBrucelosis", "btnCancelar",
                                                     "Cancelar", false, false};
const DefinicionLocalizaProducto kLocalizaPerineumonia{"frmPerineumoniaLocaliza", "frmPerineumonia", "cmdExit",
                                                       "Salir", false, false};
// The only one of the three that accepts part of the product's name and shows the date when a
// search by date alone finds nothing.
const DefinicionLocalizaProducto kLocalizaLeucosis{"frmLeucosisLocaliza", "frmLeucosis", "cmdExit", "Salir", true,
                                                   true};

// Brings a list value to a plain day so that a time part cannot spoil the comparison. Text is read
// from its first ten characters, so 2024-03-05 00:00:00 gives 5 March 2024; null or unreadable
// text gives an invalid date.
QDate dia(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QDateEdit* calendario(QWidget* padre) {
  auto* d = new ui::CajaFecha(QDate::currentDate(), padre);
  d->setObjectName(QStringLiteral("cmbFecha"));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}

// The per-disease list of that name when it is open.
lookup::Lista* listaEnfermedad(const char* nombre) {
  auto* w = forms::busca<VentanaCampanasEnfermedad>(QString::fromLatin1(nombre));
  return w ? w->dtaTuberculosis() : nullptr;
}

}  // namespace

// Filters that are present must all hold for the same row; a null pointer or an invalid date
// switches its filter off. With all of them off the first row would match, which is why the
// callers insist on a ticked box first.
int BuscaCampana(const lookup::Lista& lista, const QString* tipo, const QDate& fecha, const QString* producto,
                 bool contiene) {
  for (int f = 0; f < lista.cuenta(); ++f) {
    if (tipo && !lookup::Coincide(lista.valorEn(f, QStringLiteral("Tipo")), *tipo, lookup::Busqueda::Igual)) continue;
    if (producto && !lookup::Coincide(lista.valorEn(f, QStringLiteral("Producto")), *producto,
                                      contiene ? lookup::Busqueda::Contiene : lookup::Busqueda::Igual))
      continue;
    if (fecha.isValid() && dia(lista.valorEn(f, QStringLiteral("FechaP"))) != fecha) continue;
    return f;
  }
  return -1;
}

// Builds the four disease boxes from one table; the third text of each entry is the word compared
// with the list's Tipo.
frmTuberculosisLocaliza::frmTuberculosisLocaliza(QWidget* padre) : VentanaSanitaria("frmTuberculosisLocaliza", padre) {
  txtTipo_ = ui::Caja("txtTipo", 0, this);
  txtTipo_->setReadOnly(true);
  auto* r = new QGridLayout;
  int i = 0;
  for (const auto& [nombre, texto, palabra] :
       {std::tuple{"ckTuberculosis", "Tuberculosis", "TUBERCULOSIS"}, std::tuple{"ckBrucelosis", "Brucelosis", "BRUCELOSIS"},
        std::tuple{"ckPerineumonia", "Perineumonia", "PERINEUMONIA"}, std::tuple{"ckLeucosis", "Leucosis", "LEUCOSIS"}}) {
    auto* ck = new QCheckBox(QString::fromLatin1(texto), this);
    ck->setObjectName(QString::fromLatin1(nombre));
    const QString p = QString::fromLatin1(palabra);
    // The boxes act as a group in which at most one is ticked, yet the ticked one can also be
    // cleared. setChecked does not emit clicked, so clearing the others does not run their
    // handlers. ck and p are captured by value because they end with each turn of the loop.
    connect(ck, &QCheckBox::clicked, this, [this, ck, p](bool marcada) {
      // Clearing a box leaves its word in txtTipo_; btnAceptar_Click looks at the boxes to decide
      // whether that word counts.
      if (!marcada) return;
      for (QCheckBox* o : enfermedades_)
        if (o != ck) o->setChecked(false);
      txtTipo_->setText(p);
    });
    enfermedades_ << ck;
    // Fills two columns row by row: box 2 goes to row 1, column 0, and box 3 to row 1, column 1.
    r->addWidget(ck, i / 2, i % 2);
    ++i;
  }
  r->addWidget(txtTipo_, 2, 0, 1, 2);
  ckFecha_ = new QCheckBox(QStringLiteral("Por Fecha"), this);
  ckFecha_->setObjectName(QStringLiteral("ckFecha"));
  cmbFecha_ = calendario(this);
  r->addWidget(ckFecha_, 3, 0);
  r->addWidget(cmbFecha_, 3, 1);
  auto* aceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* salir = boton("cmdExit", QStringLiteral("Salir"));
  connect(aceptar, &QPushButton::clicked, this, &frmTuberculosisLocaliza::btnAceptar_Click);
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(aceptar);
  b->addWidget(salir);
  auto* v = new QVBoxLayout(this);
  v->addLayout(r);
  v->addStretch();
  v->addLayout(b);
}

void frmTuberculosisLocaliza::btnAceptar_Click() {
  // The list that opened it: the tuberculosis list, else the campaigns list.
  lookup::Lista* lista = listaEnfermedad("frmTubercolosis");
  if (!lista) {
    if (auto* c = forms::busca<frmNuevaCampSanea>(QStringLiteral("frmNuevaCampSanea"))) {
      c->setBuscando(true);
      lista = c->dtaTuberculosis();
    }
  }
  bool enfermedad = false;
  for (QCheckBox* c : enfermedades_) enfermedad |= c->isChecked();
  if (!enfermedad && !ckFecha_->isChecked()) {
    Informa(QStringLiteral("Debe seleccionar al menos un filtro."));
  } else if (lista) {
    const QString tipo = txtTipo_->text();
    // An unticked date box is passed as an invalid QDate, since the calendar itself starts on
    // today's date and would otherwise filter.
    const int f = BuscaCampana(*lista, enfermedad ? &tipo : nullptr, ckFecha_->isChecked() ? cmbFecha_->date() : QDate());
    if (f >= 0) lista->irA(f);
  }
  // The window closes on every outcome, also after the message or when no row matched.
  close();
}

// The definition sets the window's name and the name and text of its exit button; the list's name
// and the two search options are read later, in btnAceptar_Click.
VentanaLocalizaProducto::VentanaLocalizaProducto(const DefinicionLocalizaProducto& def, QWidget* padre)
    : VentanaSanitaria(def.nombre, padre), def_(def) {
  ckTipo_ = new QCheckBox(QStringLiteral("Por Producto"), this);
  ckTipo_->setObjectName(QStringLiteral("ckTipo"));
  txtTipo_ = ui::Caja("txtTipo", 100, this);
  ckFecha_ = new QCheckBox(QStringLiteral("Por Fecha"), this);
  ckFecha_->setObjectName(QStringLiteral("ckFecha"));
  cmbFecha_ = calendario(this);
  auto* r = new QGridLayout;
  r->addWidget(ckTipo_, 0, 0);
  r->addWidget(txtTipo_, 0, 1);
  r->addWidget(ckFecha_, 1, 0);
  r->addWidget(cmbFecha_, 1, 1);
  auto* aceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* salir = boton(def.salir, def.textoSalir);
  connect(aceptar, &QPushButton::clicked, this, &VentanaLocalizaProducto::btnAceptar_Click);
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(aceptar);
  b->addWidget(salir);
  auto* v = new QVBoxLayout(this);
  v->addLayout(r);
  v->addStretch();
  v->addLayout(b);
}

void VentanaLocalizaProducto::btnAceptar_Click() {
  if (!ckTipo_->isChecked() && !ckFecha_->isChecked()) {
    Informa(QStringLiteral("Debe seleccionar al menos un filtro."));
    // Returning here leaves the window open so that a filter can be ticked.
    return;
  }
  lookup::Lista* lista = listaEnfermedad(def_.lista);
  // Without the open list there is nothing to move, and the click does nothing.
  if (!lista) return;
  const QString producto = txtTipo_->text();
  const QDate fecha = ckFecha_->isChecked() ? cmbFecha_->date() : QDate();
  // Product and date may be combined, and then both must match. The kind is left out, as the
  // window works on the list of one disease.
  const int f = BuscaCampana(*lista, nullptr, fecha, ckTipo_->isChecked() ? &producto : nullptr, def_.contiene);
  if (f >= 0) lista->irA(f);
  else if (def_.avisaFecha && !ckTipo_->isChecked())
    MensajeSimple(fecha.toString(QStringLiteral("dd/MM/yyyy")));
}

VentanaComentarioCampana::VentanaComentarioCampana(const char* nombre, QWidget* padre)
    : VentanaSanitaria(nombre, padre) {
  txtTexto_ = new QPlainTextEdit(this);
  txtTexto_->setObjectName(QStringLiteral("txtTexto"));
  txtTexto_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* salir = boton("cmdExit", QStringLiteral("Salir"));
  // The button only closes; the saving happens when the window is hidden.
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(salir);
  auto* v = new QVBoxLayout(this);
  v->addWidget(txtTexto_, 1);
  v->addLayout(b);
}

void VentanaComentarioCampana::Form_Load() {
  Intenta([&] {
    const DatosCampana d = LeeCampana(campana_);
    // If the campaign does not exist the text stays blank, and the later update changes no row.
    if (d.existe) txtTexto_->setPlainText(d.observaciones);
  });
}

void VentanaComentarioCampana::hideEvent(QHideEvent* e) {
  if (!guardado_) {
    // Set before saving, so a further hide event, or one that comes while the save is running,
    // does not write again. Emptied text is saved too, which is how comments are removed.
    guardado_ = true;
    Intenta([&] { GuardaObservacionesCampana(campana_, txtTexto_->toPlainText()); });
  }
  VentanaSanitaria::hideEvent(e);
}

// lista is kept as a pointer, so it must point to text that outlives the window; null means no
// list to refresh.
VentanaProductoCampana::VentanaProductoCampana(const char* nombre, const char* lista, bool cancelar, QWidget* padre)
    : VentanaSanitaria(nombre, padre), listaRefrescada_(lista) {
  lblProductoActual_ = etiqueta({}, "lblProductoActual");
  txtNuevoProducto_ = ui::Caja("txtNuevoProducto", 100, this);
  auto* r = new QGridLayout;
  r->addWidget(etiqueta(QStringLiteral("Producto Actual")), 0, 0);
  r->addWidget(lblProductoActual_, 0, 1);
  r->addWidget(etiqueta(QStringLiteral("Nuevo Producto")), 1, 0);
  r->addWidget(txtNuevoProducto_, 1, 1);
  r->setColumnStretch(1, 1);
  auto* salir = cancelar ? boton("btnCancelar", QStringLiteral("Cancelar")) : boton("cmdExit", QStringLiteral("Salir"));
  if (cancelar)
    connect(salir, &QPushButton::clicked, this, [this] {
      // Must precede close, because closing triggers hideEvent, which would otherwise save the
      // typed product.
      guardado_ = true;
      close();
    });
  else
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(salir);
  auto* v = new QVBoxLayout(this);
  v->addLayout(r);
  v->addStretch();
  v->addLayout(b);
}

void VentanaProductoCampana::Form_Load() {
  Intenta([&] {
    const DatosCampana d = LeeCampana(campana_);
    if (d.existe) lblProductoActual_->setText(d.producto);
  });
}

void VentanaProductoCampana::hideEvent(QHideEvent* e) {
  // An empty box means no change, so this window cannot blank a product.
  if (!guardado_ && !txtNuevoProducto_->text().isEmpty())
    Intenta([&] { GuardaProductoCampana(campana_, txtNuevoProducto_->text()); });
  guardado_ = true;
  // Comes after the save so that the list reads the new product; it runs on cancelling too.
  // refresca is called by name, so the list window must expose it to Qt's meta-object system, for
  // example as a slot.
  if (listaRefrescada_)
    if (QWidget* l = forms::busca(QString::fromLatin1(listaRefrescada_))) QMetaObject::invokeMethod(l, "refresca");
  VentanaSanitaria::hideEvent(e);
}

// Each name here must have its branch in CreaEditorCampana; a name added to only one of the two is
// either not announced or gives a null window.
const QStringList& EditoresCampana() {
  static const QStringList n{"frmTuberculosisLocaliza",    "frmBurcelosisLocaliza",     "frmPerineumoniaLocaliza",
                             "frmLeucosisLocaliza",        "frmTuberculosisComentario", "frmBrucelosisComentario",
                             "frmPerineumoniaComentarios", "frmLeucosisComentarios",    "frmTuberculosisProducto",
                             "frmBrucelosisProducto",      "frmPerineumoniaProducto",   "frmLeucosisProducto"};
  return n;
}

// The windows are created without a parent, so the caller takes charge of them. An unknown name
// gives nullptr.
QWidget* CreaEditorCampana(const QString& nombre) {
  const QByteArray n = nombre.toLatin1();
  if (nombre == QStringLiteral("frmTuberculosisLocaliza")) return new frmTuberculosisLocaliza;
  for (const DefinicionLocalizaProducto* d : {&kLocalizaBrucelosis, &kLocalizaPerineumonia, &kLocalizaLeucosis})
    if (nombre == QLatin1String(d->nombre)) return new VentanaLocalizaProducto(*d);
  for (const char* c : {"frmTuberculosisComentario", "frmBrucelosisComentario", "frmPerineumoniaComentarios",
                        "frmLeucosisComentarios"})
    if (nombre == QLatin1String(c)) return new VentanaComentarioCampana(c);
  // The table is local, but its texts are literals that last for the whole program, so the window
  // may keep p.lista after this function returns.
  const struct {
    const char* nombre;
    const char* lista;
    bool cancelar;
  } productos[] = {{"frmTuberculosisProducto", "frmTubercolosis", false},
                   {"frmBrucelosisProducto", "frmBrucelosis", true},
                   {"frmPerineumoniaProducto", "frmPerineumonia", false},
                   {"frmLeucosisProducto", "frmLeucosis", false}};
  for (const auto& p : productos)
    if (nombre == QLatin1String(p.nombre)) return new VentanaProductoCampana(p.nombre, p.lista, p.cancelar);
  return nullptr;
}

}  // namespace sanitary
