#pragma once
// The screen and the system taskbar. Hiding and showing the taskbar does
// nothing off Windows; the 800-pixel test still holds.

#include <QRect>

namespace pantalla {

// Width in pixels of the primary screen's current mode.
int anchoPantalla();
// The available area of the primary screen.
QRect areaPantalla();
// For tests: pretend the screen has this width (0 = real).
void simulaAncho(int ancho);

void ocultaBarraTareas();
void muestraBarraTareas();
// Times the taskbar was hidden and shown (tests).
int vecesOcultada();
int vecesMostrada();

}  // namespace pantalla
