/*
 * Records on which days of each month the cows of a lot were covered, and opens the report on it.
 * The menu takes the current lot from the open frmLotes window, clears leftover rows and opens the
 * grid or the report with that lot's id. The grid synchronises the lot's records when first shown,
 * then loads one row per cow with eleven month columns. A double click on a month opens the days
 * window, which validates one or two days and writes them back through the grid's current cell.
 * That cell must therefore stay the same while the days window is open.
 */
#include "reproduction/frmControlCubriciones.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "reproduction/ControlCubriciones.h"
#include "reproduction/frmInformeControlCubriciones.h"
#include "reproduction/frmLotes.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reproduction {

namespace {

// The object name makes the label reachable through findChild, the way loteActual reads a label of
// frmLotes.
QLabel* etiqueta(const char* nombre, QWidget* padre) {
  auto* l = new QLabel(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setMinimumWidth(90);
  return l;
}

// A null date gives empty text, so its label stays blank.
QString textoFecha(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// Runs a database step; a failure is told to the user. Gives true when it ran.
template <class F>
bool intenta(F&& f) {
  // Just db::Error is handled; any other exception passes through to the caller. Callers that
  // depend on the step must stop when this gives false.
  try {
    f();
    return true;
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return false;
  }
}

}  // namespace

// ---------------------------------------------------------------- the menu

frmControlCubriciones::frmControlCubriciones(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmControlCubriciones"));
  FWCoolButton1 = ui::Boton("FWCoolButton1", QStringLiteral("Datos Control de Cubriciones"), this);
  cmdInformeControlCubriciones =
      ui::Boton("cmdInformeControlCubriciones", QStringLiteral("Informe Control  de Cubriciones"), this);
  btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* v = new QVBoxLayout(this);
  v->addStretch(1);
  for (QPushButton* b : {FWCoolButton1, cmdInformeControlCubriciones, btnSalir}) {
    b->setMinimumHeight(40);
    b->setFixedWidth(320);
    v->addWidget(b, 0, Qt::AlignHCenter);
  }
  v->addStretch(1);
  connect(FWCoolButton1, &QPushButton::clicked, this, &frmControlCubriciones::FWCoolButton1_Click);
  connect(cmdInformeControlCubriciones, &QPushButton::clicked, this,
          &frmControlCubriciones::cmdInformeControlCubriciones_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
}

// Gives false, after telling the user, when frmLotes is not open or has no lot. The two outputs
// are then left untouched, so callers must check the result first.
bool frmControlCubriciones::loteActual(qint32& idLote, qint32& nVacas) const {
  auto* l = forms::busca<frmLotes>(QStringLiteral("frmLotes"));
  if (!l || !l->hayLote()) {
    core::MuestraInformacion(QStringLiteral("Debe dar de alta al menos un lote"));
    return false;
  }
  idLote = l->campoLote(QStringLiteral("A_Lotes")).toInt();
  // The count is taken from the text on the screen of frmLotes, not from the database. It depends
  // on a QLabel named lblNumVaca there: renaming that label breaks this line. Text that is not a
  // number gives 0.
  nVacas = l->findChild<QLabel*>(QStringLiteral("lblNumVaca"))->text().toInt();
  return true;
}

void frmControlCubriciones::FWCoolButton1_Click() {
  qint32 idLote = 0, nVacas = 0;
  if (!loteActual(idLote, nVacas)) return;
  // Has to succeed before the grid opens; after a failure, already shown by intenta, no window is
  // created.
  if (!intenta([] { BorraHembrasSinVaca(core::bd()); })) return;
  auto* w = new frmDatosControlCubricion;
  // The window is created without a parent, so nothing else would delete it once it closes.
  w->setAttribute(Qt::WA_DeleteOnClose);
  // Must be set before the window is shown, because showEvent starts the loading, which reads it.
  w->idLote = idLote;
  forms::muestraModal(w);
}

void frmControlCubriciones::cmdInformeControlCubriciones_Click() {
  qint32 idLote = 0, nVacas = 0;
  if (!loteActual(idLote, nVacas)) return;
  if (!intenta([] { BorraHembrasSinVaca(core::bd()); })) return;
  auto* w = new frmInformeControlCubriciones;
  w->idLote = idLote;
  // The report receives the count that frmLotes displays, along with the lot's id.
  w->NVacas = nVacas;
  forms::muestraModal(w);
}

// ---------------------------------------------------------------- the grid

frmDatosControlCubricion::frmDatosControlCubricion(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmDatosControlCubricion"));
  lblNombre = etiqueta("lblNombre", this);
  lblCodigo = etiqueta("lblCodigo", this);
  lblFechaInicio = etiqueta("lblFechaInicio", this);
  lblFechaFin = etiqueta("lblFechaFin", this);
  lblNumVaca = etiqueta("lblNumVaca", this);
  O_Codigo = new QRadioButton(QStringLiteral("Código"), this);
  O_Codigo->setObjectName(QStringLiteral("O_Codigo"));
  O_Codigo->setChecked(true);
  O_Crotal = new QRadioButton(QStringLiteral("Crotal"), this);
  O_Crotal->setObjectName(QStringLiteral("O_Crotal"));
  gridFichas = new QTableView(this);
  gridFichas->setObjectName(QStringLiteral("gridFichas"));
  gridFichas->verticalHeader()->hide();
  // Cells cannot be edited in place: month values change through EscribeCeldaActual, after the
  // days window has validated them.
  gridFichas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridFichas->setSelectionMode(QAbstractItemView::SingleSelection);
  // Single cells and not whole rows, because the current column tells which month is meant.
  gridFichas->setSelectionBehavior(QAbstractItemView::SelectItems);
  gridFichas->horizontalHeader()->setSectionsMovable(false);
  gridFichas->installEventFilter(this);
  cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Salir"), this);

  auto* semental = new QGroupBox(QStringLiteral("Datos del Semental"), this);
  auto* gs = new QGridLayout(semental);
  gs->addWidget(new QLabel(QStringLiteral("Semental"), semental), 0, 0);
  gs->addWidget(lblNombre, 0, 1);
  gs->addWidget(new QLabel(QStringLiteral("Código"), semental), 1, 0);
  gs->addWidget(lblCodigo, 1, 1);
  gs->setColumnStretch(1, 1);
  auto* fechas = new QGridLayout;
  fechas->addWidget(new QLabel(QStringLiteral("Fecha Inicio"), this), 0, 0);
  fechas->addWidget(lblFechaInicio, 0, 1);
  fechas->addWidget(new QLabel(QStringLiteral("Fecha Fin"), this), 1, 0);
  fechas->addWidget(lblFechaFin, 1, 1);
  fechas->addWidget(new QLabel(QStringLiteral("Número de vacas "), this), 2, 0);
  fechas->addWidget(lblNumVaca, 2, 1);
  auto* orden = new QGroupBox(QStringLiteral("Orden:"), this);
  auto* go = new QVBoxLayout(orden);
  go->addWidget(O_Codigo);
  go->addWidget(O_Crotal);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(semental, 2);
  arriba->addSpacing(20);
  arriba->addLayout(fechas, 1);
  arriba->addSpacing(20);
  arriba->addWidget(orden);
  arriba->addStretch(1);
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(new QLabel(QStringLiteral("Doble clic en un mes para anotar los días de cubrición."), this));
  abajo->addStretch(1);
  abajo->addWidget(cmdAceptar);
  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addWidget(new QLabel(QStringLiteral("Hembras Lote"), this));
  v->addWidget(gridFichas, 1);
  v->addLayout(abajo);

  connect(O_Codigo, &QRadioButton::clicked, this, &frmDatosControlCubricion::OrdenaVacas);
  connect(O_Crotal, &QRadioButton::clicked, this, &frmDatosControlCubricion::OrdenaVacas);
  // The clicked index is not passed on: a double click has already made that cell current, and the
  // handler reads the current cell.
  connect(gridFichas, &QTableView::doubleClicked, this, [this] { gridFichas_DblClick(); });
  connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
  ui::SecuenciaCarga(this);
}

// Loading waits for the first show because idLote is assigned after the constructor has run. It
// comes before the base call so that the grid is filled when the window appears.
void frmDatosControlCubricion::showEvent(QShowEvent* e) {
  if (!cargado_) Form_Load();
  QDialog::showEvent(e);
}

// Typed characters change nothing (not even the current cell); movement
// keys still move.
bool frmDatosControlCubricion::eventFilter(QObject* o, QEvent* e) {
  // Left alone, the view would use a typed letter to search and move the current cell. Arrow keys
  // carry no text and Return carries a control character, so neither counts as printable and both
  // go on to the grid.
  if (o == gridFichas && e->type() == QEvent::KeyPress) {
    const QString t = static_cast<QKeyEvent*>(e)->text();
    if (!t.isEmpty() && t.at(0).isPrint()) return true;
  }
  return QDialog::eventFilter(o, e);
}

void frmDatosControlCubricion::Form_Load() {
  // Set before any step that can fail, so a failed load is not tried again, with its message, at
  // the next show.
  cargado_ = true;
  db::Database& bd = core::bd();
  // The lot's records are brought up to date before anything is read. If this or the heading
  // fails, DC_Vacas is not created here, and the methods below that test it do nothing.
  if (!intenta([&] { SincronizaControlCubriciones(bd, idLote); })) return;
  // The heading: the lot's sire and dates; the month columns from its start.
  CabeceraControlCubriciones c;
  if (!intenta([&] { c = LeeCabeceraControlCubriciones(bd, idLote); })) return;
  lblNombre->setText(c.Semental);
  lblCodigo->setText(c.CGSemental);
  lblFechaInicio->setText(textoFecha(c.FechaInicio));
  lblFechaFin->setText(textoFecha(c.FechaFin));
  QVector<db::ColumnaGrid> columnas{{QStringLiteral("Código Genealógico"), QStringLiteral("CG")},
                                    {QStringLiteral("Crotal"), QStringLiteral("crotal")},
                                    {QStringLiteral("Nombre"), QStringLiteral("Nombre")}};
  // Month n sits in column n + 2, after the three fixed columns: Mes1 in column 3, Mes11 in column
  // 13. EscribeCeldaActual counts back the same way, so a new fixed column means changing the 3
  // and the 2 used there and in gridFichas_DblClick.
  for (int n = 1; n <= 11; ++n)
    columnas.push_back({CaptionMes(c.FechaInicio, n), QStringLiteral("Mes%1").arg(n)});
  // Created this late because the month headings depend on the lot's start date, known only after
  // the heading has been read.
  DC_Vacas = new db::ModeloTabla(columnas, this);
  gridFichas->setModel(DC_Vacas);
  recarga();
  // Taken after recarga, so it counts the rows actually loaded.
  lblNumVaca->setText(QString::number(DC_Vacas->rowCount()));
  // Code, crotal and name at their width; the months share the rest.
  auto* h = gridFichas->horizontalHeader();
  // Resize modes are set per section, and the sections exist only once the model is in the view,
  // so this block must follow setModel.
  h->setMinimumSectionSize(50);
  for (int i = 0; i < 3; ++i) h->setSectionResizeMode(i, QHeaderView::ResizeToContents);
  for (int i = 3; i < columnas.size(); ++i) h->setSectionResizeMode(i, QHeaderView::Stretch);
}

// Loads the rows again in the chosen order and keeps the user's place. The place is a row and
// column position, not a cow, which suits a reload after writing one cell.
void frmDatosControlCubricion::recarga() {
  if (!DC_Vacas) return;
  const QModelIndex actual = gridFichas->currentIndex();
  // If the query throws, the model's carga is not reached and the rows already shown remain.
  intenta([&] { DC_Vacas->carga(DatosControlCubriciones(core::bd(), idLote, O_Crotal->isChecked())); });
  // If the old row no longer exists, the first cell becomes current. Example: with row 9 current
  // and 9 rows left, numbered 0 to 8, it goes to cell 0,0.
  if (actual.isValid() && actual.row() < DC_Vacas->rowCount())
    gridFichas->setCurrentIndex(DC_Vacas->index(actual.row(), actual.column()));
  else if (DC_Vacas->rowCount() > 0)
    gridFichas->setCurrentIndex(DC_Vacas->index(0, 0));
}

void frmDatosControlCubricion::OrdenaVacas() {
  if (!DC_Vacas) return;
  // In a new order the same position would hold a different cow. Without a current cell, recarga
  // starts from the first one.
  gridFichas->setCurrentIndex({});
  recarga();
}

// Reads the displayed text of the current row. The days window uses columns 0 to 2 for code,
// crotal and name; without a current cell the text is empty.
QString frmDatosControlCubricion::textoFila(int columna) const {
  const QModelIndex i = gridFichas->currentIndex();
  if (!DC_Vacas || !i.isValid()) return {};
  return DC_Vacas->index(i.row(), columna).data().toString();
}

// Besides being shown, this heading goes to ValidaDiasCubricion, so a change in how months are
// captioned reaches the validation too.
QString frmDatosControlCubricion::captionColumnaActual() const {
  const QModelIndex i = gridFichas->currentIndex();
  if (!DC_Vacas || !i.isValid()) return {};
  return DC_Vacas->headerData(i.column(), Qt::Horizontal, Qt::DisplayRole).toString();
}

QString frmDatosControlCubricion::celdaActual() const {
  const QModelIndex i = gridFichas->currentIndex();
  return i.isValid() ? i.data().toString() : QString();
}

// Stores a value for the current cow and month. Gives false when there is no current cell, when it
// lies in the fixed columns 0 to 2, or when the database step fails; the user sees a message just
// in the last case.
bool frmDatosControlCubricion::EscribeCeldaActual(const QString& valor) {
  const QModelIndex i = gridFichas->currentIndex();
  if (!DC_Vacas || !i.isValid() || i.column() < 3) return false;
  // A_Fichas is not a column of the grid, so it is read by field name from the loaded row.
  const qint32 vaca = DC_Vacas->valor(i.row(), QStringLiteral("A_Fichas")).toInt();
  // Column minus 2 is the month's number within the lot, not in the calendar: column 3 is month 1,
  // column 13 is month 11.
  if (!intenta([&] { GuardaMesCubricion(core::bd(), idLote, vaca, i.column() - 2, valor); })) return false;
  // Shows what is now stored and returns to the same cell.
  recarga();
  return true;
}

void frmDatosControlCubricion::gridFichas_DblClick() {
  const QModelIndex i = gridFichas->currentIndex();
  if (!DC_Vacas || !i.isValid() || i.column() < 3) return;
  // The constructor copies the cow and month from this grid's current cell, so that cell must be
  // set by now.
  auto* d = new frmDiasControlCubricion(this);
  d->setAttribute(Qt::WA_DeleteOnClose);
  const QString celda = celdaActual();
  // The cell holds its days as text split by a comma. "5,12" gives 5 and 12, "5" gives 5 and an
  // empty second box, and an empty cell leaves both boxes empty.
  const int coma = celda.indexOf(QLatin1Char(','));
  d->txtDia1->setText(coma < 0 ? celda : celda.left(coma));
  d->txtDia2->setText(coma < 0 ? QString() : celda.mid(coma + 1));
  forms::muestraModal(d);
}

// ---------------------------------------------------------------- the days

frmDiasControlCubricion::frmDiasControlCubricion(frmDatosControlCubricion* rejilla, QWidget* padre)
    : QDialog(padre), rejilla_(rejilla) {
  setObjectName(QStringLiteral("frmDiasControlCubricion"));
  setWindowTitle(g::tituloAplicacion);
  lblCodigo = etiqueta("lblCodigo", this);
  lblCrotal = etiqueta("lblCrotal", this);
  lblNombre = etiqueta("lblNombre", this);
  lblMes = etiqueta("lblMes", this);
  txtDia1 = ui::Caja("txtDia1", 0, this);
  txtDia2 = ui::Caja("txtDia2", 0, this);
  for (QLineEdit* t : {txtDia1, txtDia2}) t->setMaximumWidth(60);
  cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  cmdCancelar = ui::Boton("cmdCancelar", QStringLiteral("Cancelar"), this);
  cmdEliminar = ui::Boton("cmdEliminar", QStringLiteral("Eliminar dias de cubrición"), this);

  auto* titulo = new QLabel(QStringLiteral("Selección Días de cubrición hembra"), this);
  QFont f = titulo->font();
  f.setBold(true);
  titulo->setFont(f);
  auto* datos = new QGridLayout;
  const QList<QPair<QString, QLabel*>> filas{{QStringLiteral("Código:"), lblCodigo},
                                             {QStringLiteral("Crotal:"), lblCrotal},
                                             {QStringLiteral("Nombre:"), lblNombre},
                                             {QStringLiteral("Mes:"), lblMes}};
  for (int i = 0; i < filas.size(); ++i) {
    datos->addWidget(new QLabel(filas[i].first, this), i, 0);
    // Raises the minimum of 90 set by etiqueta, giving these texts more room.
    filas[i].second->setMinimumWidth(260);
    datos->addWidget(filas[i].second, i, 1);
  }
  datos->setColumnStretch(2, 1);
  auto* dias = new QHBoxLayout;
  dias->addWidget(new QLabel(QStringLiteral("Seleccionar  días de cubrición:"), this));
  dias->addWidget(txtDia1);
  dias->addWidget(new QLabel(QStringLiteral(","), this));
  dias->addWidget(txtDia2);
  dias->addStretch(1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(cmdEliminar);
  botones->addStretch(1);
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdCancelar);
  auto* v = new QVBoxLayout(this);
  v->addWidget(titulo);
  v->addLayout(datos);
  v->addSpacing(10);
  v->addLayout(dias);
  v->addWidget(
      new QLabel(QStringLiteral("(*) Puede seleccionar uno o dos días, dejando en blanco la casilla correspondiente"), this));
  v->addStretch(1);
  v->addLayout(botones);

  connect(cmdAceptar, &QPushButton::clicked, this, &frmDiasControlCubricion::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdEliminar, &QPushButton::clicked, this, &frmDiasControlCubricion::cmdEliminar_Click);
  ui::SecuenciaCarga(this);
  // The labels are filled once, here, and do not follow the grid afterwards. Without a grid they
  // stay empty and Aceptar does nothing.
  if (rejilla_) {
    lblCodigo->setText(rejilla_->textoFila(0));
    lblCrotal->setText(rejilla_->textoFila(1));
    lblNombre->setText(rejilla_->textoFila(2));
    lblMes->setText(rejilla_->captionColumnaActual());
  }
}

void frmDiasControlCubricion::cmdAceptar_Click() {
  if (!rejilla_) return;
  QString valor;
  const QString mensaje =
      ValidaDiasCubricion(txtDia1->text(), txtDia2->text(), rejilla_->captionColumnaActual(), valor);
  // A refused entry keeps the window open, so the days can be corrected.
  if (!mensaje.isEmpty()) return core::MuestraInformacion(mensaje);
  // Closes just when the value was stored; after a database error the typed days are still there
  // to try again.
  if (rejilla_->EscribeCeldaActual(valor)) accept();
}

void frmDiasControlCubricion::cmdEliminar_Click() {
  const bool si =
      dlg::dialogos().mensaje({core::kTitulo,
                               QStringLiteral("Se eliminará el dato del día de cubrición para este mes y hembra, ¿está "
                                              "seguro?"),
                               dlg::Botones::SiNo, dlg::Icono::Informacion}) == dlg::Respuesta::Si;
  // Erasing is an ordinary write of empty text to the current month, so it goes through the same
  // column check and reload as new days. It does not validate, since there are no days to check.
  if (si && rejilla_) rejilla_->EscribeCeldaActual(QString());
  accept();
}

}  // namespace reproduction
