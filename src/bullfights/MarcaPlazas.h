#pragma once
// frmPlazasEspectaculos: marks the plazas the report of bullfights by plaza covers.

#include "bullfights/SelectorMarcas.h"

class frmPlazasEspectaculos : public bullfights::SelectorMarcas {
  Q_OBJECT
 public:
  explicit frmPlazasEspectaculos(QWidget* padre = nullptr);

 public slots:
  void cmdAceptar_Click() override;
};
