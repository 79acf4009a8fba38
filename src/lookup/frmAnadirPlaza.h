/*
 * Fixes VentanaPlaza to one definition and adds no state.
 */
#pragma once
// Adds a bullring.

#include "lookup/VentanaPlaza.h"

class frmAnadirPlaza : public lookup::VentanaPlaza {
  Q_OBJECT
 public:
  frmAnadirPlaza(lookup::Lista* plazas, QWidget* padre);
};
