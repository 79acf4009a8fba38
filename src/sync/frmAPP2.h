#pragma once
// Writes the mobile app's data file for a range of guarismos to a file the
// user chooses.

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmAPP2 : public QDialog {
  Q_OBJECT
 public:
  explicit frmAPP2(QWidget* padre = nullptr);

  QLineEdit *txtGuarismoIni, *txtGuarismofin, *txtRutaGenerada;
  QLabel *lblTareaActual, *lblRutaGenerada;
  QProgressBar* pbBarraProgreso;
  QPushButton *wkActualizarAPP, *wkSalir;

  void wkActualizarAPP_Click();
};
