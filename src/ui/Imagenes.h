#pragma once
// Loading a picture into a bitmap of a chosen size: stretched, or with its
// proportions kept at the top-left corner on a background colour.

#include <QImage>
#include <QString>
#include <stdexcept>

#include "ui/Controles.h"

namespace ui {

class ErrorImagen : public std::runtime_error {
 public:
  explicit ErrorImagen(const QString& ruta);
  int numero() const { return 999; }
  QString fuente() const { return QStringLiteral("GDI+ Module"); }
  QString descripcion() const { return descripcion_; }

 private:
  QString descripcion_;
};

// Width or height -1 asks for the picture's own size, and both then receive
// it. Throws ErrorImagen when the file is missing or not a picture.
QImage CargaImagen(const QString& ruta, int& ancho, int& alto, Color fondo, bool proporciones);

}  // namespace ui
