#include "media/MarcoFoto.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace media {

namespace {
// Pictures decoded lately, so that paging back and forth decodes nothing.
QCache<QString, QImage>& cache() {
  static QCache<QString, QImage> c(64 * 1024);  // kilobytes
  return c;
}
}  // namespace

void VaciaCacheFotos() { cache().clear(); }

QRect Ajuste(QSize imagen, QSize panel) {
  if (imagen.isEmpty() || panel.isEmpty()) return {};
  float escala = float(panel.width()) / float(imagen.width());
  const float alto = float(panel.height()) / float(imagen.height());
  if (escala > alto) escala = alto;
  const int w = qMax(1, qRound(imagen.width() * escala));
  const int h = qMax(1, qRound(imagen.height() * escala));
  return QRect((panel.width() - w) / 2, (panel.height() - h) / 2, w, h);
}

QImage LeeImagen(const QString& ruta, QSize maximo) {
  QImageReader r(ruta);
  r.setAutoTransform(true);
  const QSize n = r.size();
  if (n.isValid() && maximo.isValid() && (n.width() > maximo.width() || n.height() > maximo.height()))
    r.setScaledSize(n.scaled(maximo, Qt::KeepAspectRatio));
  return r.read();
}

MarcoFoto::MarcoFoto(const char* nombre, QWidget* padre) : QFrame(padre) {
  setObjectName(QString::fromLatin1(nombre));
  setFrameShape(QFrame::Box);
  setMinimumSize(80, 60);
  foto_ = new QLabel(this);
  foto_->setObjectName(QStringLiteral("FOTO"));
  foto_->setScaledContents(true);
  foto_->hide();
}

bool MarcoFoto::muestra(const QString& ruta) {
  limpia();
  QImageReader r(ruta);
  r.setAutoTransform(true);
  natural_ = r.size();
  if (!natural_.isValid() || !r.canRead()) {
    codigoError_ = int(r.error()) + 1;
    error_ = r.errorString();
    natural_ = {};
    return false;
  }
  ruta_ = ruta;
  pinta();
  return true;
}

void MarcoFoto::limpia() {
  ruta_.clear();
  error_.clear();
  codigoError_ = 0;
  natural_ = {};
  foto_->clear();
  foto_->hide();
}

void MarcoFoto::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  if (!ruta_.isEmpty()) pinta();
}

void MarcoFoto::pinta() {
  const QRect g = Ajuste(natural_, contentsRect().size());
  if (g.isEmpty()) return;
  const QString clave = QStringLiteral("%1|%2x%3|%4")
                            .arg(ruta_)
                            .arg(g.width())
                            .arg(g.height())
                            .arg(QFileInfo(ruta_).lastModified().toMSecsSinceEpoch());
  QImage* img = cache().object(clave);
  if (!img) {
    QImageReader r(ruta_);
    r.setAutoTransform(true);
    r.setScaledSize(g.size());
    auto* nueva = new QImage(r.read());
    if (nueva->isNull()) {
      delete nueva;
      return;
    }
    const int kb = qMax<qsizetype>(1, nueva->sizeInBytes() / 1024);
    cache().insert(clave, nueva, int(kb));
    img = cache().object(clave);
    if (!img) return;
  }
  foto_->setPixmap(QPixmap::fromImage(*img));
  foto_->setGeometry(g.translated(contentsRect().topLeft()));
  foto_->show();
}

}  // namespace media
