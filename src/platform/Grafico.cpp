/*
 * Draws a chart inside a box through the calls of the Redactor it is given, keeping nothing
 * between calls. The entry at the end picks a drawer by chart type. The bar and pyramid drawers
 * find the largest value, have escala turn it into a round axis, set room aside for title, labels
 * and legend, and then scale each value to the space left. The pie works with shares of a total
 * instead and needs no axis. Grid lines are drawn before the bars, so the order of calls matters.
 */
#include "platform/Grafico.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace informe {

namespace {

// A valid colour set on the series at position i wins; otherwise the palette is used round and
// round, so with eight entries index 8 takes the first colour again.
QColor colorDe(const Grafico& g, int i) {
  static const QColor paleta[] = {QColor(52, 101, 164), QColor(204, 0, 0),    QColor(78, 154, 6),
                                  QColor(245, 121, 0),  QColor(117, 80, 123), QColor(193, 125, 17),
                                  QColor(6, 152, 154),  QColor(136, 138, 133)};
  if (i < g.series.size() && g.series[i].color.isValid()) return g.series[i].color;
  return paleta[i % std::size(paleta)];
}

// The top of the value axis and its step: round figures, about five steps.
// Values shown without decimals (counts) never get a step below 1.
std::pair<double, double> escala(double maximo, int decimalesValores) {
  // With nothing above zero the axis runs from 0 to 1. This keeps log10 away from zero and gives
  // the callers a top they can divide by.
  if (maximo <= 0) return {1, 1};
  const double bruto = maximo / 5;
  const double magnitud = std::pow(10.0, std::floor(std::log10(bruto)));
  const double n = bruto / magnitud;
  // The fifth of the maximum is rounded up to 1, 2, 5 or 10 times its power of ten. For 37 it is
  // 7.4, so the step becomes 10 and the top 40.
  double paso = (n <= 1 ? 1 : n <= 2 ? 2 : n <= 5 ? 5 : 10) * magnitud;
  // With 0 decimals and a maximum of 2 the step would be 0.5; this raises it to 1.
  paso = std::max(paso, std::pow(10.0, -decimalesValores));
  // The small subtraction keeps a quotient that lands a hair above a whole number from adding one
  // more empty step.
  return {std::ceil(maximo / paso - 1e-9) * paso, paso};
}

// Decimals the axis labels need so that each step reads apart (0.5 is not "1").
int decimales(double paso) {
  // Tries more decimals until the scaled step is whole within a tolerance, six at most: 0.5 gives
  // 1, 0.02 gives 2, 10 gives 0. The tolerance absorbs binary rounding.
  int d = 0;
  while (d < 6 && std::abs(paso * std::pow(10.0, d) - std::round(paso * std::pow(10.0, d))) > 1e-6) ++d;
  return d;
}

// A missing series, or one with fewer values than there are categories, reads as 0, so the drawers
// need not check lengths.
double valor(const Grafico& g, int serie, int categoria) {
  return serie < g.series.size() ? g.series[serie].valores.value(categoria) : 0.0;
}

const QColor kRejilla(200, 200, 200);

// The title at the top; gives the y below it.
double titulo(Redactor& r, const QRectF& caja, const Grafico& g) {
  // Without a title no room is taken, not even the gap.
  if (g.titulo.isEmpty()) return caja.top();
  const Fuente f = g.fuente.bold().tam(g.fuente.puntos + 3);
  const double h = alto(g.titulo, f, caja.width());
  r.texto(QRectF(caja.left(), caja.top(), caja.width(), h), g.titulo, f, Qt::AlignHCenter | Qt::AlignTop, true);
  return caja.top() + h + mm(3);
}

// The legend of the series in one line at the bottom; gives its height.
double leyenda(Redactor& r, const QRectF& caja, const Grafico& g) {
  // The sample has an accented capital and a descender, so its height suits a full line of text.
  const double h = alto(QStringLiteral("Ág"), g.fuente);
  const double y = caja.bottom() - h;
  double ancho = 0;
  // This sum must match the steps by which x advances in the loop below, or the legend is no
  // longer centred. One wider than the box starts at its left edge.
  for (const Serie& s : g.series) ancho += h + mm(1) + informe::ancho(s.nombre, g.fuente) + mm(5);
  double x = caja.left() + std::max(0.0, (caja.width() - ancho) / 2);
  for (int i = 0; i < g.series.size(); ++i) {
    r.caja(QRectF(x, y + h * 0.15, h * 0.7, h * 0.7), 5, colorDe(g, i));
    x += h + mm(1);
    const double w = informe::ancho(g.series[i].nombre, g.fuente);
    r.texto(QRectF(x, y, w + mm(1), h), g.series[i].nombre, g.fuente, Qt::AlignLeft | Qt::AlignVCenter);
    x += w + mm(5);
  }
  return h + mm(2);
}

// Draws vertical bars, side by side or stacked. Negative values count as zero: they neither lower
// a stack nor get a bar.
void barras(Redactor& r, const QRectF& caja, const Grafico& g) {
  const bool apiladas = g.tipo == Grafico::Tipo::Apiladas;
  const int nc = g.categorias.size(), ns = g.series.size();
  double maximo = 0;
  for (int c = 0; c < nc; ++c) {
    double suma = 0;
    for (int s = 0; s < ns; ++s) {
      suma += std::max(0.0, valor(g, s, c));
      maximo = std::max(maximo, valor(g, s, c));
    }
    // Stacked bars need the axis to reach the sum: 3 and 4 in one category need 7 stacked but only
    // 4 side by side.
    if (apiladas) maximo = std::max(maximo, suma);
  }
  const auto [tope, paso] = escala(maximo, g.decimales);
  const double arriba = titulo(r, caja, g);
  const double abajoLeyenda = ns > 1 ? leyenda(r, caja, g) : 0;
  const double hl = alto(QStringLiteral("Ág"), g.fuente);
  double anchoEje = 0;
  // The half step added to the limit keeps the last label when repeated addition drifts slightly
  // past the top. The drawing loop below uses the same limit, so the labels measured are those
  // drawn.
  for (double v = 0; v <= tope + paso / 2; v += paso) anchoEje = std::max(anchoEje, ancho(numero(v, decimales(paso)), g.fuente));
  const double izquierda = caja.left() + anchoEje + mm(2), derecha = caja.right();
  // Room is kept at the bottom for the legend, two lines of category labels and a small gap.
  const double abajo = caja.bottom() - abajoLeyenda - 2 * hl - mm(1);
  // From here on this name hides the text-measuring function, so heights of text must be measured
  // before. The minimum of 1 keeps the plot from having no height or a negative one.
  const double alto = std::max(1.0, abajo - arriba);
  for (double v = 0; v <= tope + paso / 2; v += paso) {
    // The page's y grows downwards, so values are taken from the bottom line up; 20 on an axis to
    // 40 lies half way.
    const double y = abajo - v / tope * alto;
    r.linea(QPointF(izquierda, y), QPointF(derecha, y), v == 0 ? 10 : 5, v == 0 ? Qt::black : kRejilla);
    r.texto(QRectF(caja.left(), y - hl / 2, anchoEje, hl), numero(v, decimales(paso)), g.fuente, Qt::AlignRight | Qt::AlignVCenter);
  }
  r.linea(QPointF(izquierda, arriba), QPointF(izquierda, abajo), 10);
  // Without categories only the axis is drawn, and the division below is avoided.
  if (nc == 0) return;
  const double hueco = (derecha - izquierda) / nc;
  // Category labels may wrap at their words onto two lines; when the widest word does not fit a bar's
  // room, only every n-th bar is labelled, each label taking the room of n bars.
  double palabra = 0;
  for (const QString& c : g.categorias)
    for (const QString& w : c.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      palabra = std::max(palabra, ancho(w, g.fuente));
  // If the widest word plus its margin takes 13 mm and each bar has 5 mm, the quotient 2.6 rounds
  // up to 3 and every third bar is labelled.
  const int cada = std::max(1, int(std::ceil((palabra + mm(1)) / hueco - 1e-9)));
  for (int c = 0; c < nc; ++c) {
    const double x0 = izquierda + c * hueco;
    if (apiladas) {
      double acumulado = 0;
      for (int s = 0; s < ns; ++s) {
        // Each piece starts where acumulado ends, so the first series lies at the bottom.
        const double h = std::max(0.0, valor(g, s, c)) / tope * alto;
        if (h > 0) r.caja(QRectF(x0 + hueco * 0.2, abajo - acumulado - h, hueco * 0.6, h), 5, colorDe(g, s));
        acumulado += h;
      }
    } else {
      // The group of bars fills 80 % of the category's room, leaving a tenth free at each side.
      const double ancho = hueco * 0.8 / std::max(1, ns);
      for (int s = 0; s < ns; ++s) {
        const double h = std::max(0.0, valor(g, s, c)) / tope * alto;
        if (h > 0) r.caja(QRectF(x0 + hueco * 0.1 + s * ancho, abajo - h, ancho, h), 5, colorDe(g, s));
      }
    }
    if (c % cada == 0) {
      // The label is as wide as the distance to the next labelled bar, so neighbouring label boxes
      // touch but do not overlap.
      const double centro = x0 + hueco / 2, anchoRotulo = hueco * cada;
      r.texto(QRectF(centro - anchoRotulo / 2, abajo + mm(1), anchoRotulo, 2 * hl), g.categorias[c], g.fuente,
              Qt::AlignHCenter | Qt::AlignTop, true);
    }
  }
}

void piramide(Redactor& r, const QRectF& caja, const Grafico& g) {
  const int nc = g.categorias.size();
  double maximo = 0;
  // Both sides share one maximum, so equal lengths mean equal values on the left and on the right.
  for (int c = 0; c < nc; ++c) maximo = std::max({maximo, valor(g, 0, c), valor(g, 1, c)});
  const auto [tope, paso] = escala(maximo, g.decimales);
  double arriba = titulo(r, caja, g);
  const double hl = alto(QStringLiteral("Ág"), g.fuente);
  double anchoCentro = 0;
  for (const QString& c : g.categorias) anchoCentro = std::max(anchoCentro, ancho(c, g.fuente));
  // The category labels stand in a central strip as wide as the longest one plus a margin; the two
  // zero lines are its edges.
  anchoCentro += mm(4);
  const double centro = caja.center().x();
  const double finIzquierda = centro - anchoCentro / 2, inicioDerecha = centro + anchoCentro / 2;
  const double lado = std::max(1.0, finIzquierda - caja.left());
  const Fuente negrita = g.fuente.bold();
  // A missing series gives a default one here, so its heading is just empty.
  r.texto(QRectF(caja.left(), arriba, lado, hl), g.series.value(0).nombre, negrita, Qt::AlignRight | Qt::AlignVCenter);
  r.texto(QRectF(inicioDerecha, arriba, lado, hl), g.series.value(1).nombre, negrita, Qt::AlignLeft | Qt::AlignVCenter);
  arriba += hl + mm(2);
  const double abajo = caja.bottom() - hl - mm(1);
  for (double v = 0; v <= tope + paso / 2; v += paso) {
    const double d = v / tope * lado;
    // Each axis value is drawn twice, mirrored outwards from the central strip.
    for (const double x : {finIzquierda - d, inicioDerecha + d}) {
      r.linea(QPointF(x, arriba), QPointF(x, abajo), v == 0 ? 10 : 5, v == 0 ? Qt::black : kRejilla);
      r.texto(QRectF(x - mm(8), abajo + mm(1), mm(16), hl), numero(v, decimales(paso)), g.fuente, Qt::AlignHCenter | Qt::AlignTop);
    }
  }
  if (nc == 0) return;
  const double fila = (abajo - arriba) / nc;
  for (int c = 0; c < nc; ++c) {
    // Rows are counted up from the bottom, which puts category 0 in the lowest one.
    const double y = abajo - (c + 1) * fila;
    const double wi = std::max(0.0, valor(g, 0, c)) / tope * lado, wd = std::max(0.0, valor(g, 1, c)) / tope * lado;
    if (wi > 0) r.caja(QRectF(finIzquierda - wi, y + fila * 0.1, wi, fila * 0.8), 5, colorDe(g, 0));
    if (wd > 0) r.caja(QRectF(inicioDerecha, y + fila * 0.1, wd, fila * 0.8), 5, colorDe(g, 1));
    r.texto(QRectF(finIzquierda, y, anchoCentro, fila), g.categorias[c], g.fuente, Qt::AlignCenter);
  }
}

void tarta(Redactor& r, const QRectF& caja, const Grafico& g) {
  const double arriba = titulo(r, caja, g);
  const int nc = g.categorias.size();
  double total = 0;
  for (int c = 0; c < nc; ++c) total += std::max(0.0, valor(g, 0, c));
  // The circle takes at most half the width, leaving the rest to the legend.
  const double diametro = std::max(0.0, std::min(caja.bottom() - arriba, caja.width() * 0.5));
  const QRectF circulo(caja.left(), arriba, diametro, diametro);
  // Qt measures angles anticlockwise from three o'clock: 90 starts at the top, and the negative
  // sweep goes clockwise. Values 1 and 3 give slices of 90 and 270 degrees.
  double angulo = 90;
  for (int c = 0; c < nc && total > 0; ++c) {
    const double barrido = std::max(0.0, valor(g, 0, c)) / total * 360;
    // A category without a slice still keeps its colour index and its line in the legend.
    if (barrido <= 0) continue;
    QPainterPath p(circulo.center());
    p.arcTo(circulo, angulo, -barrido);
    p.closeSubpath();
    r.trazado(p, colorDe(g, c), 10, Qt::white);
    angulo -= barrido;
  }
  // The legend beside it: colour, category, value and share.
  const double hl = alto(QStringLiteral("Ág"), g.fuente);
  const double x = circulo.right() + mm(6);
  // The legend is centred against the circle; one taller than the circle starts level with its
  // top.
  double y = arriba + std::max(0.0, (diametro - nc * (hl + mm(1))) / 2);
  for (int c = 0; c < nc; ++c) {
    const double v = valor(g, 0, c);
    r.caja(QRectF(x, y + hl * 0.15, hl * 0.7, hl * 0.7), 5, colorDe(g, c));
    // The three texts go into a single arg call, so a "%1" inside a category name is not taken for
    // a placeholder. A total of zero shows 0 % instead of dividing by it.
    const QString t = QStringLiteral("%1: %2 (%3 %)")
                          .arg(g.categorias[c], numero(v, g.decimales), numero(total > 0 ? 100 * v / total : 0, 1));
    r.texto(QRectF(x + hl + mm(1), y, caja.right() - x - hl - mm(1), hl), t, g.fuente, Qt::AlignLeft | Qt::AlignVCenter);
    y += hl + mm(1);
  }
}

}  // namespace

// A pie takes a colour per category; the other charts one per series.
void grafico(Redactor& r, const QRectF& caja, const Grafico& g) {
  switch (g.tipo) {
    case Grafico::Tipo::Barras:
    case Grafico::Tipo::Apiladas: barras(r, caja, g); break;
    case Grafico::Tipo::Piramide: piramide(r, caja, g); break;
    case Grafico::Tipo::Tarta: tarta(r, caja, g); break;
  }
}

}  // namespace informe
