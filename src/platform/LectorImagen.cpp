#include "platform/LectorImagen.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QtDebug>
#include <mutex>

namespace imagen {

namespace {

// Formats that cannot decode at a smaller size (PNG, BMP, GIF) unpack the
// whole picture before it is scaled: the cap above bounds that, so Qt's own
// smaller limit (128 MB) would refuse pictures the program accepts.
void fijaLimite() {
  static std::once_flag hecho;
  std::call_once(hecho, [] {
    constexpr qint64 kBytes = kPixelesMaximos * 8;  // 16-bit RGBA at most
    const int mb = int((kBytes + (1 << 20) - 1) >> 20);
    if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < mb)
      QImageReader::setAllocationLimit(mb);
  });
}

QString nombre(const QString& ruta) { return QFileInfo(ruta).fileName(); }

QString motivo(const QString& ruta, const QString& porque) {
  return QStringLiteral("No se puede mostrar la imagen \"%1\": %2").arg(nombre(ruta), porque);
}

bool gira(QImageReader& r) {
  return r.autoTransform() && (r.transformation() & QImageIOHandler::TransformationRotate90);
}

// Measures the file with the reader that will decode it.
Medida mide(const QString& ruta, QImageReader& r) {
  Medida m;
  auto falla = [&](Fallo f, const QString& porque) {
    m.fallo = f;
    m.motivo = motivo(ruta, porque);
    return m;
  };
  const QFileInfo fi(ruta);
  if (ruta.isEmpty() || !fi.exists()) return falla(Fallo::NoExiste, QStringLiteral("el archivo no existe."));
  if (!fi.isFile()) return falla(Fallo::NoExiste, QStringLiteral("no es un archivo."));
  if (fi.size() == 0) return falla(Fallo::Vacio, QStringLiteral("el archivo está vacío (0 bytes)."));
  if (!fi.isReadable()) return falla(Fallo::SinPermiso, QStringLiteral("no tiene permiso para leer el archivo."));
  r.setFileName(ruta);
  r.setAutoTransform(true);
  // canRead before size: some formats (icons) answer it only at the start.
  const bool legible = r.canRead();
  QSize t = r.size();
  if (!legible || !t.isValid() || t.isEmpty()) {
    qInfo().noquote() << "Imagen" << ruta << ":" << r.errorString();
    return falla(Fallo::NoEsImagen, QStringLiteral("el archivo está dañado o no es una imagen."));
  }
  if (gira(r)) t.transpose();
  m.tamano = t;
  if (PixelesDeMas(t))
    return falla(Fallo::DemasiadoGrande,
                 QStringLiteral("mide %1 × %2 píxeles y el programa no muestra imágenes de más de %3 megapíxeles.")
                     .arg(t.width())
                     .arg(t.height())
                     .arg(kPixelesMaximos / 1'000'000));
  return m;
}

}  // namespace

bool PixelesDeMas(QSize tamano) {
  return tamano.isValid() && qint64(tamano.width()) * qint64(tamano.height()) > kPixelesMaximos;
}

QSize PixelesImpresos(const QSizeF& twips) {
  return (twips * kPuntosImpresion / 1440.0).toSize().expandedTo(QSize(1, 1));
}

Medida Mide(const QString& ruta) {
  QImageReader r;
  return mide(ruta, r);
}

Lectura Lee(const QString& ruta, QSize maximo, Qt::AspectRatioMode modo) {
  fijaLimite();
  Lectura l;
  QImageReader r;
  const Medida m = mide(ruta, r);
  l.original = m.tamano;
  if (!m.valida()) {
    l.fallo = m.fallo;
    l.motivo = m.motivo;
    return l;
  }
  if (!maximo.isValid() || maximo.isEmpty()) maximo = kPantallaCompleta;
  QSize objetivo = m.tamano.scaled(maximo, modo).expandedTo(QSize(1, 1));
  if (objetivo.width() > m.tamano.width() || objetivo.height() > m.tamano.height()) objetivo = m.tamano;
  // The size asked of the decoder is the stored one, before it is turned.
  if (objetivo != m.tamano) r.setScaledSize(gira(r) ? objetivo.transposed() : objetivo);
  l.imagen = r.read();
  if (l.imagen.isNull()) {
    qInfo().noquote() << "Imagen" << ruta << ":" << r.errorString();
    l.fallo = Fallo::Danada;
    l.motivo =
        motivo(ruta, QStringLiteral("el archivo está dañado o el equipo no tiene memoria suficiente para leerlo."));
  }
  return l;
}

QImage Imagen(const QString& ruta, QSize maximo, Qt::AspectRatioMode modo) { return Lee(ruta, maximo, modo).imagen; }

QImage ParaImprimir(const QString& ruta, const QSizeF& twips) { return Lee(ruta, PixelesImpresos(twips)).imagen; }

}  // namespace imagen
