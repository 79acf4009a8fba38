#include "sanitary/Ventanas.h"

#include "platform/Formularios.h"
#include "sanitary/Grabacion.h"
#include "sanitary/ListaCampanas.h"
#include "sanitary/ListaControles.h"
#include "sanitary/Marcado.h"
#include "sanitary/Registros.h"
#include "sanitary/frmSeleccGuarCtrSan.h"

namespace sanitary {

void RegistraVentanas() {
  auto pon = [](const char* nombre, forms::Crea crea) { forms::registra(QString::fromLatin1(nombre), std::move(crea)); };
  pon("frmSanidad", [] { return new frmSanidad; });
  pon("frmNuevoControlSanitario", [] { return new frmNuevoControlSanitario; });
  pon("frmLocalizaControl", [] { return new frmLocalizaControl; });
  pon("frmSeleccGuarCtrSan", [] { return new frmSeleccGuarCtrSan; });
  pon("frmOpcCtrlSanitario", [] { return new frmOpcCtrlSanitario; });
  pon("frmDesMultiple", [] { return new frmDesMultiple; });
  pon("frmComplejoVMultiple", [] { return new frmComplejoVMultiple; });
  pon("frmInfeccionesMultiple", [] { return new frmInfeccionesMultiple; });
  pon("frmCurasMultiple", [] { return new frmCurasMultiple; });
  pon("frmOtrosTratamientosMultiple", [] { return new frmOtrosTratamientosMultiple; });
  pon("frmDesparasitodoAcc", [] { return new frmDesparasitodoAcc; });
  pon("frmComplejoAcc", [] { return new frmComplejoAcc; });
  pon("frmInfeccionesAcc", [] { return new frmInfeccionesAcc; });
  pon("FRMcURASaCC", [] { return new FRMcURASaCC; });
  pon("frmOtrosTratamientosAcc", [] { return new frmOtrosTratamientosAcc; });
  pon("frmCtrSanitario", [] { return new frmCtrSanitario; });
  pon("frmDesIndividual", [] { return new frmDesIndividual; });
  pon("frmComentariosDes", [] { return new frmComentariosDes; });
  pon("frmNuevaCampSanea", [] { return new frmNuevaCampSanea; });
  pon("frmNuevoEjemplarCamapanaS", [] { return new frmNuevoEjemplarCamapanaS; });
  // Registers, finders, type pickers and lists of a group's animals.
  for (const MiembroClase& m : Miembros())
    for (const char* nombre : {m.registro, m.localizador, m.selector, m.lista}) {
      const QString n = QString::fromLatin1(nombre);
      forms::registra(n, [n] { return CreaRegistro(n); });
    }
}

}  // namespace sanitary
