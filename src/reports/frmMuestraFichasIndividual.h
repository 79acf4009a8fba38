#pragma once
// Asks for animal sheets from the animal card: one or two pages, the card's
// animal or a group, with or without consanguinity. For the card's animal it
// computes the coefficient when asked and opens the sheet of the animal's
// sex on screen; for a group it opens the group filter.

#include <QDialog>

class QCheckBox;
class QRadioButton;

class frmMuestraFichasIndividual : public QDialog {
  Q_OBJECT
 public:
  explicit frmMuestraFichasIndividual(QWidget* padre = nullptr);
  void cmdAceptar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QRadioButton *OpUna_, *OpDos_, *opIndividual_, *opGrupo_;
  QCheckBox* chkConsanguinidad_;
  bool cargada_ = false;
  bool ocupado_ = false;  // a request is running: Aceptar waits for it
};
