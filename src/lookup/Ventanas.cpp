#include "lookup/Ventanas.h"

#include "lookup/frmAuxiliares.h"
#include "platform/Formularios.h"

namespace lookup {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmAuxiliares"), [] { return new frmAuxiliares; });
}

}  // namespace lookup
