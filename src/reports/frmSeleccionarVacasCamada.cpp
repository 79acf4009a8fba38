/*
 * Lists the animals of a guarismo range and previews, prints and tracks the book page of the
 * current one. The filters, searches and order buttons all reload the list through carga, which
 * moves to the first row; idActual then names the animal the other actions work on. ImprimeCorvino
 * serves both preview and printing: it gathers the lines, numbers and stores them, and lays them
 * out afresh each time. Only a complete print that the user confirms updates the data for
 * continuing. GuarismoIni and GuarismoFin must be set before the first show, which loads the list.
 */
#include "reports/frmSeleccionarVacasCamada.h"

#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/Informe.h"
#include "platform/ModeloTabla.h"
#include "platform/Numeros.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace cam = reports::camada;

namespace {

// Shortens the layout code below; the parent given owns the label.
QLabel* etiqueta(const QString& texto, QWidget* padre) { return new QLabel(texto, padre); }

// A number as the adjustment boxes take it (point or comma decimals).
bool numero(const QString& t, double* v = nullptr) {
  // On text that is not a number *v is left alone, so a caller's starting value acts as the
  // default.
  const auto x = numeros::Lee(t);
  if (x && v) *v = *x;
  return x.has_value();
}

// The list shows its dates in the program's form (dd/mm/yyyy), whatever the grids' default.
class ModeloCamada : public db::ModeloTabla {
 public:
  using db::ModeloTabla::ModeloTabla;
  // Only the display text of the two date columns is replaced; other roles and columns go to the
  // base model.
  QVariant data(const QModelIndex& i, int rol) const override {
    if (rol == Qt::DisplayRole && (i.column() == kFechaNacimiento || i.column() == kFechaImpresion))
      return informe::fecha(valor(i.row(), i.column() == kFechaNacimiento ? QStringLiteral("FechaNacimiento")
                                                                          : QStringLiteral("FechaImpr")));
    return db::ModeloTabla::data(i, rol);
  }
  // Positions in the column list given to the model in the constructor, counted from 0. Inserting
  // or moving a column there means changing these, or the date format lands on the wrong column.
  static constexpr int kFechaNacimiento = 5, kFechaImpresion = 9;
};

}  // namespace

