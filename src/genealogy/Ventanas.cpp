#include "genealogy/Ventanas.h"

#include "platform/Formularios.h"

namespace genealogy {

void RegistraVentanas() {}

}  // namespace genealogy
