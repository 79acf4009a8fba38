#include "bullfights/Ventanas.h"

#include "bullfights/FormToro.h"
#include "bullfights/SelectorTrofeo.h"
#include "bullfights/frmAnadirLidia.h"
#include "bullfights/frmLidias.h"
#include "bullfights/frmLidias2.h"
#include "bullfights/frmMuestraTextoRetienta.h"
#include "bullfights/frmSelLidia.h"
#include "bullfights/frmTorosSinLidia.h"
#include "platform/Formularios.h"

namespace bullfights {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmLidias2"), [] { return new frmLidias2; });
  forms::registra(QStringLiteral("frmAnadirLidia"), [] { return new frmAnadirLidia; });
  forms::registra(QStringLiteral("frmSelLidia"), [] { return new frmSelLidia; });
  forms::registra(QStringLiteral("frmMuestraTextoRetienta"), [] { return new frmMuestraTextoRetienta; });
  forms::registra(QStringLiteral("frmLidias"), [] { return new frmLidias; });
  forms::registra(QStringLiteral("frmLidiasGrandes2"), [] { return new frmLidiasGrandes2; });
  forms::registra(QStringLiteral("frmLidiasGrandes3"), [] { return new frmLidiasGrandes3; });
  forms::registra(QStringLiteral("frmSelecTrofeoToro"), [] { return new frmSelecTrofeoToro; });
  forms::registra(QStringLiteral("frmSelecTrofeoTorero"), [] { return new frmSelecTrofeoTorero; });
  forms::registra(QStringLiteral("frmTorosSinLidia"), [] { return new frmTorosSinLidia; });
}

}  // namespace bullfights
