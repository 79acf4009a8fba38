#pragma once
// One herd consanguinity study: its pairs with their coefficients. A study
// just computed asks on closing whether to keep it.

#include <QDialog>

class QLabel;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmInfoConsGanaderia : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idInforme MEMBER idInforme)
  Q_PROPERTY(bool Reimpresion MEMBER Reimpresion)
 public:
  explicit frmInfoConsGanaderia(QWidget* padre = nullptr);

  qint32 idInforme = 0;
  bool Reimpresion = false;

  void Carga();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  db::ModeloTabla* modelo_;
  QTableView* CRViewer1_;
  QLabel *lblGanaderia_, *lblFecha_, *lblCadena_;
  bool cargado_ = false, cerrado_ = false;
};
