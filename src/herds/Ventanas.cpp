#include "herds/Ventanas.h"

#include "herds/frmEditarGanaderias.h"
#include "herds/frmTodasExplotaciones.h"
#include "platform/Formularios.h"

namespace herds {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmEditarGanaderias"), [] { return new frmEditarGanaderias(false); });
  forms::registra(QStringLiteral("frmTodasExplotaciones"), [] { return new frmTodasExplotaciones(false); });
}

}  // namespace herds
