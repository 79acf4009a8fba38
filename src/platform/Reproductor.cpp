#include "platform/Reproductor.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "platform/Guardado.h"

#ifdef FERRUMBA_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QSlider>
#include <QVideoWidget>
#endif

namespace reproductor {

namespace {

Fabrica fabrica_;

#ifdef FERRUMBA_MULTIMEDIA
class ReproductorQt : public Reproductor {
 public:
  ReproductorQt(const Ajustes& a, QWidget* padre) : Reproductor(padre), ajustes_(a) {
    video_ = new QVideoWidget(this);
    video_->setAspectRatioMode(Qt::KeepAspectRatio);
    video_->setAttribute(Qt::WA_StyledBackground, true);
    video_->setStyleSheet(QStringLiteral("background: black;"));
    video_->installEventFilter(this);
    jugador_ = new QMediaPlayer(this);
    audio_ = new QAudioOutput(this);
    audio_->setVolume(static_cast<float>(std::pow(10.0, a.volumenDb / 20.0)));
    conectaSonido();
    connect(new QMediaDevices(this), &QMediaDevices::audioOutputsChanged, this, [this] { conectaSonido(); });
    jugador_->setVideoOutput(video_);
    auto* play = new QPushButton(QStringLiteral("▶"), this);
    auto* stop = new QPushButton(QStringLiteral("■"), this);
    play->setToolTip(QStringLiteral("Reproducir / Pausa"));
    stop->setToolTip(QStringLiteral("Detener"));
    play->setAutoDefault(false);
    stop->setAutoDefault(false);
    posicion_ = new QSlider(Qt::Horizontal, this);
    posicion_->setEnabled(a.buscar);
    posicion_->setMinimumWidth(60);
    auto* barra = new QHBoxLayout;
    barra->setContentsMargins(0, 0, 0, 0);
    barra->addWidget(play);
    barra->addWidget(stop);
    barra->addWidget(posicion_, 1);
    if (a.pantallaCompleta) {
      auto* completa = new QPushButton(QStringLiteral("Pantalla completa"), this);
      completa->setAutoDefault(false);
      barra->addWidget(completa);
      connect(completa, &QPushButton::clicked, this, [this] { video_->setFullScreen(!video_->isFullScreen()); });
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(video_, 1);
    l->addLayout(barra);
    connect(play, &QPushButton::clicked, this, [this] { alterna(); });
    connect(stop, &QPushButton::clicked, this, [this] { para(); });
    connect(jugador_, &QMediaPlayer::durationChanged, this, [this](qint64 d) { posicion_->setRange(0, int(d)); });
    connect(jugador_, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
      if (!posicion_->isSliderDown()) posicion_->setValue(int(p));
    });
    connect(posicion_, &QSlider::sliderMoved, jugador_, [this](int p) { jugador_->setPosition(p); });
  }
  void fijaArchivo(const QString& ruta) override {
    archivo_ = ruta;
    jugador_->stop();
    jugador_->setSource(ruta.isEmpty() ? QUrl() : QUrl::fromLocalFile(ruta));
    if (!ruta.isEmpty() && ajustes_.autoInicio) jugador_->play();
  }
  QString archivo() const override { return archivo_; }
  void fijaSilencio(bool s) override { audio_->setMuted(s); }
  bool silencio() const override { return audio_->isMuted(); }
  void reproduce() override {
    if (!archivo_.isEmpty()) jugador_->play();
  }
  void para() override { jugador_->stop(); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == video_ && e->type() == QEvent::MouseButtonRelease && ajustes_.clicReproduce) alterna();
    if (o == video_ && e->type() == QEvent::MouseButtonDblClick && video_->isFullScreen()) video_->setFullScreen(false);
    return Reproductor::eventFilter(o, e);
  }

 private:
  // The sound goes to the system's output while it has one. Without a sound
  // device the player gets no audio output at all: a backend writes the
  // sound to a device it could not open and brings the program down.
  void conectaSonido() {
    const QAudioDevice salida = QMediaDevices::defaultAudioOutput();
    if (salida.isNull()) {
      jugador_->setAudioOutput(nullptr);
      return;
    }
    audio_->setDevice(salida);
    jugador_->setAudioOutput(audio_);
  }
  void alterna() {
    if (jugador_->playbackState() == QMediaPlayer::PlayingState)
      jugador_->pause();
    else
      reproduce();
  }
  Ajustes ajustes_;
  QString archivo_;
  QVideoWidget* video_;
  QMediaPlayer* jugador_;
  QAudioOutput* audio_;
  QSlider* posicion_;
};
#endif

}  // namespace

ReproductorSimple::ReproductorSimple(bool abreFuera, QWidget* padre) : Reproductor(padre), abreFuera_(abreFuera) {
  rotulo_ = new QLabel(this);
  rotulo_->setAlignment(Qt::AlignCenter);
  rotulo_->setWordWrap(true);
  rotulo_->setStyleSheet(QStringLiteral("background: black; color: white;"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(rotulo_, 1);
  if (abreFuera_) {
    auto* b = new QPushButton(QStringLiteral("Reproducir"), this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this] {
      if (!archivo_.isEmpty()) guardado::abreDocumento(archivo_);
    });
    l->addWidget(b);
  }
}

void ReproductorSimple::fijaArchivo(const QString& ruta) {
  archivo_ = ruta;
  reproduciendo_ = false;
  rotulo_->setText(ruta.isEmpty() ? QString() : QFileInfo(ruta).fileName());
}

void ReproductorSimple::reproduce() {
  if (archivo_.isEmpty()) return;
  reproduciendo_ = true;
  ++vecesReproducido;
}

Reproductor* crea(const Ajustes& ajustes, QWidget* padre) {
  if (fabrica_) return fabrica_(ajustes, padre);
#ifdef FERRUMBA_MULTIMEDIA
  return new ReproductorQt(ajustes, padre);
#else
  return new ReproductorSimple(true, padre);
#endif
}

void fijaFabrica(Fabrica f) { fabrica_ = std::move(f); }

bool reproduceInterno() {
#ifdef FERRUMBA_MULTIMEDIA
  return true;
#else
  return false;
#endif
}

}  // namespace reproductor
