#pragma once
// The tablet web account of the current herd: user name and password.

#include <QDialog>

class QLineEdit;

class frmClaveIpad : public QDialog {
  Q_OBJECT
 public:
  explicit frmClaveIpad(QWidget* padre = nullptr);

  QLineEdit *txtNombre, *txtClave;
  void btnEntrar_Click();

 protected:
  // With the property "sinClave" set (a login the service refused), the
  // stored user stays and the password box opens empty.
  void showEvent(QShowEvent* e) override;
};
