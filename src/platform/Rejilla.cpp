/*
 * Gathers lines of text in a flat list and cuts them into pages only when asked, since the number
 * that fit depends on the paper. Each line carries the page break marked before it. paginas() does
 * the cutting for both lleva() and volcado(), so the laid pages and the text dump break at the
 * same lines.
 */
#include "platform/Rejilla.h"

#include <QFontMetricsF>
#include <algorithm>

namespace informe {

namespace {
Fuente fuenteDe(const Fuente& base, RejillaLineas::Estilo e) {
  switch (e) {
    case RejillaLineas::Estilo::Normal: return base;
    case RejillaLineas::Estilo::Negrita: return base.bold();
    case RejillaLineas::Estilo::Titulo: return base.bold().tam(base.puntos + 2);
  }
  return base;
}
}  // namespace

RejillaLineas::RejillaLineas(Opciones o) : o_(std::move(o)) {
  // Prelude lines are ordinary entries: they use up room on the first page, and they make the list
  // non-empty, so a break marked before the first text counts.
  for (int i = 0; i < o_.preludio; ++i) lineas_.append(Entrada{});
}

void RejillaLineas::linea(const QString& texto, Estilo estilo) {
  Entrada e;
  e.renglon = {texto, estilo};
  e.salto = saltoPendiente_;
  saltoPendiente_ = false;
  lineas_.append(std::move(e));
}

void RejillaLineas::blanca() { linea(QString()); }

void RejillaLineas::saltoPagina() {
  // With no line yet there is nothing to break from. Repeated calls set the same flag, so they
  // make no blank pages, and a break with no line after it adds none.
  if (!lineas_.isEmpty()) saltoPendiente_ = true;
}

double RejillaLineas::paso() const {
  return o_.interlineado > 0 ? o_.interlineado : QFontMetricsF(qfont(o_.fuente)).height();
}

int RejillaLineas::lineasDe(const Formato& papel) const {
  if (!o_.fluida) {
    // Fixed lines may run into the foot margin, never past the sheet: a page asked to hold more lines
    // than reach its foot goes on on the next sheet, on paper and in the dump alike.
    const int hastaElPie = std::max(1, int((papel.tamano().height() - o_.margenes.superior) / paso() + 1e-9));
    return std::clamp(o_.lineasPorPagina, 1, hastaElPie);
  }
  const double cuerpo = papel.tamano().height() - o_.margenes.superior - o_.margenes.inferior;
  // The 1e-9 absorbs rounding: a quotient of 41.9999999999 still gives 42 lines.
  return std::max(1, int(cuerpo / paso() + 1e-9));
}

QVector<QVector<RejillaLineas::Renglon>> RejillaLineas::paginas(const Formato& papel) const {
  QVector<QVector<Renglon>> r;
  const int n = lineasDe(papel);
  for (const Entrada& e : lineas_) {
    if (r.isEmpty() || e.salto || r.last().size() >= n) r.append(QVector<Renglon>());
    r.last().append(e.renglon);
  }
  return r;
}

void RejillaLineas::lleva(Documento& d) const {
  const double h = paso();
  for (const auto& pagina : paginas(d.formato())) {
    Pagina& p = d.nueva();
    p.elementos.reserve(pagina.size());
    double y = o_.margenes.superior;
    const double ancho = d.tamano().width() - o_.margenes.izquierdo - o_.margenes.derecho;
    for (const Renglon& l : pagina) {
      if (!l.texto.isEmpty()) {
        Elemento e;
        e.rect = QRectF(o_.margenes.izquierdo, y, ancho, h);
        e.texto = l.texto;
        // A line longer than the sheet is wide (a closing rule) is narrowed, never cut.
        e.fuente = cabeEn(l.texto, fuenteDe(o_.fuente, l.estilo), ancho);
        e.alineacion = Qt::AlignLeft | Qt::AlignVCenter;
        p.elementos.append(e);
      }
      // Blank lines advance too, though they add no element to the page.
      y += h;
    }
    p.elementos.compacta();
  }
}

QString RejillaLineas::volcado(const Formato& papel, const QString& fin) const {
  QString r;
  const QString estrellas(31, QLatin1Char('*'));
  const auto pags = paginas(papel);
  for (int p = 0; p < pags.size(); ++p) {
    // p counts from 0, so the marker before the second page reads 1.
    if (p > 0)
      r += fin + QStringLiteral("    ") + estrellas + QStringLiteral(" SALTO DE PÁGINA - PÁGINA %1 ").arg(p) +
           estrellas + fin;
    for (int i = 0; i < pags[p].size(); ++i)
      r += QStringLiteral("%1 || ").arg(i + 1, 3, 10, QLatin1Char('0')) + pags[p][i].texto + fin;
  }
  return r;
}

}  // namespace informe
