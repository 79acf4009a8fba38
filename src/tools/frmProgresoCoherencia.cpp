/*
 * Hands the shared progress window its name, title and cancel flag, with an information icon and
 * the answer No.
 */
#include "tools/frmProgresoCoherencia.h"

#include "ui/frmProgresoHijos.h"

namespace tools {

frmProgresoCoherencia::frmProgresoCoherencia(QWidget* padre)
    : ui::VentanaProgreso(QStringLiteral("frmProgresoCoherencia"), QStringLiteral("Veificando Coherencia Registro..."),
                          genealogy::bCancelarHijos, dlg::Icono::Informacion, dlg::Respuesta::No, padre) {}

}  // namespace tools
