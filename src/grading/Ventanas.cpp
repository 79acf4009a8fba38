#include "grading/Ventanas.h"

#include "platform/Formularios.h"

namespace grading {

void RegistraVentanas() {}

}  // namespace grading
