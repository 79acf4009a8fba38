#pragma once
// The cattle year, the guarismo and the genealogical code (CG) of an animal.
// Used by program code and, through SQL functions, by queries, so both give
// the same text.

#include <QDate>
#include <QString>

namespace cg {

// Birth year, plus one for births from July to December. 0 without a date.
int anioGanadero(const QDate& nacimiento);

// The cattle year's last `digitos` digits (1 to 4); "" without a date.
// `conPunto` gives the dotted layout (2.007).
QString guarismo(const QDate& nacimiento, int digitos = 3, bool conPunto = false);

// A date written as text, day first ("30/06/2006", "30/06/2006 10:00") or ISO.
QDate leeFecha(const QString& texto);

// Format(numero, "000"): fewer than three digits get leading zeros; a
// longer number stays whole; "" stays ""; a text that is not a number stays
// as it is.
QString numero000(const QString& numero);

enum class Variante {
  Compacto,          // ABC006H012
  Espaciado,         // ABC 006 H 012
  Compacto4,         // ABC2006H012 (exports)
  Espaciado4,        // ABC 2006 H 012 (exports)
};

QString codigo(const QString& sigla, const QDate& nacimiento, const QString& sexo, const QString& numero,
               Variante v = Variante::Compacto);

}  // namespace cg
