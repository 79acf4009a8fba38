#include "movements/Ventanas.h"

#include "movements/frmSelProcedenciaDestino.h"
#include "platform/Formularios.h"

namespace movements {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmSelProcedenciaDestino"), [] { return new frmSelProcedenciaDestino; });
}

}  // namespace movements
