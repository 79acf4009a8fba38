/*
 * Shows the animals of one sex still without tienta and writes the chosen one into another open
 * window, found by the object name in receptor. Showing the dialog loads the living animals; the
 * check boxes and the searches read the list again through tientas::ListaSinTienta and refill the
 * same model. The receiver is reached through named text boxes, properties and parameterless
 * procedures, and its cancelar property tells it whether an animal was taken. Accepting and
 * leaving both end in close(), which also deletes the dialog.
 */
#include "grading/frmLstSinTienta.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "grading/Tientas.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/ApuntesRegistro.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace grading {

namespace t = tientas;

namespace {

void aviso(const QString& texto) {
  dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Informacion});
}

// carga and the searches cast these numbers to tientas::VistaSinTienta, so both enums must keep
// the same values.
enum Vista { Vivos, ConMuertos, Genealogicos };

// Runs the receiver's procedure when it has one.
void invoca(QWidget* w, const char* metodo) {
  // The lookup needs the signature with its empty parentheses and finds only slots and other
  // invokable methods; a receiver lacking the procedure is passed over without a Qt warning. In
  // the same thread the call is direct, so it has finished before the next statement runs.
  if (w->metaObject()->indexOfMethod(QByteArray(metodo) + "()") >= 0) QMetaObject::invokeMethod(w, metodo);
}

}  // namespace

