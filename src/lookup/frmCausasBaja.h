#pragma once
// The cause of exit of an animal, chosen from a fixed list and handed back
// through codCausaBajaSel and causaBajaSel ("-1" and "" when none).

#include "lookup/Ventana.h"

class QTableWidget;

class frmCausasBaja : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmCausasBaja(QWidget* padre = nullptr);

  QTableWidget* gridBajas() const { return gridBajas_; }

 public slots:
  void btnAceptar_Click();
  void btnCancelar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  QTableWidget* gridBajas_;
};
