#pragma once
// The screen and the system taskbar. Hiding and showing the taskbar does
// nothing off Windows; the 800-pixel test still holds.

#include <QRect>
#include <QSize>
#include <memory>

namespace pantalla {

// Width in pixels of the primary screen's current mode.
int anchoPantalla();
// The primary screen's whole area, in pixels.
QRect geometriaPantalla();
// The available area of the primary screen.
QRect areaPantalla();
// For tests: pretend the screen has this width (0 = real).
void simulaAncho(int ancho);
// For tests: pretend the screen has this size in pixels (empty = real),
// with a 40-pixel taskbar along its foot.
void simulaPantalla(QSize pixeles);
bool pantallaSimulada();

void ocultaBarraTareas();
void muestraBarraTareas();
// Times the taskbar was hidden and shown (tests).
int vecesOcultada();
int vecesMostrada();

// The display's mode, in pixels.
struct Modo {
  int ancho = 0;
  int alto = 0;
};
enum class CambioModo { Correcto, Reiniciar, Fallido };

// The display's modes. The system's display settings stand behind it where
// the program may change them; elsewhere it gives the current size, lists
// no mode and changes nothing.
class Monitor {
 public:
  virtual ~Monitor() = default;
  virtual Modo modoActual();
  // False when the display lists no mode it could be switched to.
  virtual bool listaModos() { return false; }
  // Switches to the mode and keeps it as the user's setting.
  virtual CambioModo cambiaModo(Modo) { return CambioModo::Fallido; }
};
Monitor& monitor();
void instalaMonitor(std::unique_ptr<Monitor> m);  // tests; nullptr restores

}  // namespace pantalla
