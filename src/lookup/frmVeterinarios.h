/*
 * Adds nothing to the shared code window except its own constructor.
 */
#pragma once
// Veterinarians.

#include "lookup/VentanaCodigos.h"

class frmVeterinarios : public lookup::VentanaCodigos {
  Q_OBJECT
 public:
  explicit frmVeterinarios(QWidget* padre = nullptr);
};
