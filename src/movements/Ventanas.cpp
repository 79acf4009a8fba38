/*
 * Ties window names to functions that create the windows, so that other code can open one by its
 * name without including its header. Nothing here builds a window by itself: each function makes a
 * new one, without parent, whenever it is called.
 */
#include "movements/Ventanas.h"

#include "movements/frmAltas.h"
#include "movements/frmAnadirCompra.h"
#include "movements/frmAnadirTraslado.h"
#include "movements/frmBajaMuertes.h"
#include "movements/frmBajaSacrificio.h"
#include "movements/frmBajaVenta.h"
#include "movements/frmEjemplaresCompra.h"
#include "movements/frmCambioGanaderia.h"
#include "movements/frmDocumSacrificios.h"
#include "movements/frmEditarVenta.h"
#include "movements/frmWorkCadenaAlimentaria.h"
#include "movements/frmObservaciones.h"
#include "movements/frmSelProcedenciaDestino.h"
#include "platform/Formularios.h"

namespace movements {

// Has to run before the first forms::crea for these names. The texts must match those the callers
// use, for example "frmAnadirTraslado" in frmAltas::abre or "frmEjemplaresCompra" in
// frmAnadirCompra; a window added to this area needs its own entry here.
void RegistraVentanas() {
  forms::registra(QStringLiteral("frmSelProcedenciaDestino"), [] { return new frmSelProcedenciaDestino; });
  forms::registra(QStringLiteral("frmCambioGanaderia"), [] { return new frmCambioGanaderia; });
  forms::registra(QStringLiteral("frmAnadirTraslado"), [] { return new frmAnadirTraslado; });
  forms::registra(QStringLiteral("frmBajaVenta"), [] { return new frmBajaVenta; });
  forms::registra(QStringLiteral("frmBajaMuertes"), [] { return new frmBajaMuertes; });
  forms::registra(QStringLiteral("frmBajaSacrificio"), [] { return new frmBajaSacrificio; });
  forms::registra(QStringLiteral("frmEditarVenta"), [] { return new frmEditarVenta; });
  forms::registra(QStringLiteral("frmDocumSacrificios"), [] { return new frmDocumSacrificios; });
  forms::registra(QStringLiteral("frmWorkCadenaAlimentaria"), [] { return new frmWorkCadenaAlimentaria; });
  forms::registra(QStringLiteral("frmObservaciones"), [] { return new frmObservaciones; });
  forms::registra(QStringLiteral("frmAltas"), [] { return new frmAltas; });
  forms::registra(QStringLiteral("frmAnadirCompra"), [] { return new frmAnadirCompra; });
  forms::registra(QStringLiteral("frmEjemplaresCompra"), [] { return new frmEjemplaresCompra; });
}

}  // namespace movements
