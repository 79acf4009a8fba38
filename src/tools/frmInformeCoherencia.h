#pragma once
// The report of the inconsistencies found by the last register-book check,
// maximised, with "Imprime Hoja Actual".

#include "ui/VisorInforme.h"

namespace tools {

class frmInformeCoherencia : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeCoherencia(QWidget* padre = nullptr);
};

}  // namespace tools
