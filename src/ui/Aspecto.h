#pragma once
// The load sequence every window runs: caption, icon and logo, size from the
// screen, rescaling and colours.

#include <QString>

class QWidget;

namespace ui {

enum class Tamano {
  PantallaCompleta,  // the screen's size
  MitadPantalla,     // half the screen's width and height, centred
  Diseno,            // the window keeps its designed size, centred
};

void SecuenciaCarga(QWidget* ventana, Tamano tamano = Tamano::Diseno);

// Tells the user that a window of a later version of the program is not
// available yet.
void NoDisponible(const QString& nombreVentana);

}  // namespace ui
