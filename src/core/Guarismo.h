#pragma once
// The guarismo of a birth date written as text.

#include <QString>

namespace core {

// The last `digitos` digits (1 to 4) of the cattle year of `fecha` (a date
// as text, day first or ISO, with or without a time); "" when the text is not
// a date. `conPunto` gives the dotted layout (2.007 with 4 digits).
QString DameGuarismo(const QString& fecha, int digitos = 3, bool conPunto = false);

}  // namespace core
