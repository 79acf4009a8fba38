#pragma once
// A video player pane: a file to play, mute, play and stop, and a control
// bar. Windows create panes through crea(); tests install a fake factory
// so that nothing is decoded.

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace reproductor {

struct Ajustes {
  bool autoInicio = false;     // starts as soon as a file is given
  bool clicReproduce = false;  // a click on the picture plays or pauses
  bool buscar = false;         // the position bar can be dragged
  bool pantallaCompleta = true;  // a button for full screen
  double volumenDb = -6.0;     // volume, in decibels below full
};

class Reproductor : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // Opens the file (an empty text closes what the pane holds).
  virtual void fijaArchivo(const QString& ruta) = 0;
  virtual QString archivo() const = 0;
  virtual void fijaSilencio(bool silencio) = 0;
  virtual bool silencio() const = 0;
  virtual void reproduce() = 0;
  virtual void para() = 0;

 signals:
  // The file cannot be played (a format without a decoder, a damaged or
  // unreadable file): the reason in Spanish, once per file.
  void fallo(const QString& motivo);
};

// The Spanish reason for a player's failure on a file: an empty file is
// told as such whatever the kind; kind 1 an unreadable resource (missing,
// not readable), 2 a format it cannot decode, 3 a network failure, 4 access
// denied, anything else a general failure.
QString MotivoFallo(const QString& archivo, int tipo);

using Fabrica = std::function<Reproductor*(const Ajustes&, QWidget*)>;

// A new pane: the multimedia player when the program has one, else a pane
// that hands the file to the desktop's default program.
Reproductor* crea(const Ajustes& ajustes, QWidget* padre = nullptr);
// Tests: panes from this factory ({} restores the default).
void fijaFabrica(Fabrica f);
// Whether the program plays videos itself.
bool reproduceInterno();

// A pane that keeps what it is told and plays nothing: tests, and machines
// without a multimedia player (there "Reproducir" opens the file outside).
class ReproductorSimple : public Reproductor {
  Q_OBJECT
 public:
  explicit ReproductorSimple(bool abreFuera, QWidget* padre = nullptr);
  void fijaArchivo(const QString& ruta) override;
  QString archivo() const override { return archivo_; }
  void fijaSilencio(bool s) override { silencio_ = s; }
  bool silencio() const override { return silencio_; }
  void reproduce() override;
  void para() override { reproduciendo_ = false; }
  bool reproduciendo() const { return reproduciendo_; }
  int vecesReproducido = 0;

 private:
  QString archivo_;
  bool silencio_ = false;
  bool reproduciendo_ = false;
  bool abreFuera_;
  QLabel* rotulo_;
};

}  // namespace reproductor
