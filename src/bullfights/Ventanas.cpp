#include "bullfights/Ventanas.h"

#include "platform/Formularios.h"

namespace bullfights {

void RegistraVentanas() {}

}  // namespace bullfights
