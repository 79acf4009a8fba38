/*
 * Loads a picture onto a canvas filled with a background colour, either stretched to the whole
 * size or scaled in proportion. A file that cannot be measured or decoded ends in ErrorImagen.
 */
#include "ui/Imagenes.h"

#include <QPainter>
#include <cmath>

#include "platform/LectorImagen.h"

namespace ui {

ErrorImagen::ErrorImagen(const QString& ruta)
    : std::runtime_error(("Error loading picture " + ruta).toStdString()),
      descripcion_(QStringLiteral("Error loading picture ") + ruta) {}

QImage CargaImagen(const QString& ruta, int& ancho, int& alto, Color fondo, bool proporciones) {
  const imagen::Medida m = imagen::Mide(ruta);
  if (!m.valida()) throw ErrorImagen(ruta);
  // A -1 in either one replaces both with the picture's own size, and the caller gets them back
  // through the references.
  if (ancho == -1 || alto == -1) {
    ancho = m.tamano.width();
    alto = m.tamano.height();
  }
  // Decoded at the size that covers the bitmap, no larger.
  const QImage imagen =
      imagen::Imagen(ruta, QSize(std::max(ancho, 1), std::max(alto, 1)), Qt::KeepAspectRatioByExpanding);
  if (imagen.isNull()) throw ErrorImagen(ruta);
  QImage lienzo(std::max(ancho, 1), std::max(alto, 1), QImage::Format_RGB32);
  lienzo.fill(AColor(fondo));
  QPainter p(&lienzo);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!proporciones) {
    p.drawImage(QRect(0, 0, ancho, alto), imagen);
  } else {
    // A 400x200 picture on a 100x100 canvas has ri 2 and rd 1, so the width rules and it is drawn
    // 100x50 from the top left corner; the rest keeps the background.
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
