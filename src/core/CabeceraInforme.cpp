/*
 * Draws a report's heading and its label-and-value lines through a Redactor, with vertical
 * placement taken from the shared cursor r.y. The heading advances that cursor, while a label line
 * leaves it alone, so several pairs can share one line.
 */
#include "core/CabeceraInforme.h"

namespace core {

void CabeceraGanaderia(informe::Redactor& r, const QString& ganaderia, const QString& titulo) {
  const informe::Fuente negrita = informe::Fuente().bold();
  const double izq = r.izquierda(), ancho = r.anchoUtil();
  r.texto(QRectF(izq, r.y, ancho, informe::mm(8)), ganaderia, negrita.tam(14), Qt::AlignHCenter);
  // One millimetre more than the 8 mm box, which leaves a gap before the title.
  r.y += informe::mm(9);
  r.texto(QRectF(izq, r.y, ancho, informe::mm(7)), titulo, negrita.tam(12), Qt::AlignHCenter);
  r.y += informe::mm(9);
}

void EtiquetaValor(informe::Redactor& r, double x, double anchoEtiqueta, double anchoValor, const QString& etiqueta,
                   const QString& valor) {
  const informe::Fuente normal;
  r.texto(QRectF(x, r.y, anchoEtiqueta, informe::mm(5)), etiqueta, normal.bold());
  r.texto(QRectF(x + anchoEtiqueta, r.y, anchoValor, informe::mm(5)), valor, normal);
}

}  // namespace core
