#pragma once
// Breeds and their abbreviation for the register book.

#include "lookup/VentanaEntradas.h"

class frmRazas : public lookup::VentanaEntradas {
  Q_OBJECT
 public:
  explicit frmRazas(QWidget* padre = nullptr);
};