// Builds the list, the controls below it and the hidden preview frame, then wires them. No data is
// read here: the range arrives as properties after construction, so loading waits for showEvent.
frmSeleccionarVacasCamada::frmSeleccionarVacasCamada(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSeleccionarVacasCamada"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Seleccionar Vacas"));

  gridToros = new QTableView(this);
  gridToros->setObjectName(QStringLiteral("gridToros"));
  // Each pair is a heading and the field it shows. The searches read values by field name, but
  // ModeloCamada formats the dates by position.
  modelo_ = new ModeloCamada({{QStringLiteral("Numero"), QStringLiteral("NUMERO")},
                                 {QStringLiteral("GMO"), QStringLiteral("Guarismo")},
                                 {QStringLiteral("Num. Identificación"), QStringLiteral("NumeroIdentificacion")},
                                 {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Fecha Nacim."), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("Núm. Madre"), QStringLiteral("NUMEROM")},
                                 {QStringLiteral("Nombre Madre"), QStringLiteral("NombreMadre")},
                                 {QStringLiteral("Pag.Act."), QStringLiteral("pagina")},
                                 {QStringLiteral("Fecha Impresión"), QStringLiteral("FechaImpr")},
                                 {QStringLiteral("Estado"), QStringLiteral("Estado")},
                                 {QStringLiteral("Destino"), QStringLiteral("DESTINO")}},
                                this);
  gridToros->setModel(modelo_);
  gridToros->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One row at a time, as printing and page editing work on a single animal.
  gridToros->setSelectionMode(QAbstractItemView::SingleSelection);
  gridToros->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridToros->verticalHeader()->setDefaultSectionSize(gridToros->fontMetrics().height() + 6);

  // Order, filters and searches below the list.
  auto* frOrden = new QGroupBox(QStringLiteral("Ordenar Por"), this);
  O_Numero = new QRadioButton(QStringLiteral("Numero"), frOrden);
  O_Nombre = new QRadioButton(QStringLiteral("Nombre"), frOrden);
  O_Crotal = new QRadioButton(QStringLiteral("Crotal"), frOrden);
  O_Numero->setObjectName(QStringLiteral("O_Numero"));
  O_Nombre->setObjectName(QStringLiteral("O_Nombre"));
  O_Crotal->setObjectName(QStringLiteral("O_Crotal"));
  O_Numero->setChecked(true);
  auto* lo = new QVBoxLayout(frOrden);
  for (auto* b : {O_Numero, O_Nombre, O_Crotal}) {
    lo->addWidget(b);
    // clicked comes from the user alone, so checking O_Numero above loads nothing, and a change of
    // order reloads once, where toggled would fire for the button that goes off as well.
    connect(b, &QRadioButton::clicked, this, &frmSeleccionarVacasCamada::RefrescaVacas);
  }
  cmbEstado = new QComboBox(this);
  cmbEstado->setObjectName(QStringLiteral("cmbEstado"));
  // The chosen text itself is what goes to ListaCamada, so these words are values as well as
  // captions.
  cmbEstado->addItems({QStringLiteral("Todos"), QStringLiteral("Alta"), QStringLiteral("Baja")});
  cmbDestino = new QComboBox(this);
  cmbDestino->setObjectName(QStringLiteral("cmbDestino"));
  auto* btnBuscarEstado = ui::Boton("btnBuscarEstado", QStringLiteral("..."), this);
  auto* btnBuscarDestino = ui::Boton("btnBuscarDestino", QStringLiteral("..."), this);
  txtGuarismo = ui::Caja("txtGuarismo", 0, this);
  auto* btnBuscarGuarismo = ui::Boton("btnBuscarGuarismo", QStringLiteral("..."), this);
  txtCrotal = ui::Caja("txtCrotal", 0, this);
  auto* btnBuscarCrotal = ui::Boton("btnBuscarCrotal", QStringLiteral("..."), this);
  txtSexo = ui::Caja("txtSexo", 1, this);
  txtBuscaNumero = ui::Caja("txtBuscaNumero", 0, this);
  // an empty Enter with no sex finds nothing: the animal found stays current
  ui::VaciaSoloPasa(txtBuscaNumero, txtSexo);
  auto* btnBuscaNumero = ui::Boton("btnBuscaNumero", QStringLiteral("..."), this);
  txtBuscaNombre = ui::Caja("txtBuscaNombre", 0, this);
  auto* btnBuscaNombre = ui::Boton("btnBuscaNombre", QStringLiteral("..."), this);
  // Narrow, yet wide enough for the whole "..." within the button's margins.
  for (auto* b : {btnBuscarEstado, btnBuscarDestino, btnBuscarGuarismo, btnBuscarCrotal, btnBuscaNumero, btnBuscaNombre})
    b->setFixedWidth(std::max(32, b->fontMetrics().horizontalAdvance(b->text()) +
                                      2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + 12));
  auto* frFiltros = new QGridLayout;
  frFiltros->addWidget(etiqueta(QStringLiteral("Estado:"), this), 0, 0);
  frFiltros->addWidget(cmbEstado, 0, 1);
  frFiltros->addWidget(btnBuscarEstado, 0, 2);
  frFiltros->addWidget(etiqueta(QStringLiteral("Destino:"), this), 1, 0);
  frFiltros->addWidget(cmbDestino, 1, 1);
  frFiltros->addWidget(btnBuscarDestino, 1, 2);
  frFiltros->addWidget(etiqueta(QStringLiteral("Guarismo"), this), 2, 0);
  frFiltros->addWidget(txtGuarismo, 2, 1);
  frFiltros->addWidget(btnBuscarGuarismo, 2, 2);
  auto* frLocaliza = new QGroupBox(QStringLiteral("Localizar Ejemplar Por"), this);
  auto* ll = new QGridLayout(frLocaliza);
  ll->addWidget(etiqueta(QStringLiteral("Crotal"), frLocaliza), 0, 0);
  ll->addWidget(txtCrotal, 0, 1, 1, 2);
  ll->addWidget(btnBuscarCrotal, 0, 3);
  ll->addWidget(etiqueta(QStringLiteral("Sexo+Número"), frLocaliza), 1, 0);
  txtSexo->setFixedWidth(30);
  ll->addWidget(txtSexo, 1, 1);
  ll->addWidget(txtBuscaNumero, 1, 2);
  ll->addWidget(btnBuscaNumero, 1, 3);
  ll->addWidget(etiqueta(QStringLiteral("Nombre"), frLocaliza), 2, 0);
  ll->addWidget(txtBuscaNombre, 2, 1, 1, 2);
  ll->addWidget(btnBuscaNombre, 2, 3);

  dtFechaImpresion = new ui::CajaFecha(QDate::currentDate(), this);
  dtFechaImpresion->setObjectName(QStringLiteral("dtFechaImpresion"));
  dtFechaImpresion->setCalendarPopup(true);
  dtFechaImpresion->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  auto* cmdEditarPagina = ui::Boton("cmdEditarPagina", QStringLiteral("Editar página actual"), this);
  auto* cmdVerProductos = ui::Boton("cmdVerProductos", QStringLiteral("Ver Productos Impresos"), this);
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Vista Previa Impresión"), this);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(etiqueta(QStringLiteral("Fecha de Impresión"), this));
  derecha->addWidget(dtFechaImpresion);
  derecha->addWidget(cmdEditarPagina);
  derecha->addWidget(cmdVerProductos);
  derecha->addWidget(cmdImprimir);
  derecha->addStretch();

  // The menu is opened by cmdImprimir; its two entries differ only in the value they leave in
  // bImprimirTodo.
  mnuImprimir = new QMenu(QStringLiteral("Imprimir"), this);
  mnuImprimir->setObjectName(QStringLiteral("mnuImprimir"));
  QAction* mnuNueva = mnuImprimir->addAction(QStringLiteral("Nueva Impresión"));
  mnuNueva->setObjectName(QStringLiteral("mnuNueva"));
  QAction* mnuContinuar = mnuImprimir->addAction(QStringLiteral("Continuar Impresión"));
  mnuContinuar->setObjectName(QStringLiteral("mnuContinuar"));
  connect(mnuNueva, &QAction::triggered, this, &frmSeleccionarVacasCamada::mnuNueva_Click);
  connect(mnuContinuar, &QAction::triggered, this, &frmSeleccionarVacasCamada::mnuContinuar_Click);

  auto* arriba = new QHBoxLayout;
  arriba->addStretch();
  arriba->addWidget(cmdExit);
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(frOrden);
  abajo->addLayout(frFiltros);
  abajo->addWidget(frLocaliza);
  abajo->addStretch();
  abajo->addLayout(derecha);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  // The list takes all the spare height.
  raiz->addWidget(gridToros, 1);
  raiz->addLayout(abajo);

  // The preview frame, over the whole window when shown.
  frVistaPrevia = new QFrame(this);
  // The frame is in no layout, so that it can cover the other controls; ImprimeCorvino has to give
  // it its geometry.
  frVistaPrevia->setObjectName(QStringLiteral("frVistaPrevia"));
  frVistaPrevia->setAutoFillBackground(true);
  frVistaPrevia->setFrameShape(QFrame::Box);
  txtVistaPrevia = new QPlainTextEdit(frVistaPrevia);
  txtVistaPrevia->setObjectName(QStringLiteral("txtVistaPrevia"));
  txtVistaPrevia->setReadOnly(true);
  txtVistaPrevia->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtAjustaEjemplar = ui::Caja("txtAjustaEjemplar", 0, frVistaPrevia);
  txtAjustaLinea = ui::Caja("txtAjustaLinea", 0, frVistaPrevia);
  // Zero in both boxes means no adjustment, and passes ValidaAjuste from the start.
  txtAjustaEjemplar->setText(QStringLiteral("0"));
  txtAjustaLinea->setText(QStringLiteral("0"));
  // The filter watches focus in these two boxes: eventFilter selects the text on entry and
  // validates it on leaving.
  txtAjustaEjemplar->installEventFilter(this);
  txtAjustaLinea->installEventFilter(this);
  auto* cmdRefrescar = ui::Boton("cmdRefrescar", QStringLiteral("Refrescar Vista"), frVistaPrevia);
  auto* cmdImpimirVista = ui::Boton("cmdImpimirVista", QStringLiteral("Imprimir"), frVistaPrevia);
  auto* cmdCancelar = ui::Boton("cmdCancelar", QStringLiteral("Cancelar"), frVistaPrevia);
  auto* titulo = etiqueta(QStringLiteral("VISTA PREVIA IMPRESIÓN"), frVistaPrevia);
  QFont negrita = titulo->font();
  negrita.setBold(true);
  titulo->setFont(negrita);
  auto* fv = new QGridLayout(frVistaPrevia);
  fv->addWidget(titulo, 0, 0, 1, 6);
  fv->addWidget(etiqueta(QStringLiteral("Se muestra lo que se imprimirá en cada línea"), frVistaPrevia), 1, 0, 1, 6);
  fv->addWidget(txtVistaPrevia, 2, 0, 1, 6);
  fv->addWidget(etiqueta(QStringLiteral("Ajuste Ejemplar:"), frVistaPrevia), 3, 0);
  fv->addWidget(txtAjustaEjemplar, 3, 1);
  fv->addWidget(etiqueta(QStringLiteral("(nº negat. y posit.)"), frVistaPrevia), 3, 2);
  fv->addWidget(etiqueta(QStringLiteral("Ajuste Línea:"), frVistaPrevia), 4, 0);
  fv->addWidget(txtAjustaLinea, 4, 1);
  fv->addWidget(etiqueta(QStringLiteral("(Número positivo)"), frVistaPrevia), 4, 2);
  fv->addWidget(etiqueta(QStringLiteral("Para cambiar ajustes, pulsar REFRESCAR"), frVistaPrevia), 5, 0, 1, 3);
  fv->addWidget(cmdRefrescar, 3, 3);
  fv->addWidget(cmdImpimirVista, 3, 4);
  fv->addWidget(cmdCancelar, 3, 5);
  fv->setRowStretch(2, 1);
  frVistaPrevia->hide();

  // The combos have no connection of their own: a new choice counts from the next reload, by these
  // buttons or by another action that calls RefrescaVacas.
  connect(btnBuscarEstado, &QPushButton::clicked, this, &frmSeleccionarVacasCamada::RefrescaVacas);
  connect(btnBuscarDestino, &QPushButton::clicked, this, &frmSeleccionarVacasCamada::RefrescaVacas);
  connect(btnBuscarGuarismo, &QPushButton::clicked, this, &frmSeleccionarVacasCamada::BuscaGuarismo);
  connect(btnBuscarCrotal, &QPushButton::clicked, this, &frmSeleccionarVacasCamada::BuscaCrotal);
  // Enter in a search box runs the same method as the button beside it.
  connect(txtCrotal, &QLineEdit::returnPressed, this, &frmSeleccionarVacasCamada::BuscaCrotal);
  connect(btnBuscaNumero, &QPushButton::clicked, this, &frmSeleccionarVacasCamada::BuscaNumero);
  connect(txtBuscaNumero, &QLineEdit::returnPressed, this, &frmSeleccionarVacasCamada::BuscaNumero);
  connect(btnBuscaNombre, &QPushButton::clicked, this, &frmSeleccionarVacasCamada::BuscaNombre);
  connect(txtBuscaNombre, &QLineEdit::returnPressed, this, &frmSeleccionarVacasCamada::BuscaNombre);
  // textEdited fires for typing only, so the setText here does not call the handler again. Typing
  // "h" leaves "H" and moves on to the number; "x" becomes "X" and the focus stays.
  connect(txtSexo, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString m = t.toUpper();
    if (m != t) txtSexo->setText(m);
    if (m == QLatin1String("M") || m == QLatin1String("H")) txtBuscaNumero->setFocus();
  });
  // popup returns at once; the chosen entry arrives later through its triggered signal.
  connect(cmdImprimir, &QPushButton::clicked, this, [this] { mnuImprimir->popup(QCursor::pos()); });
  connect(cmdEditarPagina, &QPushButton::clicked, this, &frmSeleccionarVacasCamada::cmdEditarPagina_Click);
  connect(cmdVerProductos, &QPushButton::clicked, this, &frmSeleccionarVacasCamada::cmdVerProductos_Click);
  // Refrescar and Imprimir repeat the choice last made in the menu, new or continued, which
  // bImprimirTodo remembers.
  connect(cmdRefrescar, &QPushButton::clicked, this, [this] { ImprimeCorvino(false, bImprimirTodo); });
  connect(cmdImpimirVista, &QPushButton::clicked, this, [this] { ImprimeCorvino(true, bImprimirTodo); });
  // Cancelling only hides the preview. The adjustments typed stay in their boxes for the next one.
  connect(cmdCancelar, &QPushButton::clicked, this, [this] {
    frVistaPrevia->hide();
    txtVistaPrevia->clear();
  });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

