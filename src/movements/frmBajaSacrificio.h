#pragma once
// Records the slaughter of living animals of the current herd at one
// slaughterhouse.

#include "movements/MarcoSalida.h"

class QComboBox;

class frmBajaSacrificio : public movements::MarcoSalida {
  Q_OBJECT
 public:
  explicit frmBajaSacrificio(QWidget* padre = nullptr);
  void btnAceptar_Click();
  void cmdAyuda_Click();

 protected:
  void Form_Load() override;
  bool tecla(QKeyEvent* k, QWidget* foco) override;

 private:
  QComboBox* Combo_Mataderos_;
};
