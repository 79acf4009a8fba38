#pragma once
// The bullfights of the herd held in the marked plazas, with their animals.

#include "bullfights/VisorEspectaculos.h"

class frmInformePlazas : public bullfights::VisorEspectaculos {
  Q_OBJECT
 public:
  explicit frmInformePlazas(QWidget* padre = nullptr);

 protected:
  informe::Documento construye() override;
};
