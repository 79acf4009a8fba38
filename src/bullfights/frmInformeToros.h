#pragma once
// The bullfighting report menu: by torero or by plaza.

#include "movements/VentanaMovimiento.h"

class frmInformeToros : public movements::VentanaMovimiento {
  Q_OBJECT
 public:
  explicit frmInformeToros(QWidget* padre = nullptr);

 protected:
  void Form_Load() override;
};
