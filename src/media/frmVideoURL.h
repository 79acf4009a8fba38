#pragma once
// Adds or edits a video link of an animal. Properties: sModo ("ADD" or
// another value to edit), idFicha, dFechaNacimiento, sNombre, sCG,
// sDescripcion (also names the link being edited), sUrl.

#include <QDialog>

class QLabel;
class QLineEdit;

class frmVideoURL : public QDialog {
  Q_OBJECT
 public:
  explicit frmVideoURL(QWidget* padre = nullptr);
  void cmdAceptar_Click();
  void cmdProbarURL_Click();

  QLabel *lblCG, *lblNombre, *lblFechaNacimiento;
  QLineEdit *txtURLNombre, *txtURL;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargado_ = false;
};
