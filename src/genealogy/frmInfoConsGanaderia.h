#pragma once
// The report of one herd consanguinity study. A study just computed asks on
// closing whether to keep it.

#include "ui/VisorInforme.h"

class frmInfoConsGanaderia : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(qint32 idInforme MEMBER idInforme)
  Q_PROPERTY(bool Reimpresion MEMBER Reimpresion)
 public:
  explicit frmInfoConsGanaderia(QWidget* padre = nullptr);

  qint32 idInforme = 0;
  bool Reimpresion = false;

  void Carga();

 protected:
  void showEvent(QShowEvent* e) override;
  void alCerrar() override;

 private:
  bool cargado_ = false;
};
