#include "tools/Ventanas.h"

#include "platform/Formularios.h"

namespace tools {

void RegistraVentanas() {}

}  // namespace tools
