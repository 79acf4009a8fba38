#pragma once
// The cattle year, the guarismo and the genealogical code (CG) of an animal.
// Used by program code and, through the SQL functions guarismo() and cg(),
// by queries, so both give the same text.

#include <QDate>
#include <QString>

namespace cg {

// Birth year, plus one for births from July to December. 0 without a date.
int anioGanadero(const QDate& nacimiento);

// The cattle year's last `digitos` digits (taken as 1 to 4); "" without a
// date. `conPunto` gives the dotted layout: first digit, a point, last three
// digits (2.007).
QString guarismo(const QDate& nacimiento, int digitos = 3, bool conPunto = false);

// A date written as text, day first ("30/06/2006", "1-7-06", "30/06/2006
// 10:00") or ISO ("2006-06-30"). An invalid day (29/02/2007) gives an
// invalid date.
QDate leeFecha(const QString& texto);

// Format(numero, "000"): fewer than three digits get leading zeros; a
// longer number stays whole; "" stays ""; a text that is not a number stays
// as it is.
QString numero000(const QString& numero);

// How the four parts (sigla, guarismo, sex, number) are laid out.
struct Formato {
  int digitos = 3;         // digits of the guarismo
  bool espaciado = false;  // one blank between the parts
  bool conSexo = true;     // the sex letter
  bool numero000 = true;   // the number formatted "000"; false: as stored
  bool blancoNumero = false;  // one blank before the number only
};

// The layouts in use. The values are the variant argument of the SQL
// function cg(); keep them stable.
enum class Variante {
  Compacto = 0,        // ABC006H012: the code that identifies an animal
  Espaciado = 1,       // ABC 006 H 012: lists
  Compacto4 = 2,       // ABC2006H012: exports
  Espaciado4 = 3,      // ABC 2006 H 012: exports
  Compacto2 = 4,       // ABC06H012
  SinSexo = 5,         // ABC006012: ancestors
  NumeroTalCual = 6,   // ABC006H12
  NumeroTalCual2 = 7,  // ABC06H12
  BlancoNumero = 8,    // ABC006H 012: grade summaries and tienta listings
};
inline constexpr int kNumVariantes = 9;

Formato formato(Variante v);

QString codigo(const QString& sigla, const QDate& nacimiento, const QString& sexo, const QString& numero,
               const Formato& f);
QString codigo(const QString& sigla, const QDate& nacimiento, const QString& sexo, const QString& numero,
               Variante v = Variante::Compacto);

// The SQL expression of the compact CG of T_FICHAS (or of an alias of it).
// Queries that filter or join on the code write it exactly this way, with
// COLLATE ES, so that the index on it serves them.
QString expresionSql(const QString& alias = QStringLiteral("T_FICHAS"), Variante v = Variante::Compacto);

}  // namespace cg
