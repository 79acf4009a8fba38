#pragma once
// Adds a bullring.

#include "lookup/VentanaPlaza.h"

class frmAnadirPlaza : public lookup::VentanaPlaza {
  Q_OBJECT
 public:
  explicit frmAnadirPlaza(frmPlazas* plazas);
};
