/*
 * Shows the rows of a query in a read-only grid and keeps one of them current for the commands of
 * a window. Lista stores the query text and its parameters, runs them, and hands the snapshot to
 * its ModeloLista, which copies the rows and answers the grid from that copy. The grid's current
 * index is the only record of the current row, so fila, clave and valor all start from it. Windows
 * follow filaCambiada, which is held back during a reload and sent once at its end. A query has to
 * be set through consulta before requery or refrescaFila have anything to run.
 */
#include "lookup/Lista.h"

#include <QHeaderView>
#include <QTableView>

#include "core/Globales.h"
#include "core/Mensajes.h"

namespace lookup {

ModeloLista::ModeloLista(QVector<ColumnaLista> columnas, QObject* padre)
    : QAbstractTableModel(padre), columnas_(std::move(columnas)) {}

// Three vectors have to stay in step here: siNo_ runs parallel to the fields of the query, while
// indices_ runs parallel to the grid columns and points into those fields. The reset makes the
// view drop its current index, so the caller has to choose a row again.
void ModeloLista::carga(const db::Snapshot& datos) {
  beginResetModel();
  campos_ = datos.columnas();
  siNo_.clear();
  for (int i = 0; i < campos_.cuenta(); ++i) siNo_ << datos.esSiNo(campos_.nombre(i));
  indices_.clear();
  for (const ColumnaLista& c : columnas_) indices_ << campos_.indice(c.campo);
  filas_ = datos.filas();
  endResetModel();
}

void ModeloLista::reemplaza(int fila, const db::Snapshot& datos) {
  if (fila < 0 || fila >= filas_.size() || !datos.hayFila()) return;
  // Fields are matched by name, so the snapshot may bring them in another order; a field it lacks
  // keeps its old value.
  for (int c = 0; c < campos_.cuenta(); ++c) {
    const int i = datos.columnas().indice(campos_.nombre(c));
    if (i >= 0) filas_[fila][c] = datos.campo(i);
  }
  emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
}

// Reads by field name, so a field of the query can be read even when no grid column shows it. A
// row out of range, such as the -1 of no current row, gives Null like an unknown field does.
QVariant ModeloLista::valor(int fila, const QString& campo) const {
  const int c = campos_.indice(campo);
  if (fila < 0 || fila >= filas_.size() || c < 0) return db::nulo();
  return filas_[fila][c];
}

bool ModeloLista::esSiNo(const QString& campo) const {
  const int c = campos_.indice(campo);
  return c >= 0 && siNo_.value(c);
}

// A table has no child rows, so a valid parent has to give 0.
int ModeloLista::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : filas_.size(); }
int ModeloLista::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : columnas_.size(); }

QVariant ModeloLista::data(const QModelIndex& i, int rol) const {
  if (!i.isValid()) return {};
  const ColumnaLista& col = columnas_[i.column()];
  // The roles a column answers, before its value is looked at: sizing the
  // columns asks every cell for many others.
  const bool casilla = col.tipo == ColumnaLista::Tipo::Casilla;
  if (casilla && rol == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  // A check box column answers with a check state and no text, the other columns with text only.
  if (rol != (casilla ? int(Qt::CheckStateRole) : int(Qt::DisplayRole))) return {};
  const int c = indices_.value(i.column(), -1);
  const QVariant v = c < 0 || i.row() >= filas_.size() ? db::nulo() : filas_[i.row()][c];
  switch (col.tipo) {
    case ColumnaLista::Tipo::Casilla:
      return v.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
    case ColumnaLista::Tipo::VerdaderoFalso:
      // Null stays blank, "1" and "0" become words, and other values are shown as they are.
      if (v.isNull()) return {};
      if (v.toString() == QLatin1String("1")) return QStringLiteral("True");
      if (v.toString() == QLatin1String("0")) return QStringLiteral("False");
      return v.toString();
    case ColumnaLista::Tipo::Texto:
      return core::TextoDeValor(v, c >= 0 && siNo_.value(c));
  }
  return {};
}

QVariant ModeloLista::headerData(int seccion, Qt::Orientation o, int rol) const {
  if (rol == Qt::DisplayRole && o == Qt::Horizontal && seccion >= 0 && seccion < columnas_.size())
    return columnas_[seccion].titulo;
  return QAbstractTableModel::headerData(seccion, o, rol);
}

Lista::Lista(const char* nombreGrid, QVector<ColumnaLista> columnas, QString clave, QObject* padre)
    : QObject(padre), clave_(std::move(clave)) {
  // The model is a child of this object, but the grid is made without a parent and belongs to
  // whatever widget it is later placed in.
  modelo_ = new ModeloLista(std::move(columnas), this);
  grid_ = new QTableView;
  grid_->setObjectName(QString::fromLatin1(nombreGrid));
  grid_->setModel(modelo_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setAlternatingRowColors(true);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->setWordWrap(false);
  // setModel gives the view a new selection model, so this connection has to come after it.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!callado_) emit filaCambiada();
  });
  connect(grid_, &QTableView::doubleClicked, this, [this] { emit dobleClic(); });
}

