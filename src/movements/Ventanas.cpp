#include "movements/Ventanas.h"

#include "movements/frmAnadirTraslado.h"
#include "movements/frmCambioGanaderia.h"
#include "movements/frmSelProcedenciaDestino.h"
#include "platform/Formularios.h"

namespace movements {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmSelProcedenciaDestino"), [] { return new frmSelProcedenciaDestino; });
  forms::registra(QStringLiteral("frmCambioGanaderia"), [] { return new frmCambioGanaderia; });
  forms::registra(QStringLiteral("frmAnadirTraslado"), [] { return new frmAnadirTraslado; });
}

}  // namespace movements
