#pragma once
// The baja menu: opens the windows through which animals leave the herd,
// and deletes the animal handed in.

#include <QDialog>

class frmBajas1 : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idFicha MEMBER idFicha)

 public:
  explicit frmBajas1(QWidget* padre = nullptr);

  qint32 idFicha = 0;

  void cmdEliminar_Click();
};
