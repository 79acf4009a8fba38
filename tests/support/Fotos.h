#pragma once
// Pictures for tests: a camera-size photo, made once per test program.

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <atomic>

namespace prueba {

// The size of the camera-size photo: 48 megapixels, beyond what Qt decodes
// at full size (128 MB of pixels).
inline constexpr QSize kFotoGrande(8000, 6000);
inline const QColor kIzquierdaFotoGrande(220, 30, 30), kDerechaFotoGrande(30, 30, 220);
// Writes an 8000 × 6000 JPEG, red on its left half and blue on its right,
// to ruta (creating its folder); false when it could not be written.
bool escribeFotoGrande(const QString& ruta);
// A PNG file of that size: its first rows of pixels, deflated (or `datos`
// as they are, when given), then its end. png(60000, 60000) is a few
// kilobytes that would unpack into 10 GB of pixels.
QByteArray png(quint32 ancho, quint32 alto, const QByteArray& datos = {});
// Writes a whole 16-bit RGB PNG of that size, every pixel `color` (a
// decoder unpacks it at 8 bytes a pixel): 10000 × 10000 is under 1 MB.
bool escribePng16(const QString& ruta, quint32 ancho, quint32 alto, const QColor& color = QColor(200, 120, 40));
// Counts, while it lives, the picture reader's large decodes (those above
// imagen::kBytesGrande) and the most of them running at once; each is held
// a while, so that others would start meanwhile.
class DescodificacionesGrandes {
 public:
  DescodificacionesGrandes();
  ~DescodificacionesGrandes();
  int cuantas() const { return cuantas_; }
  int simultaneas() const { return maximo_; }
  void reinicia() { cuantas_ = maximo_ = 0; }

 private:
  std::atomic<int> ahora_{0}, maximo_{0}, cuantas_{0};
};
// Whether the colour is near the expected one (a JPEG changes colours a little).
bool colorCercano(const QColor& visto, const QColor& esperado);

}  // namespace prueba