// First show only: prepares the controls and loads the list. The order matters, because
// RefrescaVacas reads both combos and the range, so the combos must be filled and set before it
// runs.
void frmSeleccionarVacasCamada::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
    setWindowTitle(g::tituloAplicacion);
    // Set before any preview, as the page numbering divides the lines by this value.
    nLineasCorvino = cam::kLineasPorPagina;
    db::Database& bd = core::bd();
    // Clears the marks in the whole table, not just this herd or range; the condition avoids
    // rewriting rows that are already 0.
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0"));
    dtFechaImpresion->setDate(QDate::currentDate());
    cmbDestino->clear();
    // The two fixed entries come first, then the descriptions from T_DESTINOS in alphabetical
    // order.
    cmbDestino->addItems({QStringLiteral("Todos"), QStringLiteral("Ninguno")});
    const db::Snapshot d = bd.snapshot(QStringLiteral("SELECT Descripcion FROM T_DESTINOS ORDER BY Descripcion"));
    for (const auto& f : d.filas()) cmbDestino->addItem(core::TextoDeValor(f[0]));
    // The first list shows the animals in "Alta" with any destination.
    cmbEstado->setCurrentText(QStringLiteral("Alta"));
    cmbDestino->setCurrentText(QStringLiteral("Todos"));
    RefrescaVacas();
    frVistaPrevia->hide();
  }
  QDialog::showEvent(e);
}

