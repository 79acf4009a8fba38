/*
 * Ties each window name to a factory that makes a new window whenever it runs. Windows are asked
 * for by these strings, as SubirDatos does with "frmClaveIpad", so registration must come first
 * and the names must match exactly.
 */
#include "sync/Ventanas.h"

#include "platform/Formularios.h"
#include "sync/frmAPP.h"
#include "sync/frmAPP2.h"
#include "sync/frmClaveIpad.h"
#include "sync/frmConverPalm.h"
#include "sync/frmEjemplaresIphone.h"
#include "sync/frmFiltroLotesIphone.h"

namespace sincro {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmAPP"), [] { return new frmAPP; });
  forms::registra(QStringLiteral("frmAPP2"), [] { return new frmAPP2; });
  forms::registra(QStringLiteral("frmClaveIpad"), [] { return new frmClaveIpad; });
  forms::registra(QStringLiteral("frmFiltroLotesIphone"), [] { return new frmFiltroLotesIphone; });
  forms::registra(QStringLiteral("frmEjemplaresIphone"), [] { return new frmEjemplaresIphone; });
  forms::registra(QStringLiteral("frmConverPalm"), [] { return new frmConverPalm; });
}

}  // namespace sincro
