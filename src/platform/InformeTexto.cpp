// How the page sets a text's lines in its box: one measure, the page's own,
// for the screen, the PDF and the Word file.
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>

#include "platform/Informe.h"

namespace informe {

namespace {
// A line this little wider than its box (a twip) still shows whole.
constexpr double kHolgura = 1;

int horizontal(int alineacion) {
  const int h = alineacion & Qt::AlignHorizontal_Mask;
  return (h & Qt::AlignRight) ? Qt::AlignRight : (h & Qt::AlignHCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Where a line `ancho` wide starts in a box `caja` wide, as the page aligns it.
double inicio(double ancho, double caja, int alineacion) {
  if (alineacion == Qt::AlignRight) return caja - ancho;
  if (alineacion == Qt::AlignHCenter) return (caja - ancho) / 2;
  return 0;
}
}  // namespace

MedidaTexto::MedidaTexto(const Fuente& f) : rapida_(f), qf_(qfont(f)) {
  const QFontMetricsF fm(qf_);
  ascenso_ = fm.ascent();
  descenso_ = fm.descent();
  interlinea_ = fm.lineSpacing();
  alto_ = fm.height();
}

MedidaTexto::Parte MedidaTexto::parte(const QString& linea, double ancho, int alineacion) {
  alineacion = horizontal(alineacion);
  const auto entera = [&](double a) {
    Parte p;
    p.texto = linea;
    p.izquierda = inicio(a, ancho, alineacion);
    p.derecha = p.izquierda + a;
    return p;
  };
  // Kerning only brings letters closer: a line whose advances fit, fits.
  const double rapido = rapida_.ancho(linea);
  if (rapido <= ancho + kHolgura) return entera(rapido);
  // Set as the page sets it: aligned by its advance, clipped at the box.
  QTextLayout capa(linea, qf_);
  QTextOption op;
  op.setWrapMode(QTextOption::NoWrap);
  capa.setTextOption(op);
  capa.beginLayout();
  QTextLine l = capa.createLine();
  if (!l.isValid()) {
    capa.endLayout();
    return entera(rapido);
  }
  l.setLineWidth(0x01000000);
  capa.endLayout();
  const double a = l.horizontalAdvance();
  if (a <= ancho + kHolgura) return entera(a);
  // The page clips it at the box: a character shows when any of its ink
  // falls inside, however little (a glyph's blank side passing the box
  // leaves it whole).
  const double x0 = inicio(a, ancho, alineacion);
  // No glyph puts ink a line's height beyond its advance: characters
  // further from the box are told by their advances alone.
  const double lejos = alto_;
  if (const auto [desde, hasta] = a <= ancho + 2 * lejos ? tinta(l, 0, int(linea.size())) : std::pair(0.0, ancho + 1);
      desde >= hasta || (x0 + desde >= 0 && x0 + hasta <= ancho)) {
    Parte p = entera(a);
    p.cabe = false;
    return p;
  }
  const auto pintado = [&](int c) {
    const auto [desde, hasta] = tinta(l, c, 1);
    return desde < hasta && x0 + hasta > 0 && x0 + desde < ancho;
  };
  const int n = int(linea.size());
  int desde = 0, hasta = n;
  if (x0 < 0) {
    while (desde < n && x0 + l.cursorToX(desde + 1) < -lejos) ++desde;
    while (desde < n && !pintado(desde)) ++desde;
  }
  if (x0 + a > ancho) {
    while (hasta > desde && x0 + l.cursorToX(hasta - 1) > ancho + lejos) --hasta;
    while (hasta > desde && !pintado(hasta - 1)) --hasta;
  }
  Parte p;
  p.cabe = false;
  p.intacta = false;
  p.entera = desde == 0 && hasta == n;
  p.texto = linea.mid(desde, hasta - desde);
  p.izquierda = x0 + l.cursorToX(desde);
  p.derecha = x0 + l.cursorToX(hasta);
  return p;
}

std::pair<double, double> MedidaTexto::tinta(const QTextLine& l, int desdeCaracter, int caracteres) {
  double desde = 0, hasta = 0;
  bool alguna = false;
  for (const QGlyphRun& g : l.glyphRuns(desdeCaracter, caracteres)) {
    const QRawFont f = g.rawFont();
    const quint64 clave = quint64(qHash(f.familyName()) ^ qHash(f.styleName())) << 32;
    const QList<quint32> glifos = g.glyphIndexes();
    const QList<QPointF> posiciones = g.positions();
    for (qsizetype i = 0; i < glifos.size() && i < posiciones.size(); ++i) {
      auto t = tintas_.constFind(clave | glifos[i]);
      if (t == tintas_.cend()) {
        const QPainterPath contorno = f.pathForGlyph(glifos[i]);
        const QRectF r = contorno.boundingRect();
        t = tintas_.insert(clave | glifos[i], contorno.isEmpty() ? std::pair(0.0, 0.0) : std::pair(r.left(), r.right()));
      }
      if (t->first >= t->second) continue;
      const double x = posiciones[i].x();
      desde = alguna ? std::min(desde, x + t->first) : x + t->first;
      hasta = alguna ? std::max(hasta, x + t->second) : x + t->second;
      alguna = true;
    }
  }
  return {desde, hasta};
}

std::vector<MedidaTexto::Linea> MedidaTexto::lineas(const Elemento& e) {
  std::vector<Linea> r;
  if (e.texto.trimmed().isEmpty()) return r;
  QString texto = e.texto;
  texto.replace(QLatin1Char('\r'), QLatin1Char(' '));
  QStringList lineas;
  if (e.ajustar) {
    // Wrapped as the page wraps it: at the box's width, between words.
    QString t = texto;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout capa(t, qf_);
    QTextOption op;
    op.setWrapMode(QTextOption::WordWrap);
    capa.setTextOption(op);
    capa.beginLayout();
    for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
      l.setLineWidth(e.rect.width());
      lineas << t.mid(l.textStart(), l.textLength()).remove(QChar::LineSeparator);
    }
    capa.endLayout();
  } else {
    lineas = texto.split(QLatin1Char('\n'));
  }
  const double total = alto_ + (lineas.size() - 1) * interlinea_;
  double arriba = e.rect.top();
  if (e.alineacion & Qt::AlignBottom)
    arriba = e.rect.bottom() - total;
  else if (e.alineacion & Qt::AlignVCenter)
    arriba = e.rect.top() + (e.rect.height() - total) / 2;
  for (int i = 0; i < lineas.size(); ++i) {
    const double base = arriba + ascenso_ + i * interlinea_;
    // A line mostly outside the box is clipped away.
    const double dentro = std::min(base + descenso_, e.rect.bottom()) - std::max(base - ascenso_, e.rect.top());
    if (dentro < (ascenso_ + descenso_) / 2) continue;
    QString t = lineas[i];
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    if (t.trimmed().isEmpty()) continue;
    Linea l;
    l.parte = parte(t, e.rect.width(), e.alineacion);
    if (l.parte.texto.trimmed().isEmpty()) continue;
    l.parte.izquierda += e.rect.left();
    l.parte.derecha += e.rect.left();
    l.base = base;
    r.push_back(std::move(l));
  }
  return r;
}

}  // namespace informe
