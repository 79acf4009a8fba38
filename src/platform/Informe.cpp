#include "platform/Informe.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextLayout>
#include <QMutex>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>

#include "platform/Dialogos.h"
#include "platform/Guardado.h"

namespace informe {

namespace {
const QLocale& espanol() {
  static const QLocale l(QLocale::Spanish, QLocale::Spain);
  return l;
}

QString& impresoraArchivo() {
  static QString r;
  return r;
}

int banderas(const Elemento& e) { return e.alineacion | (e.ajustar ? Qt::TextWordWrap : 0); }
}  // namespace

Fuente Fuente::tam(double p) const {
  Fuente f = *this;
  f.puntos = p;
  return f;
}

Fuente Fuente::bold() const {
  Fuente f = *this;
  f.negrita = true;
  return f;
}

QSizeF Formato::tamano() const {
  const QSizeF t = QPageSize(papel == Papel::A5 ? QPageSize::A5 : QPageSize::A4).size(QPageSize::Millimeter) *
                   kTwipsPorMm;
  return apaisado ? t.transposed() : t;
}

Documento::Documento(QString t, bool a, Papel p) : titulo(std::move(t)), apaisado(a), papel(p) {}

Formato Documento::formato(int pagina) const {
  if (pagina >= 0 && pagina < paginas.size() && paginas[pagina].formato) return *paginas[pagina].formato;
  return formato();
}

Pagina& Documento::nueva() {
  paginas.append(Pagina());
  return paginas.last();
}

void Documento::anade(const Documento& otro) { anade(Documento(otro)); }

void Documento::anade(Documento&& otro) {
  if (paginas.isEmpty() && tabla.titulos.isEmpty()) {
    // The first part gives the whole its paper.
    papel = otro.papel;
    apaisado = otro.apaisado;
  }
  paginas.reserve(paginas.size() + otro.paginas.size());
  for (int i = 0; i < otro.paginas.size(); ++i) {
    const Formato f = otro.formato(i);
    Pagina& p = otro.paginas[i];
    if (f == formato()) p.formato.reset();
    else p.formato = f;
    paginas.append(std::move(p));
  }
  otro.paginas.clear();
}

void Documento::anadeParteExcel(ParteExcel&& parte) {
  ++partesExcel_;
  if (partesExcel_ == 1) {
    // One table: its rows alone under its titles, ready to sort and filter.
    tabla.titulos = parte.titulos;
    tabla.decimales = parte.decimales;
    tabla.filas = std::move(parte.soloFilas);
    filasPrimera_ = tabla.filas.size();
    primeraCompleta_ = std::move(parte.filas);
    return;
  }
  if (partesExcel_ == 2) {
    // A second table: the first one gets its headings and totals back,
    // before whatever rows were added after it.
    QVector<QVector<QVariant>> filas = std::move(primeraCompleta_);
    filas += tabla.filas.mid(filasPrimera_);
    tabla.filas = std::move(filas);
    primeraCompleta_.clear();
  }
  tabla.filas << QVector<QVariant>();
  if (parte.titulos != tabla.titulos) {
    QVector<QVariant> t;
    for (const QString& x : parte.titulos) t << x;
    tabla.filas << t;
  }
  tabla.filas += std::move(parte.filas);
}

void Documento::numeraPaginas() {
  for (int i = 0; i < paginas.size(); ++i)
    for (Elemento& e : paginas[i].elementos)
      if (e.numeroPagina) e.texto = QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas.size());
}

void Documento::anadeFilaExcel(const QVector<QVariant>& fila) {
  if (tabla.titulos.isEmpty()) return;
  tabla.filas << fila;
}

QString Documento::texto(int pagina) const {
  QStringList r;
  if (pagina < 0 || pagina >= paginas.size()) return {};
  for (const Elemento& e : paginas[pagina].elementos)
    if (e.tipo == Elemento::Tipo::Texto) r << e.texto;
  return r.join(QLatin1Char('\n'));
}

