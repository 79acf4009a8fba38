#pragma once
// frmTorerosEspectaculos: marks the toreros the reports by torero cover, and chooses bullfights or
// tientas and an optional date range.

#include "bullfights/SelectorMarcas.h"

class QCheckBox;
class QDateEdit;
class QRadioButton;

class frmTorerosEspectaculos : public bullfights::SelectorMarcas {
  Q_OBJECT
 public:
  explicit frmTorerosEspectaculos(QWidget* padre = nullptr);

  // The range the two pickers give (no filter unless both hold a date).
  bullfights::RangoFechas rango() const;

 public slots:
  void cmdAceptar_Click() override;

 private:
  QRadioButton *O_Lidia_, *O_Tienta_;
  QCheckBox *chkDesde_, *chkHasta_;
  QDateEdit *txtFechaDesde_, *txtFechaHasta_;
};
