/*
 * Shows a picture file scaled to the pane without blocking the window. muestra() measures the
 * file, pinta() places it and uses a cached image if there is one, and otherwise descodifica()
 * sends the work to the thread pool; the result returns to the GUI thread in alDescodificar().
 * pedida_ ties these steps together: it holds the key of the awaited image, and a result with
 * another key is dropped. The cache is shared by all the panes.
 */
#include "media/MarcoFoto.h"

#include <QCache>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QtDebug>

#include "media/Medios.h"
#include "platform/LectorImagen.h"

namespace media {

namespace {
// Pictures decoded lately, so that paging back and forth decodes nothing.
QCache<QString, QImage>& cache() {
  // The limit counts kilobytes, 65536 of them or 64 MB, so insertions must give their cost in
  // kilobytes too.
  static QCache<QString, QImage> c(64 * 1024);  // kilobytes
  return c;
}
}  // namespace

void VaciaCacheFotos() { cache().clear(); }

// Uses the smaller of the two scales so that the whole picture fits. For 4000 x 3000 in 800 x 500
// the scales are 0.2 and 0.1667; the second gives 667 x 500, placed at x = 66, y = 0. An empty
// size gives an empty rectangle.
QRect Ajuste(QSize imagen, QSize panel) {
  if (imagen.isEmpty() || panel.isEmpty()) return {};
  float escala = float(panel.width()) / float(imagen.width());
  const float alto = float(panel.height()) / float(imagen.height());
  if (escala > alto) escala = alto;
  // A very long picture could round to zero: 10000 x 10 in 100 x 100 gives a height of 0.1, raised
  // here to 1.
  const int w = qMax(1, qRound(imagen.width() * escala));
  const int h = qMax(1, qRound(imagen.height() * escala));
  return QRect((panel.width() - w) / 2, (panel.height() - h) / 2, w, h);
}

MarcoFoto::MarcoFoto(const char* nombre, QWidget* padre) : QFrame(padre) {
  setObjectName(QString::fromLatin1(nombre));
  setFrameShape(QFrame::Box);
  setMinimumSize(80, 60);
  foto_ = new QLabel(this);
  foto_->setObjectName(QStringLiteral("FOTO"));
  foto_->setScaledContents(true);
  foto_->hide();
  aviso_ = new QLabel(this);
  aviso_->setObjectName(QStringLiteral("AVISO"));
  aviso_->setAlignment(Qt::AlignCenter);
  aviso_->setWordWrap(true);
  aviso_->hide();
  // The sizes a pane passes through while its window is laid out come in
  // one go: only the last one is scaled.
  espera_ = new QTimer(this);
  espera_->setSingleShot(true);
  espera_->setInterval(0);
  connect(espera_, &QTimer::timeout, this, &MarcoFoto::descodifica);
}

// Returning true means that the file could be measured. Decoding comes later and may still fail,
// in which case error() is filled just before mostrada is emitted.
bool MarcoFoto::muestra(const QString& ruta) {
  limpia();
  const imagen::Medida m = imagen::Mide(ruta);
  if (!m.valida()) {
    codigoError_ = int(m.fallo);
    error_ = m.motivo;
    avisa(error_);
    return false;
  }
  natural_ = m.tamano;
  ruta_ = ruta;
  pinta();
  return true;
}

// Clearing pedida_ does not stop a running job, but makes alDescodificar() ignore its result.
void MarcoFoto::limpia() {
  ruta_.clear();
  error_.clear();
  codigoError_ = 0;
  natural_ = {};
  pedida_.clear();
  espera_->stop();
  foto_->clear();
  foto_->hide();
  aviso_->clear();
  aviso_->hide();
}

// isHidden() reflects the explicit hide() and show() calls, so the answer is right even while the
// window itself is not yet on screen.
QString MarcoFoto::aviso() const { return aviso_->isHidden() ? QString() : aviso_->text(); }

void MarcoFoto::avisa(const QString& texto) {
  foto_->hide();
  aviso_->setText(texto);
  aviso_->setGeometry(contentsRect().adjusted(4, 4, -4, -4));
  aviso_->show();
}

bool MarcoFoto::cargando() const { return espera_->isActive() || !pedida_.isEmpty(); }

void MarcoFoto::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  aviso_->setGeometry(contentsRect().adjusted(4, 4, -4, -4));
  if (!ruta_.isEmpty()) pinta();
}

