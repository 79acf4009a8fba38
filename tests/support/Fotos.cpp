#include "support/Fotos.h"

#include <QBuffer>
#include <QImage>
#include <cstdlib>
#include <cstring>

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
    const QByteArray t = QByteArray(tipo) + d;
    return grande(quint32(d.size())) + t + grande(crc(t));
  };
  const QByteArray filas = datos.isEmpty() ? qCompress(QByteArray(qsizetype(4) * (1 + 3 * ancho), '\0')).mid(4) : datos;
  return QByteArray("\x89PNG\r\n\x1a\n", 8) +
         trozo("IHDR", grande(ancho) + grande(alto) + QByteArray("\x08\x02\x00\x00\x00", 5)) + trozo("IDAT", filas) +
         trozo("IEND", {});
}

bool colorCercano(const QColor& visto, const QColor& esperado) {
  return std::abs(visto.red() - esperado.red()) < 40 && std::abs(visto.green() - esperado.green()) < 40 &&
         std::abs(visto.blue() - esperado.blue()) < 40;
}

}  // namespace prueba
