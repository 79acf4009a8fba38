/*
 * Declares the sale window, which adds buyer, payment and broker fields to the MarcoSalida frame
 * and overrides done to act when the window closes.
 */
#pragma once
// Records the sale of living animals of the current herd.

#include "movements/MarcoSalida.h"

class QComboBox;
class QLabel;
class QLineEdit;

class frmBajaVenta : public movements::MarcoSalida {
  Q_OBJECT
 public:
  explicit frmBajaVenta(QWidget* padre = nullptr);

  void btnAceptar_Click();
  void gridToros_DblClick();
  void Combo_GANADERIA_Click();

 protected:
  void Form_Load() override;
  void done(int r) override;

 private:
  QComboBox *Combo_GANADERIA_, *Combo_ModoPago_;
  QLineEdit *txtIntermediario_, *txtComision_, *txtDestinatario_;
  QLabel* lblDestinatario_;
};
