#pragma once
// Own farms: a double-click writes the farm's number into the tienta or
// bullfight window named by `opcion`.

#include <QDialog>

class QTableView;

namespace db {
class ModeloTabla;
}

class frmSelectExplotacion : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString opcion MEMBER opcion)
 public:
  explicit frmSelectExplotacion(const QString& opcion = {}, QWidget* padre = nullptr);

  QString opcion;
  QTableView* grid() const { return grid_; }

 public slots:
  void gridTientas_DblClick();

 private:
  db::ModeloTabla* modelo_;
  QTableView* grid_;
};
