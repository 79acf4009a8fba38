#include "herdbook/Ventanas.h"

#include "herdbook/VentanasGL.h"

namespace herdbook {

void RegistraVentanas() {
  RegistraVentanasUnion();
  RegistraVentanasLG1();
  RegistraVentanasSolicitudes();
  RegistraVentanasAsociacion();
  RegistraVentanasAgrupacion();
  RegistraVentanasBexal();
}

}  // namespace herdbook
