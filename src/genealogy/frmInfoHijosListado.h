#pragma once
// The children of one animal, listed in the report viewer.

#include "genealogy/InformesConsanguinidad.h"
#include "ui/VisorInforme.h"

class frmInfoHijosListado : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(qint32 idFichas MEMBER idFichas)
 public:
  explicit frmInfoHijosListado(QWidget* padre = nullptr);

  qint32 idFichas = 0;
  genealogy::FiltroHijos filtro;
  genealogy::OrdenHijos orden = genealogy::OrdenHijos::Ninguno;

  void Carga();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargado_ = false;
};
