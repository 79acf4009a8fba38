/*
 * Ties the name of each report window to a small function that builds it, so that other code can
 * open a window by name without including its header. An opener such as frmMuestraFichasCalidad
 * asks forms::crea for a name, gets a plain QWidget pointer, fills in the window's inputs with
 * setProperty and then shows it. The names are strings, so the compiler does not notice when a
 * name here and one in an opener differ; the opener sees it at run time as a null pointer.
 * RegistraVentanas therefore has to run before the first of these windows is asked for.
 */
#include "reports/Ventanas.h"

#include "platform/Formularios.h"
#include "reports/VentanasCalidad.h"
#include "reports/Composicion.h"
#include "reports/FichaIndividual.h"
#include "reports/Generador.h"
#include "reports/NumerosFuego.h"
#include "reports/Piramides.h"
#include "reports/Subvenciones.h"
#include "reports/VentanasHoja.h"
#include "reports/VentanasProduccion.h"
#include "reports/frmCorvinoEjemplar.h"
#include "reports/frmEjemplaresTientaLidia.h"
#include "reports/frmFechaSubvencion.h"
#include "reports/frmFichasVaresco.h"
#include "reports/frmFiltroFichas.h"
#include "reports/frmInformes.h"
#include "reports/frmIntroducirCamada.h"
#include "reports/frmMuestraFichasIndividual.h"
#include "reports/frmInformeVaresco.h"
#include "reports/frmSeleccionarVacasCamada.h"