QFont qfont(const Fuente& f) {
  QFont q(f.familia);
  q.setPixelSize(std::max(1, qRound(f.puntos * 20)));
  q.setBold(f.negrita);
  q.setItalic(f.cursiva);
  q.setUnderline(f.subrayada);
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

double alto(const QString& texto, const Fuente& f, double ancho) {
  const QFontMetricsF fm(qfont(f));
  if (ancho <= 0) return fm.height() * std::max<qsizetype>(1, texto.count(QLatin1Char('\n')) + 1);
  return std::max(fm.height(), fm.boundingRect(QRectF(0, 0, ancho, 1e9), Qt::TextWordWrap, texto).height());
}

double ancho(const QString& texto, const Fuente& f) { return QFontMetricsF(qfont(f)).horizontalAdvance(texto); }

MedidaRapida::MedidaRapida(const Fuente& f) : fuente_(qfont(f)), avances_(0x250, -1) {
  const QFontMetricsF fm(fuente_);
  alto_ = fm.ascent() + fm.descent();
  ascenso_ = fm.ascent();
}

double MedidaRapida::avance(QChar c) {
  const ushort u = c.unicode();
  if (u < avances_.size()) {
    if (avances_[u] < 0) avances_[u] = QFontMetricsF(fuente_).horizontalAdvance(c);
    return avances_[u];
  }
  return QFontMetricsF(fuente_).horizontalAdvance(c);
}

double MedidaRapida::ancho(QStringView texto) {
  double a = 0;
  for (const QChar c : texto) a += avance(c);
  return a;
}

QString MedidaRapida::recorta(const QString& texto, double anchoCaja) {
  if (ancho(texto) <= anchoCaja) return texto;
  const QChar puntos(0x2026);
  double a = avance(puntos);
  qsizetype n = 0;
  while (n < texto.size() && a + avance(texto[n]) <= anchoCaja) a += avance(texto[n++]);
  return texto.left(n) + puntos;
}

Fuente cabeEn(const QString& texto, const Fuente& f, double anchoCaja) {
  const double a = ancho(texto, f);
  if (a <= anchoCaja || a <= 0 || anchoCaja <= 0) return f;
  // Sizes are kept to tenths of a point, rounded down so that the text fits.
  return f.tam(std::floor(f.puntos * anchoCaja / a * 10) / 10);
}

QString numero(double v, int decimales) { return espanol().toString(v, 'f', decimales); }

namespace {
// dd/mm/yyyy of a day of years 1000 to 9999, written digit by digit (listings write thousands of dates).
QString diaMesAnio(int a, int m, int d) {
  QString r(10, QLatin1Char('/'));
  const auto dos = [&](int i, int v) {
    r[i] = QLatin1Char(char('0' + v / 10));
    r[i + 1] = QLatin1Char(char('0' + v % 10));
  };
  dos(0, d);
  dos(3, m);
  dos(6, a / 100);
  dos(8, a % 100);
  return r;
}
}  // namespace

QString fecha(const QDate& d) {
  if (!d.isValid()) return {};
  if (d.year() >= 1000 && d.year() <= 9999) return diaMesAnio(d.year(), d.month(), d.day());
  return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString fecha(const QVariant& v) {
  // A stored ISO date read straight from its digits; anything else as the database layer reads it.
  if (v.typeId() == QMetaType::QString) {
    const QString t = v.toString();
    const auto digito = [&](int i) { return i < t.size() && t[i].isDigit() && t[i].unicode() < 128; };
    if ((t.size() == 10 || (t.size() > 10 && t[10] == QLatin1Char(' '))) && t[4] == QLatin1Char('-') &&
        t[7] == QLatin1Char('-') && digito(0) && digito(1) && digito(2) && digito(3) && digito(5) && digito(6) &&
        digito(8) && digito(9)) {
      const int a = t.left(4).toInt(), m = t.mid(5, 2).toInt(), d = t.mid(8, 2).toInt();
      if (a >= 1000 && QDate::isValid(a, m, d)) return diaMesAnio(a, m, d);
    }
  }
  return fecha(db::aFecha(v));
}

void pintaEn(QPainter& p, double puntosPorPulgada) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(puntosPorPulgada / 1440.0, puntosPorPulgada / 1440.0);
}

void pinta(QPainter& p, const Pagina& pagina, bool sinPlantilla) {
  // Texts mostly follow others in the same type: the painter's font changes only when it differs.
  std::optional<Fuente> fuente;
  // A one-line text on the left that plainly fits its box is drawn at its baseline, with no layout of the
  // box: the same place, found without shaping the text twice.
  std::vector<std::pair<Fuente, std::unique_ptr<MedidaRapida>>> medidas;  // the page's few types
  MedidaRapida* medida = nullptr;
  const auto igual = [](const Fuente& a, const Fuente& b) {
    return a.puntos == b.puntos && a.negrita == b.negrita && a.cursiva == b.cursiva && a.subrayada == b.subrayada &&
           a.familia == b.familia;
  };
  for (const Elemento& e : pagina.elementos) {
    if (sinPlantilla && e.plantilla) continue;
    switch (e.tipo) {
      case Elemento::Tipo::Texto:
        if (e.fondo.isValid()) p.fillRect(e.rect, e.fondo);
        if (!fuente || !igual(*fuente, e.fuente)) {
          p.setFont(qfont(e.fuente));
          fuente = e.fuente;
          medida = nullptr;
        }
        p.setPen(e.fuente.color);
        if (!e.ajustar && (e.alineacion & Qt::AlignHorizontal_Mask) == Qt::AlignLeft &&
            (e.alineacion & (Qt::AlignVCenter | Qt::AlignTop)) && !e.texto.contains(QLatin1Char('\n'))) {
          if (!medida) {
            for (auto& [f, m] : medidas)
              if (igual(f, e.fuente)) medida = m.get();
            if (!medida) {
              medidas.emplace_back(e.fuente, std::make_unique<MedidaRapida>(e.fuente));
              medida = medidas.back().second.get();
            }
          }
          if (medida->alto() <= e.rect.height() && medida->ancho(e.texto) <= e.rect.width()) {
            const double arriba = (e.alineacion & Qt::AlignVCenter) ? (e.rect.height() - medida->alto()) / 2 : 0;
            p.drawText(QPointF(e.rect.left(), e.rect.top() + arriba + medida->ascenso()), e.texto);
            break;
          }
        }
        p.drawText(e.rect, banderas(e), e.texto);
        break;
      case Elemento::Tipo::Linea:
        p.setPen(QPen(e.trazo, e.grosor));
        p.drawLine(e.rect.topLeft(), e.rect.bottomRight());
        break;
      case Elemento::Tipo::Caja:
        if (e.fondo.isValid()) p.fillRect(e.rect, e.fondo);
        if (e.grosor > 0) {
          p.setPen(QPen(e.trazo, e.grosor));
          p.setBrush(Qt::NoBrush);
          p.drawRect(e.rect);
        }
        break;
      case Elemento::Tipo::Imagen:
        p.drawImage(e.rect, e.imagen);
        break;
      case Elemento::Tipo::Trazado:
        p.setPen(e.grosor > 0 ? QPen(e.trazo, e.grosor) : QPen(Qt::NoPen));
        p.setBrush(e.fondo.isValid() ? QBrush(e.fondo) : QBrush(Qt::NoBrush));
        p.drawPath(e.trazado);
        break;
    }
  }
}

namespace {
QPageSize::PageSizeId idPapel(Papel p) { return p == Papel::A5 ? QPageSize::A5 : QPageSize::A4; }

QPageLayout disposicion(const Formato& f) {
  return QPageLayout(QPageSize(idPapel(f.papel)), f.apaisado ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}
}  // namespace

QString exportaPdf(const Documento& d, const QString& ruta) { return exportaPdf(d, ruta, {}); }

QString exportaPdf(const Documento& d, const QString& ruta, const std::function<void(int)>& avance) {
  return guardado::escribeSeguro(ruta, [&](const QString& temporal) -> QString {
    QPdfWriter w(temporal);
    w.setPageLayout(disposicion(d.formato(0)));
    w.setResolution(1200);
    w.setTitle(d.titulo);
    w.setCreator(QStringLiteral("Ferrumba"));
    QPainter p;
    if (!p.begin(&w)) return QStringLiteral("No se puede escribir el documento PDF.");
    pintaEn(p, w.resolution());
    for (int i = 0; i < d.paginas.size(); ++i) {
      if (i > 0) {
        if (d.formato(i) != d.formato(i - 1)) w.setPageLayout(disposicion(d.formato(i)));
        w.newPage();
      }
      pinta(p, d.paginas[i]);
      if (avance) avance(i + 1);
    }
    if (!p.end()) return QStringLiteral("No se puede escribir el documento PDF.");
    return {};
  });
}

// ---- RTF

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
      if (e.fondo.isValid()) r += sp("fillColor", rtfColor(e.fondo));
    }
    r += sp("fLine", e.grosor > 0 ? "1" : "0");
    if (e.grosor > 0) r += sp("lineWidth", QByteArray::number(qRound(e.grosor * 635))) + sp("lineColor", rtfColor(e.trazo));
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
      if (e.tipo == Elemento::Tipo::Texto && !familias.contains(e.fuente.familia)) familias << e.fuente.familia;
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
        const int f = std::max<int>(0, familias.indexOf(e.fuente.familia));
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
  return guardado::escribeSeguro(ruta, [&](const QString& temporal) -> QString {
    QSaveFile f(temporal);
    if (!f.open(QIODevice::WriteOnly) || f.write(rtf) != rtf.size() || !f.commit())
      return QStringLiteral("No se puede escribir el documento de Word.");
    return {};
  });
}