bool frmSeleccionarVacasCamada::eventFilter(QObject* o, QEvent* e) {
  auto* caja = qobject_cast<QLineEdit*>(o);
  // The selection waits for the event loop, because the mouse press that brought the focus would
  // otherwise place the cursor and undo it.
  if (caja && e->type() == QEvent::FocusIn) QTimer::singleShot(0, caja, &QLineEdit::selectAll);
  // The focus change is still under way here, so the return to the box is queued. Using caja as
  // context drops the call if the box is destroyed first.
  if (caja && e->type() == QEvent::FocusOut && !ValidaAjuste(caja)) QTimer::singleShot(0, caja, [caja] { caja->setFocus(); });
  // The event is passed on in both cases; the filter does not swallow it.
  return QDialog::eventFilter(o, e);
}

// True when the box may be left. The animal adjustment takes any number, the line adjustment only
// 0 or more: "-2" passes in the first box and is refused in the second, and "abc" is refused in
// both. Each refusal tells the user before returning false.
bool frmSeleccionarVacasCamada::ValidaAjuste(QLineEdit* caja) {
  double v = 0;
  const bool esNumero = numero(caja->text(), &v);
  auto simple = [](const QString& t) { dlg::dialogos().mensaje({core::kTitulo, t}); };
  if (caja == txtAjustaEjemplar) {
    if (esNumero) return true;
    simple(QStringLiteral("El Ajuste de Línea debe ser un valor numérico (negativo sube / positivo baja)"));
    return false;
  }
  // A box other than the two known ones passes unchecked.
  if (caja != txtAjustaLinea || (esNumero && v >= 0)) return true;
  if (esNumero)
    core::MuestraInformacion(QStringLiteral("El valor de Ajuste de Línea debe ser mayor o igual a 0"));
  else
    simple(QStringLiteral("El Ajuste de Línea debe ser un valor numérico mayor o igual que 0"));
  return false;
}

