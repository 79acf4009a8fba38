#pragma once
// A picture pane: the picture decoded at the pane's size, kept in
// proportion and centred, so that it touches two opposite sides. The pane
// takes its place at once with a plain placeholder; the picture is scaled on
// a worker thread and kept in a cache of scaled pictures, so that paging back
// and forth decodes nothing.

#include <QFrame>
#include <QString>

class QLabel;
class QTimer;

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
  // The picture is still being scaled (the placeholder shows).
  bool cargando() const;
  // The words the pane shows in place of a picture it cannot show, "" when none.
  QString aviso() const;

 signals:
  // The scaled picture is in the pane.
  void mostrada();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void pinta();
  void descodifica();
  void alDescodificar(const QString& clave, const QString& motivo);
  void avisa(const QString& texto);
  QLabel* foto_;
  QLabel* aviso_;
  QTimer* espera_;
  QString pedida_;  // the picture being scaled, "" when none
  QString ruta_, error_;
  int codigoError_ = 0;
  QSize natural_;
};

// Forgets the pictures decoded for the panes (benchmarks measure a cold
// first page).
void VaciaCacheFotos();

}  // namespace media
