#include "sanitary/Ventanas.h"

#include "platform/Formularios.h"

namespace sanitary {

void RegistraVentanas() {}

}  // namespace sanitary
