#pragma once
// Records the death of living animals of the current herd, by accident or
// naturally.

#include "movements/MarcoSalida.h"

class QComboBox;

class frmBajaMuertes : public movements::MarcoSalida {
  Q_OBJECT
 public:
  explicit frmBajaMuertes(QWidget* padre = nullptr);
  void btnAceptar_Click();
  void cmdAyuda_Click();

 protected:
  bool tecla(QKeyEvent* k, QWidget* foco) override;

 private:
  QComboBox* Combo_Causa_Muertes_;
};
