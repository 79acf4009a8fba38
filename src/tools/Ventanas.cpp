/*
 * Ties each window name of the tools area to a function that builds that window, so that other
 * code can open it by name without including its header. Nothing is built at registration; a
 * window comes into being when its function is called.
 */
#include "tools/Ventanas.h"

#include "platform/Formularios.h"
#include "tools/frmAsignaciones.h"
#include "tools/frmAsignarCaracteristicas.h"
#include "tools/frmBuscaEjemplares.h"
#include "tools/frmBuscaEjemplares2.h"
#include "tools/frmCambiaResolucion.h"
#include "tools/frmComprobarCoherencias.h"
#include "tools/frmEjemplaresCambioPelos.h"
#include "tools/frmEjemplaresFiltros.h"
#include "tools/frmImportarTorvela.h"
#include "tools/frmInformeCoherencia.h"
#include "tools/frmLocalizarPartos.h"
#include "tools/frmProgresoCoherencia.h"
#include "tools/frmSinGanaderia.h"
#include "tools/frmCopiaSeguridad.h"
#include "tools/frmDivHierro.h"
#include "tools/frmUGM.h"
#include "tools/frmUtilidades.h"

namespace tools {

// Has to run before any of these names is asked for. A new window needs its include above and a
// line here.
void RegistraVentanas() {
  forms::registra(QStringLiteral("frmUtilidades"), [] { return new frmUtilidades; });
  forms::registra(QStringLiteral("frmCopiaSeguridad"), [] { return new frmCopiaSeguridad; });
  forms::registra(QStringLiteral("frmUGM"), [] { return new frmUGM; });
  forms::registra(QStringLiteral("frmDivHierro"), [] { return new frmDivHierro; });
  forms::registra(QStringLiteral("frmAsignarDestinos"), [] { return new frmAsignarDestinos; });
  forms::registra(QStringLiteral("frmAsignarReproductores"), [] { return new frmAsignarReproductores; });
  forms::registra(QStringLiteral("frmAsignarRaza"), [] { return new frmAsignarRaza; });
  // The odd spelling is that of the class and of the name it gives itself, so a caller must use
  // exactly the same letters; a corrected string here would no longer match them.
  forms::registra(QStringLiteral("frmAsiganrExlotacion"), [] { return new frmAsiganrExlotacion; });
  forms::registra(QStringLiteral("frmAsignarGanaderia"), [] { return new frmAsignarGanaderia; });
  forms::registra(QStringLiteral("frmSinGanaderia"), [] { return new frmSinGanaderia; });
  forms::registra(QStringLiteral("frmAsignarCaracteristicas"), [] { return new frmAsignarCaracteristicas; });
  forms::registra(QStringLiteral("frmAsignarCaractGrupo"), [] { return new frmAsignarCaractGrupo; });
  forms::registra(QStringLiteral("frmLocalizarPartos"), [] { return new frmLocalizarPartos; });
  // This window is also built directly by the farm and herd assignment windows, which pass
  // themselves as parent and set its `modo` before showing it.
  forms::registra(QStringLiteral("frmEjemplaresFiltros"), [] { return new frmEjemplaresFiltros; });
  forms::registra(QStringLiteral("frmEjemplaresCambioPelos"), [] { return new frmEjemplaresCambioPelos; });
  forms::registra(QStringLiteral("frmImportarTorvela"), [] { return new frmImportarTorvela; });
  forms::registra(QStringLiteral("frmCambiaResolucion"), [] { return new frmCambiaResolucion; });
  forms::registra(QStringLiteral("frmComprobarCoherencias"), [] { return new frmComprobarCoherencias; });
  forms::registra(QStringLiteral("frmInformeCoherencia"), [] { return new frmInformeCoherencia; });
  forms::registra(QStringLiteral("frmProgresoCoherencia"), [] { return new frmProgresoCoherencia; });
  forms::registra(QStringLiteral("frmBuscaEjemplares2"), [] { return new frmBuscaEjemplares2; });
  forms::registra(QStringLiteral("frmBuscaEjemplares"), [] { return new frmBuscaEjemplares; });
}

}  // namespace tools
