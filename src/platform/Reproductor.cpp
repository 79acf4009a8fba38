/*
 * Builds video panes and words the reasons why a file fails. crea() prefers an installed factory,
 * then the pane the build provides. The multimedia pane keeps its path and mute state in fields,
 * because its player exists only after the first non-empty path reaches fijaArchivo(). Player
 * errors go through MotivoFallo() to avisa(), which shows the notice and emits fallo() once per
 * file.
 */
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

// Empty unless fijaFabrica() has set it; crea() tests it on each call.
Fabrica fabrica_;

#ifdef FERRUMBA_MULTIMEDIA
// video_, jugador_ and audio_ stay null until preparaJugador() makes all three, so what can run
// earlier tests for null first. Until then lienzo_, a plain black label, holds the picture's place
// in the layout.
class ReproductorQt : public Reproductor {
 public:
  // The player itself (video surface, media player, sound) is made when the
  // pane is first given a file: making it starts the multimedia backend,
  // which a window of three empty panes should not wait for.
  ReproductorQt(const Ajustes& a, QWidget* padre) : Reproductor(padre), ajustes_(a) {
    lienzo_ = new QLabel(this);
    lienzo_->setStyleSheet(QStringLiteral("background: black;"));
    lienzo_->setMinimumSize(1, 1);
    // A file the player cannot play says so in the pane and to the window,
    // instead of a black box.
    aviso_ = new QLabel(this);
    aviso_->setObjectName(QStringLiteral("lblAvisoVideo"));
    aviso_->setAlignment(Qt::AlignCenter);
    aviso_->setWordWrap(true);
    aviso_->setStyleSheet(QStringLiteral("background: black; color: white; padding: 6px;"));
    aviso_->hide();
    auto* play = new QPushButton(QStringLiteral("▶"), this);
    auto* stop = new QPushButton(QStringLiteral("■"), this);
    play->setToolTip(QStringLiteral("Reproducir / Pausa"));
    stop->setToolTip(QStringLiteral("Detener"));
    // In a dialog, an auto-default button could be pressed by the Enter key meant for the dialog's
    // own button.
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
      connect(completa, &QPushButton::clicked, this, [this] {
        // The button can be clicked before a file has been given, when there is no video surface
        // yet.
        if (video_) video_->setFullScreen(!video_->isFullScreen());
      });
    }
    disposicion_ = new QVBoxLayout(this);
    disposicion_->setContentsMargins(0, 0, 0, 0);
    disposicion_->addWidget(aviso_, 1);
    disposicion_->addWidget(lienzo_, 1);
    disposicion_->addLayout(barra);
    connect(play, &QPushButton::clicked, this, [this] { alterna(); });
    connect(stop, &QPushButton::clicked, this, [this] { para(); });
  }
  // The path is stored and avisado_ cleared before the source changes, because an error raised by
  // the new source reaches avisa(), which reads both.
  void fijaArchivo(const QString& ruta) override {
    archivo_ = ruta;
    avisado_ = false;
    aviso_->hide();
    if (!jugador_) {
      // With no player made, an empty path has nothing to close and need not start the backend.
      if (ruta.isEmpty()) return;
      preparaJugador();
    }
    // avisa() may have hidden the picture for the previous file.
    video_->show();
    jugador_->stop();
    // An empty QUrl makes the player let go of the file it held.
    jugador_->setSource(ruta.isEmpty() ? QUrl() : QUrl::fromLocalFile(ruta));
    if (!ruta.isEmpty() && ajustes_.autoInicio) jugador_->play();
  }
  QString archivo() const override { return archivo_; }
  void fijaSilencio(bool s) override {
    // Kept even without a player: preparaJugador() applies it when it makes the sound output.
    silencio_ = s;
    if (audio_) audio_->setMuted(s);
  }
  bool silencio() const override { return silencio_; }
  void reproduce() override {
    if (!archivo_.isEmpty() && jugador_) jugador_->play();
  }
  void para() override {
    if (jugador_) jugador_->stop();
  }

 protected:
  // Sees the events of video_, which installs this pane as its filter. They are passed on to the
  // base class, not swallowed. A double click brings two releases, so with clicReproduce it
  // toggles twice; it leaves full screen but does not enter it.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == video_ && e->type() == QEvent::MouseButtonRelease && ajustes_.clicReproduce) alterna();
    if (o == video_ && e->type() == QEvent::MouseButtonDblClick && video_->isFullScreen()) video_->setFullScreen(false);
    return Reproductor::eventFilter(o, e);
  }

 private:
  // Called once, from fijaArchivo(). audio_ and jugador_ must both exist before conectaSonido(),
  // which joins them.
  void preparaJugador() {
    video_ = new QVideoWidget(this);
    video_->setAspectRatioMode(Qt::KeepAspectRatio);
    video_->setAttribute(Qt::WA_StyledBackground, true);
    video_->setStyleSheet(QStringLiteral("background: black;"));
    video_->installEventFilter(this);
    // replaceWidget() only takes the label out of the layout; it would stay visible over the pane
    // if it were not hidden.
    disposicion_->replaceWidget(lienzo_, video_);
    lienzo_->hide();
    jugador_ = new QMediaPlayer(this);
    audio_ = new QAudioOutput(this);
    // Turns decibels into the linear factor the output expects: 0 dB gives 1.0, -6 dB gives
    // 10^(-0.3), about 0.5.
    audio_->setVolume(static_cast<float>(std::pow(10.0, ajustes_.volumenDb / 20.0)));
    audio_->setMuted(silencio_);
    conectaSonido();
    // The sound follows devices plugged in or removed during playback. The QMediaDevices object
    // belongs to the pane because it must stay alive to send the signal.
    connect(new QMediaDevices(this), &QMediaDevices::audioOutputsChanged, this, [this] { conectaSonido(); });
    jugador_->setVideoOutput(video_);
    // The slider counts in milliseconds; an int holds about 24 days of them.
    connect(jugador_, &QMediaPlayer::durationChanged, this, [this](qint64 d) { posicion_->setRange(0, int(d)); });
    connect(jugador_, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
      // While the user holds the handle, playback must not pull it away.
      if (!posicion_->isSliderDown()) posicion_->setValue(int(p));
    });
    // sliderMoved comes only from the user's dragging, not from setValue(), so the position
    // updates above do not seek the player.
    connect(posicion_, &QSlider::sliderMoved, jugador_, [this](int p) { jugador_->setPosition(p); });
    connect(jugador_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error e, const QString&) {
      if (e == QMediaPlayer::NoError) return;
      // Translates the player's error into the kinds MotivoFallo() knows; the rest become 0, its
      // general message.
      const int tipo = e == QMediaPlayer::ResourceError       ? 1
                       : e == QMediaPlayer::FormatError       ? 2
                       : e == QMediaPlayer::NetworkError      ? 3
                       : e == QMediaPlayer::AccessDeniedError ? 4
                                                              : 0;
      avisa(MotivoFallo(archivo_, tipo));
    });
    connect(jugador_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus m) {
      // A bad file may be reported both here and as an error; avisado_ lets only the first
      // through.
      if (m == QMediaPlayer::InvalidMedia) avisa(MotivoFallo(archivo_, 2));
    });
  }
  // The sound goes to the system's output while it has one. Without a sound
  // device the player gets no audio output at all: a backend writes the
  // sound to a device it could not open and brings the program down.
  void conectaSonido() {
    const QAudioDevice salida = QMediaDevices::defaultAudioOutput();
    if (salida.isNull()) {
      jugador_->setAudioOutput(nullptr);
      return;
    }
    // Also puts audio_ back on the player after a time without any device.
    audio_->setDevice(salida);
    jugador_->setAudioOutput(audio_);
  }
  void avisa(const QString& motivo) {
    // With no path there is no file to blame, so an error left over from closing one stays silent.
    if (avisado_ || archivo_.isEmpty()) return;
    avisado_ = true;
    // Picture and notice share the layout, so hiding one gives its room to the other.
    if (video_) video_->hide();
    aviso_->setText(motivo);
    aviso_->show();
    emit fallo(motivo);
  }
  void alterna() {
    if (!jugador_) return;
    // Paused and stopped both lead to reproduce(): the first resumes, the second starts from the
    // beginning.
    if (jugador_->playbackState() == QMediaPlayer::PlayingState)
      jugador_->pause();
    else
      reproduce();
  }
  Ajustes ajustes_;
  QString archivo_;
  QVBoxLayout* disposicion_;
  QLabel* lienzo_;
  QVideoWidget* video_ = nullptr;
  QMediaPlayer* jugador_ = nullptr;
  QAudioOutput* audio_ = nullptr;
  QSlider* posicion_;
  QLabel* aviso_;
  bool silencio_ = false;
  bool avisado_ = false;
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
    // archivo_ is read at the click, so the button opens the file given last.
    connect(b, &QPushButton::clicked, this, [this] {
      if (!archivo_.isEmpty()) guardado::abreDocumento(archivo_);
    });
    l->addWidget(b);
  }
}

