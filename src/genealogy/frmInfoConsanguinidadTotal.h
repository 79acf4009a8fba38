#pragma once
// The saved herd consanguinity studies: a new one, show one again, delete.

#include <QDialog>

class QTableView;

namespace db {
class ModeloTabla;
}

class frmInfoConsanguinidadTotal : public QDialog {
  Q_OBJECT
 public:
  explicit frmInfoConsanguinidadTotal(QWidget* padre = nullptr);

  void CargaInformesGuardados();
  void btnAnadir_Click();
  void cmdImprimir_Click();
  void btnBorrar_Click();
  QTableView* grid() const { return gridSelecInformes_; }

 private:
  db::ModeloTabla* modelo_;
  QTableView* gridSelecInformes_;
};
