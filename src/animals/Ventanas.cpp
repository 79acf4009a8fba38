#include "animals/Ventanas.h"

#include "animals/frmAyuda.h"
#include "animals/frmProcesos.h"
#include "platform/Formularios.h"

namespace animals {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmAyuda"), [] { return new frmAyuda; });
  forms::registra(QStringLiteral("frmProcesos"), [] { return new frmProcesos; });
}

}  // namespace animals