// Shared end of each reload: takes over the snapshot, fits the columns and goes to row 0. The
// previous position is lost, so callers that want to keep it must go back themselves. An empty
// list leaves no row to select.
void frmSeleccionarVacasCamada::carga(db::Snapshot s) {
  modelo_->carga(std::move(s));
  ui::AjustaColumnas(gridToros);
  if (modelo_->rowCount() > 0) irAFila(0);
}

// Sets both the selection, which the user sees, and the current index, which idActual reads.
void frmSeleccionarVacasCamada::irAFila(int fila) {
  gridToros->selectRow(fila);
  gridToros->setCurrentIndex(modelo_->index(fila, 0));
}

// Id of the animal in the current row, or 0 when there is none; callers treat 0 as no choice. The
// row is checked against the model's count before it is used.
qint64 frmSeleccionarVacasCamada::idActual() const {
  const int fila = gridToros->currentIndex().isValid() ? gridToros->currentIndex().row() : -1;
  if (fila < 0 || fila >= modelo_->rowCount()) return 0;
  return modelo_->valor(fila, QStringLiteral("A_Fichas")).toLongLong();
}

// Reloads with the filters and order as they stand on screen. Numero is the fallback when neither
// of the other two buttons is checked.
void frmSeleccionarVacasCamada::RefrescaVacas() {
  const cam::Orden orden = O_Nombre->isChecked()   ? cam::Orden::Nombre
                           : O_Crotal->isChecked() ? cam::Orden::Crotal
                                                   : cam::Orden::Numero;
  carga(cam::ListaCamada(core::bd(), g::idGanaderia, GuarismoIni, GuarismoFin, cmbEstado->currentText(),
                         cmbDestino->currentText(), orden));
}

// Same filters as RefrescaVacas but with Orden::Ninguno, ignoring the order buttons; BuscaGuarismo
// searches in this list.
void frmSeleccionarVacasCamada::FiltraVacas() {
  carga(cam::ListaCamada(core::bd(), g::idGanaderia, GuarismoIni, GuarismoFin, cmbEstado->currentText(),
                         cmbDestino->currentText(), cam::Orden::Ninguno));
}

namespace {
// The first row for which `igual` holds, else the first for which `despues`
// holds; -1 when none.
int buscaFila(const db::ModeloTabla* m, const std::function<bool(int)>& igual,
              const std::function<bool(int)>& despues = {}) {
  // The exact match gets a full pass of its own, so it wins wherever it stands. With 3, 8, 5 in
  // the rows, a search for 5 gives row 2 although 8 comes earlier; a search for 6 finds no equal
  // and gives row 1.
  for (int i = 0; i < m->rowCount(); ++i)
    if (igual(i)) return i;
  // Without `despues` only an exact match counts.
  if (despues)
    for (int i = 0; i < m->rowCount(); ++i)
      if (despues(i)) return i;
  return -1;
}
}  // namespace