frmLstSinTienta::frmLstSinTienta(const QString& sexo, QWidget* padre) : QDialog(padre), sexo_(sexo) {
  setObjectName(toros() ? QStringLiteral("frmLstToroSinTienta") : QStringLiteral("frmLstVacasSinTienta"));
  setWindowTitle(g::tituloAplicacion);
  setAttribute(Qt::WA_DeleteOnClose);
  // Copied from the shared tientas settings at construction; a caller can still change them
  // through the properties before the window is shown, since the first read happens in showEvent.
  opcion = t::opcionListaAnimales;
  numero = t::numeroListaAnimales;
  auto* v = new QVBoxLayout(this);
  // Only these columns are shown, yet PasaEjemplarATienta also reads CODDESTINO, A_FICHAS and
  // other fields of the row from the model by name.
  modelo_ = new db::ModeloTabla({{QStringLiteral("SIGLA"), QStringLiteral("SIGLA")},
                                 {QStringLiteral("NUMERO"), QStringLiteral("NUMERO")},
                                 {QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE")},
                                 {QStringLiteral("FECHANACIMIENTO"), QStringLiteral("NACIMIENTOMOSTRADO")},
                                 {QStringLiteral("NUMERO MADRE"), QStringLiteral("numerom")},
                                 {QStringLiteral("NOMBRE MADRE"), QStringLiteral("NOMBREMADRE")}},
                                this);
  grid_ = new QTableView;
  grid_->setObjectName(QStringLiteral("gridToros"));
  grid_->setModel(modelo_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  v->addWidget(grid_, 1);
  chkMostrarGenealogicos_ = new QCheckBox(QStringLiteral("Mostrar solo ejemplares genealógicos"));
  chkMostrarGenealogicos_->setObjectName(QStringLiteral("chkMostrarGenealogicos"));
  ckMuertos_ = new QCheckBox(QStringLiteral("Mostrar también los ejemplares muertos"));
  ckMuertos_->setObjectName(QStringLiteral("ckMuertos"));
  auto* checks = new QHBoxLayout;
  checks->addWidget(chkMostrarGenealogicos_);
  checks->addWidget(ckMuertos_);
  checks->addStretch(1);
  v->addLayout(checks);
  auto* busca = new QGridLayout;
  auto* l1 = new QLabel(QStringLiteral("Localizar Ejemplar"));
  l1->setObjectName(QStringLiteral("Label1"));
  busca->addWidget(l1, 0, 0, 1, 6);
  auto* l20 = new QLabel(QStringLiteral("Número"));
  l20->setObjectName(QStringLiteral("Label20"));
  auto* l25 = new QLabel(QStringLiteral("Nombre"));
  l25->setObjectName(QStringLiteral("Label25"));
  txtBuscaNumero_ = ui::Caja("txtBuscaNumero", 3);
  txtBuscaNombre_ = ui::Caja("txtBuscaNombre", 15);
  auto* bNum = ui::Boton("btnBuscaNumero", QStringLiteral("..."));
  auto* bNom = ui::Boton("btnBuscaNombre", QStringLiteral("..."));
  busca->addWidget(l20, 1, 0);
  busca->addWidget(txtBuscaNumero_, 1, 1);
  busca->addWidget(bNum, 1, 2);
  busca->addWidget(l25, 1, 3);
  busca->addWidget(txtBuscaNombre_, 1, 4);
  busca->addWidget(bNom, 1, 5);
  busca->setColumnStretch(4, 1);
  v->addLayout(busca);
  auto* botones = new QHBoxLayout;
  auto* aceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* salir = ui::Boton("cmdExit", QStringLiteral("Salir"));
  botones->addStretch(1);
  botones->addWidget(aceptar);
  botones->addWidget(salir);
  v->addLayout(botones);
  // clicked, unlike toggled, is not emitted by setChecked, so a handler can untick the other box
  // without starting a second load.
  connect(ckMuertos_, &QCheckBox::clicked, this, &frmLstSinTienta::ckMuertos_Click);
  connect(chkMostrarGenealogicos_, &QCheckBox::clicked, this, &frmLstSinTienta::chkMostrarGenealogicos_Click);
  connect(bNum, &QPushButton::clicked, this, &frmLstSinTienta::btnBuscaNumero_Click);
  connect(bNom, &QPushButton::clicked, this, &frmLstSinTienta::btnBuscaNombre_Click);
  connect(aceptar, &QPushButton::clicked, this, &frmLstSinTienta::cmdAceptar_Click);
  // a double click or Enter on a row takes it
  connect(grid_, &QTableView::activated, this, &frmLstSinTienta::cmdAceptar_Click);
  connect(salir, &QPushButton::clicked, this, &frmLstSinTienta::cmdExit_Click);
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->text() == QLatin1String("...")) b->setFixedWidth(36);
  // Enter moves on from every other control
  ui::EnterComoTab(this);
  ui::GuardaEnter(grid_);
  ui::SecuenciaCarga(this);
}

int frmLstSinTienta::filas() const { return modelo_->rowCount(); }

// A spontaneous show comes from the window system, as when a minimised window is restored;
// skipping it keeps the current list, order and row.
void frmLstSinTienta::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) CargaListaSinTienta();
}

void frmLstSinTienta::ponCancelar(bool valor) {
  if (QWidget* w = forms::busca(receptor)) w->setProperty("cancelar", valor);
}

// Reads one view and puts the cursor on the first row. An empty result gives the message, and
// cerrarVacio decides whether the dialog then closes or stays open with an empty grid.
bool frmLstSinTienta::carga(int vista, const QString& mensajeVacio, bool cerrarVacio) {
  modelo_->carga(t::ListaSinTienta(sexo_, static_cast<t::VistaSinTienta>(vista), opcion, numero));
  if (modelo_->rowCount() > 0) {
    grid_->setCurrentIndex(modelo_->index(0, 0));
    return true;
  }
  aviso(mensajeVacio);
  // Queued, because this can run inside showEvent: the close, and the deletion that follows it,
  // wait until control is back in the event loop.
  if (cerrarVacio) QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
  return false;
}

bool frmLstSinTienta::CargaListaSinTienta() {
  // Males, and females with opcion set, get the general text; only females without it get the one
  // about pending cows.
  const QString vacio = toros() || opcion ? QStringLiteral("No tiene ningun animal sin tienta")
                                          : QStringLiteral("No tiene ninguna vaca pendiente de Tienta");
  const bool hay = carga(Vivos, vacio, true);
  if (toros()) ponCancelar(false);
  return hay;
}

