#include "media/Ventanas.h"

#include "media/frmAnadirFoto.h"
#include "media/frmFotoSolo.h"
#include "media/frmFotos.h"
#include "media/frmMultimedia.h"
#include "media/frmReportajeFotografico.h"
#include "platform/Formularios.h"

namespace media {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmFotos"), [] { return new frmFotos; });
  forms::registra(QStringLiteral("frmFotoSolo"), [] { return new frmFotoSolo; });
  forms::registra(QStringLiteral("frmAnadirFoto"), [] { return new frmAnadirFoto; });
  forms::registra(QStringLiteral("frmMultimedia"), [] { return new frmMultimedia; });
  forms::registra(QStringLiteral("frmReportajeFotografico"), [] { return new frmReportajeFotografico; });
  forms::registra(QStringLiteral("frmInformeReportaje"), [] { return CreaInformeReportaje(); });
}

}  // namespace media
