#include "reports/Ventanas.h"

#include "platform/Formularios.h"

namespace reports {

void RegistraVentanas() {}

}  // namespace reports