// The two boxes exclude each other but may both be off, which means living animals only. An empty
// list here closes the dialog.
void frmLstSinTienta::ckMuertos_Click() {
  if (ckMuertos_->isChecked()) chkMostrarGenealogicos_->setChecked(false);
  carga(ckMuertos_->isChecked() ? ConMuertos : Vivos, QStringLiteral("No tiene ningun animal sin tienta"), true);
}

void frmLstSinTienta::chkMostrarGenealogicos_Click() {
  if (chkMostrarGenealogicos_->isChecked()) {
    ckMuertos_->setChecked(false);
    carga(Genealogicos,
          toros() ? QStringLiteral("No tiene animales genealógicos que tentar")
                  : QStringLiteral("No tiene animales genealógicos que tentar."),
          false);
  } else {
    // Ticking this box unticked ckMuertos_, so the living view loaded here agrees with both boxes.
    CargaListaSinTienta();
  }
}

namespace {
template <class F>
int primera(const db::ModeloTabla* m, F cumple) {
  for (int i = 0; i < m->rowCount(); ++i)
    if (cumple(i)) return i;
  return -1;
}
}  // namespace

// Reloads the current view in numeric order and leaves the grid sorted that way, then goes to the
// exact number, else to the next higher one, else to the first row. With 3, 7 and 12 listed, 7
// finds row 1, 8 finds row 2, and 20 finds nothing and falls back to row 0.
void frmLstSinTienta::btnBuscaNumero_Click() {
  if (modelo_->rowCount() > 0) {
    const int vista = chkMostrarGenealogicos_->isChecked() ? Genealogicos : ckMuertos_->isChecked() ? ConMuertos : Vivos;
    db::Snapshot s = t::ListaSinTienta(sexo_, static_cast<t::VistaSinTienta>(vista), opcion, numero);
    QVector<int> orden(s.recordCount());
    for (int i = 0; i < orden.size(); ++i) orden[i] = i;
    const int col = s.columnas().indice(QStringLiteral("NUMEROGUARDADO"));
    // Indices are sorted, not rows, and equal numbers keep the order of the query. Comparing
    // values puts 2 before 10, which comparing texts would reverse.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
      return db::val(s.filas()[a][col].toString()) < db::val(s.filas()[b][col].toString());
    });
    QVector<QVector<QVariant>> filas;
    for (int i : orden) filas << s.filas()[i];
    modelo_->carga(db::Snapshot(s.columnas(), filas, {}));
    const double n = db::val(txtBuscaNumero_->text());
    const auto valor = [&](int i) { return db::val(modelo_->valor(i, QStringLiteral("NUMEROGUARDADO")).toString()); };
    int f = primera(modelo_, [&](int i) { return valor(i) == n; });
    if (f < 0) f = primera(modelo_, [&](int i) { return valor(i) > n; });
    grid_->setCurrentIndex(modelo_->index(std::max(f, 0), 0));
  }
  txtBuscaNumero_->clear();
  txtBuscaNumero_->setFocus();
}

// Works like the number search but orders by name, ignoring case under the locale's rules. An
// exact match wins over a prefix: with Bonita, Brava and Luna listed, br reaches row 1. No match,
// or an empty box, ends on row 0.
void frmLstSinTienta::btnBuscaNombre_Click() {
  if (modelo_->rowCount() > 0) {
    const int vista = chkMostrarGenealogicos_->isChecked() ? Genealogicos : ckMuertos_->isChecked() ? ConMuertos : Vivos;
    db::Snapshot s = t::ListaSinTienta(sexo_, static_cast<t::VistaSinTienta>(vista), opcion, numero);
    QVector<int> orden(s.recordCount());
    for (int i = 0; i < orden.size(); ++i) orden[i] = i;
    const int col = s.columnas().indice(QStringLiteral("NOMBRE"));
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
      return QString::localeAwareCompare(s.filas()[a][col].toString().toUpper(), s.filas()[b][col].toString().toUpper()) < 0;
    });
    QVector<QVector<QVariant>> filas;
    for (int i : orden) filas << s.filas()[i];
    modelo_->carga(db::Snapshot(s.columnas(), filas, {}));
    const QString buscado = txtBuscaNombre_->text();
    const auto nombre = [&](int i) { return modelo_->valor(i, QStringLiteral("NOMBRE")).toString(); };
    int f = primera(modelo_, [&](int i) { return nombre(i).compare(buscado, Qt::CaseInsensitive) == 0; });
    if (f < 0) f = primera(modelo_, [&](int i) { return nombre(i).startsWith(buscado, Qt::CaseInsensitive); });
    grid_->setCurrentIndex(modelo_->index(std::max(f, 0), 0));
  }
  txtBuscaNombre_->clear();
}

