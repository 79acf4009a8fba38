/*
 * Gives frmAuxiliares the functions that build the herd and farm lists, both with false, the same
 * argument RegistraVentanas() uses for them.
 */
#include "herds/VentanasAuxiliares.h"

#include "herds/frmEditarGanaderias.h"
#include "herds/frmTodasExplotaciones.h"
#include "lookup/frmAuxiliares.h"

namespace herds {

void RegistraVentanasAuxiliares() {
  frmAuxiliares::RegistraVentana(QStringLiteral("frmEditarGanaderias"), [] { return new frmEditarGanaderias(false); });
  frmAuxiliares::RegistraVentana(QStringLiteral("frmTodasExplotaciones"),
                                 [] { return new frmTodasExplotaciones(false); });
}

}  // namespace herds
