#pragma once
// The seven coat-code boxes txtP1 to txtP7 of a window, with the label that
// shows the reseña's text.

#include <QVector>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace animals {

class CajasPelo : public QWidget {
  Q_OBJECT
 public:
  // `compruebaAlSalir`: leaving a box clears a code the catalogue lacks.
  // `macho` tells which texts the label shows.
  CajasPelo(QLabel* lblResenas, bool compruebaAlSalir, std::function<bool()> macho, QWidget* padre = nullptr);

  const QVector<QLineEdit*>& cajas() const { return cajas_; }
  QStringList codigos() const;
  // The boxes joined, trailing blanks removed.
  QString resena() const;
  // Fills the boxes from a stored reseña, two characters each; a lone last
  // character gets a blank in front.
  void ponResena(const QString& resena);
  void refresca();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void cambio(QLineEdit* caja);
  void salida(QLineEdit* caja);

  QVector<QLineEdit*> cajas_;
  QLabel* lblResenas_;
  bool compruebaAlSalir_;
  std::function<bool()> macho_;
};

}  // namespace animals
