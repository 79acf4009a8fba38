#pragma once
// The report of the outside registry's pre-registrations: read once on a
// worker thread when the window opens, then shown, printed or saved as PDF.

#include "ui/VisorInforme.h"

class frmInformeVaresco : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeVaresco(QWidget* padre = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargado_ = false;
};