// ---- Printing

namespace {
QPointF& desplazamiento() {
  static QPointF d;
  return d;
}

std::function<bool(QPrinter&)>& dialogoPrueba() {
  static std::function<bool(QPrinter&)> d;
  return d;
}

int ultimaDe(const Documento& d, int hasta) { return hasta <= 0 ? d.cuenta() : std::min(hasta, d.cuenta()); }

// Pages primera..ultima (1 first) as one job on the printer; conPapel sets
// each page's own paper, else the printer keeps what it was given.
bool imprimePaginas(const Documento& d, QPrinter& impresora, int primera, int ultima, bool conPapel) {
  if (d.cuenta() == 0 || primera > ultima) return false;
  impresora.setFullPage(true);
  if (conPapel) impresora.setPageLayout(disposicion(d.formato(primera - 1)));
  impresora.setDocName(d.titulo);
  impresora.setCopyCount(1);
  impresora.setCollateCopies(false);
  QPainter p;
  if (!p.begin(&impresora)) return false;
  for (int i = primera; i <= ultima; ++i) {
    if (i > primera) {
      if (conPapel && d.formato(i - 1) != d.formato(i - 2)) impresora.setPageLayout(disposicion(d.formato(i - 1)));
      if (!impresora.newPage()) {
        p.end();
        return false;
      }
    }
    p.save();
    pintaEn(p, impresora.resolution());
    if (d.preimpreso) p.translate(mm(desplazamiento().x()), mm(desplazamiento().y()));
    pinta(p, d.paginas[i - 1], d.preimpreso);
    p.restore();
  }
  return p.end();
}

bool avisaFallo(bool impreso) {
  if (!impreso)
    dlg::dialogos().mensaje({QStringLiteral("Imprimir"), QStringLiteral("No se ha podido imprimir el documento."),
                             dlg::Botones::Aceptar, dlg::Icono::Aviso});
  return impreso;
}

bool sinImpresora() {
  if (!impresoraArchivo().isEmpty() || !QPrinterInfo::defaultPrinter().isNull()) return false;
  dlg::dialogos().mensaje({QStringLiteral("Imprimir"), QStringLiteral("No hay ninguna impresora predeterminada."),
                           dlg::Botones::Aceptar, dlg::Icono::Aviso});
  return true;
}

// Tests send job n (0: the only one) to the PDF file standing in for the printer.
void alArchivo(QPrinter& impresora, int trabajo) {
  if (impresoraArchivo().isEmpty()) return;
  QString ruta = impresoraArchivo();
  if (trabajo > 0) {
    const int punto = ruta.lastIndexOf(QLatin1Char('.'));
    ruta.insert(punto < 0 ? ruta.size() : punto, QStringLiteral("-%1").arg(trabajo));
  }
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(ruta);
}

bool muestraDialogo(QPrinter& impresora, QWidget* padre, int paginas, int desde, int hasta) {
  if (dialogoPrueba()) return dialogoPrueba()(impresora);
  QPrintDialog dialogo(&impresora, padre);
  dialogo.setWindowTitle(QStringLiteral("Imprimir"));
  if (paginas > 0) {
    dialogo.setMinMax(1, paginas);
    dialogo.setFromTo(desde, hasta);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
  }
  return dialogo.exec() == QDialog::Accepted;
}
}  // namespace

