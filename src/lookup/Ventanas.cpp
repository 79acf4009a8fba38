#include "lookup/Ventanas.h"

#include "lookup/frmAuxiliares.h"
#include "lookup/frmCausasBaja.h"
#include "lookup/frmDestinos.h"
#include "lookup/frmEmpresarios.h"
#include "lookup/frmPPLocalidades.h"
#include "lookup/frmPlazas.h"
#include "lookup/frmRepresentantes.h"
#include "lookup/frmToreros.h"
#include "platform/Formularios.h"

namespace lookup {

namespace {
template <class T>
void registra(const char* nombre) {
  forms::registra(QString::fromLatin1(nombre), [] { return new T; });
}
}  // namespace

void RegistraVentanas() {
  registra<frmAuxiliares>("frmAuxiliares");
  // Pickers of other areas' windows: the caller sets their properties
  // (modo, opcion, sexo...) before showing them.
  registra<frmCausasBaja>("frmCausasBaja");
  registra<frmDestinos>("frmDestinos");
  registra<frmEmpresarios>("frmEmpresarios");
  registra<frmRepresentantes>("frmRepresentantes");
  registra<frmPlazas>("frmPlazas");
  registra<frmPPLocalidades>("frmPPLocalidades");
  registra<frmToreros>("frmToreros");
}

}  // namespace lookup
