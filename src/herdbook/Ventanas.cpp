#include "herdbook/Ventanas.h"

#include "platform/Formularios.h"

namespace herdbook {

void RegistraVentanas() {}

}  // namespace herdbook
