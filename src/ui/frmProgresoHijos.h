#pragma once
// Progress of the offspring-quality statistics, with their cancel request.

#include "ui/VentanaProgreso.h"

namespace genealogy {
// The cancel request of the offspring-quality statistics.
inline bool bCancelarHijos = false;
}  // namespace genealogy

class frmProgresoHijos : public ui::VentanaProgreso {
  Q_OBJECT
 public:
  explicit frmProgresoHijos(QWidget* padre = nullptr);

  // After step `paso` of 8: the bar at that eighth (12, 25, 38 ... 100).
  void Avanza(int paso);
};
