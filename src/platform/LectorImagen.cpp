#include "platform/LectorImagen.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace imagen {

namespace {

// Formats that cannot decode at a smaller size (PNG, BMP, GIF) unpack the
// whole picture before it is scaled: the cap above bounds that, so Qt's own
// smaller limit (128 MB) would refuse pictures the program accepts.
void fijaLimite() {
  static std::once_flag hecho;
  std::call_once(hecho, [] {
    const int mb = int((kBytesMaximos + (1 << 20) - 1) >> 20) + 1;  // what the cap lets through, whole
    if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < mb)
      QImageReader::setAllocationLimit(mb);
  });
}

QString nombre(const QString& ruta) { return QFileInfo(ruta).fileName(); }

std::function<void(qint64)>& alDescodificar() {
  static std::function<void(qint64)> f;
  return f;
}

// One large decode at a time in the whole program.
std::mutex& descodificacionGrande() {
  static std::mutex m;
  return m;
}

// The bytes a pixel takes in the form the reader decodes to; an unknown
// form counts as the largest (16-bit RGBA).
qint64 bytesPorPixel(const QImageReader& r) {
  const QImage::Format f = r.imageFormat();
  if (f == QImage::Format_Invalid) return 8;
  return std::max(1, QImage::toPixelFormat(f).bitsPerPixel() / 8);
}

bool esJpeg(const QImageReader& r) {
  const QByteArray f = r.format().toLower();
  return f == "jpeg" || f == "jpg";
}

// The pixels the reader unpacks to give `pedido` of a picture stored at
// `guardado` (both as stored, before any turn). JPEG decodes at a scale of
// n/8 (the smallest that still covers what was asked); every other format
// unpacks the whole picture before it is scaled.
qint64 pixelesDescodificados(const QImageReader& r, QSize guardado, QSize pedido) {
  const qint64 ancho = guardado.width(), alto = guardado.height();
  if (!esJpeg(r) || !pedido.isValid() || pedido.isEmpty() || pedido == guardado) return ancho * alto;
  const double f = std::min(double(ancho) / pedido.width(), double(alto) / pedido.height());
  const qint64 n = std::clamp<qint64>(qint64(std::ceil(8 / f)), 1, 8);
  return ((ancho * n + 7) / 8) * ((alto * n + 7) / 8);
}

QString megas(qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); }

QString motivoMemoria(QSize tamano, qint64 bytes) {
  return QStringLiteral("mide %1 × %2 píxeles, ocuparía %3 MB al leerla y el programa no muestra imágenes que "
                        "ocupan más de %4 MB al leerlas.")
      .arg(tamano.width())
      .arg(tamano.height())
      .arg(megas(bytes), megas(kBytesMaximos));
}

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
  // The least it can take: a JPEG at its smallest scale, the rest whole.
  const QSize guardado = gira(r) ? t.transposed() : t;
  m.bytes = pixelesDescodificados(r, guardado, (guardado / 8).expandedTo(QSize(1, 1))) * bytesPorPixel(r);
  if (m.bytes > kBytesMaximos) return falla(Fallo::DemasiadoGrande, motivoMemoria(t, m.bytes));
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
  const QSize guardado = gira(r) ? m.tamano.transposed() : m.tamano;
  const QSize pedido = gira(r) ? objetivo.transposed() : objetivo;
  if (objetivo != m.tamano) r.setScaledSize(pedido);
  // What it unpacks, and the picture it gives.
  const qint64 salida = pedido == guardado ? 0 : qint64(pedido.width()) * pedido.height();
  const qint64 bytes = (pixelesDescodificados(r, guardado, pedido) + salida) * bytesPorPixel(r);
  if (bytes > kBytesMaximos) {
    l.fallo = Fallo::DemasiadoGrande;
    l.motivo = motivo(ruta, motivoMemoria(m.tamano, bytes));
    return l;
  }
  std::unique_lock<std::mutex> turno(descodificacionGrande(), std::defer_lock);
  if (bytes > kBytesGrande) turno.lock();
  if (alDescodificar()) alDescodificar()(bytes);
  l.imagen = r.read();
  if (turno.owns_lock()) turno.unlock();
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

namespace pruebas {
void fijaAlDescodificar(std::function<void(qint64)> f) { alDescodificar() = std::move(f); }
}  // namespace pruebas

}  // namespace imagen
