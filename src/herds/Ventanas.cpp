/*
 * Links the window names of this area to functions that build the windows, so that other code can
 * open them by name without including their headers. A name given here must match exactly the one
 * a caller asks for.
 */
#include "herds/Ventanas.h"

#include "herds/frmAyudaExplotaciones.h"
#include "herds/frmAyudaGanaderias.h"
#include "herds/frmEditarGanaderias.h"
#include "herds/frmExplotaciones.h"
#include "herds/frmSeleccionaGanaderias.h"
#include "herds/frmSelectExplotacion.h"
#include "herds/frmServiciosWeb.h"
#include "herds/frmTodasExplotaciones.h"
#include "platform/Formularios.h"

namespace herds {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmEditarGanaderias"), [] { return new frmEditarGanaderias(false); });
  forms::registra(QStringLiteral("frmTodasExplotaciones"), [] { return new frmTodasExplotaciones(false); });
  // Pickers: the caller sets modo, origen or opcion before showing them.
  forms::registra(QStringLiteral("frmExplotaciones"), [] { return new frmExplotaciones; });
  // Windows like the two help lists are built here with an empty modo or origen, so a caller that
  // skips setting it gets a list that writes its choice nowhere.
  forms::registra(QStringLiteral("frmServiciosWeb"), [] { return new frmServiciosWeb; });
  forms::registra(QStringLiteral("frmAyudaExplotaciones"), [] { return new frmAyudaExplotaciones; });
  forms::registra(QStringLiteral("frmAyudaGanaderias"), [] { return new frmAyudaGanaderias; });
  forms::registra(QStringLiteral("frmSeleccionaGanaderias"), [] { return new frmSeleccionaGanaderias; });
  forms::registra(QStringLiteral("frmSelectExplotacion"), [] { return new frmSelectExplotacion; });
}

}  // namespace herds
