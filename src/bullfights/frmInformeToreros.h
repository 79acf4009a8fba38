#pragma once
// The animals of the herd fought by the marked toreros.

#include "bullfights/VisorInformeToros.h"

class frmInformeToreros : public bullfights::VisorInformeToros {
  Q_OBJECT
 public:
  explicit frmInformeToreros(QWidget* padre = nullptr);

 protected:
  informe::Documento construye() override;
};
