#pragma once
// What the files of the report layer share among themselves.

#include <QLocale>

namespace informe::detalle {

// The Spanish locale of printed numbers.
const QLocale& espanol();

}  // namespace informe::detalle
