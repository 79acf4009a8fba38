/*
 * Cuts and pads text by character count: Ajusta and Linea drop what exceeds the width, while
 * Trozos keeps it all.
 */
#include "reports/LineasTexto.h"

namespace reports::texto {

QString Ajusta(const QString& t, int ancho, bool derecha) {
  const QString corto = t.left(qMax(0, ancho));
  return derecha ? corto.rightJustified(ancho, QLatin1Char(' ')) : corto.leftJustified(ancho, QLatin1Char(' '));
}

QStringList Trozos(const QString& t, int ancho) {
  // A width of zero would keep the loop below from advancing.
  if (t.isEmpty() || ancho <= 0) return {t};
  QStringList r;
  for (int i = 0; i < t.size(); i += ancho) r << t.mid(i, ancho);
  return r;
}

QString Linea(int sangria, const QString& t, int ancho) { return Blancos(sangria) + Ajusta(t, ancho); }

}  // namespace reports::texto
