#include "register/Ventanas.h"

#include "platform/Formularios.h"
#include "register/frmEditarConfRegistro.h"
#include "register/frmEditarFechaActivacion.h"
#include "register/frmMenuRegistro.h"
#include "register/frmRegistroV2.h"

namespace registro {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmMenuRegistro"), [] { return new frmMenuRegistro; });
  forms::registra(QStringLiteral("frmRegistroV2"), [] { return new frmRegistroV2; });
  forms::registra(QStringLiteral("frmEditarConfRegistro"), [] { return new frmEditarConfRegistro; });
  forms::registra(QStringLiteral("frmEditarFechaActivacion"), [] { return new frmEditarFechaActivacion; });
}

}  // namespace registro
