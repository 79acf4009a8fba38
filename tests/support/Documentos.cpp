/*
 * Makes sample files and a sample document, and turns xlsx, PDF and RTF output into plain values
 * that tests can compare. Spreadsheets are unpacked and read as XML, PDFs go through the external
 * programs pdftotext, pdfinfo and pdffonts, and RTF is walked byte by byte. The last part paints a
 * line of text inside a box and works out from the dots which characters can be seen.
 */
#include "support/Documentos.h"

#include <QDateTime>
#include <QDir>
#include <cctype>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

#include "platform/Informe.h"
#include "platform/Zip.h"

namespace prueba {

bool escribeArchivo(const QString& ruta, const QByteArray& datos) {
  QDir().mkpath(QFileInfo(ruta).path());
  QFile f(ruta);
  return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

// Leaves a 5000-byte file whose modification time lies `segundos` in the past: 3600 makes it an
// hour old. The time is set on a second opening, after the contents are written, since writing
// would renew it.
bool dejaArchivo(const QString& carpeta, const QString& nombre, qint64 segundos) {
  const QString ruta = QDir(carpeta).filePath(nombre);
  if (!escribeArchivo(ruta, QByteArray(5000, 'x'))) return false;
  QFile f(ruta);
  return f.open(QIODevice::ReadWrite) &&
         f.setFileTime(QDateTime::currentDateTime().addSecs(-segundos), QFileDevice::FileModificationTime);
}

QStringList ajenosComoTemporales() {
  return {".notas.20241231.tmp", ".fotos.20250101.tmp-journal", ".copia.cop.0badc0de.tmp.backup",
          ".informe.pdf.0a1b2c3d.tmp", ".Datos(1-2-2026).cop.89abcdef.tmp-journal",
          ".Datos(1-2-2026).cop.00ff00ff.tmp.Ab12Cd", ".notas.tmp", "informe.pdf.0a1b2c3d.tmp"};
}

QByteArray leeArchivo(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {
QByteArray lee(const QString& ruta) { return leeArchivo(ruta); }

// Not starting, running over 30 seconds and a non-zero exit code all give an empty string, so
// callers cannot tell them from a program that printed nothing.
QString ejecuta(const QString& programa, const QStringList& args) {
  QProcess p;
  p.start(programa, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

// Shared strings and styles are read before the sheet because its cells refer to both by index.
// The result is keyed by cell reference, such as "B3", with extra "__" keys for the frozen pane,
// the filter and column widths. It is empty when the file cannot be extracted.
QMap<QString, CeldaLeida> leeHoja(const QString& xlsx, int n) {
  QMap<QString, CeldaLeida> r;
  QTemporaryDir dir;
  if (!comprimido::extrae(xlsx, dir.path()).isEmpty()) return r;
  // Shared strings.
  QStringList textos;
  {
    QXmlStreamReader x(lee(dir.filePath("xl/sharedStrings.xml")));
    QString actual;
    bool dentro = false;
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == QLatin1String("si")) {
        dentro = true;
        actual.clear();
      } else if (x.isStartElement() && x.name() == QLatin1String("t") && dentro) {
        // Text with mixed formatting is split over several t elements, joined here so that each si
        // stays one entry. An empty si is added too, or later indexes would shift.
        actual += x.readElementText();
      } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
        textos << actual;
        dentro = false;
      }
    }
  }
  // Styles with a date format (cellXfs index -> has date numFmt).
  QList<bool> esFecha, esNegrita;
  // The three lists grow together, one entry per xf, and are indexed by a cell's s attribute.
  QStringList formatoXf;
  {
    QXmlStreamReader x(lee(dir.filePath("xl/styles.xml")));
    QMap<int, QString> formatos;
    QList<bool> fuentesNegrita;
    bool enXfs = false, enFuentes = false;
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == QLatin1String("fonts")) enFuentes = true;
      if (x.isEndElement() && x.name() == QLatin1String("fonts")) enFuentes = false;
      if (enFuentes && x.isStartElement() && x.name() == QLatin1String("font")) fuentesNegrita << false;
      // Only the fonts section counts: differential styles hold font elements too, and a b there
      // would mark the last real font as bold.
      if (enFuentes && x.isStartElement() && x.name() == QLatin1String("b") && !fuentesNegrita.isEmpty())
        fuentesNegrita.last() = true;
      if (x.isStartElement() && x.name() == QLatin1String("numFmt"))
        formatos[x.attributes().value("numFmtId").toInt()] = x.attributes().value("formatCode").toString();
      if (x.isStartElement() && x.name() == QLatin1String("cellXfs")) enXfs = true;
      if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) enXfs = false;
      // The xf elements of cellStyleXfs are passed over, as counting them would shift the indexes
      // that cells use.
      if (enXfs && x.isStartElement() && x.name() == QLatin1String("xf")) {
        const int id = x.attributes().value("numFmtId").toInt();
        // Built-in formats 14 to 22 are dates and times. A custom one counts as a date only if its
        // code contains "yy", as "dd/mm/yyyy" does.
        esFecha << ((id >= 14 && id <= 22) || formatos.value(id).contains(QLatin1String("yy")));
        esNegrita << fuentesNegrita.value(x.attributes().value("fontId").toInt());
        static const QMap<int, QString> integrados = {{9, "0%"}, {10, "0.00%"}, {2, "0.00"}, {4, "#,##0.00"}};
        // A code declared in the file wins over the built-in table; an id found in neither gives
        // an empty format.
        formatoXf << formatos.value(id, integrados.value(id));
      }
    }
  }
  QXmlStreamReader x(lee(dir.filePath(QStringLiteral("xl/worksheets/sheet%1.xml").arg(n))));
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement()) continue;
    if (x.name() == QLatin1String("pane")) {
      r["__congelada"] = {"", x.attributes().value("topLeftCell").toString()};
    } else if (x.name() == QLatin1String("autoFilter")) {
      r["__filtro"] = {"", x.attributes().value("ref").toString()};
    } else if (x.name() == QLatin1String("col")) {
      // Keyed by the first column of the range alone: a col covering 2 to 5 is found only under
      // "__ancho:2".
      r["__ancho:" + x.attributes().value("min").toString()] = {"", x.attributes().value("width").toString()};
    } else if (x.name() == QLatin1String("c")) {
      const QString ref = x.attributes().value("r").toString();
      const QString t = x.attributes().value("t").toString();
      // A cell without the attribute gives 0, the first style.
      const int s = x.attributes().value("s").toInt();
      QString v;
      // Reads on to the end of the cell and keeps only v, so a formula's text is ignored and its
      // stored result is taken.
      while (!(x.isEndElement() && x.name() == QLatin1String("c")) && !x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("v")) v = x.readElementText();
      }
      CeldaLeida c;
      if (t == QLatin1String("s")) {
        // Here v is an index: "3" means the fourth shared string.
        c = {"s", textos.value(v.toInt())};
      } else if (t == QLatin1String("b")) {
        c = {"b", v};
      } else if (t == QLatin1String("str") || t == QLatin1String("inlineStr")) {
        c = {"s", v};
      } else {
        // Dates keep the raw serial number as text; only the type letter tells them from other
        // numbers.
        c = {s < esFecha.size() && esFecha[s] ? "d" : "n", v};
      }
      c.negrita = s < esNegrita.size() && esNegrita[s];
      c.formato = formatoXf.value(s);
      r[ref] = c;
    }
  }
  return r;
}

