#pragma once
// The program's palette of named colours, which the colouring of the windows
// and their overrides read.

#include "ui/Controles.h"

namespace ui {

struct Paleta {
  Color colorBlanco = 0;
  Color colorMarron = 0;
  Color colorNaranja = 0;
  Color colorMalva = 0;
  Color colorRojo = 0;
  Color colorCaraBoton = 0;
  Color colorFondoFormulario = 0;
  Color colorTextoFormulario = 0;
  Color colorFondoEtiqueta = 0;
  Color colorTextoEtiqueta = 0;
  Color colorFondoCajaTexto = 0;
  Color colorTextoCajaTexto = 0;
  Color colorFondoCombo = 0;
  Color colorTextoCombo = 0;
  Color colorFondoForma = 0;
  Color colorFondoRejilla = 0;
  Color colorTextoRejilla = 0;
  Color colorFondoCabeceraRejilla = 0;
  Color colorTextoCabeceraRejilla = 0;
  Color colorFondoPieRejilla = 0;
  Color colorTextoPieRejilla = 0;
  Color colorFondoInactivoRejilla = 0;
  Color colorTextoInactivoRejilla = 0;
  Color colorFondoSeleccionRejilla = 0;
  Color colorTextoSeleccionRejilla = 0;
  Color colorFondoBoton1 = 0;
  Color colorFondoBoton2 = 0;
  Color colorTextoBoton = 0;
  Color colorFondoBotonPulsado1 = 0;
  Color colorFondoBotonPulsado2 = 0;
  Color colorVerdeClaro = 0;
  Color colorGrisClaro1 = 0;
  Color colorGrisClaro2 = 0;
};

// Program-wide; black until the first window's load fills it.
inline Paleta paleta;

// The value of an outside component that two windows' overrides compare
// (&H80000012 turns all their "LABEL" captions brown on the window's ground).
inline Color valorComponenteExterno = 0;

}  // namespace ui
