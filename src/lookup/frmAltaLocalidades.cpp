/*
 * Writes a locality under the province idProvincia: graba inserts when Alta is set, otherwise it
 * updates row idLocalidad, and returns the key either way.
 */
#include "lookup/frmAltaLocalidades.h"

frmAltaLocalidades::frmAltaLocalidades(lookup::Lista* lista, QWidget* padre)
    : VentanaAltaLugar("frmAltaLocalidades", QStringLiteral("Nombre de la Localidad"), lista, padre) {}

qint64 frmAltaLocalidades::graba(const QVariant& nombre) {
  const lookup::Valores v{{"Localidad", nombre}, {"A_Provincias", idProvincia}};
  if (Alta) return lookup::Inserta(lookup::cat::Localidades, v);
  lookup::Actualiza(lookup::cat::Localidades, idLocalidad, v);
  return idLocalidad;
}
