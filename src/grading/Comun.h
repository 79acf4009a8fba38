#pragma once
// What the grading windows share: the Ctrl+letter keys a window sees before
// its controls, the keyboard help and naming a control.

#include <QObject>
#include <QStringList>
#include <functional>

class QGridLayout;
class QPlainTextEdit;
class QWidget;

namespace grading {

// Hands Ctrl+letter key presses inside `ventana` to `accion` (the letter,
// 'A' to 'Z'), through the window's key preview; the key is swallowed when
// `accion` returns true.
class TeclasCtrl : public QObject {
 public:
  TeclasCtrl(QWidget* ventana, std::function<bool(char)> accion);
};

// Writes the lines into the help window, from its first line on, and shows
// it modally.
void MuestraAyuda(const QStringList& lineas);

// The tienta windows' remarks of the animal and of the torero, each under its
// caption across the grid's three columns from row `fila` on (moved past them).
struct Observaciones {
  QPlainTextEdit* animal;
  QPlainTextEdit* torero;
};
Observaciones AnadeObservaciones(QGridLayout* g, int& fila);

template <class T>
T* conNombre(T* w, const char* nombre) {
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

}  // namespace grading
