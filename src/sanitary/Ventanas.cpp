/*
 * Fills the registry of windows with pairs of a name and a function that builds a new window on
 * each call. Code elsewhere in the area asks for a window by its text name, as
 * VentanaSanitaria::abre does through forms::crea, so a window absent from here is reported to the
 * user as not available. Fixed windows get one line each; campaign editors and the windows of each
 * kind of treatment are added from lists, with one shared factory for each list.
 */
#include "sanitary/Ventanas.h"

#include "platform/Formularios.h"
#include "sanitary/EditoresCampana.h"
#include "sanitary/Grabacion.h"
#include "sanitary/InformeCampana.h"
#include "sanitary/ListaCampanas.h"
#include "sanitary/ListaControles.h"
#include "sanitary/Marcado.h"
#include "sanitary/MarcadoCampana.h"
#include "sanitary/MenuCampanas.h"
#include "sanitary/Registros.h"
#include "sanitary/ResultadosCampana.h"
#include "sanitary/SelecGuarismo.h"
#include "sanitary/frmSeleccGuarCtrSan.h"

namespace sanitary {

void RegistraVentanas() {
  // Takes the name as a plain literal and moves the factory into the registry. The names below
  // equal the class names letter for letter.
  auto pon = [](const char* nombre, forms::Crea crea) { forms::registra(QString::fromLatin1(nombre), std::move(crea)); };
  pon("frmSanidad", [] { return new frmSanidad; });
  pon("frmNuevoControlSanitario", [] { return new frmNuevoControlSanitario; });
  pon("frmLocalizaControl", [] { return new frmLocalizaControl; });
  pon("frmSeleccGuarCtrSan", [] { return new frmSeleccGuarCtrSan; });
  // frmSeleccGuarCtrSan::siguiente() gives this name as the window to open next, so the two texts
  // must stay equal.
  pon("frmOpcCtrlSanitario", [] { return new frmOpcCtrlSanitario; });
  pon("frmDesMultiple", [] { return new frmDesMultiple; });
  pon("frmComplejoVMultiple", [] { return new frmComplejoVMultiple; });
  pon("frmInfeccionesMultiple", [] { return new frmInfeccionesMultiple; });
  pon("frmCurasMultiple", [] { return new frmCurasMultiple; });
  pon("frmOtrosTratamientosMultiple", [] { return new frmOtrosTratamientosMultiple; });
  pon("frmDesparasitodoAcc", [] { return new frmDesparasitodoAcc; });
  pon("frmComplejoAcc", [] { return new frmComplejoAcc; });
  pon("frmInfeccionesAcc", [] { return new frmInfeccionesAcc; });
  // The unusual capitals are part of the key, so callers must ask for this same text.
  pon("FRMcURASaCC", [] { return new FRMcURASaCC; });
  pon("frmOtrosTratamientosAcc", [] { return new frmOtrosTratamientosAcc; });
  pon("frmCtrSanitario", [] { return new frmCtrSanitario; });
  pon("frmDesIndividual", [] { return new frmDesIndividual; });
  pon("frmComentariosDes", [] { return new frmComentariosDes; });
  pon("frmNuevaCampSanea", [] { return new frmNuevaCampSanea; });
  pon("frmNuevoEjemplarCamapanaS", [] { return new frmNuevoEjemplarCamapanaS; });
  // Campaigns.
  pon("frmSelecGuarismo", [] { return new frmSelecGuarismo; });
  pon("frmSelecGuarismo2", [] { return new frmSelecGuarismo2; });
  pon("frmTuberculosisMultiple", [] { return new frmTuberculosisMultiple; });
  pon("frmBrucelosisMultiple", [] { return new frmBrucelosisMultiple; });
  pon("frmPerineumoniaMultiple", [] { return new frmPerineumoniaMultiple; });
  pon("frmLeucosisMultiple", [] { return new frmLeucosisMultiple; });
  pon("frmTuberculosisAcc", [] { return new frmTuberculosisAcc; });
  pon("frmBrucelosisAcc", [] { return new frmBrucelosisAcc; });
  pon("frmPerineumoniaAcc", [] { return new frmPerineumoniaAcc; });
  pon("frmLeucosisAcc", [] { return new frmLeucosisAcc; });
  pon("frmListaEjemTuberculosis", [] { return new frmListaEjemTuberculosis; });
  pon("frmListaEjemplaresBrucelosis", [] { return new frmListaEjemplaresBrucelosis; });
  pon("frmListaEjemPerineumonia", [] { return new frmListaEjemPerineumonia; });
  pon("frmListaEjemLeucosis", [] { return new frmListaEjemLeucosis; });
  pon("frmParametrosCampana", [] { return new frmParametrosCampana; });
  pon("frmInformeCampana", [] { return new frmInformeCampana; });
  pon("frmCampanaSanitaria", [] { return new frmCampanaSanitaria; });
  // Spelled with an o, while frmTuberculosisMultiple and frmNuevaCTuberculosis have a u; a search
  // for one spelling misses the other.
  pon("frmTubercolosis", [] { return new frmTubercolosis; });
  pon("frmBrucelosis", [] { return new frmBrucelosis; });
  pon("frmPerineumonia", [] { return new frmPerineumonia; });
  pon("frmLeucosis", [] { return new frmLeucosis; });
  pon("frmNuevaCTuberculosis", [] { return new frmNuevaCTuberculosis; });
  // The name is captured by value because the factory runs long after the loop variable is gone.
  // CreaEditorCampana receives it to know which editor to build.
  for (const QString& n : EditoresCampana()) forms::registra(n, [n] { return CreaEditorCampana(n); });
  // Registers, finders, type pickers and lists of a group's animals.
  for (const MiembroClase& m : Miembros())
    for (const char* nombre : {m.registro, m.localizador, m.selector, m.lista}) {
      // An owned copy of the name, used both as the key and inside the factory. Each entry of
      // Miembros() adds four windows, and CreaRegistro tells them apart by this name alone.
      const QString n = QString::fromLatin1(nombre);
      forms::registra(n, [n] { return CreaRegistro(n); });
    }
}

}  // namespace sanitary
