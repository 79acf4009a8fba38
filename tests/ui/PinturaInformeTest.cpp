// Drawing a page: the texts of a long listing are shaped once and drawn
// together, and must come out where QPainter puts a text in its box, clipped
// only where QPainter clips it.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include "platform/Informe.h"

namespace {

using informe::Elemento;
using informe::Fuente;

// Checks that informe::pinta puts texts exactly where QPainter::drawText puts them, and that it
// clips and splits them no more than needed. The first test paints each case twice through dibujo,
// once with informe::pinta and once text by text, and compares the two images whole. The second
// paints on Registro, a device whose engine draws nothing and counts the text items it is handed.
// Both build their pages with texto.
Elemento texto(const QRectF& r, const QString& t, const Fuente& f, int alineacion) {
  Elemento e;
  e.rect = r;
  e.texto = t;
  e.fuente = f;
  e.alineacion = alineacion;
  return e;
}

// Twips as pixels, so that a shift of a twip shows.
QImage dibujo(const std::function<void(QPainter&)>& pinta) {
  QImage img(2400, 700, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so without the fill two equal drawings could still
  // compare as different.
  img.fill(Qt::white);
  QPainter p(&img);
  informe::pintaEn(p, 1440);
  pinta(p);
  return img;
}

// Ascent plus descent, with no leading: a box of this height holds one line of the font with
// nothing to spare.
double lineaDe(const Fuente& f) {
  const QFontMetricsF fm(informe::qfont(f));
  return fm.ascent() + fm.descent();
}

TEST(PinturaInforme, TextosDondeLosPoneQPainterEnSuCaja) {
  const Fuente normal;
  const Fuente pequena = Fuente().tam(5);
  const int izquierda = Qt::AlignLeft | Qt::AlignTop, centrada = Qt::AlignLeft | Qt::AlignVCenter;
  struct Caso {
    const char* nombre;
    QVector<Elemento> elementos;
  };
  // Each case changes how the text relates to its box: room to spare, exact height, too wide, too
  // tall, a fractional width, trailing spaces. The last mixes fonts along one row and starts a
  // second one.
  const QVector<Caso> casos = {
      {"cabe arriba", {texto(QRectF(100, 100, 2000, 400), "Lucero 1234 AVATAR", normal, izquierda)}},
      {"cabe centrada", {texto(QRectF(100, 100, 2000, 400), "Ñoño «Peña» 01/02/2010", normal, centrada)}},
      {"justa de alto", {texto(QRectF(100, 100, 2000, lineaDe(normal)), "Justa", normal, centrada)}},
      {"más ancha que su caja", {texto(QRectF(100, 100, 300, 400), "Sobresaliente", normal, centrada)}},
      {"más alta que su caja", {texto(QRectF(100, 100, 2000, 120), "Alta", normal, izquierda)}},
      {"puntos en una caja estrecha", {texto(QRectF(100, 100, 42.5, 152), QString(QChar(0x2026)), pequena, centrada)}},
      {"espacios al final", {texto(QRectF(100, 100, 500, 400), "Dos   ", normal, izquierda)}},
      {"una fila en dos tipos",
       {texto(QRectF(100, 100, 600, 200), "Primero", normal, centrada),
        texto(QRectF(800, 100, 300, 200), "Segundo recortado", pequena, centrada),
        texto(QRectF(1200, 100, 600, 200), "Tercero", normal.bold(), centrada),
        texto(QRectF(100, 300, 600, 200), "Cuarto", normal, centrada)}},
  };
  for (const Caso& c : casos) {
    informe::Pagina pagina;
    pagina.elementos = c.elementos;
    const QImage nuestro = dibujo([&](QPainter& p) { informe::pinta(p, pagina); });
    const QImage qt = dibujo([&](QPainter& p) {
      for (const Elemento& e : c.elementos) {
        p.setFont(informe::qfont(e.fuente));
        p.setPen(Qt::black);
        p.drawText(e.rect, e.alineacion, e.texto);
      }
    });
    // Exact equality, with no tolerance: a text one twip off moves by one pixel and fails the
    // case.
    EXPECT_TRUE(nuestro == qt) << c.nombre;
  }
}

// A paint engine that counts what it is asked to draw.
class Registro : public QPaintDevice {
 public:
  Registro() : motor_(this) {}
  int textos = 0, recortados = 0;  // text items, and those drawn clipped
  // Qt asks for a non-const engine from a const method. The engine is a member, so the pointer
  // lasts as long as the device.
  QPaintEngine* paintEngine() const override { return const_cast<Motor*>(&motor_); }

 protected:
  // At 1440 dots per inch one unit is one twip, as in the images. The cells below reach 100 + 4 *
  // 1000 + 900 = 5000, well inside 20000.
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
      case PdmHeight:
        return 20000;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 1440;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  class Motor : public QPaintEngine {
   public:
    explicit Motor(Registro* r) : r_(r) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // drawTextItem is not told about clipping, so the last clip state is kept here. It is read
    // only when a clip flag is among the changes.
    void updateState(const QPaintEngineState& s) override {
      if (s.state() & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) recorte_ = s.isClipEnabled();
    }
    void drawTextItem(const QPointF&, const QTextItem&) override {
      ++r_->textos;
      if (recorte_) ++r_->recortados;
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }

   private:
    Registro* r_;
    bool recorte_ = false;
  };
  Motor motor_;
};

TEST(PinturaInforme, SoloSeRecortaLoQueNoCabeYUnaFilaEsUnTexto) {
  const Fuente f = Fuente().tam(6.8);
  informe::Pagina pagina;
  // A row of cells as tall as their type, as a listing lays them.
  for (int i = 0; i < 5; ++i)
    pagina.elementos << texto(QRectF(100 + i * 1000, 100, 900, lineaDe(f)), QString("Celda %1").arg(i), f,
                              Qt::AlignLeft | Qt::AlignVCenter);
  Registro r;
  {
    // The painter's own scope ends the painting before the counts are read.
    QPainter p(&r);
    informe::pinta(p, pagina);
  }
  EXPECT_EQ(r.recortados, 0);
  // Five cells with one font on one row must reach the engine as a single item.
  EXPECT_EQ(r.textos, 1);

  pagina.elementos << texto(QRectF(100, 400, 100, lineaDe(f)), "Demasiado largo", f, Qt::AlignLeft | Qt::AlignVCenter);
  // The whole page is painted again, so the counts start from zero on a new device: one item for
  // the old row, one clipped for the long text.
  Registro r2;
  {
    QPainter p(&r2);
    informe::pinta(p, pagina);
  }
  EXPECT_EQ(r2.recortados, 1);
  EXPECT_EQ(r2.textos, 2);
}

}  // namespace