namespace {

// The size and modification time are part of the key, so a file rewritten under the same name is
// decoded again instead of coming from the cache.
QString claveDe(const QString& ruta, QSize tamano) {
  return QStringLiteral("%1|%2x%3|%4")
      .arg(ruta)
      .arg(tamano.width())
      .arg(tamano.height())
      .arg(QFileInfo(ruta).lastModified().toMSecsSinceEpoch());
}

// Created on first use because a QPixmap needs the GUI application to exist. One pixel is enough,
// as the label stretches its contents.
const QPixmap& marcador() {
  static const QPixmap p = [] {
    QPixmap m(1, 1);
    m.fill(QColor(0xe4, 0xe4, 0xe4));
    return m;
  }();
  return p;
}

}  // namespace

void MarcoFoto::pinta() {
  const QRect g = Ajuste(natural_, contentsRect().size());
  // A pane with no room yet paints nothing; resizeEvent() calls again when it gets a size.
  if (g.isEmpty()) return;
  foto_->setGeometry(g.translated(contentsRect().topLeft()));
  foto_->show();
  if (QImage* img = cache().object(claveDe(ruta_, g.size()))) {
    // Forgets any job under way, whose late result would otherwise replace this image with one of
    // another size.
    pedida_.clear();
    espera_->stop();
    foto_->setPixmap(QPixmap::fromImage(*img));
    foto_->setProperty("ruta", ruta_);
    emit mostrada();
    return;
  }
  // The same picture at another size stretches until the new one is ready;
  // another picture waits behind the placeholder.
  if (foto_->property("ruta").toString() != ruta_ || foto_->pixmap().isNull()) {
    // The null test matters after limpia(), which clears the pixmap but leaves the "ruta" property
    // with the old path.
    foto_->setPixmap(marcador());
    foto_->setProperty("ruta", QString());
  }
  // The first size is scaled at once; sizes that follow while it is being
  // scaled (a window still being laid out) wait for the last one.
  if (pedida_.isEmpty())
    descodifica();
  else
    espera_->start();
}

// Works out the size again instead of receiving it, since the pane may have changed between the
// timer's start and its timeout.
void MarcoFoto::descodifica() {
  const QRect g = Ajuste(natural_, contentsRect().size());
  if (ruta_.isEmpty() || g.isEmpty()) return;
  const QString clave = claveDe(ruta_, g.size());
  if (clave == pedida_) return;
  if (cache().object(clave)) return pinta();
  pedida_ = clave;
  // The pane can be destroyed while the worker runs. The worker just carries this pointer along;
  // it is tested and used back on the GUI thread.
  const QPointer<MarcoFoto> yo(this);
  const QString ruta = ruta_;
  const QSize tamano = g.size();
  QThreadPool::globalInstance()->start([yo, ruta, tamano, clave] {
    const imagen::Lectura l = imagen::Lee(ruta, tamano);
    QMetaObject::invokeMethod(
        qApp,
        [yo, clave, l] {
          // Stored even if the pane is gone, so another pane can use it. A 667 x 500 image at 4
          // bytes per pixel costs 1302 kilobytes; the minimum of 1 keeps tiny images from counting
          // as free. The cache owns the copy.
          if (!l.imagen.isNull())
            cache().insert(clave, new QImage(l.imagen), int(qMax<qsizetype>(1, l.imagen.sizeInBytes() / 1024)));
          if (yo) yo->alDescodificar(clave, l.motivo);
        },
        Qt::QueuedConnection);
  });
}

void MarcoFoto::alDescodificar(const QString& clave, const QString& motivo) {
  if (clave != pedida_) return;  // the pane moved on meanwhile
  pedida_.clear();
  if (QImage* img = cache().object(clave)) {
    foto_->setPixmap(QPixmap::fromImage(*img));
    foto_->setProperty("ruta", ruta_);
  } else {
    error_ = motivo;
    avisa(motivo);
  }
  // Emitted after a failed decode as well; aviso() then holds the reason.
  emit mostrada();
}

}  // namespace media