bool imprimeEn(const Documento& d, QPrinter& impresora, int desde, int hasta) {
  return imprimePaginas(d, impresora, std::max(1, desde), ultimaDe(d, hasta), true);
}

bool imprime(const Documento& d, QWidget* padre, bool sinDialogo, int desde, int hasta) {
  if (d.cuenta() == 0) return false;
  if (!impresoraArchivo().isEmpty() && !dialogoPrueba()) sinDialogo = true;
  if (sinDialogo && sinImpresora()) return false;
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPageLayout(disposicion(d.formato()));
  if (!sinDialogo) {
    if (!muestraDialogo(impresora, padre, d.cuenta(), desde, hasta <= 0 ? d.cuenta() : hasta)) return false;
    if (impresora.printRange() == QPrinter::PageRange) {
      desde = impresora.fromPage();
      hasta = impresora.toPage();
    } else if (impresora.printRange() == QPrinter::CurrentPage) {
      hasta = desde;
    } else {
      desde = 1;
      hasta = 0;
    }
  }
  alArchivo(impresora, 0);
  return avisaFallo(imprimeEn(d, impresora, desde, hasta));
}

QPointF desplazamientoImpresora() { return desplazamiento(); }

void fijaDesplazamientoImpresora(const QPointF& v) { desplazamiento() = v; }

