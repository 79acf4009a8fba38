#include "register/Ventanas.h"

#include "platform/Formularios.h"

namespace registro {

void RegistraVentanas() {}

}  // namespace registro
