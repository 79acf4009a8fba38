#include "sync/Ventanas.h"

#include "platform/Formularios.h"
#include "sync/frmClaveIpad.h"
#include "sync/frmConverPalm.h"

namespace sincro {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmClaveIpad"), [] { return new frmClaveIpad; });
  forms::registra(QStringLiteral("frmConverPalm"), [] { return new frmConverPalm; });
}

}  // namespace sincro
