#include "ui/Imagenes.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace ui {

ErrorImagen::ErrorImagen(const QString& ruta)
    : std::runtime_error(("Error loading picture " + ruta).toStdString()),
      descripcion_(QStringLiteral("Error loading picture ") + ruta) {}

QImage CargaImagen(const QString& ruta, int& ancho, int& alto, Color fondo, bool proporciones) {
  QImageReader lector(ruta);
  const QImage imagen = lector.read();
  if (imagen.isNull()) throw ErrorImagen(ruta);
  if (ancho == -1 || alto == -1) {
    ancho = imagen.width();
    alto = imagen.height();
  }
  QImage lienzo(std::max(ancho, 1), std::max(alto, 1), QImage::Format_RGB32);
  lienzo.fill(AColor(fondo));
  QPainter p(&lienzo);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!proporciones) {
    p.drawImage(QRect(0, 0, ancho, alto), imagen);
  } else {
    const double ri = double(imagen.width()) / imagen.height();
    const double rd = double(ancho) / alto;
    // Halves go to the even neighbour.
    const int dibAlto = static_cast<int>(std::nearbyint(rd >= ri ? alto : ancho / ri));
    const int dibAncho = static_cast<int>(std::nearbyint(rd >= ri ? alto * ri : ancho));
    p.drawImage(QRect(0, 0, dibAncho, dibAlto), imagen, imagen.rect());
  }
  return lienzo;
}

}  // namespace ui
