// Documents written as RTF for Word.
#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

#include "platform/Guardado.h"
#include "platform/Informe.h"

namespace informe {

namespace {
QByteArray rtfTexto(const QString& t) {
  QByteArray r;
  for (const QChar c : t) {
    const ushort u = c.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      r += '\\';
      r += char(u);
    } else if (u == '\n') {
      r += "\\line ";
    } else if (u == '\t') {
      r += "\\tab ";
    } else if (u < 0x20) {
      continue;
    } else if (u < 0x80) {
      r += char(u);
    } else {
      r += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
  }
  return r;
}

QByteArray rtfColor(const QColor& c) { return QByteArray::number(c.red() | (c.green() << 8) | (c.blue() << 16)); }

// The boxes and lines of a page as RTF shapes (behind the text, positioned
// from the page's corner).
QByteArray rtfFormas(const Pagina& pagina) {
  QByteArray r;
  int z = 0;
  for (const Elemento& e : pagina.elementos) {
    if (e.tipo != Elemento::Tipo::Caja && e.tipo != Elemento::Tipo::Linea) continue;
    const QRectF c = e.rect.normalized();
    auto sp = [](const char* n, const QByteArray& v) { return "{\\sp{\\sn " + QByteArray(n) + "}{\\sv " + v + "}}"; };
    r += "{\\shp{\\*\\shpinst\\shpleft" + QByteArray::number(qRound(c.left())) + "\\shptop" +
         QByteArray::number(qRound(c.top())) + "\\shpright" + QByteArray::number(qRound(c.right())) + "\\shpbottom" +
         QByteArray::number(qRound(c.bottom())) +
         "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt1\\shpz" +
         QByteArray::number(z++);
    if (e.tipo == Elemento::Tipo::Linea) {
      r += sp("shapeType", "20");
      if (e.rect.width() < 0) r += sp("fFlipH", "1");
      if (e.rect.height() < 0) r += sp("fFlipV", "1");
      r += sp("fFilled", "0");
    } else {
      r += sp("shapeType", "1");
      r += sp("fFilled", e.fondo.isValid() ? "1" : "0");
      if (e.fondo.isValid()) r += sp("fillColor", rtfColor(e.fondo.color()));
    }
    r += sp("fLine", e.grosor > 0 ? "1" : "0");
    if (e.grosor > 0)
      r += sp("lineWidth", QByteArray::number(qRound(e.grosor * 635))) + sp("lineColor", rtfColor(e.trazo.color()));
    r += sp("fBehindDocument", "1") + "}}";
  }
  return r;
}

QByteArray rtfImagen(const QImage& img, const QSizeF& tam) {
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  img.save(&b, "PNG");
  QByteArray r = "{\\pict\\pngblip\\picw" + QByteArray::number(img.width()) + "\\pich" +
                 QByteArray::number(img.height()) + "\\picwgoal" + QByteArray::number(qRound(tam.width())) +
                 "\\pichgoal" + QByteArray::number(qRound(tam.height())) + "\n";
  const QByteArray hex = png.toHex();
  for (int i = 0; i < hex.size(); i += 128) r += hex.mid(i, 128) + '\n';
  return r + "}";
}
}  // namespace

namespace {
// The filled shapes of a page (a pie's slices), which RTF has no drawing for, as one picture over the
// box they cover; none when the page has none.
std::optional<Elemento> imagenDeTrazados(const Pagina& pagina) {
  QRectF caja;
  for (const Elemento& e : pagina.elementos)
    if (e.tipo == Elemento::Tipo::Trazado) caja = caja.united(e.trazado.boundingRect().adjusted(-e.grosor, -e.grosor, e.grosor, e.grosor));
  if (caja.isEmpty()) return std::nullopt;
  constexpr double kPuntos = 200;
  const QSize px = (caja.size() * kPuntos / 1440.0).toSize().expandedTo(QSize(1, 1));
  QImage img(px, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    pintaEn(p, kPuntos);
    p.translate(-caja.topLeft());
    Pagina solo;
    for (const Elemento& e : pagina.elementos)
      if (e.tipo == Elemento::Tipo::Trazado) solo.elementos << e;
    pinta(p, solo);
  }
  Elemento e;
  e.tipo = Elemento::Tipo::Imagen;
  e.rect = caja;
  e.imagen = std::move(img);
  return e;
}
}  // namespace

QString exportaRtf(const Documento& d, const QString& ruta) {
  // Fonts used.
  QStringList familias{QStringLiteral("Liberation Sans")};
  for (const Pagina& p : d.paginas)
    for (const Elemento& e : p.elementos)
      if (e.tipo == Elemento::Tipo::Texto && !familias.contains(e.fuente.familia.nombre()))
        familias << e.fuente.familia.nombre();
  // The left margin is where the leftmost text or picture starts.
  double margen = -1;
  for (const Pagina& p : d.paginas)
    for (const Elemento& e : p.elementos)
      if (e.tipo == Elemento::Tipo::Texto || e.tipo == Elemento::Tipo::Imagen)
        margen = margen < 0 ? e.rect.left() : std::min(margen, e.rect.left());
  margen = margen < 0 ? mm(15) : std::max(0.0, margen);
  const QSizeF tam = d.tamano();

  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
  for (int i = 0; i < familias.size(); ++i)
    rtf += "{\\f" + QByteArray::number(i) + "\\fswiss\\fcharset0 " + rtfTexto(familias[i]) + ";}";
  rtf += "}\n{\\info{\\title " + rtfTexto(d.titulo) + "}}\n";
  rtf += "\\paperw" + QByteArray::number(qRound(tam.width())) + "\\paperh" + QByteArray::number(qRound(tam.height()));
  rtf += "\\margl" + QByteArray::number(qRound(margen)) + "\\margr" + QByteArray::number(qRound(margen)) +
         "\\margt" + QByteArray::number(qRound(mm(10))) + "\\margb" + QByteArray::number(qRound(mm(10)));
  if (d.apaisado) rtf += "\\landscape";
  rtf += "\n";

  for (int n = 0; n < d.paginas.size(); ++n) {
    if (n > 0 && d.formato(n) != d.formato(n - 1)) {
      // A part on other paper: a new section with its own page size.
      const Formato f = d.formato(n);
      rtf += "\\sect\\sectd\\sbkpage\\pgwsxn" + QByteArray::number(qRound(f.tamano().width())) + "\\pghsxn" +
             QByteArray::number(qRound(f.tamano().height())) + (f.apaisado ? "\\lndscpsxn" : "") + "\n";
    } else if (n > 0) {
      rtf += "\\page\n";
    }
    // Texts and pictures in reading order, one paragraph per line of the page.
    QVector<const Elemento*> elementos;
    for (const Elemento& e : d.paginas[n].elementos)
      if (e.tipo == Elemento::Tipo::Texto || e.tipo == Elemento::Tipo::Imagen) elementos << &e;
    const std::optional<Elemento> trazados = imagenDeTrazados(d.paginas[n]);
    if (trazados) elementos << &*trazados;
    std::stable_sort(elementos.begin(), elementos.end(), [](const Elemento* a, const Elemento* b) {
      const int fa = qRound(a->rect.top() / 40), fb = qRound(b->rect.top() / 40);
      return fa != fb ? fa < fb : a->rect.left() < b->rect.left();
    });
    // Boxes and lines as drawing shapes placed on the page, anchored in the
    // page's first paragraph.
    QByteArray formas = rtfFormas(d.paginas[n]);
    if (elementos.isEmpty() && !formas.isEmpty()) rtf += "\\pard\\plain " + formas + "\\par\n";
    double abajo = mm(10);
    for (int i = 0; i < elementos.size();) {
      const double arriba = elementos[i]->rect.top();
      int j = i;
      while (j < elementos.size() && qRound(elementos[j]->rect.top() / 40) == qRound(arriba / 40)) ++j;
      const int espacio = qRound(std::clamp(arriba - abajo, 0.0, 600.0));
      rtf += "\\pard\\plain\\sb" + QByteArray::number(espacio);
      QByteArray contenido;
      double hasta = 0;
      for (int k = i; k < j; ++k) {
        const Elemento& e = *elementos[k];
        abajo = std::max(abajo, e.rect.bottom());
        if (e.tipo == Elemento::Tipo::Imagen) {
          contenido += rtfImagen(e.imagen, e.rect.size());
          continue;
        }
        if (e.texto.isEmpty()) continue;
        // A tab stop at the text's anchor, unless it starts the line.
        const int h = e.alineacion & Qt::AlignHorizontal_Mask;
        const double x = (h & Qt::AlignRight)     ? e.rect.right()
                         : (h & Qt::AlignHCenter) ? e.rect.center().x()
                                                  : e.rect.left();
        const double pos = x - margen;
        if (pos > hasta + 20 || k > i) {
          const double parada = std::max(pos, hasta + 20);
          rtf += (h & Qt::AlignRight) ? "\\tqr" : (h & Qt::AlignHCenter) ? "\\tqc" : "";
          rtf += "\\tx" + QByteArray::number(qRound(parada));
          contenido += "\\tab ";
          hasta = parada;
        }
        const int f = std::max<int>(0, familias.indexOf(e.fuente.familia.nombre()));
        contenido += "{\\f" + QByteArray::number(f) + "\\fs" + QByteArray::number(qRound(e.fuente.puntos * 2)) +
                     (e.fuente.negrita ? "\\b" : "") + (e.fuente.cursiva ? "\\i" : "") +
                     (e.fuente.subrayada ? "\\ul" : "") + " " + rtfTexto(e.texto) + "}";
        hasta = std::max(hasta, pos + (h & (Qt::AlignRight | Qt::AlignHCenter) ? 0 : ancho(e.texto, e.fuente)));
      }
      rtf += " " + formas + contenido + "\\par\n";
      formas.clear();
      i = j;
    }
  }
  rtf += "}\n";
  return guardado::escribeSeguro(ruta, [&](const QString& temporal) { return guardado::escribeDatos(temporal, rtf); });
}

}  // namespace informe
