#pragma once

// Registers every window of the program by its window name (EnlazaAreas
// included).
void RegistraTodasLasVentanas();

// What an area reaches of the areas above it without including them: the
// card by its name, and the actions of core/Navegacion.h that belong to
// higher areas; and the keyboard rule of ui on every window. The test programs call it alone.
void EnlazaAreas();
