#pragma once
// What the editors of the grading catalogue read and refresh of the
// catalogue window of their kind: its three lists.

#include "grading/Calificaciones.h"

namespace lookup {
class Lista;
}

namespace grading {

class CatalogoCalificaciones {
 public:
  virtual ~CatalogoCalificaciones() = default;
  virtual Modalidad modalidad() const = 0;
  virtual lookup::Lista* categorias() const = 0;
  virtual lookup::Lista* subcategorias() const = 0;
  virtual lookup::Lista* tipos() const = 0;
};

}  // namespace grading
