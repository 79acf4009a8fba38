#pragma once
// Options of the printed tree: generations, consanguinity, e-mail.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

class frmimprimirarbol : public QDialog {
  Q_OBJECT
 public:
  explicit frmimprimirarbol(QWidget* padre = nullptr);

  QLineEdit* Txtnumerogeneraciones;
  QRadioButton *OptSi, *OptNo;
  QCheckBox* chkEnviar;

  // The generations chosen (2 to 5).
  int generaciones() const;
  void cmdAceptar_Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Txtnumerogeneraciones_Change();
};
