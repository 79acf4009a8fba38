/*
 * Declares the straws window, a VentanaCodigos that adds only its constructor.
 */
#pragma once
// Semen straws (pajuelas).

#include "lookup/VentanaCodigos.h"

class frmPajuelas : public lookup::VentanaCodigos {
  Q_OBJECT
 public:
  explicit frmPajuelas(QWidget* padre = nullptr);
};
