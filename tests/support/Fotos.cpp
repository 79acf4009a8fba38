/*
 * Builds pictures that are costly to decode and watches how the picture reader copes with them.
 * escribePng16 deflates its own rows and lets png wrap them, then patches the header to 16 bits.
 * DescodificacionesGrandes hooks into the reader for the whole process and counts with atomics,
 * since decodes may run on several threads.
 */
#include "support/Fotos.h"

#include <QBuffer>
#include <QImage>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <zlib.h>

#include "platform/LectorImagen.h"
#include "support/Documentos.h"

namespace prueba {

bool escribeFotoGrande(const QString& ruta) {
  static const QByteArray jpeg = [] {
    // Two colours of a palette: 48 MB to build it, written as a colour JPEG.
    QImage i(kFotoGrande, QImage::Format_Indexed8);
    i.setColorTable({kIzquierdaFotoGrande.rgb(), kDerechaFotoGrande.rgb()});
    const int mitad = i.width() / 2;
    for (int y = 0; y < i.height(); ++y) {
      uchar* fila = i.scanLine(y);
      std::memset(fila, 0, mitad);
      std::memset(fila + mitad, 1, i.width() - mitad);
    }
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    i.save(&buffer, "JPG", 60);
    return b;
  }();
  return !jpeg.isEmpty() && escribeArchivo(ruta, jpeg);
}

QByteArray png(quint32 ancho, quint32 alto, const QByteArray& datos) {
  const auto crc = [](const QByteArray& d) {
    quint32 c = 0xffffffffu;
    for (const char b : d) {
      c ^= quint8(b);
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
  };
  const auto grande = [](quint32 v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
  };
  const auto trozo = [&](const char* tipo, const QByteArray& d) {
    // A PNG chunk's check sum covers its type and data but not its length.
    const QByteArray t = QByteArray(tipo) + d;
    return grande(quint32(d.size())) + t + grande(crc(t));
  };
  // qCompress puts a four-byte length before the zlib stream, which PNG does not have, so it is
  // cut off. The four rows each hold a filter byte and three bytes a pixel: 1204 bytes for a width
  // of 100.
  const QByteArray filas = datos.isEmpty() ? qCompress(QByteArray(qsizetype(4) * (1 + 3 * ancho), '\0')).mid(4) : datos;
  return QByteArray("\x89PNG\r\n\x1a\n", 8) +
         trozo("IHDR", grande(ancho) + grande(alto) + QByteArray("\x08\x02\x00\x00\x00", 5)) + trozo("IDAT", filas) +
         trozo("IEND", {});
}

bool escribePng16(const QString& ruta, quint32 ancho, quint32 alto, const QColor& color) {
  // The rows deflated one by one: the pixels never sit in memory whole.
  QByteArray fila(qsizetype(1 + 6 * qsizetype(ancho)), '\0');
  for (quint32 x = 0; x < ancho; ++x)
    for (int c = 0; c < 3; ++c) {
      const int v = c == 0 ? color.red() : c == 1 ? color.green() : color.blue();
      // The same value in both bytes scales 8 bits to 16 exactly: 200 becomes 51400, which is 200
      // × 257.
      fila[1 + 6 * x + 2 * c] = char(v);
      fila[1 + 6 * x + 2 * c + 1] = char(v);
    }
  z_stream z{};
  if (deflateInit(&z, 9) != Z_OK) return false;
  QByteArray idat;
  char buf[65536];
  // The extra turn after the last row passes no input and only finishes the stream. The inner loop
  // repeats while deflate fills the whole buffer.
  for (quint32 y = 0; y <= alto; ++y) {
    const bool ultima = y == alto;
    z.next_in = reinterpret_cast<Bytef*>(ultima ? nullptr : fila.data());
    z.avail_in = ultima ? 0 : uInt(fila.size());
    do {
      z.next_out = reinterpret_cast<Bytef*>(buf);
      z.avail_out = sizeof buf;
      deflate(&z, ultima ? Z_FINISH : Z_NO_FLUSH);
      idat.append(buf, qsizetype(sizeof buf - z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  QByteArray datos = png(ancho, alto, idat);
  datos[8 + 8 + 8] = 16;  // bit depth in the header, its check sum again
  // The 17 bytes from offset 12 are the type and the 13 bytes of header data. The sum made by png
  // was for a depth of 8 and no longer matches.
  const quint32 c = quint32(crc32(0, reinterpret_cast<const Bytef*>(datos.constData() + 12), 17));
  for (int i = 0; i < 4; ++i) datos[8 + 8 + 13 + i] = char(c >> (24 - 8 * i));
  return escribeArchivo(ruta, datos);
}

DescodificacionesGrandes::DescodificacionesGrandes() {
  imagen::pruebas::fijaAlDescodificar([this](qint64 bytes) {
    if (bytes <= imagen::kBytesGrande) return;
    ++cuantas_;
    const int n = ++ahora_;
    // Raises the maximum without a lock: a failed exchange reloads m, and the loop ends once
    // another thread has stored n or more.
    for (int m = maximo_; n > m && !maximo_.compare_exchange_weak(m, n);) {
    }
    QThread::msleep(100);
    --ahora_;
  });
}

// The hook holds a pointer to this object, so it must be removed before the object goes.
DescodificacionesGrandes::~DescodificacionesGrandes() { imagen::pruebas::fijaAlDescodificar({}); }

// Each channel may be off by up to 39: for an expected 220, 181 passes and 180 does not.
bool colorCercano(const QColor& visto, const QColor& esperado) {
  return std::abs(visto.red() - esperado.red()) < 40 && std::abs(visto.green() - esperado.green()) < 40 &&
         std::abs(visto.blue() - esperado.blue()) < 40;
}

}  // namespace prueba
