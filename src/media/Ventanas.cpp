#include "media/Ventanas.h"

#include "platform/Formularios.h"

namespace media {

void RegistraVentanas() {}

}  // namespace media
