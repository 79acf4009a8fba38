#pragma once
// The age of an animal as the card shows it.

#include <QVariant>

namespace core {

// "4 Año(s) 1 Mes(es) 25 Dia(s)": the differences of the calendar fields
// from `nacimiento` to `referencia` (today when it is not a date), a month
// taken for negative days (counted as 30) and a year for negative months.
// "" when `nacimiento` is not a date. Either argument may be a QDate, a
// stored or typed date text, or Null.
QString CalculaEdad(const QVariant& nacimiento, const QVariant& referencia = {});

}  // namespace core
