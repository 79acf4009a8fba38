#include "animals/Ventanas.h"

#include "platform/Formularios.h"

namespace animals {

void RegistraVentanas() {}

}  // namespace animals
