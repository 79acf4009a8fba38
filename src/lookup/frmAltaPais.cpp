/*
 * Writes a country's name: graba inserts when Alta is set, otherwise it updates row idPais, and
 * returns the key.
 */
#include "lookup/frmAltaPais.h"

frmAltaPais::frmAltaPais(lookup::Lista* lista, QWidget* padre)
    : VentanaAltaLugar("frmAltaPais", QStringLiteral("Nombre del Pais"), lista, padre) {}

qint64 frmAltaPais::graba(const QVariant& nombre) {
  const lookup::Valores v{{"Pais", nombre}};
  if (Alta) return lookup::Inserta(lookup::cat::Paises, v);
  lookup::Actualiza(lookup::cat::Paises, idPais, v);
  return idPais;
}
