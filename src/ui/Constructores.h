#pragma once
// The controls every window builds the same way: named as the window's
// rules expect them.

#include <QList>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

// A command button that does not take Enter as the window's default.
QPushButton* Boton(const char* nombre, const QString& texto, QWidget* padre = nullptr);
// A one-line text box that takes at most `maximo` characters (0: no limit).
QLineEdit* Caja(const char* nombre, int maximo = 0, QWidget* padre = nullptr);
// Tab goes through the widgets in this order, as they stand on screen; the
// window's other widgets follow the last of them.
void OrdenTabulacion(const QList<QWidget*>& orden);

}  // namespace ui
