/*
 * Ties each window name of this area to a function that makes the window. Registering builds
 * nothing: a window comes into being when its name is asked for, as frmAltaEjemplar does through
 * forms::crea. RegistraVentanas therefore has to run before the first such request, and a name
 * here must match letter for letter the one used there.
 */
#include "animals/Ventanas.h"

#include "animals/frmAltaEjemplar.h"
#include "animals/frmAyuda.h"
#include "animals/frmBajas1.h"
#include "animals/frmChapado.h"
#include "animals/frmHerrado.h"
#include "animals/frmInfoPelo.h"
#include "animals/frmResenaHerrado.h"
#include "animals/frmCaracteristicas.h"
#include "animals/frmCaracteristicasTientaAnimal.h"
#include "animals/frmFiltroCaracteristicas.h"
#include "animals/frmHistoricoCaracteristicas.h"
#include "animals/frmProcesos.h"
#include "animals/frmSelecToro.h"
#include "platform/Formularios.h"

namespace animals {

void RegistraVentanas() {
  // Made without a parent; a caller that wants one sets it afterwards, as frmAltaEjemplar does.
  forms::registra(QStringLiteral("frmCaracteristicas"), [] { return new frmCaracteristicas; });
  forms::registra(QStringLiteral("frmCaracteristicasTientaAnimal"), [] { return new frmCaracteristicasTientaAnimal; });
  forms::registra(QStringLiteral("frmHistoricoCaracteristicas"), [] { return new frmHistoricoCaracteristicas; });
  // frmHistoricoEditar has no header of its own in the list above; its class comes in through one
  // of the others.
  forms::registra(QStringLiteral("frmHistoricoEditar"), [] { return new frmHistoricoEditar; });
  forms::registra(QStringLiteral("frmFiltroCaracteristicas"), [] { return new frmFiltroCaracteristicas; });
  forms::registra(QStringLiteral("frmAyuda"), [] { return new frmAyuda; });
  forms::registra(QStringLiteral("frmProcesos"), [] { return new frmProcesos; });
  forms::registra(QStringLiteral("frmAltaEjemplar"), [] { return new frmAltaEjemplar; });
  forms::registra(QStringLiteral("frmBajas1"), [] { return new frmBajas1; });
  forms::registra(QStringLiteral("frmSelecToro"), [] { return new frmSelecToro; });
  forms::registra(QStringLiteral("frmChapado"), [] { return new frmChapado; });
  forms::registra(QStringLiteral("frmHerrado"), [] { return new frmHerrado; });
  forms::registra(QStringLiteral("frmInfoPelo"), [] { return new frmInfoPelo; });
  forms::registra(QStringLiteral("frmResenaHerrado"), [] { return new frmResenaHerrado; });
}

}  // namespace animals
