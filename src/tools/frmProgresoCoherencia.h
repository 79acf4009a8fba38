#pragma once
// The progress of a register-book check, with the program-wide cancel
// request of the long statistics.

#include "ui/VentanaProgreso.h"

namespace tools {

class frmProgresoCoherencia : public ui::VentanaProgreso {
  Q_OBJECT
 public:
  explicit frmProgresoCoherencia(QWidget* padre = nullptr);
};

}  // namespace tools
