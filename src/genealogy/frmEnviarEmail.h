#pragma once
// Recipient, subject and text of the e-mail that carries the printed tree.

#include <QDialog>

class QLineEdit;

class frmEnviarEmail : public QDialog {
  Q_OBJECT
 public:
  explicit frmEnviarEmail(QWidget* padre = nullptr);

  QLineEdit *txtCorreo, *txtAsunto, *txtCuerpo;
  void cmdAceptar_Click();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};
