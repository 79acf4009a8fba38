#pragma once
// The animal card of the current herd.

#include <QWidget>

class QLabel;
class QTableView;

class frmFichas : public QWidget {
  Q_OBJECT
 public:
  explicit frmFichas(QWidget* padre = nullptr);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void CargaFichas();
  QLabel* lblNumero_;
  QTableView* gridFichas_;
};
