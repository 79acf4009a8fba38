/*
 * Wraps a single self-starting player in a dialog without margins and shows its failures as
 * messages. Its constructor also announces "Solo" to the video browser, so merely creating the
 * window affects that browser's next activation; the file is given to the player afterwards.
 */
#include "media/frmsoloVideo.h"

#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "media/Comun.h"
#include "platform/Reproductor.h"
#include "ui/Apariencia.h"

frmsoloVideo::frmsoloVideo(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmsoloVideo"));
  setAttribute(Qt::WA_DeleteOnClose);
  reproductor::Ajustes a;
  a.autoInicio = true;
  a.clicReproduce = true;
  a.buscar = true;
  mdSoloVideo = reproductor::crea(a, this);
  mdSoloVideo->setObjectName(QStringLiteral("mdSoloVideo"));
  connect(mdSoloVideo, &reproductor::Reproductor::fallo, this, [](const QString& m) { core::MuestraInformacion(m); });
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(mdSoloVideo);
  ui::SecuenciaCarga(this, ui::Divisores{1.5, 1.5});
  ui::CentraFormulario(this);
  // The browser keeps its panes when it becomes active again.
  media::AvisaVentana(QStringLiteral("frmvideos"), QStringLiteral("Solo"));
}
