#pragma once
// Promoters (empresarios) of bullfights.

#include "lookup/VentanaPersonas.h"

class frmEmpresarios : public lookup::VentanaPersonas {
  Q_OBJECT
 public:
  explicit frmEmpresarios(QWidget* padre = nullptr);
};
