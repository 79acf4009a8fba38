#include "sync/Ventanas.h"

#include "platform/Formularios.h"

namespace sincro {

void RegistraVentanas() {}

}  // namespace sincro
