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
  forms::registra(QStringLiteral("frmInformeFichaEjemplar2Pag1"), [] { return new frmInformeFichaEjemplar2Pag1; });
  forms::registra(QStringLiteral("frmInformeFichaEjemplar2Pag2"), [] { return new frmInformeFichaEjemplar2Pag2; });
  forms::registra(QStringLiteral("frmInformeFichaEjemplar2"), [] { return new frmInformeFichaEjemplar2; });
  forms::registra(QStringLiteral("frmInformeFichaEjemplarPadres2Pag1"),
                  [] { return new frmInformeFichaEjemplarPadres2Pag1; });
  forms::registra(QStringLiteral("frmInformeFichaEjemplarPadres2Pag2"),
                  [] { return new frmInformeFichaEjemplarPadres2Pag2; });
  forms::registra(QStringLiteral("frmMuestraFichasIndividual"), [] { return new frmMuestraFichasIndividual; });
  forms::registra(QStringLiteral("frmFiltroFichas"), [] { return new frmFiltroFichas; });
}

}  // namespace reports
