// Documents written as RTF for Word: each page of the document one page of
// the file, on its paper with no margins, everything where the page has it.
//
// Texts stay text a word processor edits. Their lines go as paragraphs of
// exact height, one a baseline of the page, with a tab stop at each text's
// place: a word processor lays thousands of those in a moment, where it
// takes minutes over as many text boxes. A line a little below another
// (a column head of one line beside heads of two) goes lowered in that
// one's paragraph; a line that still cannot take its place in the flow
// (overlapping a neighbour, at the foot of the page) goes in a text box of
// its own. Drawings go behind the text, in a header: lines and boxes as
// drawing shapes (in a long document, as one vector picture), pictures at
// their place and size (photos as JPEG), and filled drawings (a pie's
// slices) as one picture at their place. A short document's pages are a
// section each, with all its drawings in its header; a long document's
// pages on one paper are one section, whose header holds what they all
// draw, and each page's own drawings go as pictures in its first
// paragraph.
#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/Guardado.h"
#include "platform/Informe.h"
#include "platform/Metarchivo.h"

namespace informe {

namespace {

using detalle::Metarchivo;

QByteArray num(double v) { return QByteArray::number(qRound(v)); }

// A run of two or more blanks goes as non-breaking ones: a reader widens
// the blanks of a run, which moves the columns they space.
QByteArray rtfTexto(const QString& t) {
  QByteArray r;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const ushort u = t[i].unicode();
    if (u == ' ' && ((i + 1 < t.size() && t[i + 1] == u' ') || (i > 0 && t[i - 1] == u' '))) {
      r += "\\~";
    } else if (u == '\\' || u == '{' || u == '}') {
      r += '\\';
      r += char(u);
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

// Word places the baseline of a line of exact height at four fifths of it.
constexpr double kAscenso = 0.8;
// Drawing shapes a document keeps as shapes; more go as a picture a page.
constexpr int kMaxFormas = 600;
// Word keeps at most 64 tab stops in a paragraph.
constexpr size_t kMaxTabs = 60;
// Where the text of a page starts below the header that holds its drawings.
constexpr double kCabecera = 58;

// One line of a text as the page draws it.
struct Renglon {
  double x = 0;          // the tab stop: left end, centre or right end
  int alineacion = 0;    // Qt::AlignLeft, AlignHCenter or AlignRight
  double izquierda = 0;  // where its glyphs start and end
  double derecha = 0;
  double base = 0;  // baseline
  double ascenso = 0, descenso = 0;
  QString texto;
  Fuente fuente;
};

QByteArray seccion(const Formato& f);

// A fill a paragraph's shading can take: opaque, and not black (a reader
// takes black for the automatic colour).
bool colorDeParrafo(const QColor& c) { return c.alpha() == 255 && (c.rgb() & 0xffffff) != 0; }
bool sombreable(const Elemento& e) {
  using T = Elemento::Tipo;
  return e.fondo.isValid() && (e.tipo == T::Texto || (e.tipo == T::Caja && e.grosor <= 0)) &&
         colorDeParrafo(e.fondo.color());
}

// A box with a border that paragraphs' borders can draw: a solid colour,
// filled as above or not at all.
bool enmarcable(const Elemento& e) {
  return e.tipo == Elemento::Tipo::Caja && e.grosor > 0 && e.trazo.color().alpha() == 255 &&
         (!e.fondo.isValid() || colorDeParrafo(e.fondo.color()));
}

class Escritor {
 public:
  // avance(pages written) after each page; it may throw to stop.
  explicit Escritor(const Documento& d, std::function<void(int)> avance = {}) : d_(d), avance_(std::move(avance)) {}
  QByteArray escribe();

 private:
  MedidaTexto& medidas(const Fuente& f);
  int indiceFuente(const QString& familia);
  int indiceColor(const QColor& c);
  void renglones(const Elemento& e, std::vector<Renglon>& r);
  // The drawings of a page: its lines, boxes and fills (as shapes, or as
  // one picture), its pictures after them.
  struct Dibujos {
    QByteArray formas, imagenes;
    Metarchivo meta;
    bool trazados = false;
  };
  void dibuja(Dibujos& d, const Elemento& e, const Pagina& p);
  QByteArray claveDibujo(const Elemento& e);
  QHash<QByteArray, int> cuentaDibujos(const Pagina& p);
  QByteArray junta(Dibujos& d, const QSizeF& tam);
  // A page's body; the drawings in `comunes` are in the header already.
  QByteArray pagina(int n, const QHash<QByteArray, int>& comunes, bool salto);
  QByteArray estilo(const Renglon& r);
  QByteArray cajaDeTexto(const Renglon& r, double alto);
  QByteArray forma(const Elemento& e, int z);
  QByteArray imagen(const QImage& img, const QRectF& rect, int z);
  QByteArray dibujos(const Metarchivo& m, const QSizeF& tam, int z);

  const Documento& d_;
  std::function<void(int)> avance_;
  std::vector<std::pair<Fuente, std::unique_ptr<MedidaTexto>>> medidas_;
  QStringList familias_{QStringLiteral("Liberation Sans")};
  QVector<QRgb> colores_;
  // Each picture encoded once, by its content and the dots it goes at.
  QHash<std::pair<QByteArray, qint64>, QByteArray> imagenesPorClave_;
  QHash<qint64, QByteArray> huellas_;  // of each picture, by its cache key
  QByteArray huella(const QImage& img);
  int formas_ = 0;
  bool metarchivo_ = false;  // lines and boxes as one picture a page
  bool cabecera_ = false;    // the shapes written go in a header
  int formasCabecera_ = 0;   // shapes in the header of the pages being written
};

MedidaTexto& Escritor::medidas(const Fuente& f) {
  for (auto& [fuente, m] : medidas_)
    if (fuente.puntos == f.puntos && fuente.negrita == f.negrita && fuente.cursiva == f.cursiva &&
        fuente.familia == f.familia)
      return *m;
  Fuente sinColor = f;
  sinColor.subrayada = false;
  medidas_.emplace_back(f, std::make_unique<MedidaTexto>(sinColor));
  return *medidas_.back().second;
}

int Escritor::indiceFuente(const QString& familia) {
  const int i = int(familias_.indexOf(familia));
  if (i >= 0) return i;
  familias_ << familia;
  return int(familias_.size()) - 1;
}

int Escritor::indiceColor(const QColor& c) {
  const QRgb v = c.rgb() & 0xffffff;
  if (v == 0) return 0;  // black: the default colour
  int i = int(colores_.indexOf(v));
  if (i < 0) {
    colores_ << v;
    i = int(colores_.size()) - 1;
  }
  return i + 1;
}

// The lines of a text as the page shows them (see MedidaTexto): a line shown
// whole keeps its alignment; of one the box clips, the characters it shows
// any of stand where the page has them.
void Escritor::renglones(const Elemento& e, std::vector<Renglon>& r) {
  MedidaTexto& m = medidas(e.fuente);
  const int h = e.alineacion & Qt::AlignHorizontal_Mask;
  const int alineacion = (h & Qt::AlignRight)     ? Qt::AlignRight
                         : (h & Qt::AlignHCenter) ? Qt::AlignHCenter
                                                  : Qt::AlignLeft;
  for (MedidaTexto::Linea& linea : m.lineas(e)) {
    Renglon l;
    l.base = linea.base;
    l.ascenso = m.ascenso();
    l.descenso = m.descenso();
    l.izquierda = linea.parte.izquierda;
    l.derecha = linea.parte.derecha;
    l.alineacion = alineacion;
    if (!linea.parte.entera && alineacion == Qt::AlignHCenter) l.alineacion = Qt::AlignLeft;
    l.x = l.alineacion == Qt::AlignRight      ? e.rect.right()
          : l.alineacion == Qt::AlignHCenter  ? e.rect.center().x()
          : linea.parte.entera                ? e.rect.left()
                                              : l.izquierda;
    // What the page clips shows no further than the box.
    if (!linea.parte.cabe) {
      l.izquierda = std::max(l.izquierda, e.rect.left());
      l.derecha = std::min(l.derecha, e.rect.right());
    }
    l.texto = std::move(linea.parte.texto);
    l.fuente = e.fuente;
    r.push_back(std::move(l));
  }
}

QByteArray Escritor::estilo(const Renglon& r) {
  const Fuente& f = r.fuente;
  // Sizes go in half points; the width of a finer size is kept by scaling.
  const int medios = std::max(2, qRound(f.puntos * 2));
  QByteArray s = "\\f" + QByteArray::number(indiceFuente(f.familia.nombre())) + "\\fs" + QByteArray::number(medios);
  const int escala = qRound(f.puntos * 200 / medios);
  if (escala != 100) s += "\\charscalex" + QByteArray::number(escala);
  if (f.negrita) s += "\\b";
  if (f.cursiva) s += "\\i";
  if (f.subrayada) s += "\\ul";
  const int color = f.color.isValid() ? indiceColor(f.color.color()) : 0;
  if (color > 0) s += "\\cf" + QByteArray::number(color);
  return s;
}

QByteArray propiedad(const char* n, const QByteArray& v) {
  return "{\\sp{\\sn " + QByteArray(n) + "}{\\sv " + v + "}}";
}

// The start of a shape placed on the page, of its type; a reader takes the
// type first and the rest after it.
QByteArray inicioForma(const QRectF& c, int z, bool detras, const char* tipo, bool cabecera) {
  return "{\\shp{\\*\\shpinst\\shpleft" + num(c.left()) + "\\shptop" + num(c.top()) + "\\shpright" + num(c.right()) +
         "\\shpbottom" + num(c.bottom()) + (cabecera ? "\\shpfhdr1" : "\\shpfhdr0") +
         "\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0" +
         (detras ? "\\shpfblwtxt1" : "\\shpfblwtxt0") + "\\shpz" + QByteArray::number(z) + propiedad("shapeType", tipo);
}

// Its end: behind the text or over it.
QByteArray finForma(bool detras) {
  return propiedad("fLayoutInCell", "0") + propiedad("fAllowOverlap", "1") +
         propiedad("fBehindDocument", detras ? "1" : "0") + "}}";
}

// A line of text that has no place in the flow, in a borderless text box of
// its own over its place.
QByteArray Escritor::cajaDeTexto(const Renglon& r, double alto) {
  // Room for a reader that sets the text a little wider than it was
  // measured: the box clips what passes its side.
  const double margen = mm(2) + (r.derecha - r.izquierda) * 0.1;
  const double arriba = r.base - kAscenso * alto;
  const double izquierda = r.alineacion == Qt::AlignLeft    ? r.x
                           : r.alineacion == Qt::AlignRight ? r.izquierda - margen
                                                            : r.izquierda - margen / 2;
  const QRectF caja(izquierda, arriba, r.derecha - r.izquierda + margen, alto + 20);
  QByteArray s = inicioForma(caja, formas_++, false, "202", false);
  s += propiedad("fFilled", "0") + propiedad("fLine", "0") + propiedad("dxTextLeft", "0") +
       propiedad("dxTextRight", "0") + propiedad("dyTextTop", "0") + propiedad("dyTextBottom", "0") +
       propiedad("fFitShapeToText", "0") + propiedad("WrapText", "2");
  const QByteArray al = r.alineacion == Qt::AlignRight ? "\\qr" : r.alineacion == Qt::AlignHCenter ? "\\qc" : "\\ql";
  s += "{\\shptxt\\pard\\plain" + al + "\\sl-" + num(alto) + "\\slmult0{" + estilo(r) + " " + rtfTexto(r.texto) +
       "}\\par}";
  return s + finForma(false);
}

// A box or a line as a drawing shape behind the text.
QByteArray Escritor::forma(const Elemento& e, int z) {
  const QRectF c = e.rect.normalized();
  const bool linea = e.tipo == Elemento::Tipo::Linea;
  QByteArray r = inicioForma(c, z, true, linea ? "20" : "1", cabecera_);
  if (linea) {
    if (e.rect.width() < 0) r += propiedad("fFlipH", "1");
    if (e.rect.height() < 0) r += propiedad("fFlipV", "1");
    r += propiedad("fFilled", "0");
  } else {
    r += propiedad("fFilled", e.fondo.isValid() ? "1" : "0");
    if (e.fondo.isValid()) r += propiedad("fillColor", rtfColor(e.fondo.color()));
  }
  const bool borde = e.grosor > 0 && e.tipo != Elemento::Tipo::Texto;
  r += propiedad("fLine", borde ? "1" : "0");
  // Widths in EMUs: 635 a twip.
  if (borde) r += propiedad("lineWidth", num(e.grosor * 635)) + propiedad("lineColor", rtfColor(e.trazo.color()));
  return r + finForma(true);
}

// A picture's content: the same picture read anew for each page is one.
QByteArray Escritor::huella(const QImage& img) {
  auto it = huellas_.constFind(img.cacheKey());
  if (it != huellas_.cend()) return *it;
  QCryptographicHash h(QCryptographicHash::Md5);
  const QByteArray tam = QByteArray::number(img.width()) + 'x' + QByteArray::number(img.height()) + ' ' +
                         QByteArray::number(int(img.format()));
  h.addData(tam);
  h.addData(QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
  return *huellas_.insert(img.cacheKey(), h.result());
}

// Whether a picture is opaque through and through.
bool opaca(const QImage& img) {
  if (!img.hasAlphaChannel()) return true;
  const QImage a = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* fila = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (qAlpha(fila[x]) != 255) return false;
  }
  return true;
}

QByteArray codifica(const QImage& img, const char* formato, int calidad = -1) {
  QByteArray r;
  QBuffer b(&r);
  b.open(QIODevice::WriteOnly);
  img.save(&b, formato, calidad);
  return r;
}

// A picture with no more dots than the page prints of it.
constexpr double kPuntosFoto = 200;
QImage reducida(const QImage& img, const QRectF& rect) {
  const QSize px = (rect.size() * kPuntosFoto / 1440.0).toSize().expandedTo(QSize(1, 1));
  if (px.width() >= img.width() || px.height() >= img.height()) return img;
  return img.scaled(px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A picture placed on the page at its size; each picture is encoded once
// for each size it is shown at. A photo goes as JPEG, with no more dots
// than the page prints of it; a drawing as PNG, whole.
QByteArray Escritor::imagen(const QImage& img, const QRectF& rect, int z) {
  QSize px = (rect.size() * kPuntosFoto / 1440.0).toSize().expandedTo(QSize(1, 1));
  if (px.width() >= img.width() || px.height() >= img.height()) px = img.size();
  const auto clave = std::make_pair(huella(img), px.width() * 65536LL + px.height());
  auto it = imagenesPorClave_.constFind(clave);
  if (it == imagenesPorClave_.cend()) {
    QByteArray datos = codifica(img, "PNG");
    QByteArray tipo = "\\pngblip";
    QSize tam = img.size();
    if (opaca(img)) {
      const QImage foto = px == img.size() ? img : img.scaled(px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      const QByteArray jpeg = codifica(foto.convertToFormat(QImage::Format_RGB32), "JPEG", 80);
      // A drawing's flat colours pack better as PNG, and stay sharp.
      if (!jpeg.isEmpty() && jpeg.size() * 2 < datos.size()) {
        datos = jpeg;
        tipo = "\\jpegblip";
        tam = foto.size();
      }
    }
    const QByteArray uid = QCryptographicHash::hash(datos, QCryptographicHash::Md5).toHex();
    QByteArray p =
        "{\\pict" + tipo + "\\picw" + QByteArray::number(tam.width()) + "\\pich" + QByteArray::number(tam.height());
    p += "@GOAL@{\\*\\blipuid " + uid + "}\n";
    const QByteArray hex = datos.toHex();
    for (int i = 0; i < hex.size(); i += 128) p += hex.mid(i, 128) + '\n';
    p += "}";
    it = imagenesPorClave_.insert(clave, p);
  }
  QByteArray pict = *it;
  pict.replace("@GOAL@", "\\picwgoal" + num(rect.width()) + "\\pichgoal" + num(rect.height()));
  return inicioForma(rect, z, true, "75", cabecera_) + propiedad("fLine", "0") + propiedad("pib", pict) + finForma(true);
}

// A page's lines and boxes, as one picture over the page behind the text.
QByteArray Escritor::dibujos(const Metarchivo& m, const QSizeF& tam, int z) {
  const QByteArray hex = m.datos(tam).toHex();
  // Its size in hundredths of a millimetre, as a metafile gives it.
  QByteArray p = "{\\pict\\wmetafile8\\picw" + num(tam.width() / kTwipsPorMm * 100) + "\\pich" +
                 num(tam.height() / kTwipsPorMm * 100) + "\\picwgoal" + num(tam.width()) + "\\pichgoal" +
                 num(tam.height()) + "\n";
  for (int i = 0; i < hex.size(); i += 128) p += hex.mid(i, 128) + '\n';
  p += "}";
  return inicioForma(QRectF(QPointF(), tam), z, true, "75", cabecera_) + propiedad("fLine", "0") + propiedad("pib", p) +
         finForma(true);
}

// The filled drawings of a page (a pie's slices) as one picture over the box
// they cover, on a clear ground; none when the page has none.
std::optional<Elemento> imagenDeTrazados(const Pagina& pagina) {
  QRectF caja;
  for (const Elemento& e : pagina.elementos)
    if (e.tipo == Elemento::Tipo::Trazado)
      caja = caja.united(e.trazado.boundingRect().adjusted(-e.grosor, -e.grosor, e.grosor, e.grosor));
  if (caja.isEmpty()) return std::nullopt;
  constexpr double kPuntos = 200;
  const QSize px = (caja.size() * kPuntos / 1440.0).toSize().expandedTo(QSize(1, 1));
  QImage img(px, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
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

// What a drawing is and where; none for a text without a fill, nor for the
// filled drawings, which go as one picture a page.
QByteArray Escritor::claveDibujo(const Elemento& e) {
  using T = Elemento::Tipo;
  if (e.tipo == T::Trazado || (e.tipo == T::Texto && !e.fondo.isValid())) return {};
  if (e.tipo == T::Imagen && (e.imagen.isNull() || e.rect.isEmpty())) return {};
  QByteArray k = QByteArray::number(int(e.tipo));
  for (const double v : {e.rect.left(), e.rect.top(), e.rect.width(), e.rect.height(), e.grosor})
    k += ' ' + QByteArray::number(qRound(v * 4));
  k += ' ' + QByteArray::number(e.trazo.color().rgba()) + ' ' +
       (e.fondo.isValid() ? QByteArray::number(e.fondo.color().rgba()) : QByteArray("-"));
  if (e.tipo == T::Imagen) k += ' ' + huella(e.imagen).toHex();
  return k;
}

// How many times a page draws each drawing.
QHash<QByteArray, int> Escritor::cuentaDibujos(const Pagina& p) {
  QHash<QByteArray, int> r;
  for (const Elemento& e : p.elementos)
    if (const QByteArray k = claveDibujo(e); !k.isEmpty()) ++r[k];
  return r;
}

void Escritor::dibuja(Dibujos& d, const Elemento& e, const Pagina& p) {
  switch (e.tipo) {
    case Elemento::Tipo::Texto:
      if (e.fondo.isValid() && metarchivo_)
        d.meta.caja(e.rect, e.fondo, 0, {});
      else if (e.fondo.isValid())
        d.formas += forma(e, formas_++);
      break;
    case Elemento::Tipo::Linea:
      if (metarchivo_)
        d.meta.linea(e.rect.topLeft(), e.rect.bottomRight(), e.grosor, e.trazo.color());
      else
        d.formas += forma(e, formas_++);
      break;
    case Elemento::Tipo::Caja:
      if (metarchivo_)
        d.meta.caja(e.rect, e.fondo, e.grosor, e.trazo.color());
      else
        d.formas += forma(e, formas_++);
      break;
    case Elemento::Tipo::Imagen:
      if (e.imagen.isNull() || e.rect.isEmpty()) break;
      // In the header of a long document's pages an opaque picture goes in
      // the metafile: a word processor takes long over a picture a page.
      if (metarchivo_ && cabecera_ && opaca(e.imagen))
        d.meta.imagen(e.rect, reducida(e.imagen, e.rect));
      else
        d.imagenes += imagen(e.imagen, e.rect, formas_++);
      break;
    case Elemento::Tipo::Trazado:
      if (!d.trazados)
        if (const std::optional<Elemento> t = imagenDeTrazados(p)) d.imagenes += imagen(t->imagen, t->rect, formas_++);
      d.trazados = true;
      break;
  }
}

// Shapes in the page's order: what comes later is drawn over. Pictures go
// after the drawings: a word processor that meets a picture first puts the
// drawings after it over the text.
QByteArray Escritor::junta(Dibujos& d, const QSizeF& tam) {
  QByteArray r = d.formas;
  if (!d.meta.vacio()) r = dibujos(d.meta, tam, formas_++) + r;
  return r + d.imagenes;
}

QByteArray Escritor::pagina(int n, const QHash<QByteArray, int>& comunes, bool salto) {
  const Pagina& pagina = d_.paginas[n];
  const QSizeF tam = d_.tamano(n);
  formas_ = formasCabecera_;
  cabecera_ = false;
  // The page's own drawings go in its first paragraph, behind the text; in
  // a long document a fill behind one line (a listing's shaded rows) goes
  // as the shading of that line's paragraph.
  QHash<QByteArray, int> enCabecera = comunes;
  std::vector<Elemento> suyos;
  std::vector<qsizetype> origen;  // where each of them is on the page
  std::vector<size_t> rellenos;  // fills among them, by their top
  std::vector<Renglon> lineas;
  for (qsizetype n = 0; n < pagina.elementos.size(); ++n) {
    const Elemento e = pagina.elementos[n];
    if (e.tipo == Elemento::Tipo::Texto) renglones(e, lineas);
    const QByteArray k = claveDibujo(e);
    if (!k.isEmpty()) {
      auto it = enCabecera.find(k);
      if (it != enCabecera.end() && it.value() > 0) {
        --it.value();
        continue;
      }
    }
    if (e.tipo == Elemento::Tipo::Texto && !e.fondo.isValid()) continue;
    if (metarchivo_ && (sombreable(e) || enmarcable(e))) rellenos.push_back(suyos.size());
    suyos.push_back(e);
    origen.push_back(n);
  }
  // A fill crossed by a line, a border, a picture or another fill stays a
  // drawing: the shading of a paragraph would hide what the header draws
  // under it. So does one beside another box or fill: a paragraph spans
  // its rows from one side to the other.
  std::vector<std::pair<QRectF, qsizetype>> trazos;
  std::vector<std::pair<QRectF, qsizetype>> cajas;
  if (!rellenos.empty()) {
    for (qsizetype n = 0; n < pagina.elementos.size(); ++n) {
      const Elemento e = pagina.elementos[n];
      const QRectF r = e.rect.normalized();
      if (e.tipo == Elemento::Tipo::Linea) {
        trazos.emplace_back(r.adjusted(-1, -1, 1, 1), n);
      } else if (e.tipo == Elemento::Tipo::Caja && e.grosor > 0) {
        trazos.emplace_back(QRectF(r.left() - 1, r.top() - 1, r.width() + 2, 2), n);
        trazos.emplace_back(QRectF(r.left() - 1, r.bottom() - 1, r.width() + 2, 2), n);
        trazos.emplace_back(QRectF(r.left() - 1, r.top() - 1, 2, r.height() + 2), n);
        trazos.emplace_back(QRectF(r.right() - 1, r.top() - 1, 2, r.height() + 2), n);
      } else if (e.tipo == Elemento::Tipo::Imagen) {
        trazos.emplace_back(r, n);
      } else if (e.tipo == Elemento::Tipo::Trazado) {
        trazos.emplace_back(e.trazado.boundingRect(), n);
      }
      if (e.fondo.isValid() && e.tipo != Elemento::Tipo::Linea) trazos.emplace_back(r.adjusted(1, 1, -1, -1), n);
      if (e.tipo == Elemento::Tipo::Caja || (e.tipo == Elemento::Tipo::Texto && e.fondo.isValid()))
        cajas.emplace_back(r, n);
    }
  }
  std::erase_if(rellenos, [&](size_t r) {
    const QRectF c = suyos[r].rect.normalized();
    const QRectF dentro = c.adjusted(1, 1, -1, -1);
    if (std::any_of(trazos.begin(), trazos.end(),
                    [&](const auto& t) { return t.second != origen[r] && t.first.intersects(dentro); }))
      return true;
    // It alone holds the lines of its rows: each of them within it...
    for (const Renglon& l : lineas) {
      const double comun = std::min(l.base + l.descenso, c.bottom()) - std::max(l.base - l.ascenso, c.top());
      if (comun > (l.ascenso + l.descenso) / 3 && (l.izquierda < c.left() - 1 || l.derecha > c.right() + 1))
        return true;
    }
    // ...and no other box on them but one around it.
    return std::any_of(cajas.begin(), cajas.end(), [&](const auto& b) {
      return b.second != origen[r] && std::min(b.first.bottom(), c.bottom()) - std::max(b.first.top(), c.top()) > 1 &&
             !b.first.adjusted(-1, -1, 1, 1).contains(c);
    });
  });
  std::stable_sort(rellenos.begin(), rellenos.end(),
                   [&](size_t a, size_t b) { return suyos[a].rect.top() < suyos[b].rect.top(); });
  // The lines inside each fill, and how many of them went in shaded paragraphs.
  std::vector<int> dentro(suyos.size(), 0), puestas(suyos.size(), 0);
  std::optional<size_t> activo;  // the fill the lines above went in
  std::stable_sort(lineas.begin(), lineas.end(), [](const Renglon& a, const Renglon& b) { return a.base < b.base; });
  for (const size_t r : rellenos)
    for (const Renglon& l : lineas) dentro[r] += l.base > suyos[r].rect.top() && l.base <= suyos[r].rect.bottom();

  // The flow: one paragraph of exact height per baseline, spacers between.
  QByteArray cuerpo;
  QByteArray sueltas;         // text boxes of the lines left out of the flow
  double arriba = kCabecera;  // where the next paragraph starts
  const double limite = tam.height() - 40;
  auto parrafo = [&](double alto) { return "\\pard\\plain\\nowidctlpar\\sl-" + num(alto) + "\\slmult0"; };
  // The last paragraph, still open to the lines a little below its
  // baseline (a column head of one line beside heads of two), lowered.
  struct Abierto {
    double base = 0, alto = 0;
    double antes = 0;  // the room above it, as its space before
    QByteArray sombra;  // its shading
    std::vector<std::pair<const Renglon*, double>> lineas;  // and how far below the baseline
    std::optional<size_t> relleno;  // the fill it takes its shading from
  };
  std::optional<Abierto> abierto;
  // Where the last paragraph written takes more properties, and whether it is shaded.
  qsizetype propiedadesDelUltimo = -1;
  bool ultimoSombreado = false;
  auto cierra = [&] {
    if (!abierto) return;
    QByteArray tabs, texto;
    for (const auto& [l, bajada] : abierto->lineas) {
      if (l->alineacion == Qt::AlignRight)
        tabs += "\\tqr";
      else if (l->alineacion == Qt::AlignHCenter)
        tabs += "\\tqc";
      tabs += "\\tx" + num(l->x);
      // Lowered or raised in half points.
      const int medios = qRound(bajada / 10);
      const QByteArray desplaza = medios > 0   ? "\\dn" + QByteArray::number(medios)
                                  : medios < 0 ? "\\up" + QByteArray::number(-medios)
                                               : QByteArray();
      texto += "\\tab{" + estilo(*l) + desplaza + " " + rtfTexto(l->texto) + "}";
    }
    propiedadesDelUltimo = cuerpo.size() + parrafo(abierto->alto).size();
    ultimoSombreado = !abierto->sombra.isEmpty();
    cuerpo += parrafo(abierto->alto) + (abierto->antes > 0 ? "\\sb" + num(abierto->antes) : QByteArray()) +
              abierto->sombra + tabs + " " + texto + "\\par\n";
    abierto.reset();
  };
  // Lines one after another from left to right, none over the one before,
  // each inside the page.
  auto enOrden = [&](const std::vector<std::pair<const Renglon*, double>>& v) {
    double fin = 0;
    for (const auto& [l, bajada] : v) {
      if (l->izquierda < fin + 10 || l->x <= 0 || l->derecha > tam.width()) return false;
      fin = l->derecha;
    }
    return v.size() <= kMaxTabs;
  };
  for (size_t i = 0; i < lineas.size();) {
    size_t j = i;
    while (j < lineas.size() && lineas[j].base - lineas[i].base <= 20) ++j;
    std::stable_sort(lineas.begin() + i, lineas.begin() + j,
                     [](const Renglon& a, const Renglon& b) { return a.izquierda < b.izquierda; });
    const double base = lineas[i].base;
    double ascenso = 0, descenso = 0;
    for (size_t k = i; k < j; ++k) {
      ascenso = std::max(ascenso, lineas[k].ascenso);
      descenso = std::max(descenso, lineas[k].descenso);
    }
    const double altoIdeal = std::ceil(std::max(ascenso / kAscenso, descenso / (1 - kAscenso)));
    double alto = altoIdeal;
    double inicio = base - kAscenso * alto;
    bool cabe = inicio > arriba - 0.15 * ascenso;
    if (!cabe) {
      // A tight grid: the line takes the room above its baseline when that
      // holds its letters (a font's descent reaches below its letters).
      const double ajustado = (base - arriba) / kAscenso;
      cabe = kAscenso * ajustado >= 0.95 * ascenso && (1 - kAscenso) * ajustado >= 0.6 * descenso;
      if (cabe) {
        alto = ajustado;
        inicio = arriba;
      }
    }
    cabe = cabe && base + (1 - kAscenso) * alto <= limite;
    if (!cabe && abierto && base - abierto->base <= ascenso && base <= limite) {
      // Too close under the open paragraph for one of its own: lowered in it.
      std::vector<std::pair<const Renglon*, double>> juntas = abierto->lineas;
      for (size_t k = i; k < j; ++k) juntas.emplace_back(&lineas[k], base - abierto->base);
      std::stable_sort(juntas.begin(), juntas.end(),
                       [](const auto& a, const auto& b) { return a.first->izquierda < b.first->izquierda; });
      if (enOrden(juntas)) {
        abierto->lineas = std::move(juntas);
        if (abierto->relleno) puestas[*abierto->relleno] += int(j - i);
        i = j;
        continue;
      }
    }
    // Lines in the flow: one after another, none over the one before.
    std::vector<std::pair<const Renglon*, double>> enFlujo;
    for (size_t k = i; k < j; ++k) {
      enFlujo.emplace_back(&lineas[k], 0);
      if (!cabe || !enOrden(enFlujo)) {
        enFlujo.pop_back();
        sueltas += cajaDeTexto(lineas[k], altoIdeal);
      }
    }
    const double siguiente = j < lineas.size() ? lineas[j].base - lineas[j].ascenso : tam.height();
    const bool otraDebajo = j < lineas.size();
    const double baseSiguiente = otraDebajo ? lineas[j].base : 0;
    i = j;
    if (enFlujo.empty()) continue;
    cierra();
    // A fill behind this line and those below it inside it, crossed by
    // nothing: each line's paragraph takes its share of the fill's height
    // and its shading, the line raised or lowered onto its place.
    std::optional<size_t> relleno;
    if (activo && base + descenso <= suyos[*activo].rect.bottom() + 1) {
      relleno = activo;
    } else {
      activo.reset();
      for (const size_t r : rellenos) {
        const QRectF& c = suyos[r].rect;
        if (puestas[r] > 0 || c.top() < arriba - 1 || c.top() > base - ascenso + 1) continue;
        if (c.bottom() >= base + descenso - 1 && c.bottom() <= limite && c.height() >= 15) relleno = r;
        break;
      }
    }
    if (relleno) {
      // A box's border goes as the borders of its paragraphs, which a word
      // processor joins into one and sets inside them: they take the box
      // and half its border's width above and beside it, as the page draws
      // it (below it the next line's paragraph may start).
      const Elemento& caja = suyos[*relleno];
      const bool borde = caja.tipo == Elemento::Tipo::Caja && caja.grosor > 0;
      const double grueso = borde ? std::max(1.0, caja.grosor) : 0;
      const QRectF c = caja.rect.normalized().adjusted(-grueso / 2, -grueso / 2, grueso / 2, 0);
      const double arribaFila = activo ? arriba : std::max(c.top(), arriba);
      const bool otraDentro = otraDebajo && baseSiguiente <= c.bottom() + 1;
      const double fin = otraDentro ? std::clamp((base + descenso + siguiente) / 2, base, c.bottom()) : c.bottom();
      const double alto = fin - arribaFila;
      if (alto >= 15 && arribaFila >= arriba - 1) {
        // The room above goes outside the shading, which a reader spreads
        // over a paragraph's space before as well, joining bands kept
        // apart: as the space after the paragraph above when that is not
        // shaded, else as a paragraph of its own.
        const double hueco = arribaFila - arriba;
        double antes = 0;
        if (hueco >= 15 && propiedadesDelUltimo >= 0 && !ultimoSombreado)
          cuerpo.insert(propiedadesDelUltimo, "\\sa" + num(hueco));
        else if (hueco >= 15)
          cuerpo += parrafo(hueco) + "\\par\n";
        else if (hueco > 0.5)
          antes = hueco;
        const double arribaTexto = arribaFila + (activo ? 0 : grueso);
        const double altoTexto = fin - (otraDentro ? 0 : grueso) - arribaTexto;
        const double natural = arribaTexto + kAscenso * altoTexto;
        for (auto& [l, bajada] : enFlujo) bajada = l->base - natural;
        puestas[*relleno] += int(enFlujo.size());
        // A tab stop at the indent is passed over: the indent stays left of the first.
        double sangria = c.left();
        for (const auto& [l, bajada] : enFlujo) sangria = std::min(sangria, l->x - 15);
        QByteArray sombra = "\\li" + num(std::max(0.0, sangria)) + "\\ri" + num(tam.width() - c.right());
        if (caja.fondo.isValid()) sombra += "\\cbpat" + QByteArray::number(indiceColor(caja.fondo.color()));
        if (borde) {
          const QByteArray trazo =
              "\\brdrs\\brdrw" + num(grueso) + "\\brdrcf" + QByteArray::number(indiceColor(caja.trazo.color()));
          for (const char* lado : {"\\brdrt", "\\brdrl", "\\brdrb", "\\brdrr"}) sombra += lado + trazo;
        }
        abierto = Abierto{natural, altoTexto, antes, sombra, std::move(enFlujo), relleno};
        arriba = fin;
        activo = otraDentro ? relleno : std::nullopt;
        continue;
      }
      activo.reset();
    }
    // The room above a line: a paragraph of its own at the top of the page,
    // else the line's space before (a word processor takes longer over
    // twice the paragraphs).
    double antes = 0;
    if (inicio - arriba >= 15) {
      if (cuerpo.isEmpty())
        cuerpo += parrafo(inicio - arriba) + "\\par\n";
      else
        antes = inicio - arriba;
      arriba = inicio;
    } else {
      // Too close under the one before for a spacer: this line takes the room.
      alto = (base - arriba) / kAscenso;
      inicio = arriba;
    }
    abierto = Abierto{base, alto, antes, {}, std::move(enFlujo), std::nullopt};
    arriba = inicio + alto;
  }
  cierra();
  Dibujos propios;
  // A fill whose lines did not all go shaded is drawn as well.
  for (size_t k = 0; k < suyos.size(); ++k)
    if (puestas[k] == 0 || puestas[k] != dentro[k]) dibuja(propios, suyos[k], pagina);
  const QByteArray formas = junta(propios, tam);
  // The page's last paragraph holds the text boxes.
  if (!sueltas.isEmpty() || cuerpo.isEmpty()) cuerpo += parrafo(20) + "{\\fs2 " + sueltas + "}\\par\n";
  const QByteArray inicio = "\\pard\\plain";
  if (!formas.isEmpty()) cuerpo.insert(int(cuerpo.indexOf("\\par\n")), "{\\fs2 " + formas + "}");
  if (salto) cuerpo.insert(inicio.size(), "\\pagebb");
  return cuerpo;
}

QByteArray seccion(const Formato& f) {
  const QSizeF t = f.tamano();
  return "\\sectd\\sbkpage\\pgwsxn" + num(t.width()) + "\\pghsxn" + num(t.height()) +
         "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\\headery0\\footery0" + (f.apaisado ? "\\lndscpsxn" : "") + "\n";
}

QByteArray Escritor::escribe() {
  // A long document's drawings go as pictures: a word processor takes
  // minutes over thousands of shapes.
  int formas = 0;
  for (const Pagina& p : d_.paginas)
    for (const Elemento& e : p.elementos)
      formas += e.tipo == Elemento::Tipo::Linea || e.tipo == Elemento::Tipo::Caja ||
                (e.tipo == Elemento::Tipo::Texto && e.fondo.isValid());
  metarchivo_ = formas > kMaxFormas;
  // In a long document, pages on the same paper are one section: what each
  // of them draws (a listing's rules, the herd's pictures) goes once, in
  // the section's header, behind the text of every page (a word processor
  // takes long over a header a page); the rest of a page's drawings goes as
  // pictures in its first paragraph, behind its text. Elsewhere each page is
  // a section whose header holds all its drawings: shapes in the text of
  // a page may be drawn over it.
  QByteArray cuerpo;
  for (int n = 0; n < d_.paginas.size();) {
    int m = n + 1;
    while (m < d_.paginas.size() && metarchivo_ && d_.formato(m) == d_.formato(n)) ++m;
    QHash<QByteArray, int> comunes = cuentaDibujos(d_.paginas[n]);
    for (int k = n + 1; k < m && !comunes.isEmpty(); ++k) {
      const QHash<QByteArray, int> otra = cuentaDibujos(d_.paginas[k]);
      for (auto it = comunes.begin(); it != comunes.end();) {
        it.value() = std::min(it.value(), otra.value(it.key()));
        it = it.value() > 0 ? std::next(it) : comunes.erase(it);
      }
    }
    // A box around lines of text (a listing's heading) goes with each page,
    // as the borders of its paragraphs: what the header draws shows through
    // every page, and a word processor's time grows with its square.
    if (metarchivo_)
      for (const Elemento& e : d_.paginas[n].elementos)
        if (enmarcable(e) && std::any_of(d_.paginas[n].elementos.begin(), d_.paginas[n].elementos.end(),
                                         [&](const Elemento& t) {
                                           return t.tipo == Elemento::Tipo::Texto && !t.texto.trimmed().isEmpty() &&
                                                  e.rect.normalized().contains(t.rect.center());
                                         }))
          comunes.remove(claveDibujo(e));
    formas_ = 0;
    cabecera_ = true;
    Dibujos cabecera;
    QHash<QByteArray, int> quedan = comunes;
    for (const Elemento& e : d_.paginas[n].elementos) {
      auto it = quedan.find(claveDibujo(e));
      if (it == quedan.end() || it.value() == 0) continue;
      --it.value();
      dibuja(cabecera, e, d_.paginas[n]);
    }
    const QByteArray formas = junta(cabecera, d_.tamano(n));
    formasCabecera_ = formas_;
    cuerpo += (n > 0 ? "\\sect" : "") + seccion(d_.formato(n));
    cuerpo += "{\\header\\pard\\plain\\sl-20\\slmult0{\\fs2 " + formas + "}\\par}\n";
    for (int k = n; k < m; ++k) {
      cuerpo += pagina(k, comunes, k > n);
      if (avance_) avance_(k + 1);
    }
    n = m;
  }
  const QSizeF tam = d_.tamano();
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
  for (int i = 0; i < familias_.size(); ++i)
    rtf += "{\\f" + QByteArray::number(i) + "\\fswiss\\fcharset0 " + rtfTexto(familias_[i]) + ";}";
  rtf += "}\n{\\colortbl;";
  for (const QRgb c : colores_)
    rtf += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue" +
           QByteArray::number(qBlue(c)) + ";";
  rtf += "}\n{\\info{\\title " + rtfTexto(d_.titulo) + "}}\n";
  rtf += "\\paperw" + num(tam.width()) + "\\paperh" + num(tam.height()) + "\\margl0\\margr0\\margt0\\margb0";
  if (d_.apaisado) rtf += "\\landscape";
  rtf += "\n" + cuerpo + "}\n";
  return rtf;
}

}  // namespace

QString exportaRtf(const Documento& d, const QString& ruta) { return exportaRtf(d, ruta, {}); }

QString exportaRtf(const Documento& d, const QString& ruta, const std::function<void(int)>& avance) {
  const QByteArray rtf = Escritor(d, avance).escribe();
  return guardado::escribeSeguro(ruta, [&](const QString& temporal) { return guardado::escribeDatos(temporal, rtf); });
}

}  // namespace informe
