/*
 * Ties window names to functions that build the windows. Nothing is built while registering: each
 * function creates a new window when it is called.
 */
#include "media/Ventanas.h"

#include "media/frmAnadirFoto.h"
#include "media/frmAnadirFuente.h"
#include "media/frmAnadirVideo.h"
#include "media/frmFotoSolo.h"
#include "media/frmFotos.h"
#include "media/frmMultimedia.h"
#include "media/frmRepararRutasVideos.h"
#include "media/frmReportajeFotografico.h"
#include "media/frmVideoURL.h"
#include "media/frmsoloVideo.h"
#include "media/frmvideos.h"
#include "platform/Formularios.h"

namespace media {

void RegistraVentanas() {
  // frmAnadirFoto::done addresses a window by this same text, so the two must change together.
  forms::registra(QStringLiteral("frmFotos"), [] { return new frmFotos; });
  forms::registra(QStringLiteral("frmFotoSolo"), [] { return new frmFotoSolo; });
  // Created with no arguments; the animal and the mode reach this dialog as properties, which must
  // be set before it is shown.
  forms::registra(QStringLiteral("frmAnadirFoto"), [] { return new frmAnadirFoto; });
  forms::registra(QStringLiteral("frmMultimedia"), [] { return new frmMultimedia; });
  forms::registra(QStringLiteral("frmReportajeFotografico"), [] { return new frmReportajeFotografico; });
  // This window comes from a factory function, unlike the others, which are constructed directly.
  forms::registra(QStringLiteral("frmInformeReportaje"), [] { return CreaInformeReportaje(); });
  forms::registra(QStringLiteral("frmvideos"), [] { return new frmvideos; });
  forms::registra(QStringLiteral("frmsoloVideo"), [] { return new frmsoloVideo; });
  forms::registra(QStringLiteral("frmAnadirVideo"), [] { return new frmAnadirVideo; });
  forms::registra(QStringLiteral("frmAnadirFuente"), [] { return new frmAnadirFuente; });
  forms::registra(QStringLiteral("frmVideoURL"), [] { return new frmVideoURL; });
  forms::registra(QStringLiteral("frmRepararRutasVideos"), [] { return new frmRepararRutasVideos; });
}

}  // namespace media
