#pragma once
// The Tab order of a window as it reads on screen.

#include <QList>

class QObject;
class QWidget;

namespace ui {

// The controls that take the focus by Tab laid out in `raiz`'s layouts, in
// the order they stand on screen: a row left to right, rows top to bottom, a
// group or a panel taken whole where it stands. Hidden ones are at their
// place too, for when they show.
QList<QWidget*> ControlesEnPantalla(QWidget* raiz);

// Tab (and Enter where it moves on) goes through `raiz`'s controls in that
// order; the one that got the focus on opening still gets it. Controls
// outside the layouts keep their place.
void OrdenaTabulador(QWidget* raiz);

}  // namespace ui
