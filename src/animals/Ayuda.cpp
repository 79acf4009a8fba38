#include "animals/Ayuda.h"

#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

#include "platform/Formularios.h"

namespace animals {

void MuestraAyuda(const QMap<int, QString>& lineas) {
  QWidget* w = forms::crea(QStringLiteral("frmAyuda"));
  if (!w) return forms::noDisponible(QStringLiteral("Ayuda"));
  // The help lines are the labels Ayuda_0 to Ayuda_21 (also written Ayuda0
  // or Ayuda(0)).
  static const QRegularExpression nombre(QStringLiteral("^Ayuda[_(]?(\\d+)\\)?$"));
  for (QLabel* l : w->findChildren<QLabel*>()) {
    const auto m = nombre.match(l->objectName());
    if (m.hasMatch() && lineas.contains(m.captured(1).toInt())) l->setText(lineas.value(m.captured(1).toInt()));
  }
  forms::muestraModal(w);
}

}  // namespace animals
