// The mating declarations GL1 of the agrupación, the association and BEXAL:
// each variant's chooser, header and pages over the union's GL1 engine.
#include "herdbook/VentanasGL.h"

namespace herdbook {

void RegistraVentanasLG1() {
  for (Variante v : {Variante::Agrupacion, Variante::Asociacion, Variante::Bexal})
    RegistraCadenaGL1(perfil(v, Documento::GL1));
}

}  // namespace herdbook
