#pragma once
// What the files of the report layer share among themselves.

namespace informe::detalle {

// Tells the layout's follower (see sigueMaquetacion) the rows of a table laid.
void filasLaidas(int hechas, int total);

}  // namespace informe::detalle
