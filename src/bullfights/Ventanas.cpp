#include "bullfights/Ventanas.h"

#include "bullfights/frmAnadirLidia.h"
#include "bullfights/frmLidias.h"
#include "bullfights/frmLidias2.h"
#include "bullfights/frmMuestraTextoRetienta.h"
#include "bullfights/frmSelLidia.h"
#include "platform/Formularios.h"

namespace bullfights {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmLidias2"), [] { return new frmLidias2; });
  forms::registra(QStringLiteral("frmAnadirLidia"), [] { return new frmAnadirLidia; });
  forms::registra(QStringLiteral("frmSelLidia"), [] { return new frmSelLidia; });
  forms::registra(QStringLiteral("frmMuestraTextoRetienta"), [] { return new frmMuestraTextoRetienta; });
  forms::registra(QStringLiteral("frmLidias"), [] { return new frmLidias; });
}

}  // namespace bullfights
