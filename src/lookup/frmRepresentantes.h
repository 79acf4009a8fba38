/*
 * Declares the agents window, a VentanaPersonas that adds only its constructor.
 */
#pragma once
// Agents (representantes) of bullfights.

#include "lookup/VentanaPersonas.h"

class frmRepresentantes : public lookup::VentanaPersonas {
  Q_OBJECT
 public:
  explicit frmRepresentantes(QWidget* padre = nullptr);
};
