#pragma once
// What the editors of the grading catalogue share: the mode in `opcion`,
// the catalogue window they read and refresh, and Enter as Tab.

#include "grading/CatalogoCalificaciones.h"
#include "lookup/Ventana.h"

namespace grading {

class EditorCatalogo : public lookup::Ventana {
  Q_OBJECT
 public:
  EditorCatalogo(const char* nombre, CatalogoCalificaciones* catalogo, QWidget* padre);

  QString opcion;  // "Alta..." or "Modif...", ending in "Tienta" or "Lidia"

 protected:
  bool alta() const { return opcion.startsWith(QLatin1String("Alta")); }
  Modalidad modalidad() const;
  // The catalogue window of the mode's kind (the one that opened the editor).
  CatalogoCalificaciones* catalogo();

 private:
  CatalogoCalificaciones* catalogo_;
};

}  // namespace grading
