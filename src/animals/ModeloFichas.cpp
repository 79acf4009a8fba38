/*
 * A grid model that reads only the keys of a list at first and the rows themselves when they are
 * asked for. carga fixes the order of rows in ids_, with filaDe_ as the way back from key to row,
 * and both hold until the next carga. leeFila then fetches rows in blocks, while datos reads the
 * whole list once and from then on serves every reading.
 */
#include "animals/ModeloFichas.h"

#include "core/Globales.h"

namespace animals {

namespace {
constexpr int kBloque = 100;  // rows read at a time for the grid
}

ModeloFichas::ModeloFichas(QVector<db::ColumnaGrid> columnas, QObject* padre)
    : QAbstractTableModel(padre), columnas_(std::move(columnas)) {}

// Everything cached belongs to the former list and is dropped inside the reset, since row numbers
// now mean other animals.
void ModeloFichas::carga(const Consulta& lista) {
  const db::Snapshot claves = [&] {
    const Consulta c = ConsultaClavesLista(lista);
    return core::bd().snapshot(c.sql, c.params);
  }();
  beginResetModel();
  lista_ = lista;
  ids_.clear();
  filaDe_.clear();
  ids_.reserve(claves.recordCount());
  for (const auto& f : claves.filas()) {
    filaDe_.insert(f[0].toLongLong(), ids_.size());
    ids_ << f[0].toLongLong();
  }
  leidas_.clear();
  columnasLeidas_ = {};
  indices_.clear();
  completa_ = {};
  hayCompleta_ = false;
  endResetModel();
}

const db::Snapshot& ModeloFichas::datos() const {
  if (!hayCompleta_) {
    // in the grid's rows, whatever changed in the database since
    const db::Snapshot s = core::bd().snapshot(lista_.sql, lista_.params);
    const int clave = s.columnas().indice(QStringLiteral("t_fichas.a_fichas"));
    QVector<QVector<QVariant>> filas(ids_.size());
    // Rows are placed by key, not by the order of this second query. An animal that entered the
    // list after carga has no row in filaDe_ and is skipped.
    for (const auto& f : s.filas())
      if (const int r = filaDe_.value(f[clave].toLongLong(), -1); r >= 0) filas[r] = f;
    // An animal that has left the list keeps its row, with its key and nulls elsewhere, so row
    // numbers still agree with ids_.
    for (int r = 0; r < filas.size(); ++r)
      if (filas[r].isEmpty()) {
        filas[r] = QVector<QVariant>(s.columnas().cuenta(), db::nulo());
        filas[r][clave] = ids_[r];
      }
    completa_ = db::Snapshot(s.columnas(), std::move(filas), {});
    hayCompleta_ = true;
  }
  return completa_;
}

// Returns null outside the list. The pointer leads into a cache that a later block read or carga
// changes, so it should be used at once, as valor does.
const QVector<QVariant>* ModeloFichas::leeFila(int fila) const {
  if (fila < 0 || fila >= ids_.size()) return nullptr;
  if (hayCompleta_) return fila < completa_.recordCount() ? &completa_.filas()[fila] : nullptr;
  if (auto i = leidas_.constFind(fila); i != leidas_.cend()) return &*i;
  // the block around the row
  const int desde = fila / kBloque * kBloque, hasta = std::min<int>(desde + kBloque, ids_.size());
  const Consulta c = ConsultaFilasFichas(ids_.mid(desde, hasta - desde));
  const db::Snapshot s = core::bd().snapshot(c.sql, c.params);
  if (columnasLeidas_.cuenta() == 0) {
    columnasLeidas_ = s.columnas();
    for (const auto& col : columnas_) indices_ << columnasLeidas_.indice(col.campo);
  }
  const int clave = columnasLeidas_.indice(QStringLiteral("t_fichas.a_fichas"));
  // The query's order does not matter, as each row is stored under the position its key has in the
  // list.
  for (const auto& f : s.filas()) {
    const int r = filaDe_.value(f[clave].toLongLong(), -1);
    if (r >= desde && r < hasta) leidas_.insert(r, f);
  }
  // an animal gone since the list was read shows empty
  for (int r = desde; r < hasta; ++r)
    if (!leidas_.contains(r)) {
      QVector<QVariant> vacia(columnasLeidas_.cuenta(), db::nulo());
      vacia[clave] = ids_[r];
      leidas_.insert(r, vacia);
    }
  return &leidas_[fila];
}

QVariant ModeloFichas::valor(int fila, const QString& campo) const {
  const QVector<QVariant>* f = leeFila(fila);
  if (!f) return db::nulo();
  // Must follow leeFila, which may be what fills columnasLeidas_; the column position has to come
  // from the same source as the row.
  const int c = hayCompleta_ ? completa_.columnas().indice(campo) : columnasLeidas_.indice(campo);
  return c < 0 ? db::nulo() : f->value(c);
}

// A valid parent is a cell, and cells of a table have no children.
int ModeloFichas::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : ids_.size(); }
int ModeloFichas::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : columnas_.size(); }

QVariant ModeloFichas::data(const QModelIndex& i, int rol) const {
  if (!i.isValid() || rol != Qt::DisplayRole) return {};
  return db::ModeloTabla::texto(valor(i.row(), columnas_.value(i.column()).campo));
}

QVariant ModeloFichas::headerData(int seccion, Qt::Orientation o, int rol) const {
  if (rol == Qt::DisplayRole && o == Qt::Horizontal && seccion < columnas_.size()) return columnas_[seccion].titulo;
  return QAbstractTableModel::headerData(seccion, o, rol);
}

}  // namespace animals
