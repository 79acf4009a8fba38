#pragma once
// The one way the program writes and reads a number: decimal comma, and the
// thousands grouped by the program itself in threes with a point, so that
// every text written reads back to the same value at any size.

#include <QString>
#include <optional>

namespace numeros {

// How the thousands are grouped.
enum class Miles {
  No,       // 1234567,89
  Si,       // 1.000; 1.234.567,89 (the "#,##0" of the lists)
  Espanol,  // four-digit numbers whole: 1000; 12.345; 1.234.567,89
};

// Halves away from zero; throws std::overflow_error when it does not fit.
double Redondea(double valor, int decimales);

// `valor` rounded (halves away from zero) and written with exactly
// `decimales` decimals (0 to 10).
QString Escribe(double valor, int decimales, Miles miles = Miles::No);
// The same with the decimal zeros at the end dropped (12,5; 12), at most
// `decimales` of them and never more than 15 significant digits.
QString EscribeCorto(double valor, int decimales = 10, Miles miles = Miles::No);

// A number as a Spanish user types it or as Escribe writes it: "1.000,50",
// "1000,5", "1000", "36.000" (points grouping thousands), also "1000.5" and
// "0.500" (a lone point as the decimal mark: no thousands group is only
// zeros); blanks around are ignored. Empty texts, letters, exponents, other
// scripts' digits, NaN and infinities give nullopt.
std::optional<double> Lee(const QString& texto);

// A whole number typed in a box, read as Lee reads it ("1.500" is 1500,
// " 12 " is 12); a value with a fraction or beyond a 32-bit integer gives
// nullopt, as an unreadable text does.
std::optional<int> LeeEntero(const QString& texto);

}  // namespace numeros
