#pragma once
// What the files of the report layer share among themselves.

#include <QLocale>

namespace informe::detalle {

// The Spanish locale of printed numbers.
const QLocale& espanol();

// Tells the layout's follower (see sigueMaquetacion) the rows of a table laid.
void filasLaidas(int hechas, int total);

}  // namespace informe::detalle
