#pragma once
// A picture pane: the picture decoded at the pane's size, kept in
// proportion and centred, so that it touches two opposite sides.

#include <QFrame>
#include <QString>

class QLabel;

namespace media {

// The size and place of a W x H picture fitted into a PW x PH pane.
QRect Ajuste(QSize imagen, QSize panel);

class MarcoFoto : public QFrame {
  Q_OBJECT
 public:
  // nombre: the frame's name; the image inside is named "FOTO".
  MarcoFoto(const char* nombre, QWidget* padre = nullptr);
  // Shows the picture of the file; false, with the pane empty and the reason
  // in error(), when it cannot be read.
  bool muestra(const QString& ruta);
  void limpia();
  QString ruta() const { return ruta_; }
  QString error() const { return error_; }
  int codigoError() const { return codigoError_; }
  QLabel* imagen() const { return foto_; }
  bool vacio() const { return ruta_.isEmpty(); }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void pinta();
  QLabel* foto_;
  QString ruta_, error_;
  int codigoError_ = 0;
  QSize natural_;
};

// Forgets the pictures decoded for the panes (benchmarks measure a cold
// first page).
void VaciaCacheFotos();

// The picture of a file at no more than `maximo` (kept in proportion).
QImage LeeImagen(const QString& ruta, QSize maximo);

}  // namespace media
