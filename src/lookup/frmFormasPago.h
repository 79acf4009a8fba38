/*
 * Declares the payment forms window, whose behaviour comes from VentanaEntradas.
 */
#pragma once
// Payment forms.

#include "lookup/VentanaEntradas.h"

class frmFormasPago : public lookup::VentanaEntradas {
  Q_OBJECT
 public:
  explicit frmFormasPago(QWidget* padre = nullptr);
};