void aplica(QPrinter& impresora, const AjustesImpresora& a) {
  if (!a.impresora.isEmpty() && impresoraArchivo().isEmpty()) {
    for (const QString& n : QPrinterInfo::availablePrinterNames())
      if (n.compare(a.impresora, Qt::CaseInsensitive) == 0) impresora.setPrinterName(n);
  }
  // Each setting on its own: one the printer refuses leaves the others.
  if (a.papel) impresora.setPageSize(QPageSize(idPapel(*a.papel)));
  if (a.apaisado) impresora.setPageOrientation(*a.apaisado ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (a.duplex) impresora.setDuplex(QPrinter::DuplexMode(*a.duplex));
}

bool dialogoImpresora(AjustesImpresora& a, QWidget* padre) {
  QPrinter impresora(QPrinter::HighResolution);
  aplica(impresora, a);
  impresora.setCopyCount(std::max(1, a.copias));
  if (!muestraDialogo(impresora, padre, 0, 0, 0)) return false;
  a.impresora = impresora.printerName();
  a.apaisado = impresora.pageLayout().orientation() == QPageLayout::Landscape;
  a.duplex = int(impresora.duplex());
  const QPageSize::PageSizeId id = impresora.pageLayout().pageSize().id();
  if (id == QPageSize::A4) a.papel = Papel::A4;
  else if (id == QPageSize::A5) a.papel = Papel::A5;
  a.copias = std::max(1, impresora.copyCount());
  return true;
}

int imprimePorHojas(const Documento& d, const AjustesImpresora& a, int copias,
                    const std::function<bool(int, int)>& antes, int desde, int hasta) {
  const int primera = std::max(1, desde), ultima = ultimaDe(d, hasta);
  if (primera > ultima || sinImpresora()) return 0;
  int impresas = 0, trabajo = 0;
  for (int copia = 1; copia <= std::max(1, copias); ++copia)
    for (int i = primera; i <= ultima; ++i) {
      if (antes && !antes(copia, i)) return impresas;
      QPrinter impresora(QPrinter::HighResolution);
      impresora.setPageLayout(disposicion(d.formato(i - 1)));
      aplica(impresora, a);
      alArchivo(impresora, ++trabajo);
      if (!avisaFallo(imprimePaginas(d, impresora, i, i, false))) return impresas;
      ++impresas;
    }
  return impresas;
}

void fijaImpresoraArchivo(const QString& rutaPdf) { impresoraArchivo() = rutaPdf; }

void fijaDialogoImpresora(std::function<bool(QPrinter&)> dialogo) { dialogoPrueba() = std::move(dialogo); }

// ---- Layout

Redactor::Redactor(Documento& d, std::function<void(Redactor&)> cabecera, Margenes m)
    : doc_(d), cabecera_(std::move(cabecera)), m_(m) {
  empiezaPagina();
}

void Redactor::empiezaPagina() {
  doc_.nueva();
  actual_ = doc_.cuenta() - 1;
  y = m_.superior;
  if (cabecera_) cabecera_(*this);
  inicioCuerpo_ = y;
}

Pagina& Redactor::pagina() { return doc_.paginas[actual_]; }

double Redactor::fondo() const { return doc_.tamano().height() - m_.inferior - altoPie; }

void Redactor::texto(const QRectF& r, const QString& t, const Fuente& f, int alineacion, bool ajustar) {
  Elemento e;
  e.tipo = Elemento::Tipo::Texto;
  e.rect = r;
  e.texto = t;
  e.fuente = f;
  e.alineacion = alineacion;
  e.ajustar = ajustar;
  pagina().elementos.append(std::move(e));
}

void Redactor::linea(const QPointF& a, const QPointF& b, double grosor, const QColor& color) {
  Elemento e;
  e.tipo = Elemento::Tipo::Linea;
  e.rect = QRectF(a, b);
  e.grosor = grosor;
  e.trazo = color;
  pagina().elementos.append(std::move(e));
}

void Redactor::caja(const QRectF& r, double grosor, const QColor& fondo) {
  Elemento e;
  e.tipo = Elemento::Tipo::Caja;
  e.rect = r;
  e.grosor = grosor;
  e.fondo = fondo;
  pagina().elementos.append(std::move(e));
}

void Redactor::trazado(const QPainterPath& camino, const QColor& fondo, double grosor, const QColor& color) {
  Elemento e;
  e.tipo = Elemento::Tipo::Trazado;
  e.rect = camino.boundingRect();
  e.trazado = camino;
  e.fondo = fondo;
  e.grosor = grosor;
  e.trazo = color;
  pagina().elementos.append(std::move(e));
}

namespace {
constexpr double kPuntosImagen = 300;  // print resolution of pictures

QSize pixelesDe(const QSizeF& caja) { return (caja * kPuntosImagen / 1440.0).toSize().expandedTo(QSize(1, 1)); }

// The same picture put in boxes of one size on many pages (a logo, a brand)
// is scaled once and shared.
QImage escalada(const QImage& img, const QSize& maximo) {
  struct Entrada {
    qint64 clave;
    QSize tam;
    QImage imagen;
  };
  static QMutex cerrojo;
  static std::deque<Entrada> recientes;
  QMutexLocker l(&cerrojo);
  for (const Entrada& e : recientes)
    if (e.clave == img.cacheKey() && e.tam == maximo) return e.imagen;
  QImage r = img.scaled(maximo, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  recientes.push_front({img.cacheKey(), maximo, r});
  if (recientes.size() > 16) recientes.pop_back();
  return r;
}
}  // namespace

QImage imagenParaCaja(const QString& carpeta, const QString& archivo, const QSizeF& caja) {
  if (archivo.isEmpty() || QDir::isAbsolutePath(archivo)) return {};
  const QDir dir(carpeta);
  const QString base = dir.canonicalPath();
  const QString ruta = QFileInfo(dir.filePath(archivo)).canonicalFilePath();
  if (base.isEmpty() || ruta.isEmpty() || !ruta.startsWith(base + QLatin1Char('/'))) return {};
  QImageReader lector(ruta);
  lector.setAutoTransform(true);
  const QSize original = lector.size();
  const QSize maximo = pixelesDe(caja);
  if (original.isValid() && (original.width() > maximo.width() || original.height() > maximo.height()))
    lector.setScaledSize(original.scaled(maximo, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
  return lector.read();
}

void Redactor::imagen(const QRectF& r, const QImage& img) {
  if (img.isNull()) return;
  QSizeF s = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
  Elemento e;
  e.tipo = Elemento::Tipo::Imagen;
  e.rect = QRectF(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2, s.width(),
                  s.height());
  const QSize maximo = pixelesDe(e.rect.size());
  e.imagen = img.width() > maximo.width() * 1.05 || img.height() > maximo.height() * 1.05
                 ? escalada(img, maximo)
                 : img;
  pagina().elementos.append(std::move(e));
}

void Redactor::imagen(const QRectF& r, const QString& carpeta, const QString& archivo) {
  imagen(r, imagenParaCaja(carpeta, archivo, r.size()));
}

bool Redactor::asegura(double alto) {
  if (y + alto <= fondo() || y <= inicioCuerpo_) return false;
  saltaPagina();
  return true;
}

void Redactor::saltaPagina() { empiezaPagina(); }

double Redactor::parrafo(const QString& t, const Fuente& f, int alineacion, double sangria) {
  const double w = anchoUtil() - sangria;
  const double h = alto(t, f, w);
  if (h <= fondo() - inicioCuerpo_) {
    asegura(h);
    texto(QRectF(izquierda() + sangria, y, w, h), t, f, alineacion | Qt::AlignTop, true);
    y += h;
    return h;
  }
  // Longer than a page: line by line.
  QTextLayout capa(t, qfont(f));
  QTextOption op;
  op.setWrapMode(QTextOption::WordWrap);
  capa.setTextOption(op);
  capa.beginLayout();
  double total = 0;
  for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
    l.setLineWidth(w);
    const double hl = l.height();
    asegura(hl);
    texto(QRectF(izquierda() + sangria, y, w, hl), t.mid(l.textStart(), l.textLength()).trimmed(), f,
          alineacion | Qt::AlignTop);
    y += hl;
    total += hl;
  }
  capa.endLayout();
  return total;
}

void Redactor::termina() {
  const int guardada = actual_;
  const int total = doc_.cuenta();
  for (int i = 0; i < total; ++i) {
    actual_ = i;
    if (pie) pie(*this, i + 1, total);
  }
  actual_ = guardada;
}

void Redactor::pieHojas(Redactor& r, int pagina, int) {
  Fuente f;
  f.puntos = 8;
  r.texto(QRectF(r.izquierda(), r.fondo(), r.anchoUtil(), r.altoPie),
          QStringLiteral("Hoja %1").arg(r.documento().hoja(pagina)), f, Qt::AlignHCenter | Qt::AlignBottom);
}

std::function<void(Redactor&)> plantilla(std::function<void(Redactor&)> dibuja) {
  return [dibuja = std::move(dibuja)](Redactor& r) {
    const qsizetype desde = r.pagina().elementos.size();
    if (dibuja) dibuja(r);
    auto& e = r.pagina().elementos;
    for (qsizetype i = desde; i < e.size(); ++i) e[i].plantilla = true;
  };
}

std::function<void(Redactor&)> cabeceraListado(const QString& titulo, const QString& linea) {
  return [titulo, linea](Redactor& c) {
    const Fuente grande = Fuente().tam(14).bold();
    const double alto = informe::alto(titulo, grande);
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), alto), titulo, grande);
    c.y += alto + mm(1);
    if (!linea.isEmpty()) {
      const Fuente f;
      const double a2 = informe::alto(linea, f);
      c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), a2), linea, f);
      c.y += a2;
    }
    c.y += mm(3);
  };
}

