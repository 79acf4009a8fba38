/*
 * Shows chosen columns of a Snapshot in a Qt view. carga resolves each column's field name to a
 * position once, so data() reads cells by index alone. Displayed cells pass through texto, whose
 * formatter is one pointer shared by all models.
 */
#include "platform/ModeloTabla.h"

namespace db {

namespace {
QString (*formateador)(const QVariant&) = nullptr;
}

void ModeloTabla::fijaFormateador(QString (*f)(const QVariant&)) { formateador = f; }

ModeloTabla::ModeloTabla(QVector<ColumnaGrid> columnas, QObject* padre)
    : QAbstractTableModel(padre), columnas_(std::move(columnas)) {}

void ModeloTabla::carga(Snapshot datos) {
  // The reset spans both rows and positions, so no view asks for a cell while the two disagree.
  beginResetModel();
  datos_ = std::move(datos);
  indices_.clear();
  for (const auto& c : columnas_) indices_ << datos_.columnas().indice(c.campo);
  endResetModel();
}

QVariant ModeloTabla::valor(int fila, const QString& campo) const {
  const int c = datos_.columnas().indice(campo);
  if (fila < 0 || fila >= datos_.recordCount() || c < 0) return nulo();
  return datos_.filas()[fila][c];
}

// A valid parent is a cell, and the cells of a flat table have no children.
int ModeloTabla::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : datos_.recordCount(); }
int ModeloTabla::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : columnas_.size(); }

QVariant ModeloTabla::data(const QModelIndex& i, int rol) const {
  if (!i.isValid() || rol != Qt::DisplayRole) return {};
  // A column with no position yet, or whose field the result lacks, shows blank.
  const int c = indices_.value(i.column(), -1);
  if (c < 0) return {};
  return texto(datos_.filas()[i.row()][c]);
}

QString ModeloTabla::texto(const QVariant& v) {
  if (v.isNull()) return QString();
  return formateador ? formateador(v) : v.toString();
}

QVariant ModeloTabla::headerData(int seccion, Qt::Orientation o, int rol) const {
  if (rol == Qt::DisplayRole && o == Qt::Horizontal && seccion < columnas_.size()) return columnas_[seccion].titulo;
  return QAbstractTableModel::headerData(seccion, o, rol);
}

}  // namespace db
