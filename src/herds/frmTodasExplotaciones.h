#pragma once
// Every farm, own and of other breeders, with a search by name.

#include "herds/ListaExplotaciones.h"

class QLineEdit;

class frmTodasExplotaciones : public ListaExplotaciones {
  Q_OBJECT
 public:
  explicit frmTodasExplotaciones(bool modo = false, QWidget* padre = nullptr);

 public slots:
  void cmdEliminar_Click() override;
  void btnBuscarCrotal_Click();

 protected:
  db::Snapshot consulta() const override;

 private:
  QLineEdit* txtBuscaExplotacion_;
};