void Lista::consulta(const QString& sql, const db::Params& params) {
  sql_ = sql;
  params_ = params;
  requery();
}

// Choosing the first row would already emit filaCambiada, so callado_ mutes that one. The single
// signal at the end is also sent for an empty result, which lets the window clear its boxes.
void Lista::requery() {
  callado_ = true;
  modelo_->carga(core::bd().snapshot(sql_, params_));
  if (modelo_->rowCount() > 0) {
    grid_->setCurrentIndex(modelo_->index(0, 0));
    grid_->selectRow(0);
  }
  // Columns as wide as their contents, the last one filling the grid.
  grid_->horizontalHeader()->setStretchLastSection(false);
  grid_->resizeColumnsToContents();
  grid_->horizontalHeader()->setStretchLastSection(true);
  callado_ = false;
  emit filaCambiada();
}

// Listeners may hear filaCambiada twice: for the first row, then for the row of the key. When the
// key is not found, the first row stays current.
void Lista::requeryEn(qint64 clave) {
  requery();
  posicionaClave(clave);
}

// Runs the whole query again and looks for the current key in it, but replaces just the one row in
// the grid. If the key is no longer in the result, the old values stay and no signal is sent.
void Lista::refrescaFila() {
  const int f = fila();
  if (f < 0) return;
  const qint64 k = clave();
  db::Snapshot todo = core::bd().snapshot(sql_, params_);
  for (todo.moveFirst(); !todo.eof(); todo.moveNext()) {
    if (core::SacaEnteroCampo(todo, clave_) == k) {
      modelo_->reemplaza(f, todo);
      emit filaCambiada();
      return;
    }
  }
}

bool Lista::hayFila() const { return fila() >= 0; }

// The row is checked against the model, so an index beyond its rows counts as no row.
int Lista::fila() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() && i.row() < modelo_->rowCount() ? i.row() : -1;
}

int Lista::cuenta() const { return modelo_->rowCount(); }

QVariant Lista::valor(const QString& campo) const { return modelo_->valor(fila(), campo); }

QVariant Lista::valorEn(int f, const QString& campo) const { return modelo_->valor(f, campo); }

QString Lista::texto(const QString& campo) const {
  return core::TextoDeValor(valor(campo), modelo_->esSiNo(campo));
}

qint64 Lista::clave() const {
  const QVariant v = valor(clave_);
  return v.isNull() ? -1 : v.toLongLong();
}

void Lista::irA(int f) {
  if (f < 0 || f >= cuenta()) return;
  // Going to the row that is already current does nothing, and so sends no filaCambiada.
  if (f == fila()) return;
  grid_->setCurrentIndex(modelo_->index(f, 0));
  grid_->selectRow(f);
}

// Rows with a Null key are passed over, so they are not taken for key 0. True means the row was
// found, even if it was current already.
bool Lista::posicionaClave(qint64 k) {
  for (int f = 0; f < cuenta(); ++f) {
    const QVariant v = valorEn(f, clave_);
    if (!v.isNull() && v.toLongLong() == k) {
      irA(f);
      return true;
    }
  }
  return false;
}

// Doesn't move the current row. To find the next match after row 4, pass 5 as `desde`; a negative
// start counts as 0, and a start past the end gives -1.
int Lista::busca(const QString& campo, const QString& texto, Busqueda modo, int desde) const {
  for (int f = std::max(0, desde); f < cuenta(); ++f)
    if (Coincide(valorEn(f, campo), texto, modo)) return f;
  return -1;
}

}  // namespace lookup
