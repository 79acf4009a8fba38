#pragma once
// The livestock units (UGM) of an own farm, computed from the ages of the
// animals on it and stored when the user agrees.

#include <QDialog>

class QTableView;

namespace db {
class ModeloTabla;
}

class frmUGM : public QDialog {
  Q_OBJECT
 public:
  explicit frmUGM(QWidget* padre = nullptr);
  QTableView* gridTientas() const { return gridTientas_; }

 public slots:
  void btnAceptar_Click();

 private:
  void carga();
  db::ModeloTabla* dynExplotaciones_;
  QTableView* gridTientas_;
};
