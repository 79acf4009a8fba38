#pragma once
// Ear-tagging: the herd's living animals without identification number, by
// their dam, with a log of the calves done while the window is open.

#include <QDialog>

class QLineEdit;
class QTableView;
class QTableWidget;
namespace db {
class ModeloTabla;
}

class frmChapado : public QDialog {
  Q_OBJECT
 public:
  explicit frmChapado(QWidget* padre = nullptr);

  void btnBuscaNumero_Click();
  void cmdAceptar_Click();
  QTableView* lista() const { return gridDestete_; }
  QTableWidget* historial() const { return gridFecha_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void CargaLista();

  db::ModeloTabla* modelo_;
  QTableView* gridDestete_;
  QTableWidget* gridFecha_;
  QLineEdit *txtBuscaNumero_, *txtNumeroIdentificacion_;
};