namespace reports {

void RegistraVentanas() {
  // The functions capture nothing and build a new window per call, so no state passes from one
  // opening to the next through them. They keep no pointer to what they build: the window belongs
  // to whoever asked for it, or to itself where its constructor sets WA_DeleteOnClose.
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
  forms::registra(QStringLiteral("frmInformeVaresco"), [] { return new frmInformeVaresco; });
  // First of three windows that open one another by these names: this one creates frmFiltroCalidad
  // for a group, which in turn creates frmEjemplaresTientaLidia. The printing choice and the mode
  // travel along as the properties opcionPDF and modo. Renaming one of these properties breaks the
  // chain silently, since Qt's setProperty accepts an unknown name and merely stores it as a
  // dynamic property.
  forms::registra(QStringLiteral("frmMuestraFichasCalidad"), [] { return new frmMuestraFichasCalidad; });
  forms::registra(QStringLiteral("frmFiltroCalidad"), [] { return new frmFiltroCalidad; });
  forms::registra(QStringLiteral("frmEjemplaresTientaLidia"), [] { return new frmEjemplaresTientaLidia; });
  // One class serves three names, and Tipo picks the report. The name is written twice, as the key
  // and as the constructor argument that becomes the object name, so both must be changed
  // together.
  forms::registra(QStringLiteral("frmInfoCalidadGen"),
                  [] { return new VisorCalidad(QStringLiteral("frmInfoCalidadGen"), VisorCalidad::Tipo::Genealogia); });
  forms::registra(QStringLiteral("frmInfoCalifHijos"), [] {
    return new VisorCalidad(QStringLiteral("frmInfoCalifHijos"), VisorCalidad::Tipo::Calificaciones);
  });
  forms::registra(QStringLiteral("frmInfoPuntuaHijos"), [] {
    return new VisorCalidad(QStringLiteral("frmInfoPuntuaHijos"), VisorCalidad::Tipo::Puntuaciones);
  });
  forms::registra(QStringLiteral("frmInfoHijos"), [] { return new frmInfoHijos; });
  // Starts with a null infoHijos. The opener has to set that property to the report window whose
  // filter is to be filled in.
  forms::registra(QStringLiteral("frmFiltroHijos"), [] { return new frmFiltroHijos; });
  forms::registra(QStringLiteral("frmEjemplaresInformeHijos"), [] { return new frmEjemplaresInformeHijos; });
  forms::registra(QStringLiteral("frmSelectInfoDatosCal"), [] { return new frmSelectInfoDatosCal; });
  forms::registra(QStringLiteral("frmInfoDatosCalidad"), [] { return new frmInfoDatosCalidad; });
  // Here too one class stands behind three names. A name paired with the wrong Tipo still
  // compiles, and would for example save the quality sheet where it should be shown.
  forms::registra(QStringLiteral("frmInformeDatosCalidad"), [] {
    return new VisorDatosCalidad(QStringLiteral("frmInformeDatosCalidad"), VisorDatosCalidad::Tipo::Datos);
  });
  forms::registra(QStringLiteral("frmInformeCalidad"), [] {
    return new VisorDatosCalidad(QStringLiteral("frmInformeCalidad"), VisorDatosCalidad::Tipo::Guardar);
  });
  forms::registra(QStringLiteral("frmInformeCalidad2"), [] {
    return new VisorDatosCalidad(QStringLiteral("frmInformeCalidad2"), VisorDatosCalidad::Tipo::Mostrar);
  });
  forms::registra(QStringLiteral("frmNFuegoLibres"), [] { return new frmNFuegoLibres; });
  forms::registra(QStringLiteral("frmInfoNumFuegoLibre"), [] { return new frmInfoNumFuegoLibre; });
  forms::registra(QStringLiteral("frmPiramideOpciones"), [] { return new frmPiramideOpciones; });
  forms::registra(QStringLiteral("frmPiramide2"), [] { return new frmPiramide2; });
  forms::registra(QStringLiteral("frmPiramideEdades"), [] { return new frmPiramideEdades; });
  // The window is built without its date. The opener must set the fecha property before showing
  // it, because a default QDate is invalid and the 90-day limit is worked out from it.
  forms::registra(QStringLiteral("frmInformeSubvenciones"), [] { return new frmInformeSubvenciones; });
  forms::registra(QStringLiteral("frmInfRegistro"), [] { return new frmInfRegistro; });
  forms::registra(QStringLiteral("frmInfRegistroOpciones"), [] { return new frmInfRegistroOpciones; });
  forms::registra(QStringLiteral("frmIntroducirCamada"), [] { return new frmIntroducirCamada; });
  forms::registra(QStringLiteral("frmSeleccionarVacasCamada"), [] { return new frmSeleccionarVacasCamada; });
  forms::registra(QStringLiteral("frmPaginaCorvino"), [] { return new frmPaginaCorvino; });
  forms::registra(QStringLiteral("frmCorvinoEjemplar"), [] { return new frmCorvinoEjemplar; });
  forms::registra(QStringLiteral("frmMuestraFichas"), [] { return new frmMuestraFichas; });
  forms::registra(QStringLiteral("frmFichaLidiaVaresco"), [] { return new frmFichaLidiaVaresco; });
  forms::registra(QStringLiteral("frmFichaTientaVaresco"), [] { return new frmFichaTientaVaresco; });
  forms::registra(QStringLiteral("frmCodigoInformeLidiaVaresco"), [] { return new frmCodigoInformeLidiaVaresco; });
  forms::registra(QStringLiteral("frmCodigoInformeTientaVaresco"), [] { return new frmCodigoInformeTientaVaresco; });
  forms::registra(QStringLiteral("frmInformeFichaLidiaVaresco"), [] { return new frmInformeFichaLidiaVaresco; });
  forms::registra(QStringLiteral("frmInformeFichaTientaVaresco"), [] { return new frmInformeFichaTientaVaresco; });
  forms::registra(QStringLiteral("frmGeneradorInforme"), [] { return new frmGeneradorInforme; });
  forms::registra(QStringLiteral("frmInformeFicha"), [] { return new frmInformeFicha; });
  forms::registra(QStringLiteral("frmInformeGenerador"), [] { return new frmInformeGenerador; });
  forms::registra(QStringLiteral("frmGenerador"), [] { return new frmGenerador; });
  forms::registra(QStringLiteral("frmFichaIndividual"), [] { return new frmFichaIndividual; });
  forms::registra(QStringLiteral("frmConfInfoProduccion"), [] { return new frmConfInfoProduccion; });
  forms::registra(QStringLiteral("frmEjemplaresInformeGuarismos"), [] { return new frmEjemplaresInformeGuarismos; });
  forms::registra(QStringLiteral("frmMenuProduccion"), [] { return new frmMenuProduccion; });
  forms::registra(QStringLiteral("frmInformeProduccion"), [] { return new frmInformeProduccion; });
  forms::registra(QStringLiteral("frmHembrasDisponibles"), [] { return new frmHembrasDisponibles; });
  forms::registra(QStringLiteral("frmConfInformeProduccion"), [] { return new frmConfInformeProduccion; });
  forms::registra(QStringLiteral("frmInformeGuarismoProduccion"), [] { return new frmInformeGuarismoProduccion; });
  // Shares its class with the name above; only the second argument, false here, tells the two
  // apart. The parent is written out as nullptr just to reach that argument. A change to
  // frmInformeGuarismoProduccion therefore affects both names.
  forms::registra(QStringLiteral("frmInformeGuarismo"), [] { return new frmInformeGuarismoProduccion(nullptr, false); });
  forms::registra(QStringLiteral("frmInformeAbreviado"), [] { return new frmInformeAbreviado; });
}

}  // namespace reports
