#include "reports/Ventanas.h"

#include "platform/Formularios.h"
#include "reports/frmFechaSubvencion.h"
#include "reports/frmInformes.h"

namespace reports {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmInformes"), [] { return new frmInformes; });
  forms::registra(QStringLiteral("frmFechaSubvencion"), [] { return new frmFechaSubvencion; });
}

}  // namespace reports
