#pragma once
// The customised one-animal sheet in the report viewer; the caller sets
// idFicha before showing it.

#include "ui/VisorInforme.h"

class frmCorvinoEjemplar : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(qint64 idFicha MEMBER idFicha)
 public:
  explicit frmCorvinoEjemplar(QWidget* padre = nullptr);
  qint64 idFicha = 0;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
};