// Goes to the animal of the sex and number typed or, failing that, to the first row of that sex
// with a higher number. With H 12, M 14 and H 15 listed, "H" and 13 lead to H 15. If neither
// exists, the reload has already left the first row current. The boxes are then emptied and the
// focus returns to the sex, ready for another search.
void frmSeleccionarVacasCamada::BuscaNumero() {
  RefrescaVacas();
  const QString sexo = txtSexo->text().toUpper();
  const double n = db::val(txtBuscaNumero->text());
  auto sexoDe = [&](int i) { return core::TextoDeValor(modelo_->valor(i, QStringLiteral("Sexo"))).toUpper(); };
  auto numDe = [&](int i) { return db::val(core::TextoDeValor(modelo_->valor(i, QStringLiteral("NUMERO")))); };
  const int f = buscaFila(modelo_, [&](int i) { return sexoDe(i) == sexo && numDe(i) == n; },
                          [&](int i) { return sexoDe(i) == sexo && numDe(i) > n; });
  if (f >= 0) irAFila(f);
  txtBuscaNumero->clear();
  txtSexo->clear();
  txtSexo->setFocus();
}

// Matches the start of the name, with both sides folded by pliegaTexto so that they compare alike.
// There is no nearest match: an unknown name leaves the first row current, and so does an empty
// box, since every name starts with an empty text. On an empty list it returns early and keeps the
// typed text.
void frmSeleccionarVacasCamada::BuscaNombre() {
  RefrescaVacas();
  if (modelo_->rowCount() == 0) return;
  const QString t = db::pliegaTexto(txtBuscaNombre->text());
  const int f = buscaFila(modelo_, [&](int i) {
    return db::pliegaTexto(core::TextoDeValor(modelo_->valor(i, QStringLiteral("Nombre")))).startsWith(t);
  });
  if (f >= 0) irAFila(f);
  txtBuscaNombre->clear();
}

// Searches by the last four characters of the identification, so "5678" finds a number ending in
// 5678. The typed text is compared whole; a full number would not equal any ending.
void frmSeleccionarVacasCamada::BuscaCrotal() {
  RefrescaVacas();
  const QString t = txtCrotal->text();
  auto crotal = [&](int i) {
    const QVariant v = modelo_->valor(i, QStringLiteral("NumeroIdentificacion"));
    // An animal without identification counts as "0".
    return (v.isNull() ? QStringLiteral("0") : v.toString()).right(4);
  };
  // The fallback compares as text, character by character: "9" comes after "5678".
  const int f = buscaFila(modelo_, [&](int i) { return crotal(i) == t; }, [&](int i) { return crotal(i) > t; });
  if (f >= 0) irAFila(f);
  txtCrotal->clear();
}

// Goes to the first animal whose guarismo equals the typed text exactly. It works on the unordered
// reload of FiltraVacas, which stays on screen until the next refresh. When the list is empty
// nothing is reloaded and the box is just emptied.
void frmSeleccionarVacasCamada::BuscaGuarismo() {
  if (modelo_->rowCount() > 0) {
    FiltraVacas();
    const QString t = txtGuarismo->text();
    const int f = buscaFila(
        modelo_, [&](int i) { return core::TextoDeValor(modelo_->valor(i, QStringLiteral("Guarismo"))) == t; });
    if (f >= 0) irAFila(f);
  }
  txtGuarismo->clear();
}

// A new print: the flag is stored, not only passed, because the buttons of the preview use it
// later.
void frmSeleccionarVacasCamada::mnuNueva_Click() {
  bImprimirTodo = true;
  ImprimeCorvino(false, bImprimirTodo);
}

// Continues from what was printed before, and starts with a preview as well.
void frmSeleccionarVacasCamada::mnuContinuar_Click() {
  bImprimirTodo = false;
  ImprimeCorvino(false, bImprimirTodo);
}

