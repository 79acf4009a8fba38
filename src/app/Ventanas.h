#pragma once

// Registers every window of the program by its window name.
void RegistraTodasLasVentanas();
