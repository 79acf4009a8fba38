/*
 * Declares the dialog; ganaderia() starts at -1 and is meant to be read once the dialog has been
 * accepted.
 */
#pragma once
// First start: the user's first own herd.

#include <QDialog>

class QLineEdit;
class QRadioButton;

class frmPrimeraGanaderia : public QDialog {
  Q_OBJECT
 public:
  explicit frmPrimeraGanaderia(QWidget* padre = nullptr);
  qint32 ganaderia() const { return id_; }

 public slots:
  void cmdAceptar_Click();

 private:
  QLineEdit *txtSigla_, *txtNombre_, *txtRepresentante_;
  QRadioButton* optPropietario_;
  qint32 id_ = -1;
};
