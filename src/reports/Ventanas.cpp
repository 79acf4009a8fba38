#include "reports/Ventanas.h"

#include "platform/Formularios.h"
#include "reports/Composicion.h"
#include "reports/NumerosFuego.h"
#include "reports/Piramides.h"
#include "reports/Subvenciones.h"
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
  forms::registra(QStringLiteral("frmNFuegoLibres"), [] { return new frmNFuegoLibres; });
  forms::registra(QStringLiteral("frmInfoNumFuegoLibre"), [] { return new frmInfoNumFuegoLibre; });
  forms::registra(QStringLiteral("frmPiramideOpciones"), [] { return new frmPiramideOpciones; });
  forms::registra(QStringLiteral("frmPiramide2"), [] { return new frmPiramide2; });
  forms::registra(QStringLiteral("frmPiramideEdades"), [] { return new frmPiramideEdades; });
  forms::registra(QStringLiteral("frmInformeSubvenciones"), [] { return new frmInformeSubvenciones; });
  forms::registra(QStringLiteral("frmInfRegistro"), [] { return new frmInfRegistro; });
  forms::registra(QStringLiteral("frmInfRegistroOpciones"), [] { return new frmInfRegistroOpciones; });
}

}  // namespace reports