void ReproductorSimple::fijaArchivo(const QString& ruta) {
  archivo_ = ruta;
  // A new file ends the playing state but leaves vecesReproducido as it was; that count runs over
  // the pane's whole life.
  reproduciendo_ = false;
  rotulo_->setText(ruta.isEmpty() ? QString() : QFileInfo(ruta).fileName());
}

void ReproductorSimple::reproduce() {
  // Without a file the call is not counted as a play.
  if (archivo_.isEmpty()) return;
  reproduciendo_ = true;
  ++vecesReproducido;
}

// Looks at the file on disk at the moment of the call, so the text describes its state then, not
// when the player failed.
QString MotivoFallo(const QString& archivo, int tipo) {
  const QFileInfo fi(archivo);
  const QString nombre = fi.fileName();
  // What the file itself shows goes first: a player says the same of an
  // empty file as of a missing one or of a damaged one.
  if (fi.isFile() && fi.size() == 0)
    return QStringLiteral("No se puede abrir el vídeo \"%1\": el archivo está vacío (0 bytes).").arg(nombre);
  QString texto;
  switch (tipo) {
    case 1:
      // The player gives one error for these cases; the disk tells them apart. Existence goes
      // first, since a missing file is not readable either.
      if (!fi.exists())
        texto = QStringLiteral("No se puede abrir el vídeo \"%1\": el archivo no existe.").arg(nombre);
      else if (!fi.isReadable())
        texto = QStringLiteral("No se puede abrir el vídeo \"%1\": no tiene permiso para leerlo.").arg(nombre);
      else
        texto = QStringLiteral("No se puede abrir el vídeo \"%1\": el archivo no se puede leer.").arg(nombre);
      break;
    case 2:
      texto = QStringLiteral("No se puede reproducir el vídeo \"%1\": su formato no está admitido en este equipo "
                             "(falta el descodificador) o el archivo está dañado.")
                  .arg(nombre);
      break;
    case 3:
      texto = QStringLiteral("No se puede reproducir el vídeo \"%1\": ha fallado la conexión con la unidad de red.")
                  .arg(nombre);
      break;
    case 4:
      texto = QStringLiteral("No se puede abrir el vídeo \"%1\": no tiene permiso para leerlo.").arg(nombre);
      break;
    default:
      texto = QStringLiteral("No se puede reproducir el vídeo \"%1\".").arg(nombre);
  }
  return texto;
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

// Depends on the build alone; an installed factory does not change the answer.
bool reproduceInterno() {
#ifdef FERRUMBA_MULTIMEDIA
  return true;
#else
  return false;
#endif
}

}  // namespace reproductor
