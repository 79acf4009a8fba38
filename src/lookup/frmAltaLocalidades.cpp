#include "lookup/frmAltaLocalidades.h"

#include "lookup/frmPPLocalidades.h"

frmAltaLocalidades::frmAltaLocalidades(frmPPLocalidades* lugares)
    : VentanaAltaLugar("frmAltaLocalidades", QStringLiteral("Nombre de la Localidad"), lugares) {}

qint64 frmAltaLocalidades::graba(const QVariant& nombre) {
  const lookup::Valores v{{"Localidad", nombre}, {"A_Provincias", idProvincia}};
  if (Alta) return lookup::Inserta(lookup::cat::Localidades, v);
  lookup::Actualiza(lookup::cat::Localidades, idLocalidad, v);
  return idLocalidad;
}

lookup::Lista* frmAltaLocalidades::lista() const { return lugares_->localidades(); }
