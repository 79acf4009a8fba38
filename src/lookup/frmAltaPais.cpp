#include "lookup/frmAltaPais.h"

#include "lookup/frmPPLocalidades.h"

frmAltaPais::frmAltaPais(frmPPLocalidades* lugares)
    : VentanaAltaLugar("frmAltaPais", QStringLiteral("Nombre del Pais"), lugares) {}

qint64 frmAltaPais::graba(const QVariant& nombre) {
  const lookup::Valores v{{"Pais", nombre}};
  if (Alta) return lookup::Inserta(lookup::cat::Paises, v);
  lookup::Actualiza(lookup::cat::Paises, idPais, v);
  return idPais;
}

lookup::Lista* frmAltaPais::lista() const { return lugares_->paises(); }
