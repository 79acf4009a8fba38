#include "movements/Ventanas.h"

#include "platform/Formularios.h"

namespace movements {

void RegistraVentanas() {}

}  // namespace movements
