#include "reports/Ventanas.h"

#include "platform/Formularios.h"
#include "reports/VentanasHoja.h"
#include "reports/frmFechaSubvencion.h"
#include "reports/frmFiltroFichas.h"
#include "reports/frmInformes.h"
#include "reports/frmMuestraFichasIndividual.h"

namespace reports {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmInformes"), [] { return new frmInformes; });
  forms::registra(QStringLiteral("frmFechaSubvencion"), [] { return new frmFechaSubvencion; });
  forms::registra(QStringLiteral("frmInformeFichaEjemplar"), [] { return new frmInformeFichaEjemplar; });
  forms::registra(QStringLiteral("frmInformeFichaEjemplarPadres"), [] { return new frmInformeFichaEjemplarPadres; });
  forms::registra(QStringLiteral("frmMuestraFichasIndividual"), [] { return new frmMuestraFichasIndividual; });
  forms::registra(QStringLiteral("frmFiltroFichas"), [] { return new frmFiltroFichas; });
}

}  // namespace reports
