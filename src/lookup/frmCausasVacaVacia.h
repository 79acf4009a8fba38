#pragma once
// Causes of an empty cow.

#include "lookup/VentanaCodigos.h"

class frmCausasVacaVacia : public lookup::VentanaCodigos {
  Q_OBJECT
 public:
  explicit frmCausasVacaVacia(QWidget* padre = nullptr);
};
