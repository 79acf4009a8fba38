#pragma once
// The tientas of the herd done by the marked toreros.

#include "bullfights/VisorInformeToros.h"

class frmInformeTorerosTienta : public bullfights::VisorInformeToros {
  Q_OBJECT
 public:
  explicit frmInformeTorerosTienta(QWidget* padre = nullptr);

 protected:
  informe::Documento construye() override;
};
