#pragma once
// The load sequence every window runs at the end of its constructor:
// caption, icon and logo, working size from the screen, fonts and grids
// rescaled to it, colours from the palette. A window gets its divisors,
// layout rules and colour overrides by its objectName.

#include <QSize>
#include <QString>

#include "ui/Redimension.h"

class QWidget;

namespace ui {

enum class Tamano {
  SegunVentana,      // the divisors of the window's name (full screen when not listed)
  PantallaCompleta,  // the screen's size
  MitadPantalla,     // half the screen's width and height
  Diseno,            // the window keeps its own size
};

struct Divisores {
  double alto = 1;
  double ancho = 1;
};

// The screen that the default design size of a window is made for, in pixels.
constexpr int kAnchoReferencia = 1024;
constexpr int kAltoReferencia = 768;

void SecuenciaCarga(QWidget* ventana, Tamano tamano = Tamano::SegunVentana);
void SecuenciaCarga(QWidget* ventana, Divisores divisores);

// The divisors of a window by its exact name; 1 and 1 when not listed.
Divisores DivisoresDe(const QString& ventana);
// Working size in twips for a screen in twips.
QSizeF TamanoTrabajo(QSizeF pantalla, Divisores d);
// Left (or top) that centres a window on the screen.
int PosicionCentrada(double pantalla, double ventana);
// The screen's full size in twips.
QSizeF PantallaEnTwips();
// Tests: pretend the screen has this size in pixels (empty = the real one).
void SimulaPantalla(QSize pixeles);

// Icon of the window and the logo of its imgLogo and imgLogoC, from img/ of
// the program folder; stops silently at the first failure.
void ColocaIconoYLogo(QWidget* ventana);
// Remembers the window's design size: its "altoDiseno" and "anchoDiseno"
// properties (twips) when set, else the reference screen over its divisors.
void GuardaGeometriaControles(QWidget* ventana, Divisores d = {});
void CentraFormulario(QWidget* ventana);
void FormularioMitadPantalla(QWidget* ventana);
// Whether a window of that exact name exists (shown or not).
bool EstaFormularioCargado(const QString& nombre);

// Copies the program's icon and logo into img/ of the program folder when
// they are missing there. Called at start-up.
void InstalaImagenes();

// Tells the user that a window of a later version of the program is not
// available yet.
void NoDisponible(const QString& nombreVentana);

}  // namespace ui