// Previews the current animal's page, or prints it when `imprimir` is true; `nueva` tells a new
// print from a continued one. Both uses rebuild everything from the database and the adjustment
// boxes, so the paper follows the boxes as they stand when Imprimir is pressed, even if the
// preview was not refreshed.
void frmSeleccionarVacasCamada::ImprimeCorvino(bool imprimir, bool nueva) {
  if (!imprimir) {
    // The frame is cleared and shown before the checks below, so when one of them stops the method
    // the preview is open but empty.
    txtVistaPrevia->clear();
    frVistaPrevia->setGeometry(rect());
    frVistaPrevia->raise();
    frVistaPrevia->show();
  }
  const qint64 id = idActual();
  db::Database& bd = core::bd();
  // Text that is not a number leaves its adjustment at 0.
  double ajusteEjemplar = 0, ajusteLinea = 0;
  numero(txtAjustaEjemplar->text(), &ajusteEjemplar);
  numero(txtAjustaLinea->text(), &ajusteLinea);
  cam::RegistroCorvino r;
  // With no current row nothing is read and r keeps its initial values.
  if (id) r = cam::RellenaCorvino(bd, id, ajusteEjemplar, nueva);
  if (!r.existe) return core::MuestraInformacion(QStringLiteral("No ha seleccionado ningún ejemplar"));
  // No result ends the method for both uses; the message appears only when the reason is the lack
  // of offspring.
  if (r.resultado == 0) {
    if (r.sinHijos) core::MuestraInformacion(QStringLiteral("No existen hijos para el ejemplar seleccionado"));
    return;
  }
  // Numbering comes first, because the lines are stored with their pages and r then goes on to
  // PreparaTirada. The storing happens for a preview too.
  cam::NumeraPaginasCorvino(r.lineas, nLineasCorvino);
  cam::GuardaCorvino(bd, r.lineas);
  cam::Tirada t = cam::PreparaTirada(r, nueva, ajusteEjemplar, ajusteLinea);
  if (!t.error.isEmpty()) return core::MuestraInformacion(t.error);
  informe::Documento d(QStringLiteral("Libro de camada"), true, informe::Papel::A5);
  // One grid feeds both outputs: the document for the printer and, below, the text of the preview.
  t.rejilla.lleva(d);
  if (!imprimir) {
    // Fixed pitch, so that the columns stand as on paper.
    QFont mono(QStringLiteral("Liberation Mono"), 9);
    mono.setStyleHint(QFont::Monospace);
    mono.setFixedPitch(true);
    txtVistaPrevia->setFont(mono);
    // The preview ends here, before any question about copies or printer.
    txtVistaPrevia->setPlainText(t.rejilla.volcado(d.formato()));
    return;
  }

  // Copies: a number (halves to even), or one for an empty answer or Cancel.
  int copias = 1;
  // An answer that is not a number asks again.
  for (;;) {
    const std::optional<QString> c = dlg::dialogos().entrada(
        QStringLiteral("Nº de copias del informe"),
        QStringLiteral("Introduzca el nº de copias\r (Si pulsa cancelar se imprimirá una sola copia)"), QStringLiteral("1"));
    if (!c || c->trimmed().isEmpty()) break;
    double v = 0;
    if (numero(*c, &v)) {
      // "2,5" gives 2 and "3,5" gives 4. A 0 or a negative number gets through here and is raised
      // to 1 before printing.
      copias = int(cam::Redondea(v));
      break;
    }
  }
  informe::AjustesImpresora a;
  a.papel = informe::Papel::A5;
  a.apaisado = true;
  // Yes prints with the settings above. No opens the printer dialog with the copies already filled
  // in; its figure replaces the one typed, and cancelling it ends the method with nothing printed.
  if (!core::PreguntaSiNo(QStringLiteral("¿Desea utilizar la impresión por defecto?"))) {
    a.copias = copias;
    if (!informe::dialogoImpresora(a, this)) return;
    copias = a.copias;
  }
  copias = std::max(1, copias);
  // The callback pauses before a sheet so that the paper can be turned or changed by hand. Page 1
  // announces which copy begins; later pages only ask for the turn.
  const int hechas = informe::imprimePorHojas(d, a, copias, [](int copia, int pagina) {
    if (pagina == 1)
      core::MuestraInformacion(QStringLiteral("Se va a imprimir la copia %1 - Dele la vuelta a la hoja actual o "
                                              "introduzca una nueva antes de pulsar aceptar")
                                   .arg(copia));
    else
      core::MuestraInformacion(
          QStringLiteral("Dele la vuelta a la hoja actual o introduzca una nueva antes de pulsar aceptar"));
    return true;
  });
  // With 2 copies and a cuenta() of 3, anything below 6 returns here, ahead of the question that
  // stores the progress.
  if (hechas < copias * d.cuenta()) return;  // the printer failed: told already, nothing stored
  core::MuestraInformacion(
      QStringLiteral("La ficha se está enviando a la impresora, esta operación puede tardar unos minutos"));
  const dlg::Respuesta resp = dlg::dialogos().mensaje(
      {core::kTitulo,
       QStringLiteral("¿Desea actualizar los datos de CONTINUAR IMPRESIÓN?\r\n\r\n NOTA: SI PULSA 'No' SE CONTINUARÁ "
                      "POR LA MISMA LÍNEA LA PRÓXIMA VEZ QUE IMPRIMA"),
       dlg::Botones::SiNo, dlg::Icono::Pregunta});
  // Only Yes records the print, with the date in dtFechaImpresion. After No the next continued
  // print starts from the same line.
  if (resp == dlg::Respuesta::Si) {
    // Taken before the reload, which moves to row 0.
    const int fila = gridToros->currentIndex().row();
    cam::ConfirmaImpresion(bd, id, r, dtFechaImpresion->date());
    RefrescaVacas();
    // Returns to the same row position, checked again because the reloaded list may be shorter.
    if (fila >= 0 && fila < modelo_->rowCount()) irAFila(fila);
  }
}