bool hayPrograma(const QString& nombre) { return !QStandardPaths::findExecutable(nombre).isEmpty(); }

QString textoPdf(const QString& pdf) { return ejecuta("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}); }

// Gives 0 when pdfinfo fails or prints no page count.
int paginasPdf(const QString& pdf) {
  static const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
  const auto m = re.match(ejecuta("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString fuentesPdf(const QString& pdf) { return ejecuta("pdffonts", {pdf}); }

// Looks at the first page only and returns the top left corner, in millimetres, of the first word
// equal to `palabra`, or (-1, -1) if there is none. PDF points are 1/72 inch, so 144 points become
// 50.8 mm.
QPointF posicionPdf(const QString& pdf, const QString& palabra) {
  static const QRegularExpression re(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
  auto it = re.globalMatch(ejecuta("pdftotext", {"-bbox", "-enc", "UTF-8", "-f", "1", "-l", "1", pdf, "-"}));
  while (it.hasNext()) {
    const auto m = it.next();
    if (m.captured(3) == palabra)
      return {m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72};
  }
  return {-1, -1};
}

QVector<QSize> tamanosPdf(const QString& pdf) {
  static const QRegularExpression re(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
  QVector<QSize> r;
  // Given a page range, pdfinfo prints one size line per page, which is what the pattern matches.
  // A page of 595.276 x 841.89 points comes out as 210 x 297 mm.
  auto it = re.globalMatch(ejecuta("pdfinfo", {"-f", "1", "-l", "100000", pdf}));
  while (it.hasNext()) {
    const auto m = it.next();
    r << QSize(qRound(m.captured(1).toDouble() * 25.4 / 72), qRound(m.captured(2).toDouble() * 25.4 / 72));
  }
  return r;
}

}  // namespace prueba

namespace prueba {

QString textoRtf(const QByteArray& rtf) {
  QString r;
  // One entry per open group, telling whether its text is left out. A new group inherits its
  // parent's value and a closing brace brings the parent's back. The first entry is never removed,
  // so last() stays valid even with a surplus brace.
  QList<bool> salta{false};
  int saltarCaracteres = 0;  // after \uN
  for (int i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      salta.append(salta.last());
      continue;
    }
    if (c == '}') {
      if (salta.size() > 1) salta.removeLast();
      continue;
    }
    // Raw line breaks in RTF are not text; paragraphs come from control words.
    if (c == '\r' || c == '\n') continue;
    if (c == '\\') {
      const char d = i + 1 < rtf.size() ? rtf[i + 1] : 0;
      if (d == '\\' || d == '{' || d == '}') {
        if (!salta.last()) r += QLatin1Char(d);
        ++i;
        continue;
      }
      if (d == '~') {  // a non-breaking blank
        if (!salta.last()) r += QLatin1Char(' ');
        ++i;
        continue;
      }
      if (d == '*') {  // a destination a plain reader leaves out (shapes)
        salta.last() = true;
        ++i;
        continue;
      }
      if (d == '\'') {
        // The two hex digits are taken directly as a character code: f1 gives ñ. Adding 3 here,
        // plus the loop's own step, passes all four characters of the escape.
        if (!salta.last()) r += QChar(rtf.mid(i + 2, 2).toInt(nullptr, 16));
        i += 3;
        continue;
      }
      // A control word is letters, an optional signed number and one optional blank that belongs
      // to it. In "\fs24 Res" the word is "fs", n is 24, and i stops on the blank so that the loop
      // goes on at "R".
      int j = i + 1;
      while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
      const QByteArray palabra = rtf.mid(i + 1, j - i - 1);
      int k = j;
      if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
        ++k;
        while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
      }
      const int n = rtf.mid(j, k - j).toInt();
      if (k < rtf.size() && rtf[k] == ' ') ++k;
      i = k - 1;
      // Tested before the skip check below because it sits inside a group already being left out.
      // It turns text on for its own group only.
      if (palabra == "shptxt") {  // the text of a text box, as the reader shows it
        salta.last() = false;
        continue;
      }
      if (palabra == "fonttbl" || palabra == "info" || palabra == "pict" || palabra == "colortbl" ||
          palabra == "stylesheet")
        salta.last() = true;
      if (salta.last()) continue;
      if (palabra == "par" || palabra == "line") r += QLatin1Char('\n');
      else if (palabra == "tab") r += QLatin1Char('\t');
      else if (palabra == "page" || palabra == "pagebb" || palabra == "sect") r += QLatin1Char('\f');
      else if (palabra == "u") {
        // RTF writes the code as a signed 16-bit number, so -3913 stands for 61623. The single
        // substitute character that follows for older readers is then dropped.
        r += QChar(ushort(qint16(n)));
        saltarCaracteres = 1;
      }
      continue;
    }
    if (salta.last()) continue;
    if (saltarCaracteres > 0) {
      --saltarCaracteres;
      continue;
    }
    r += QLatin1Char(c);
  }
  return r;
}

}  // namespace prueba

namespace prueba {

// The first page has a title box over four rows of three boxes, each 58 x 20 mm, with gaps of 3 mm
// across and 4 mm down. The third column starts at 137 mm and ends at 195, level with the title
// box. Each further page has 25 lines, from 27 to 267 mm down.
informe::Documento cajasEnRejilla(int paginasDeRayas) {
  using informe::Elemento;
  using informe::mm;
  informe::Documento d(QStringLiteral("Cajas"));
  auto texto = [](informe::Pagina& p, const QRectF& r, const QString& t, int alineacion = Qt::AlignLeft) {
    Elemento e;
    e.rect = r;
    e.texto = t;
    e.alineacion = alineacion | Qt::AlignVCenter;
    p.elementos << e;
  };
  auto caja = [](informe::Pagina& p, const QRectF& r) {
    Elemento e;
    e.tipo = Elemento::Tipo::Caja;
    e.rect = r;
    p.elementos << e;
  };
  informe::Pagina& p = d.nueva();
  caja(p, informe::rectMm(15, 12, 180, 10));
  texto(p, informe::rectMm(17, 13, 176, 8), QStringLiteral("Reses de la camada"), Qt::AlignHCenter);
  for (int fila = 0; fila < 4; ++fila)
    for (int col = 0; col < 3; ++col) {
      const double x = 15 + col * 61, y = 30 + fila * 24;
      caja(p, informe::rectMm(x, y, 58, 20));
      texto(p, informe::rectMm(x + 2, y + 2, 54, 7), QStringLiteral("FJC%1H%2").arg(fila + 1).arg(col + 1));
      // The last column is set on the right, so both alignments occur in the grid.
      texto(p, informe::rectMm(x + 2, y + 10, 54, 7), QStringLiteral("Nombre %1-%2 Cigarrera").arg(fila + 1).arg(col + 1),
            col == 2 ? Qt::AlignRight : Qt::AlignLeft);
    }
  for (int n = 0; n < paginasDeRayas; ++n) {
    informe::Pagina& q = d.nueva();
    for (int k = 0; k < 25; ++k) {
      Elemento l;
      l.tipo = Elemento::Tipo::Linea;
      l.rect = QRectF(informe::puntoMm(15, 27 + 10 * k), informe::puntoMm(195, 27 + 10 * k));
      q.elementos << l;
    }
  }
  return d;
}

}  // namespace prueba

namespace prueba {

namespace {
// Dots per twip. A twip is 1/1440 inch, so pictures are painted at 2880 dots per inch and a strip
// of 300 twips is 600 dots wide.
constexpr double kPuntosTwip = 2;

// The dots between `desde` and `hasta` (twips across) of a box `ancho`
// wide from 0 holding one text item, clipped to the box: the page's painter
// draws it.
QImage pintaEnCaja(const informe::Elemento& e, double ancho, double desde, double hasta) {
  desde = std::max(0.0, desde);
  hasta = std::min(ancho, hasta);
  // A strip wholly outside the box gives a null picture, which algunPunto takes as showing
  // nothing.
  if (hasta <= desde) return {};
  QImage img(int(std::ceil((hasta - desde) * kPuntosTwip)), int(std::ceil(e.rect.height() * kPuntosTwip)),
             QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  informe::pintaEn(p, kPuntosTwip * 1440);
  // Moves the strip's left edge to dot 0, so only the strip needs a picture, however wide the box
  // is.
  p.translate(-desde, 0);
  p.setClipRect(QRectF(desde, 0, hasta - desde, e.rect.height()));
  informe::Pagina pagina;
  pagina.elementos << e;
  informe::pinta(p, pagina);
  return img;
}

// The largest difference of two pictures' opacity, dot by dot.
int diferenciaAlfa(const QImage& a, const QImage& b) {
  // Pictures of unequal size count as the greatest possible difference.
  if (a.size() != b.size()) return 255;
  int peor = 0;
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* fa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* fb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) peor = std::max(peor, std::abs(qAlpha(fa[x]) - qAlpha(fb[x])));
  }
  return peor;
}

bool algunPunto(const QImage& a) {
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* f = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (qAlpha(f[x]) > 0) return true;
  }
  return false;
}
}  // namespace

// Returns the part of `linea` from its first to its last visible character. It computes where the
// line should start, checks that against the real painting, then paints characters one at a time
// from there. A mismatch returns an empty string and fills `error` if given.
QString pintadoEnCaja(const QString& linea, const informe::Fuente& f, double ancho, int alineacion, QString* error) {
  const QFont qf = informe::qfont(f);
  const double alto = std::ceil(QFontMetricsF(qf).height()) + 2;
  informe::Elemento e;
  e.texto = linea;
  e.fuente = f;
  e.rect = QRectF(0, 0, ancho, alto);
  e.alineacion = alineacion | Qt::AlignVCenter;

  // Where the page starts the line: by its advance, as QPainter aligns a text.
  QTextLayout capa(linea, qf);
  capa.beginLayout();
  QTextLine l = capa.createLine();
  // Wide enough to keep the line from wrapping, so the advance covers the whole text.
  l.setLineWidth(0x01000000);
  capa.endLayout();
  const double avance = l.horizontalAdvance();
  // Negative when the line is wider than the box: an advance of 1200 in a box of 1000 gives -200
  // on the right and -100 centred.
  const double x0 = (alineacion & Qt::AlignRight)     ? ancho - avance
                    : (alineacion & Qt::AlignHCenter) ? (ancho - avance) / 2
                                                      : 0;
  // Set on the left from there, in a box it fits, it draws the same.
  const auto aLaIzquierda = [&](const QString& t, double x, double desde, double hasta) {
    informe::Elemento c = e;
    c.texto = t;
    c.alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    c.rect = QRectF(x, 0, 0x100000, alto);
    return pintaEnCaja(c, ancho, desde, hasta);
  };
  // (Looked at by the box's sides, where it is clipped.)
  for (const double desde : {0.0, ancho - 300}) {
    // Strips reaching past the box are cut to it, so a box narrower than 300 is compared whole
    // both times. Opacity may differ by up to 16 of 255.
    const QImage pagina = pintaEnCaja(e, ancho, desde, desde + 300);
    if (const int d = diferenciaAlfa(pagina, aLaIzquierda(linea, x0, desde, desde + 300)); d > 16) {
      if (error) *error = QStringLiteral("«%1» no se pinta donde se esperaba (diferencia %2)").arg(linea).arg(d);
      return {};
    }
  }
  const int n = int(linea.size());
  const auto pinta = [&](int k) {
    // Only the dots about the character's own place.
    const double x = x0 + l.cursorToX(k);
    // The 200 twips on either side catch strokes that overhang the character's advance. If the
    // strip falls outside the box, nothing is painted and the character counts as hidden.
    return algunPunto(aLaIzquierda(linea.mid(k, 1), x, x - 200, x0 + l.cursorToX(k + 1) + 200));
  };
  // Only the ends are trimmed: a blank paints no dots, so it is lost at either end but kept
  // between visible characters. With nothing visible both indexes meet at n and the result is
  // empty.
  int desde = 0, hasta = n;
  while (desde < n && !pinta(desde)) ++desde;
  while (hasta > desde && !pinta(hasta - 1)) --hasta;
  return linea.mid(desde, hasta - desde);
}

}  // namespace prueba
