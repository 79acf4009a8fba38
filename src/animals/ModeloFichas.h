#pragma once
// The card's list as the grid reads it: the keys of every listed animal in
// the list's order, and the columns of only the rows the grid shows, read a
// block at a time. The whole result set is read only when a reader asks for
// it (searches, the family tree, the exit window).

#include <QAbstractTableModel>
#include <QHash>
#include <QVector>

#include "animals/Fichas.h"
#include "platform/ModeloTabla.h"

namespace animals {

class ModeloFichas : public QAbstractTableModel {
  Q_OBJECT
 public:
  ModeloFichas(QVector<db::ColumnaGrid> columnas, QObject* padre = nullptr);

  // Lists the animals of `lista` (from ConsultaFichas or ConsultaFichasTodas).
  void carga(const Consulta& lista);
  // The whole list, read on the first call after each carga.
  const db::Snapshot& datos() const;
  qint32 idFicha(int fila) const { return fila >= 0 && fila < ids_.size() ? static_cast<qint32>(ids_[fila]) : 0; }
  // The row of the animal; -1 when it is not listed.
  int fila(qint32 idFicha) const { return filaDe_.value(idFicha, -1); }
  // The field of row `fila`; Null when out of range.
  QVariant valor(int fila, const QString& campo) const;

  int rowCount(const QModelIndex& = {}) const override;
  int columnCount(const QModelIndex& = {}) const override;
  QVariant data(const QModelIndex& i, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation o, int rol) const override;

 private:
  const QVector<QVariant>* leeFila(int fila) const;

  QVector<db::ColumnaGrid> columnas_;
  Consulta lista_;
  QVector<qint64> ids_;
  QHash<qint64, int> filaDe_;
  // rows read so far, by row; columnasLeidas_ names their fields
  mutable QHash<int, QVector<QVariant>> leidas_;
  mutable db::Columnas columnasLeidas_;
  mutable QVector<int> indices_;
  mutable db::Snapshot completa_;
  mutable bool hayCompleta_ = false;
};

}  // namespace animals
