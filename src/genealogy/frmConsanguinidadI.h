#pragma once
// The inbreeding coefficient of one animal, computed as the window opens.

#include <QDialog>

class QLabel;

class frmConsanguinidadI : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idFicha MEMBER idFicha)
 public:
  explicit frmConsanguinidadI(QWidget* padre = nullptr);

  qint32 idFicha = 0;
  void Calcula();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  QLabel* txtConsanguinidad_;
  bool calculado_ = false;
};
