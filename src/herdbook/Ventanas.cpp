#include "herdbook/Ventanas.h"

#include "herdbook/ConsultasUnion.h"
#include "herdbook/VentanasGL.h"

namespace herdbook {

void RegistraVentanas() {
  RegistraVentanasUnion();
  RegistraVentanasAgrupacion();
  RegistraVentanasBexal();
  RegistraVentanasServicioUnion();
}

}  // namespace herdbook
