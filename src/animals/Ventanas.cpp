#include "animals/Ventanas.h"

#include "animals/frmAyuda.h"
#include "animals/frmCaracteristicas.h"
#include "animals/frmCaracteristicasTientaAnimal.h"
#include "animals/frmFiltroCaracteristicas.h"
#include "animals/frmHistoricoCaracteristicas.h"
#include "animals/frmProcesos.h"
#include "platform/Formularios.h"

namespace animals {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmCaracteristicas"), [] { return new frmCaracteristicas; });
  forms::registra(QStringLiteral("frmCaracteristicasTientaAnimal"), [] { return new frmCaracteristicasTientaAnimal; });
  forms::registra(QStringLiteral("frmHistoricoCaracteristicas"), [] { return new frmHistoricoCaracteristicas; });
  forms::registra(QStringLiteral("frmHistoricoEditar"), [] { return new frmHistoricoEditar; });
  forms::registra(QStringLiteral("frmFiltroCaracteristicas"), [] { return new frmFiltroCaracteristicas; });
  forms::registra(QStringLiteral("frmAyuda"), [] { return new frmAyuda; });
  forms::registra(QStringLiteral("frmProcesos"), [] { return new frmProcesos; });
}

}  // namespace animals
