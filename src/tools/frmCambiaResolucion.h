#pragma once
// Switches the display to 800x600 or 1024x768 and back when the user does
// not keep the new mode. No command of the program opens it.

#include <QDialog>

#include "platform/Pantalla.h"

class QRadioButton;

class frmCambiaResolucion : public QDialog {
  Q_OBJECT
 public:
  explicit frmCambiaResolucion(QWidget* padre = nullptr);
  QRadioButton* op800() const { return op800_; }
  QRadioButton* op1024() const { return op1024_; }

 public slots:
  void cmdAceptar_Click();

 private:
  void CambiaResolucionPantalla(int ancho, int alto);
  QRadioButton *op800_, *op1024_;
  pantalla::Modo anterior_;  // the mode found at the last "Aceptar"
};
