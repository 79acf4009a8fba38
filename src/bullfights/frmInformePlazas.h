#pragma once
// The bullfights of the herd held in the marked plazas, with their animals.

#include "bullfights/VisorInformeToros.h"

class frmInformePlazas : public bullfights::VisorInformeToros {
  Q_OBJECT
 public:
  explicit frmInformePlazas(QWidget* padre = nullptr);

 protected:
  informe::Documento construye() override;
};
