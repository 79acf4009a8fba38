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
  // Every row the queries give, fields joined by "|": what a save or a
  // cancel must leave as it found.
  QStringList filas(std::initializer_list<const char*> consultas) {
    QStringList r;
    for (const char* sql : consultas) {
      const db::Snapshot s = bd().snapshot(QString::fromUtf8(sql));
      for (const auto& fila : s.filas()) {
        QStringList c;
        for (const QVariant& v : fila) c << v.toString();
        r << c.join('|');
      }
    }
    return r;
  }
};

}  // namespace prueba
