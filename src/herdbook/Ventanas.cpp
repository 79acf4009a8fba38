/*
 * Single entry point that runs the seven registration routines, so one call makes their windows
 * available by name.
 */
#include "herdbook/Ventanas.h"

#include "herdbook/ConsultasUnion.h"
#include "herdbook/VentanasGL.h"

namespace herdbook {

void RegistraVentanas() {
  RegistraVentanasUnion();
  RegistraVentanasLG1();
  RegistraVentanasSolicitudes();
  RegistraVentanasAsociacion();
  RegistraVentanasAgrupacion();
  RegistraVentanasBexal();
  RegistraVentanasServicioUnion();
}

}  // namespace herdbook
