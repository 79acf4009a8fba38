#pragma once
// Semen flasks (termos) and their capacity.

#include "lookup/VentanaCodigos.h"

class frmTiposTermos : public lookup::VentanaCodigos {
  Q_OBJECT
 public:
  explicit frmTiposTermos(QWidget* padre = nullptr);
};
