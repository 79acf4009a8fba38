#include "herdbook/Ventanas.h"

#include "herdbook/VentanasGL.h"

namespace herdbook {

void RegistraVentanas() {
  RegistraVentanasUnion();
  RegistraVentanasSolicitudes();
  RegistraVentanasAsociacion();
  RegistraVentanasAgrupacion();
  RegistraVentanasBexal();
}

}  // namespace herdbook
