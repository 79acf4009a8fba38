#include "reproduction/Ventanas.h"

#include "platform/Formularios.h"

namespace reproduction {

void RegistraVentanas() {}

}  // namespace reproduction
