#pragma once
// The mating-control sheet of a lot in the report viewer.

#include "ui/VisorInforme.h"

namespace reproduction {

class frmInformeControlCubriciones : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(int idLote MEMBER idLote)
  Q_PROPERTY(int NVacas MEMBER NVacas)
 public:
  explicit frmInformeControlCubriciones(QWidget* padre = nullptr);
  int idLote = 0;
  int NVacas = 0;
  void Carga();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargado_ = false;
};

}  // namespace reproduction
