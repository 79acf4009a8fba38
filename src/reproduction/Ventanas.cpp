#include "reproduction/Ventanas.h"

#include "platform/Formularios.h"
#include "reproduction/frmLocalizaLote.h"
#include "reproduction/frmLotes.h"
#include "reproduction/frmmuestralotes.h"

namespace reproduction {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmLotes"), [] { return new frmLotes; });
  forms::registra(QStringLiteral("frmLocalizaSementalLote"), [] { return new frmLocalizaSementalLote; });
  forms::registra(QStringLiteral("frmLocalizaVacasLote"), [] { return new frmLocalizaVacasLote; });
  forms::registra(QStringLiteral("frmmuestralotes"), [] { return new frmmuestralotes; });
}

}  // namespace reproduction
