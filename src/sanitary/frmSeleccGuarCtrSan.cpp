/*
 * Keeps the campana text in a function static that all instances share, so it outlives the window,
 * and hands it over as the title for frmOpcCtrlSanitario, the window opened next.
 */
#include "sanitary/frmSeleccGuarCtrSan.h"

namespace sanitary {

namespace {
QString& campanaGuardada() {
  static QString c;
  return c;
}
}  // namespace

frmSeleccGuarCtrSan::frmSeleccGuarCtrSan(QWidget* padre)
    : DialogoGuarismo("frmSeleccGuarCtrSan", "txtGuarismoFin", "cmdSalir", padre) {}

QString frmSeleccGuarCtrSan::campana() const { return campanaGuardada(); }
void frmSeleccGuarCtrSan::setCampana(const QString& v) { campanaGuardada() = v; }

QString frmSeleccGuarCtrSan::siguiente(QString& titulo, bool&) const {
  titulo = campana();
  return QStringLiteral("frmOpcCtrlSanitario");
}

}  // namespace sanitary
