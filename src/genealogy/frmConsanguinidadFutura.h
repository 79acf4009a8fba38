#pragma once
// The consanguinity of the calf that a sire and a cow of the herd would
// have, picked with frmMachos and frmHembras.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace genealogy {
class PanelConsanguinidad;
}

class frmConsanguinidadFutura : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idmacho MEMBER idmacho)
  Q_PROPERTY(qint32 idHembra MEMBER idHembra)
 public:
  explicit frmConsanguinidadFutura(QWidget* padre = nullptr);

  qint32 idmacho = 0;
  qint32 idHembra = 0;

  void cmdAceptar_Click();
  void btnAyudaMacho_Click();
  void btnAyudaHembra_Click();

 private:
  void Cancela();
  QLineEdit *txtNombre_, *txtcodigo_, *txtnombrehembra_, *txtcodigohembra_;
  QLabel* txtConsanguinidad_;
  genealogy::PanelConsanguinidad* panel_;
  bool calculando_ = false;
};