// Lets the user correct the page on which the current animal's sheet stands, then reloads to show
// it. Without a current animal it does nothing.
void frmSeleccionarVacasCamada::cmdEditarPagina_Click() {
  const qint64 id = idActual();
  if (!id) return;
  auto* w = new frmPaginaCorvino(this);
  // Both fields are filled before the dialog shows, as its first show event copies pag into the
  // box.
  w->id = id;
  w->pag = modelo_->valor(gridToros->currentIndex().row(), QStringLiteral("pagina")).toInt();
  // Any other way out leaves the list and its position as they were.
  if (forms::muestraModal(w) != QDialog::Accepted) return;
  RefrescaVacas();
  // The animal is looked up by id, since its row may differ after the reload. If it is no longer
  // listed, the first row stays current.
  const int f = buscaFila(modelo_, [&](int i) { return modelo_->valor(i, QStringLiteral("A_Fichas")).toLongLong() == id; });
  if (f >= 0) irAFila(f);
}

// Regenerates the current animal's lines and opens the window that lists them. The lines are
// gathered as for a continued print with no adjustment, then numbered and stored before the window
// is created.
void frmSeleccionarVacasCamada::cmdVerProductos_Click() {
  const qint64 id = idActual();
  if (!id) return;
  db::Database& bd = core::bd();
  cam::RegistroCorvino r = cam::RellenaCorvino(bd, id, 0, false);
  if (r.resultado == 0) {
    if (r.sinHijos) core::MuestraInformacion(QStringLiteral("No existen hijos para el ejemplar seleccionado"));
    return;
  }
  cam::NumeraPaginasCorvino(r.lineas, nLineasCorvino);
  // Here the stored line also goes along, with 0 standing for an animal that has none yet.
  cam::GuardaCorvino(bd, r.lineas, r.numlinea.isNull() ? 0 : r.numlinea.toInt());
  QWidget* w = forms::crea(QStringLiteral("frmVerProductos"));
  if (!w) return forms::noDisponible(QStringLiteral("Ver Productos Impresos"));
  // The id is narrowed to 32 bits for the property; the range goes along as the text this window
  // received.
  w->setProperty("idFicha", qint32(id));
  w->setProperty("guarismoIni", GuarismoIni);
  w->setProperty("guarismoFin", GuarismoFin);
  forms::muestraModal(w);
}

// Small prompt for a page number. Its opener must set id and pag before showing it, and learns
// from the result, Accepted or not, whether a page was stored.
frmPaginaCorvino::frmPaginaCorvino(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmPaginaCorvino"));
  setAttribute(Qt::WA_DeleteOnClose);
  txtPagina = new QSpinBox(this);
  txtPagina->setObjectName(QStringLiteral("txtPagina"));
  // The range reaches below zero so that a stored page of 0 or less shows as it is;
  // cmdAceptar_Click is what requires a positive one.
  txtPagina->setRange(-9999, 99999);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(QStringLiteral("Indique la página actual de la ficha"), this));
  v->addWidget(txtPagina);
  auto* h = new QHBoxLayout;
  h->addStretch();
  h->addWidget(cmdAceptar);
  h->addWidget(cmdExit);
  v->addLayout(h);
  v->addStretch();
  connect(cmdAceptar, &QPushButton::clicked, this, &frmPaginaCorvino::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPaginaCorvino::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
    setWindowTitle(g::tituloAplicacion);
    // Copied on the first show only, so a later show does not overwrite what was typed.
    txtPagina->setValue(pag);
  }
  QDialog::showEvent(e);
}

// Refuses 0 and below with a message and keeps the prompt open. Otherwise the page is stored first
// and the dialog accepted afterwards, so the opener's reload already finds the new value.
void frmPaginaCorvino::cmdAceptar_Click() {
  const int v = txtPagina->value();
  if (v <= 0) return core::MuestraInformacion(QStringLiteral("Debe indicar un número de página mayor que 0"));
  reports::camada::FijaPaginaCorvino(core::bd(), id, v);
  accept();
}
