#pragma once
// The filter of a new deworming control: guarismo range, sex and date; it
// opens the marking window of a sanitary control with them.

#include "sanitary/SelecGuarismo.h"

namespace sanitary {

class frmSeleccGuarCtrSan : public DialogoGuarismo {
  Q_OBJECT
  Q_PROPERTY(QString campana READ campana WRITE setCampana)
 public:
  explicit frmSeleccGuarCtrSan(QWidget* padre = nullptr);
  QString campana() const;
  void setCampana(const QString& v);

 protected:
  QString siguiente(QString& titulo, bool& conLabel1) const override;
};

}  // namespace sanitary
