#include "reproduction/Ventanas.h"

#include "platform/Formularios.h"
#include "reproduction/frmLotes.h"
#include "reproduction/frmmuestralotes.h"

namespace reproduction {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmLotes"), [] { return new frmLotes; });
  forms::registra(QStringLiteral("frmmuestralotes"), [] { return new frmmuestralotes; });
}

}  // namespace reproduction
