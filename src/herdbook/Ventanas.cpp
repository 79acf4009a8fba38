#include "herdbook/Ventanas.h"

#include "herdbook/VentanasGL.h"

namespace herdbook {

void RegistraVentanas() {
  RegistraVentanasUnion();
  RegistraVentanasAgrupacion();
}

}  // namespace herdbook
