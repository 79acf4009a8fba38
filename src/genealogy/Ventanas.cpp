#include "genealogy/Ventanas.h"

#include "genealogy/frmConsanguinidadFutura.h"
#include "platform/Formularios.h"

namespace genealogy {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmConsanguinidadFutura"), [] { return new frmConsanguinidadFutura; });
}

}  // namespace genealogy
