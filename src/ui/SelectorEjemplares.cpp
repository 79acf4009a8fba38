/*
 * Shows a herd's animals in a grid and keeps a mark on each one in a column of T_FICHAS, so the
 * choice lives in the database and not in the dialog. The first show runs Carga, which sets the
 * starting marks and then fills the grid through refresca. Marking, toggling and reordering work
 * the same way: they change the table or orden_ and then read the list again. Loading, marking and
 * searching share the joins of desde and the filter of condicion, so they all act on the same
 * animals.
 */
#include "ui/SelectorEjemplares.h"

#include <QApplication>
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
#include "core/ResenasEjemplar.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "platform/Sincronia.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ModeloMarcas.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

namespace reports {

namespace {

// Ear tag: the last four characters of the identification number, "0"
// without one.
const QString kCrotal = QStringLiteral("substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4)");
// Ordering and searching by number share this expression, so both compare the same value and an
// animal without a number counts as 0.
const QString kNumero = QStringLiteral("val(ifnull(T_FICHAS.Numero, 0))");

// The alias may be the animal itself or a parent from a LEFT JOIN. When there is no such parent,
// its A_Fichas is null and the code comes out as empty text, without calling cg on null columns.
QString codigo(const char* alias) {
  return QStringLiteral("CASE WHEN %1.A_Fichas IS NULL THEN '' ELSE cg(%1.Sigla, %1.FechaNacimiento, %1.Sexo, "
                        "%1.Numero, %2) END")
      .arg(QString::fromLatin1(alias))
      .arg(static_cast<int>(cg::Variante::Espaciado));
}

// A whole number at the start of the text; 0 without one.
int numeroInicial(const QString& t) {
  QString d;
  for (QChar c : t.trimmed()) {
    if (!c.isDigit()) break;
    d += c;
  }
  // Nine digits at most keep the value inside an int: 999999999 fits, while ten digits could
  // overflow and make toInt return 0. For example, " 123a4" gives 123, and "a4" leaves d empty and
  // gives 0.
  return d.left(9).toInt();
}

}  // namespace

// Builds the controls only and reads no animals. The filter comes from virtual methods, which
// during this constructor would still run the base versions, so loading waits for showEvent.
SelectorEjemplares::SelectorEjemplares(const QString& nombre, Opciones o, QWidget* padre)
    : QDialog(padre), op_(std::move(o)) {
  setObjectName(nombre);
  // The dialog deletes itself on closing, so it must be created with new, and a caller must not
  // use its pointer afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Ejemplares"));
  // The second text of each pair must match a column alias in the SELECT of refresca.
  QVector<db::ColumnaGrid> columnas{{QStringLiteral("Codigo"), QStringLiteral("codGen")},
                                            {QStringLiteral("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                            {QStringLiteral("Nombre"), QStringLiteral("Nombre")}};
  if (op_.columnaResenas) columnas.append({QStringLiteral("Reseñas"), QStringLiteral("resenaEjemplar")});
  columnas += {{QStringLiteral("F. Naci"), QStringLiteral("FechaNacimiento")},
               {QStringLiteral("Cod. de la Madre"), QStringLiteral("codgenm")},
               {QStringLiteral("Cod. del Padre"), QStringLiteral("codgenp")},
               {QStringLiteral("Sel."), QStringLiteral("sel")}};
  // The mark, whichever flag the picker uses, shows as a check box.
  modelo_ = new reproduction::ModeloMarcas(columnas, this);
  gridEjemplares = new QTableView(this);
  gridEjemplares->setObjectName(QStringLiteral("gridEjemplares"));
  gridEjemplares->setModel(modelo_);
  gridEjemplares->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridEjemplares->setSelectionMode(QAbstractItemView::SingleSelection);
  gridEjemplares->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridEjemplares->horizontalHeader()->setStretchLastSection(true);
  gridEjemplares->installEventFilter(this);
  if (op_.conmutaDesdeRejilla)
    connect(gridEjemplares, &QTableView::doubleClicked, this, [this] { ConmutaActual(); });

  auto* orden = new QGroupBox(QStringLiteral("Orden:"), this);
  orden->setObjectName(QStringLiteral("frOrden"));
  auto* lo = new QHBoxLayout(orden);
  // The caption doubles as the key that ordena passes to clausulaOrden. A caption changed here
  // must change in ordenDeOpcion too, or the option falls through to the order by name.
  const auto opcion = [&](const char* n, const QString& t) {
    auto* b = ui::Opcion(n, t, orden);
    lo->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this, t] { ordena(t); });
    return b;
  };
  O_Fecha_Nac = opcion("O_Fecha_Nac", op_.ordenCodGen ? QStringLiteral("Cod.Gen") : QStringLiteral("Fecha Nacimiento"));
  O_Nombre = opcion("O_Nombre", QStringLiteral("Nombre"));
  O_Numero = opcion("O_Numero", QStringLiteral("Numero"));
  O_Crotal = opcion("O_Crotal", QStringLiteral("Crotal"));
  if (!op_.ordenNombre) O_Nombre->hide();
  // setChecked does not emit clicked, so this shows the option without running a query before the
  // window has loaded.
  if (op_.marcaAlCargar) (op_.ordenCodGen ? O_Fecha_Nac : O_Nombre)->setChecked(true);

  txtNombre = ui::Caja("txtNombre", 0, this);
  txtBusSexo = ui::Caja("txtBusSexo", 1, this);
  txtBuscaNumero = ui::Caja("txtBuscaNumero", 3, this);
  // an empty Enter with no sex finds nothing: the animal found stays current
  ui::VaciaSoloPasa(txtBuscaNumero, txtBusSexo);
  txtCrotal = ui::Caja("txtCrotal", 4, this);
  txtBusNumIden = ui::Caja("txtBusNumIden", 0, this);
  // The sex box is left out: its own handler moves the focus to the number box, and Enter there
  // runs the combined search.
  for (QLineEdit* c : {txtNombre, txtBuscaNumero, txtCrotal, txtBusNumIden}) c->installEventFilter(this);
  compruebaSexo(txtBusSexo, txtBuscaNumero);
  // textEdited fires for the user's typing and not for setText, so the handler does not call
  // itself. setText sends the cursor to the end, hence the saved position, which lets the user
  // correct the middle of the text.
  connect(txtBusNumIden, &QLineEdit::textEdited, this, [this](const QString& t) {
    const int cursor = txtBusNumIden->cursorPosition();
    if (t.toUpper() != t) {
      txtBusNumIden->setText(t.toUpper());
      txtBusNumIden->setCursorPosition(cursor);
    }
  });
  // Two searches a row, each label at its full width, its boxes kept a few
  // characters wide and a narrow "..." button, so a small screen squeezes
  // none of them.
  txtBusSexo->setFixedWidth(36);
  txtBuscaNumero->setMinimumWidth(48);
  txtCrotal->setMinimumWidth(56);
  for (QLineEdit* c : {txtNombre, txtBusNumIden}) c->setMinimumWidth(96);
  auto* busquedas = new QGridLayout;
  busquedas->setColumnMinimumWidth(2, 16);
  busquedas->setColumnStretch(5, 1);
  int n = 0;
  const auto busqueda = [&](const QString& rotulo, std::initializer_list<QLineEdit*> cajas, const char* boton,
                            void (SelectorEjemplares::*f)()) {
    // Each search takes a label column and a box column, with column 2 as the gap between the
    // pairs. The first (n = 0) goes to row 0, column 0, the second to row 0, column 3, and the
    // third to row 1, column 0.
    const int fila = n / 2, columna = n % 2 * 3;
    ++n;
    busquedas->addWidget(new QLabel(rotulo, this), fila, columna);
    auto* h = new QHBoxLayout;
    for (QLineEdit* c : cajas) h->addWidget(c, c == txtBusSexo ? 0 : 1);
    auto* b = ui::Boton(boton, QStringLiteral("..."), this);
    b->setMinimumWidth(36);
    b->setMaximumWidth(40);
    connect(b, &QPushButton::clicked, this, f);
    h->addWidget(b);
    busquedas->addLayout(h, fila, columna + 1);
  };
  busqueda(QStringLiteral("Buscar nombre:"), {txtNombre}, "btnBuscar", &SelectorEjemplares::buscaNombre);
  busqueda(QStringLiteral("Buscar Sexo+Número:"), {txtBusSexo, txtBuscaNumero}, "btnBuscarNumero",
           &SelectorEjemplares::buscaSexoNumero);
  busqueda(QStringLiteral("Buscar Crotal:"), {txtCrotal}, "btnBuscarCrotal", &SelectorEjemplares::buscaCrotal);
  busqueda(QStringLiteral("Buscar N. Iden.:"), {txtBusNumIden}, "btnBusNumIden", &SelectorEjemplares::buscaNumIden);

  auto* cmdMarcarTodos = ui::Boton("cmdMarcarTodos", QStringLiteral("MarcarTodos"), this);
  auto* cmdDesmarcar = ui::Boton("cmdDesmarcar", QStringLiteral("Desmarcar"), this);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  connect(cmdMarcarTodos, &QPushButton::clicked, this, &SelectorEjemplares::MarcaTodos);
  connect(cmdDesmarcar, &QPushButton::clicked, this, &SelectorEjemplares::DesmarcaTodos);
  // Leaving by this button undoes no marks: each was written to the table when it was made.
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

  cuerpo_ = new QVBoxLayout(this);
  cuerpo_->addWidget(gridEjemplares, 1);
  cuerpo_->addWidget(orden);
  cuerpo_->addLayout(busquedas);
  botones_ = new QHBoxLayout;
  botones_->addWidget(cmdMarcarTodos);
  botones_->addWidget(cmdDesmarcar);
  botones_->addStretch(1);
  botones_->addWidget(cmdExit);
  cuerpo_->addLayout(botones_);
}

void SelectorEjemplares::showEvent(QShowEvent* e) {
  if (!cargada_) {
    // Set before loading, so a later show, or one that arrives during the load, does not run Carga
    // again and reset the user's marks.
    cargada_ = true;
    ui::SecuenciaCarga(this);
    setWindowTitle(g::tituloAplicacion);
    Carga();
    // the window's own buttons are in by now
    ui::OrdenaTabulador(this);
  }
  QDialog::showEvent(e);
}

// Ends in WHERE, so a condition must follow directly. The LEFT JOINs keep animals whose father or
// mother is not recorded.
QString SelectorEjemplares::desde() const {
  return QStringLiteral(
      " FROM T_FICHAS LEFT JOIN T_FICHAS AS t_padres ON t_padres.A_Fichas = T_FICHAS.A_Padre "
      "LEFT JOIN T_FICHAS AS t_madres ON t_madres.A_Fichas = T_FICHAS.A_Madre WHERE ");
}

QPair<QString, db::Params> SelectorEjemplares::condicion() const {
  // The parentheses around the OR matter: the filter fragments added below start with AND, and
  // without them they would bind only to the -1 half.
  QString sql = op_.ganaderia == Ganaderia::Actual ? QStringLiteral("T_FICHAS.A_Ganaderias = ?")
                                                   : QStringLiteral("(T_FICHAS.A_Ganaderias = ? OR T_FICHAS.A_Ganaderias = -1)");
  // Values go in the order of their question marks: the herd first, then those of filtroPropio.
  db::Params p{ganaderiaLista()};
  const auto [extra, pe] = filtroPropio();
  sql += extra;
  p += pe;
  return {sql, p};
}

qint32 SelectorEjemplares::ganaderiaLista() const { return g::idGanaderia; }

const db::Snapshot& SelectorEjemplares::lista() const { return modelo_->datos(); }

int SelectorEjemplares::filaActual() const {
  const QModelIndex i = gridEjemplares->currentIndex();
  return i.isValid() ? i.row() : -1;
}

void SelectorEjemplares::ponFilaActual(int fila) {
  gridEjemplares->setCurrentIndex(modelo_->index(fila, 0));
  gridEjemplares->selectRow(fila);
}

void SelectorEjemplares::Carga() {
  const QString m = op_.marca;
  const auto [cond, p] = condicion();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // Only the marks that change are written (an animal already marked
    // stays so), and they are scratch marks: the commit does not wait for
    // the disk.
    const QString lista = QStringLiteral("(SELECT T_FICHAS.A_Fichas%1%2)").arg(desde(), cond);
    db::Database& bd = core::bd();
    db::sinEsperarAlDisco(bd, [&] {
      bd.transaccion([&] {
        // Here the mark is cleared in the whole table, whatever the herd, and the return leaves
        // only this lambda, so the transaction still completes.
        if (!op_.marcaAlCargar) {
          bd.execute(QStringLiteral("UPDATE T_FICHAS SET %1 = 0 WHERE %1 <> 0").arg(m));
          return;
        }
        // Both updates carry p because the list subquery inside them holds the question marks.
        // With animals 3 and 5 listed and 5 and 9 marked, this one clears 9, the next marks 3, and
        // 5 is not written.
        bd.execute(QStringLiteral("UPDATE T_FICHAS SET %1 = 0 WHERE %1 <> 0 AND A_Fichas NOT IN %2").arg(m, lista), p);
        bd.execute(QStringLiteral("UPDATE T_FICHAS SET %1 = 1 WHERE %1 IS NOT 1 AND A_Fichas IN %2").arg(m, lista), p);
      });
    });
  } catch (...) {
    // Override cursors stack up, so the wait cursor must be taken off on the failing path too
    // before the error goes on.
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  if (op_.marcaAlCargar)
    orden_ = op_.ordenCodGen
                 ? QStringLiteral(" ORDER BY T_FICHAS.Sexo, anioganadero(T_FICHAS.FechaNacimiento), val(ifnull(T_FICHAS.Numero, 0))")
                 : QString();
  refresca();
}

void SelectorEjemplares::refresca() {
  // What is kept is the position, not the animal: after a change of order, row 7 is still current
  // but may hold another one. If the list is now too short for it, the first row becomes current.
  const int fila = filaActual();
  const auto [cond, p] = condicion();
  // A_Fichas has no column in the grid, but toggling and searching read it from the loaded rows to
  // identify the animal, so it must stay in the SELECT.
  modelo_->carga(core::bd().snapshot(
      QStringLiteral("SELECT T_FICHAS.A_Fichas AS A_Fichas, (T_FICHAS.%1 <> 0) AS sel, T_FICHAS.Numero AS Numero, "
                     "T_FICHAS.Nombre AS Nombre, T_FICHAS.Sexo AS Sexo, T_FICHAS.FechaNacimiento AS FechaNacimiento, "
                     "T_FICHAS.NumeroIdentificacion AS NumeroIdentificacion, %2 AS codGen, %3 AS codgenp, "
                     "%4 AS codgenm, substr(T_FICHAS.NumeroIdentificacion, -4) AS Crotal%5")
              .arg(op_.marca, codigo("T_FICHAS"), codigo("t_padres"), codigo("t_madres"),
                   op_.columnaResenas ? QStringLiteral(", ") + animals::ResenaSeisCodigosSql(QStringLiteral("T_FICHAS")) + QStringLiteral(" AS resenaEjemplar")
                                      : QString()) +
          desde() + cond + orden_,
      p));
  if (fila >= 0 && fila < modelo_->rowCount()) ponFilaActual(fila);
  else if (modelo_->rowCount() > 0) ponFilaActual(0);
}

// Writes only to the animals that meet condicion, unlike the clearing in Carga, which reaches the
// whole table.
void SelectorEjemplares::marca(bool valor) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto [cond, p] = condicion();
  db::Params todos{valor ? 1 : 0};
  todos += p;
  try {
    // Only the rows whose mark changes.
    db::Params p2{todos[0]};
    p2 += todos;
    core::bd().execute(
        QStringLiteral("UPDATE T_FICHAS SET %1 = ? WHERE %1 IS NOT ? AND A_Fichas IN (SELECT T_FICHAS.A_Fichas%2%3)")
            .arg(op_.marca, desde(), cond),
        p2);
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  refresca();
}

void SelectorEjemplares::MarcaTodos() { marca(true); }
void SelectorEjemplares::DesmarcaTodos() { marca(false); }

void SelectorEjemplares::ConmutaActual() {
  const int fila = filaActual();
  if (fila < 0 || fila >= modelo_->rowCount()) return;
  // NOT turns 0 into 1 and any other number into 0. The row is found by its id, not by its
  // position in the grid.
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET %1 = NOT %1 WHERE A_Fichas = ?").arg(op_.marca),
                     {modelo_->valor(fila, QStringLiteral("A_Fichas"))});
  refresca();
}

// orden_ also decides which match buscaPrimera picks, so a search follows the order on screen.
void SelectorEjemplares::ordena(const QString& opcion) {
  orden_ = clausulaOrden(opcion);
  refresca();
}

QString SelectorEjemplares::clausulaOrden(const QString& opcion) const { return ordenDeOpcion(opcion); }

void SelectorEjemplares::compruebaSexo(QLineEdit* sexo, QLineEdit* numero) {
  QObject::connect(sexo, &QLineEdit::textEdited, sexo, [sexo, numero](const QString& t) {
    // Deleting the letter must not bring up the message, so an empty box is accepted.
    if (t.isEmpty()) return;
    const QString s = t.toUpper();
    if (s != t) sexo->setText(s);
    if (s == QLatin1String("H") || s == QLatin1String("M")) {
      numero->setFocus();
      return;
    }
    core::MuestraInformacion(QStringLiteral("Debe indicar el sexo con M o H"));
    sexo->clear();
    sexo->setFocus();
  });
}

// Each clause starts with a space because callers append it straight after the condition. An
// unknown option gives the order by name.
QString SelectorEjemplares::ordenDeOpcion(const QString& opcion) {
  QString o;
  if (opcion == QLatin1String("Crotal"))
    o = QStringLiteral(" ORDER BY %1, T_FICHAS.Nombre").arg(kCrotal);
  else if (opcion == QLatin1String("Cod.Gen"))
    o = QStringLiteral(" ORDER BY T_FICHAS.Sexo, anioganadero(T_FICHAS.FechaNacimiento), %1").arg(kNumero);
  else if (opcion == QLatin1String("Fecha Nacimiento"))
    o = QStringLiteral(" ORDER BY T_FICHAS.FechaNacimiento DESC");
  else if (opcion == QLatin1String("Numero"))
    o = QStringLiteral(" ORDER BY %1").arg(kNumero);
  else
    o = QStringLiteral(" ORDER BY T_FICHAS.Nombre");
  return o;
}

bool SelectorEjemplares::buscaPrimera(const QString& buscada, const db::Params& pb) {
  const auto [cond, p] = condicion();
  db::Params todos = p;
  // The list's values come first because its condition stands before the searched one in the SQL.
  todos += pb;
  // The ids in the list's order: the first that meets the condition.
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT T_FICHAS.A_Fichas AS A_Fichas") + desde() + cond + QStringLiteral(" AND (") + buscada +
          QStringLiteral(")") + orden_ + QStringLiteral(" LIMIT 1"),
      todos);
  if (rs.vacio()) return false;
  const QVariant id = rs.campo(QStringLiteral("A_Fichas"));
  // The id comes from a fresh query, while the grid holds the rows of the last load. An animal
  // that is not among those rows counts as not found.
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (modelo_->valor(i, QStringLiteral("A_Fichas")) == id) {
      ponFilaActual(i);
      return true;
    }
  return false;
}

void SelectorEjemplares::buscaNombre() {
  if (modelo_->rowCount() == 0) return;
  // The percent sign is added after escaping, so it is the only wildcard: the typed text must
  // match the start of the name, and a typed % or _ stands for itself.
  buscaPrimera(QStringLiteral("T_FICHAS.Nombre LIKE ? ESCAPE '\\'"), {db::escapaLike(txtNombre->text()) + '%'});
  txtNombre->clear();
}

void SelectorEjemplares::buscaSexoNumero() {
  if (modelo_->rowCount() > 0) {
    const QString sexo = txtBusSexo->text().toUpper();
    const int n = numeroInicial(txtBuscaNumero->text());
    // An exact match wins; otherwise the first larger number in the list's current order is taken,
    // which is the nearest only when sorted by number. Searching 12 lands on 15 in a list 10, 15,
    // 40, but on 40 if the list runs 40, 15, 10.
    if (!buscaPrimera(QStringLiteral("upper(T_FICHAS.Sexo) = ? AND %1 = ?").arg(kNumero), {sexo, n}))
      buscaPrimera(QStringLiteral("upper(T_FICHAS.Sexo) = ? AND %1 > ?").arg(kNumero), {sexo, n});
  }
  txtBusSexo->clear();
  txtBuscaNumero->clear();
  txtBusSexo->setFocus();
}

void SelectorEjemplares::buscaCrotal() {
  if (modelo_->rowCount() > 0) {
    const QString t = txtCrotal->text();
    // Tags compare as text, so leading zeros count: "12" does not equal "0012" and goes on to the
    // first listed tag that sorts after "12", such as "1234".
    if (!buscaPrimera(kCrotal + QStringLiteral(" = ?"), {t})) buscaPrimera(kCrotal + QStringLiteral(" > ?"), {t});
  }
  txtCrotal->clear();
}

void SelectorEjemplares::buscaNumIden() {
  if (modelo_->rowCount() > 0) {
    const QString t = txtBusNumIden->text();
    // This too is a text comparison, and an animal with a null identification number meets neither
    // condition.
    if (!buscaPrimera(QStringLiteral("T_FICHAS.NumeroIdentificacion = ?"), {t}))
      buscaPrimera(QStringLiteral("T_FICHAS.NumeroIdentificacion > ?"), {t});
  }
  txtBusNumIden->clear();
}

bool SelectorEjemplares::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  const int tecla = static_cast<QKeyEvent*>(e)->key();
  const bool intro = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
  if (o == gridEjemplares) {
    if (!op_.conmutaDesdeRejilla || !(intro || tecla == Qt::Key_Space)) return QDialog::eventFilter(o, e);
    const int fila = filaActual();
    if (fila < 0) return true;
    ConmutaActual();
    // ConmutaActual reloads the grid and leaves the same row current, so the step down comes after
    // it. Repeated Space thus works down the list, and the minimum keeps it on the last row at the
    // end.
    ponFilaActual(std::min(fila + 1, modelo_->rowCount() - 1));
    return true;
  }
  if (!intro) return QDialog::eventFilter(o, e);
  if (o == txtNombre) buscaNombre();
  else if (o == txtCrotal) buscaCrotal();
  else if (o == txtBuscaNumero) buscaSexoNumero();
  else if (o == txtBusNumIden) buscaNumIden();
  else return QDialog::eventFilter(o, e);
  // The Enter stops here once its search has run; passed on, it could reach the dialog and press a
  // default button.
  return true;
}

}  // namespace reports
