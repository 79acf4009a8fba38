#pragma once
// Fixtures of the grading tests: a fresh program folder with scripted
// dialogs (from the lookup tests), catalogue rows and animals.

#include "core/FichasPrueba.h"
#include "lookup/Apoyo.h"
#include "support/Ventanas.h"

namespace prueba {

class Grading : public Lookup {
 protected:
  qint64 categoria(const char* tabla, const char* cod, const QString& codigo, const QString& descripcion) {
    return inserta(tabla, {{cod, codigo}, {"Descripcion", descripcion}});
  }
  qint32 ficha(const Ficha& f) { return anadeFicha(bd(), f); }
  QStringList textos() { return guion->textosMostrados(); }
};

}  // namespace prueba
