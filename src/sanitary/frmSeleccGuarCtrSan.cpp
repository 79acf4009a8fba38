#include "sanitary/frmSeleccGuarCtrSan.h"

#include <QRegularExpression>

namespace sanitary {

namespace {
QString& campanaGuardada() {
  static QString c;
  return c;
}
}  // namespace

bool LeeGuarismos(const QString& ini, const QString& fin, int& guarismoIni, int& guarismoFin) {
  static const QRegularExpression cuatro(QStringLiteral("^\\d{1,4}$"));
  const QString a = ini.trimmed(), b = fin.trimmed();
  if (!cuatro.match(a).hasMatch() || !cuatro.match(b).hasMatch()) return false;
  guarismoIni = a.toInt();
  guarismoFin = b.toInt();
  return true;
}

frmSeleccGuarCtrSan::frmSeleccGuarCtrSan(QWidget* padre)
    : DialogoGuarismo("frmSeleccGuarCtrSan", "txtGuarismoFin", "cmdSalir", padre) {}

QString frmSeleccGuarCtrSan::campana() const { return campanaGuardada(); }
void frmSeleccGuarCtrSan::setCampana(const QString& v) { campanaGuardada() = v; }

QString frmSeleccGuarCtrSan::siguiente(QString& titulo, bool&) const {
  titulo = campana();
  return QStringLiteral("frmOpcCtrlSanitario");
}

}  // namespace sanitary
