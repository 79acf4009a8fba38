#pragma once
// A read-only grid model over a materialised result set: chosen columns with
// their headings, values shown as the field readers show them.

#include <QAbstractTableModel>
#include <QVector>

#include "platform/Db.h"

namespace db {

struct ColumnaGrid {
  QString titulo;
  QString campo;
};

class ModeloTabla : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModeloTabla(QVector<ColumnaGrid> columnas, QObject* padre = nullptr);

  void carga(Snapshot datos);
  const Snapshot& datos() const { return datos_; }
  // The field of row `fila`; Null when out of range.
  QVariant valor(int fila, const QString& campo) const;

  int rowCount(const QModelIndex& = {}) const override;
  int columnCount(const QModelIndex& = {}) const override;
  QVariant data(const QModelIndex& i, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation o, int rol) const override;

  // How a value is shown (set by the application: Spanish numbers, dates).
  static void fijaFormateador(QString (*f)(const QVariant&));
  // A value as the grids show it.
  static QString texto(const QVariant& v);

 private:
  QVector<ColumnaGrid> columnas_;
  QVector<int> indices_;
  Snapshot datos_;
};

}  // namespace db
