#pragma once
// Modifies the current bullring of the bullrings list.

#include "lookup/VentanaPlaza.h"

class frmModifPlaza : public lookup::VentanaPlaza {
  Q_OBJECT
 public:
  frmModifPlaza(lookup::Lista* plazas, QWidget* padre);
};