// Writes the current row, or the first when none is current, into the receiver; if that window is
// not found nothing is passed. Boxes and properties are filled before the receiver's procedures
// are called, and cancelar is cleared last.
void frmLstSinTienta::PasaEjemplarATienta() {
  const int f = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
  QWidget* w = forms::busca(receptor);
  if (!w) return;
  const auto valor = [&](const char* c) { return modelo_->valor(f, QString::fromLatin1(c)); };
  const auto texto = [&](const char* c) {
    const QVariant v = valor(c);
    return v.isNull() ? QString() : v.toString();
  };
  const auto escribe = [&](const char* control, const QString& t) {
    if (auto* c = w->findChild<QLineEdit*>(QString::fromLatin1(control))) c->setText(t);
  };
  // The number first: writing it empties the receiver's animal boxes.
  escribe("txtNumero", texto("NUMERO"));
  // The row carries the destination's code; the receiver gets its description and its key. An
  // unknown code leaves both unwritten, with a notice for females only, and the transfer goes on.
  const QString cod = texto("CODDESTINO");
  if (!cod.isEmpty()) {
    if (const auto d = t::DestinoPorCodigo(cod)) {
      escribe("txtDestino", d->descripcion);
      w->setProperty("codDestino", static_cast<qint64>(d->clave));
    } else if (!toros()) {
      dlg::dialogos().mensaje(
          {core::kTitulo,
           QStringLiteral("Se ha detectado que el destino de la vaca con codigo '") + cod +
               QStringLiteral("' NO ESISTE DEFINIDO EN LA TABLA DESTINOS - Se puede continuar con el proceso sin tener "
                              "en cuentaese dato"),
           dlg::Botones::Aceptar, dlg::Icono::Ninguno});
    }
  }
  w->setProperty("ficha", static_cast<qint32>(valor("A_FICHAS").toLongLong()));
  escribe("txtNombre", texto("NOMBRE"));
  escribe("txtGuarismo", texto("GUARISMO"));
  const QVariant exp = valor("A_EXPLOTACIONES");
  escribe("txtNumExplotacion", registro::SacaNumExplotacion(exp.isNull() ? QVariant(-1) : exp));
  invoca(w, "CargaTiposPuntuacion");
  invoca(w, "ActualizaCamposToro");
  invoca(w, "MuestraFoto");
  w->setProperty("cancelar", false);
}

void frmLstSinTienta::cmdAceptar_Click() {
  if (modelo_->rowCount() > 0) PasaEjemplarATienta();
  close();
}

// QDialog would answer Esc with reject(), bypassing what cmdExit_Click does to the receiver.
void frmLstSinTienta::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && !e->modifiers()) return cmdExit_Click();
  QDialog::keyPressEvent(e);
}

// Tells the receiver that no animal was taken: its LimpiaCamposAnimal runs first, then ficha is
// set to -1 and cancelar to true.
void frmLstSinTienta::cmdExit_Click() {
  if (QWidget* w = forms::busca(receptor)) {
    invoca(w, "LimpiaCamposAnimal");
    w->setProperty("ficha", -1);
    w->setProperty("cancelar", true);
  }
  close();
}

}  // namespace grading
