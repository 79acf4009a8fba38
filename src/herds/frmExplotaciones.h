#pragma once
// Own farms of every herd: the farm picker of the animal registration.

#include "herds/ListaExplotaciones.h"

class frmExplotaciones : public ListaExplotaciones {
  Q_OBJECT
 public:
  explicit frmExplotaciones(bool modo = false, QWidget* padre = nullptr);

 public slots:
  void cmdEliminar_Click() override;

 protected:
  db::Snapshot consulta() const override;
};
