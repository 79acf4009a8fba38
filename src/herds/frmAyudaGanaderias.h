#pragma once
// General herd picker: a double-click writes the herd into the window that
// opened it, chosen by `origen`.

#include <QDialog>

class QTableView;

namespace db {
class ModeloTabla;
}

class frmAyudaGanaderias : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString origen MEMBER origen)
 public:
  explicit frmAyudaGanaderias(const QString& origen = {}, QWidget* padre = nullptr);

  QString origen;
  QTableView* grid() const { return grid_; }

 public slots:
  // Writes the current row into the caller; the picker stays open.
  void tbgGanaderias_DblClick();

 protected:
  // The rows depend on `origen`, set by the caller after construction.
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
  db::ModeloTabla* modelo_;
  QTableView* grid_;
};