void Redactor::piePaginas(Redactor& r, int pagina, int total) {
  Fuente f;
  f.puntos = 8;
  r.texto(QRectF(r.izquierda(), r.fondo(), r.anchoUtil(), r.altoPie),
          QStringLiteral("Página %1 de %2").arg(pagina).arg(total), f, Qt::AlignHCenter | Qt::AlignBottom);
  r.pagina().elementos.last().numeroPagina = true;
}

// ---- Tables

namespace {
bool esFechaIso(const QVariant& v) {
  if (v.typeId() != QMetaType::QString) return false;
  static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}:\\d{2})?$"));
  return re.match(v.toString()).hasMatch();
}

QString textoCelda(const QVariant& v, int decimales) {
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
      return numero(v.toDouble(), decimales);
    case QMetaType::QDate:
      return fecha(v.toDate());
    default:
      return esFechaIso(v) ? fecha(v) : v.toString();
  }
}
}  // namespace

namespace {
// The lines a text wraps into at a width.
QStringList lineasDe(const QString& t, const Fuente& f, double ancho) {
  QStringList r;
  const QFont fuente = qfont(f);
  for (const QString& parrafo : t.split(QLatin1Char('\n'))) {
    QTextLayout capa(parrafo, fuente);
    QTextOption op;
    op.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    capa.setTextOption(op);
    capa.beginLayout();
    bool alguna = false;
    for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
      l.setLineWidth(ancho);
      r << parrafo.mid(l.textStart(), l.textLength()).trimmed();
      alguna = true;
    }
    capa.endLayout();
    if (!alguna) r << QString();
  }
  return r;
}

// The value of a cell for Excel.
QVariant valorExcel(const Columna& c, const QVariant& v) {
  if (!c.valor) {
    if (v.typeId() == QMetaType::QString) return v.toString().trimmed();
    return v;
  }
  const QString t = v.toString().trimmed();
  if (t.isEmpty()) return {};
  static const QRegularExpression reFecha(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
  if (c.tipo == Columna::Tipo::Fecha || (c.tipo == Columna::Tipo::Auto && reFecha.match(t).hasMatch())) {
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (d.isValid()) return d;
  }
  const bool numerica = c.tipo == Columna::Tipo::Numero ||
                        (c.tipo == Columna::Tipo::Auto && (c.suma || (c.alineacion & Qt::AlignRight)));
  if (numerica) {
    bool ok = false;
    const double n = espanol().toDouble(t, &ok);
    if (ok) return n;
  }
  return t;
}
}  // namespace

void tabla(Redactor& r, const db::Snapshot& filas, const QVector<Columna>& columnasDadas, const OpcionesTabla& o) {
  QVector<Columna> cols = columnasDadas;
  double suma = 0;
  for (const Columna& c : cols) suma += c.ancho;
  if (suma > r.anchoUtil() && suma > 0)
    for (Columna& c : cols) c.ancho *= r.anchoUtil() / suma;
  QVector<double> xs;
  double x = r.izquierda();
  for (const Columna& c : cols) {
    xs << x;
    x += c.ancho;
  }
  const double ancho = x - r.izquierda();
  const double pad = o.relleno;

  auto altoFila = [&](const QStringList& textos, const Fuente& f) {
    double h = 0;
    for (int i = 0; i < cols.size(); ++i) h = std::max(h, alto(textos.value(i), f, cols[i].ancho - 2 * pad));
    return h + 2 * pad;
  };
  QStringList titulos;
  for (const Columna& c : cols) titulos << c.titulo;
  const double altoCabecera = altoFila(titulos, o.cabecera);
  auto cabecera = [&] {
    r.caja(QRectF(r.izquierda(), r.y, ancho, altoCabecera), 10, o.fondoCabecera);
    for (int i = 0; i < cols.size(); ++i)
      r.texto(QRectF(xs[i] + pad, r.y + pad, cols[i].ancho - 2 * pad, altoCabecera - 2 * pad), cols[i].titulo,
              o.cabecera, cols[i].alineacion | Qt::AlignVCenter, true);
    r.y += altoCabecera;
  };

  QVector<Grupo> grupos = o.grupos;
  if (grupos.isEmpty() && !o.campoGrupo.isEmpty()) {
    Grupo g;
    g.campo = o.campoGrupo;
    g.titulo = o.tituloGrupo;
    g.textoTotal = o.textoTotalGrupo;
    g.columnaExcel = o.columnaGrupoExcel;
    g.valorExcel = o.valorGrupoExcel;
    grupos << g;
  }

  int primeraSuma = cols.size();
  for (int i = 0; i < cols.size(); ++i)
    if (cols[i].suma) {
      primeraSuma = i;
      break;
    }
  const bool conSumas = primeraSuma < cols.size();
  const Fuente fuenteTotal = o.cuerpo.bold();
  const Fuente fuenteGrupo = o.cuerpo.bold().tam(o.cuerpo.puntos + 1);
  double anchoRotulo = 0;  // the label takes the cells before the first sum
  for (int i = 0; i < primeraSuma; ++i) anchoRotulo += cols[i].ancho;
  anchoRotulo = std::max(anchoRotulo, cols.isEmpty() ? 0.0 : cols[0].ancho);

  auto altoTotal = [&](const QString& rotulo, const QVector<double>& sumas) {
    QStringList t;
    for (int i = 0; i < cols.size(); ++i) t << (cols[i].suma ? numero(sumas[i], cols[i].decimales) : QString());
    return std::max(altoFila(t, fuenteTotal), alto(rotulo, fuenteTotal, anchoRotulo - 2 * pad) + 2 * pad);
  };
  // A totals line at the cursor.
  auto lineaSumas = [&](const QString& rotulo, const QVector<double>& sumas) {
    const double h = altoTotal(rotulo, sumas);
    r.linea(QPointF(r.izquierda(), r.y), QPointF(r.izquierda() + ancho, r.y), 15);
    r.texto(QRectF(r.izquierda() + pad, r.y + pad, anchoRotulo - 2 * pad, h - 2 * pad), rotulo, fuenteTotal,
            Qt::AlignLeft | Qt::AlignTop, true);
    for (int i = primeraSuma; i < cols.size(); ++i)
      if (cols[i].suma)
        r.texto(QRectF(xs[i] + pad, r.y + pad, cols[i].ancho - 2 * pad, h - 2 * pad),
                numero(sumas[i], cols[i].decimales), fuenteTotal, cols[i].alineacion | Qt::AlignTop, true);
    r.y += h;
  };
  const double altoLinea = alto(QStringLiteral("Ág"), o.cuerpo) + 2 * pad;
  const QVector<double> ceros(cols.size(), 0);
  const double altoSumas = altoTotal(QStringLiteral("Ág"), ceros);
  // Room kept at the foot of each page for its sums lines.
  const double reservaPie =
      conSumas ? altoSumas * ((o.textoTotalPagina.isEmpty() ? 0 : 1) + (o.textoSumaYSigue.isEmpty() ? 0 : 1)) : 0;
  auto altoTituloGrupo = [&](const QString& t) { return pad + alto(t, fuenteGrupo, ancho) + 2 * pad; };
  auto tituloGrupo = [&](const QString& t) {
    const double hg = alto(t, fuenteGrupo, ancho) + 2 * pad;
    r.y += pad;
    r.texto(QRectF(r.izquierda(), r.y, ancho, hg), t, fuenteGrupo, Qt::AlignLeft | Qt::AlignVCenter, true);
    r.y += hg;
  };

  Documento::ParteExcel excel;
  if (o.paraExcel) {
    if (r.documento().tabla.nombre.isEmpty()) r.documento().tabla.nombre = r.documento().titulo;
    for (const Grupo& g : grupos) excel.titulos << (g.columnaExcel.isEmpty() ? g.campo : g.columnaExcel);
    excel.decimales = QVector<int>(grupos.size(), -1);
    for (const Columna& c : cols) {
      const bool numerica = c.suma || c.decimales > 0 || c.tipo == Columna::Tipo::Numero;
      if (c.valoresExcel) {
        excel.titulos << c.titulosExcel;
        for (int k = 0; k < c.titulosExcel.size(); ++k) excel.decimales << -1;
      } else {
        excel.titulos << c.titulo;
        excel.decimales << (numerica ? c.decimales : -1);
      }
    }
  }
  // A totals line as an Excel row: its label in the first cell, each sum
  // under its column.
  auto filaSumasExcel = [&](const QString& rotulo, const QVector<double>& sumas) {
    QVector<QVariant> f(excel.titulos.size());
    if (!f.isEmpty()) f[0] = rotulo;
    int k = grupos.size();
    for (int i = 0; i < cols.size(); ++i) {
      if (cols[i].suma && k < f.size()) f[k] = sumas[i];
      k += cols[i].valoresExcel ? cols[i].titulosExcel.size() : 1;
    }
    excel.filas << f;
  };

  struct Abierto {
    QVariant valor;
    QString titulo;
    QVector<double> sumas;
    int cuenta = 0;
  };
  QVector<Abierto> abiertos;  // the groups open now, outermost first
  QVector<double> sumasTotal(cols.size(), 0), sumasPagina(cols.size(), 0), sumasArrastre(cols.size(), 0);
  double arriba = 0;  // where this page's rows start

  auto saltaPagina = [&] {
    if (conSumas) {
      if (!o.textoTotalPagina.isEmpty()) lineaSumas(o.textoTotalPagina, sumasPagina);
      if (!o.textoSumaYSigue.isEmpty()) lineaSumas(o.textoSumaYSigue, sumasArrastre);
    }
    r.saltaPagina();
    cabecera();
    if (conSumas && !o.textoSumaAnterior.isEmpty()) lineaSumas(o.textoSumaAnterior, sumasArrastre);
    sumasPagina.fill(0);
    for (const Abierto& a : abiertos) tituloGrupo(a.titulo + o.textoContinuacion);
    arriba = r.y;
  };
  auto asegura = [&](double h) {
    if (r.y + h + reservaPie <= r.fondo() || r.y <= arriba) return false;
    saltaPagina();
    return true;
  };
  // The height a fresh page offers to rows.
  auto altoUtil = [&] {
    double h = r.fondo() - reservaPie - r.inicioCuerpo() - altoCabecera;
    if (conSumas && !o.textoSumaAnterior.isEmpty()) h -= altoSumas;
    for (const Abierto& a : abiertos) h -= altoTituloGrupo(a.titulo + o.textoContinuacion);
    return h;
  };

  auto fila = [&](const QStringList& textos, const QColor& fondo) {
    const double h = altoFila(textos, o.cuerpo);
    if (h <= altoUtil()) {
      asegura(h);
      if (fondo.isValid()) r.caja(QRectF(r.izquierda(), r.y, ancho, h), 0, fondo);
      for (int i = 0; i < cols.size(); ++i)
        if (!textos.value(i).isEmpty())
          r.texto(QRectF(xs[i] + pad, r.y + pad, cols[i].ancho - 2 * pad, h - 2 * pad), textos.value(i), o.cuerpo,
                  cols[i].alineacion | Qt::AlignTop, true);
      r.y += h;
      return;
    }
    // Taller than a page: its lines go on across pages.
    QVector<QStringList> lineas(cols.size());
    int total = 0;
    for (int i = 0; i < cols.size(); ++i) {
      if (!textos.value(i).isEmpty()) lineas[i] = lineasDe(textos.value(i), o.cuerpo, cols[i].ancho - 2 * pad);
      total = std::max<int>(total, lineas[i].size());
    }
    const double hl = alto(QStringLiteral("Ág"), o.cuerpo);
    for (int hecho = 0; hecho < total;) {
      if (r.y + 2 * pad + hl + reservaPie > r.fondo()) saltaPagina();
      const int caben =
          std::clamp(int((r.fondo() - reservaPie - r.y - 2 * pad) / hl), 1, total - hecho);
      const double hc = caben * hl + 2 * pad;
      if (fondo.isValid()) r.caja(QRectF(r.izquierda(), r.y, ancho, hc), 0, fondo);
      for (int i = 0; i < cols.size(); ++i)
        for (int k = hecho; k < hecho + caben && k < lineas[i].size(); ++k)
          if (!lineas[i][k].isEmpty())
            r.texto(QRectF(xs[i] + pad, r.y + pad + (k - hecho) * hl, cols[i].ancho - 2 * pad, hl), lineas[i][k],
                    o.cuerpo, cols[i].alineacion | Qt::AlignTop);
      r.y += hc;
      hecho += caben;
    }
  };
  auto lineaTotal = [&](const QString& rotulo, const QVector<double>& sumas) {
    asegura(altoTotal(rotulo, sumas));
    lineaSumas(rotulo, sumas);
  };
  auto cierraGrupos = [&](int desde) {
    while (abiertos.size() > desde) {
      const Abierto a = abiertos.takeLast();
      const Grupo& g = grupos[abiertos.size()];
      if (!g.textoTotal.isEmpty()) {
        const QString rotulo = QStringLiteral("%1 %2: %3").arg(g.textoTotal, a.titulo).arg(a.cuenta);
        lineaTotal(rotulo, a.sumas);
        if (o.paraExcel) filaSumasExcel(rotulo, a.sumas);
      }
    }
  };

  r.asegura(altoCabecera + altoLinea);
  cabecera();
  arriba = r.y;


  db::Snapshot s = filas;
  int cuentaTotal = 0, alterna = 0;
  bool primerGrupo = true;
  for (s.moveFirst(); !s.eof(); s.moveNext()) {
    // The first level whose value changed closes the groups within it.
    int cambia = grupos.size();
    for (int k = 0; k < grupos.size(); ++k)
      if (k >= abiertos.size() || s.campo(grupos[k].campo) != abiertos[k].valor) {
        cambia = k;
        break;
      }
    if (cambia < grupos.size()) {
      cierraGrupos(cambia);
      for (int k = cambia; k < grupos.size(); ++k) {
        const Grupo& g = grupos[k];
        Abierto a;
        a.valor = s.campo(g.campo);
        a.titulo = g.titulo ? g.titulo(s) : textoCelda(a.valor, 0);
        a.sumas = ceros;
        if (g.paginaNueva && !primerGrupo && r.y > arriba) saltaPagina();
        asegura(altoTituloGrupo(a.titulo) + altoLinea);
        tituloGrupo(a.titulo);
        if (o.paraExcel) excel.filas << QVector<QVariant>{a.titulo};
        abiertos << a;
        alterna = 0;
      }
      primerGrupo = false;
    }
    QStringList textos;
    QVector<QVariant> valores;
    for (int k = 0; k < grupos.size(); ++k)
      valores << (grupos[k].valorExcel ? grupos[k].valorExcel(s)
                  : grupos[k].titulo   ? QVariant(abiertos[k].titulo)
                                       : abiertos[k].valor);
    QVector<double> numeros(cols.size(), 0);
    for (int i = 0; i < cols.size(); ++i) {
      const Columna& c = cols[i];
      const QVariant v = c.valor ? QVariant(c.valor(s)) : (c.campo.isEmpty() ? QVariant() : s.campo(c.campo));
      textos << (c.valor ? v.toString() : textoCelda(v, c.decimales));
      if (o.paraExcel) {
        if (c.valoresExcel) {
          const QVector<QVariant> vs = c.valoresExcel(s);
          for (int k = 0; k < c.titulosExcel.size(); ++k) valores << vs.value(k);
        } else {
          valores << valorExcel(c, v);
        }
      }
      if (c.suma) numeros[i] = c.valor ? espanol().toDouble(v.toString().trimmed()) : v.toDouble();
    }
    fila(textos, (alterna++ % 2) ? o.fondoAlterno : QColor());
    // Counted once laid, on the page where the row ends.
    for (int i = 0; i < cols.size(); ++i) {
      sumasTotal[i] += numeros[i];
      sumasPagina[i] += numeros[i];
      sumasArrastre[i] += numeros[i];
      for (Abierto& a : abiertos) a.sumas[i] += numeros[i];
    }
    for (Abierto& a : abiertos) ++a.cuenta;
    ++cuentaTotal;
    if (o.paraExcel) {
      excel.filas << valores;
      excel.soloFilas << valores;
    }
  }
  cierraGrupos(0);
  if (!o.textoTotal.isEmpty()) {
    const QString rotulo = QStringLiteral("%1: %2").arg(o.textoTotal).arg(cuentaTotal);
    lineaTotal(rotulo, sumasTotal);
    if (o.paraExcel) filaSumasExcel(rotulo, sumasTotal);
  }
  if (conSumas && !o.textoTotalPagina.isEmpty()) {
    asegura(altoSumas);
    lineaSumas(o.textoTotalPagina, sumasPagina);
  }
  r.linea(QPointF(r.izquierda(), r.y), QPointF(r.izquierda() + ancho, r.y), 10);
  if (o.paraExcel) r.documento().anadeParteExcel(std::move(excel));
}

}  // namespace informe
