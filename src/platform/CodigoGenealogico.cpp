/*
 * Builds an animal's code from its sigla, birth date, sex and number, and reads dates from text.
 * codigo() joins the parts as a Formato tells it, taking the year digits from guarismo() and the
 * padded number from numero000(); formato() turns a Variante into that Formato. expresionSql()
 * writes a call to the SQL function cg over the same four fields instead.
 */
#include "platform/CodigoGenealogico.h"

#include <QRegularExpression>
#include <algorithm>

namespace cg {

// The year turns on 1 July: 30 June 2020 gives 2020 and 1 July 2020 gives 2021. An invalid date
// gives 0.
int anioGanadero(const QDate& nacimiento) {
  if (!nacimiento.isValid()) return 0;
  return nacimiento.month() > 6 ? nacimiento.year() + 1 : nacimiento.year();
}

QString guarismo(const QDate& nacimiento, int digitos, bool conPunto) {
  if (!nacimiento.isValid()) return {};
  QString anio = QString::number(anioGanadero(nacimiento));
  // Keeps the last digits, between one and four: 2021 with 3 gives "021".
  anio = anio.right(std::clamp(digitos, 1, 4));
  if (conPunto) anio = anio.left(1) + QLatin1Char('.') + anio.right(3);
  return anio;
}

namespace {
// "yyyy-MM-dd", as dates are stored: read without a regular expression.
bool esIsoSimple(const QString& t) {
  // The length is checked first, so the fixed positions below exist.
  if (t.size() != 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-')) return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!t[i].isDigit()) return false;
  return true;
}
}  // namespace

QDate leeFecha(const QString& texto) {
  if (esIsoSimple(texto))
    return QDate(QStringView(texto).left(4).toInt(), QStringView(texto).mid(5, 2).toInt(),
                 QStringView(texto).mid(8, 2).toInt());
  const QString t = texto.trimmed();
  if (t.isEmpty()) return {};
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T]|$)"));
  // The \2 demands the same separator twice: "1/2/2020" passes and "1/2-2020" doesn't. A time may
  // follow after a space.
  static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})(?: |$)"));
  if (auto m = iso.match(t); m.hasMatch())
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  if (auto m = dmy.match(t); m.hasMatch()) {
    int anio = m.captured(4).toInt();
    // Two-digit years below 30 belong to this century: 29 gives 2029 and 30 gives 1930.
    if (m.captured(4).size() == 2) anio += anio < 30 ? 2000 : 1900;
    return QDate(anio, m.captured(3).toInt(), m.captured(1).toInt());
  }
  return {};
}

// Pads to three digits: "7" gives "007", "-7" gives "-007" and "0012" gives "012". Text that isn't
// a whole number, such as "12A", comes back untouched.
QString numero000(const QString& numero) {
  const QString t = numero.trimmed();
  if (t.isEmpty()) return {};
  bool ok = false;
  const qlonglong n = t.toLongLong(&ok);
  if (!ok) return numero;
  QString r = QString::number(n < 0 ? -n : n);
  while (r.size() < 3) r.prepend(QLatin1Char('0'));
  return n < 0 ? QLatin1Char('-') + r : r;
}

Formato formato(Variante v) {
  // The values are, in order, digitos, espaciado, conSexo, numero000 and blancoNumero.
  switch (v) {
    case Variante::Compacto:
      return {3, false, true, true};
    case Variante::Espaciado:
      return {3, true, true, true};
    case Variante::Compacto4:
      return {4, false, true, true};
    case Variante::Espaciado4:
      return {4, true, true, true};
    case Variante::Compacto2:
      return {2, false, true, true};
    case Variante::SinSexo:
      return {3, false, false, true};
    case Variante::NumeroTalCual:
      return {3, false, true, false};
    case Variante::NumeroTalCual2:
      return {2, false, true, false};
    case Variante::BlancoNumero:
      return {3, false, true, true, true};
  }
  return {};
}

// For "AB", 1 September 2020, "M" and "7", Compacto gives "AB021M007", Espaciado "AB 021 M 007"
// and BlancoNumero "AB021M 007".
QString codigo(const QString& sigla, const QDate& nacimiento, const QString& sexo, const QString& numero,
               const Formato& f) {
  const QString sep = f.espaciado ? QStringLiteral(" ") : QString();
  QString r = sigla + sep + guarismo(nacimiento, f.digitos);
  if (f.conSexo) r += sep + sexo;
  return r + (f.blancoNumero ? QStringLiteral(" ") : sep) + (f.numero000 ? numero000(numero) : numero);
}

QString codigo(const QString& sigla, const QDate& nacimiento, const QString& sexo, const QString& numero, Variante v) {
  return codigo(sigla, nacimiento, sexo, numero, formato(v));
}

QString expresionSql(const QString& alias, Variante v) {
  const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
  QString r = QStringLiteral("cg(%1Sigla, %1FechaNacimiento, %1Sexo, %1Numero").arg(a);
  // The variant travels as its enum number, so renumbering Variante changes what the SQL asks for.
  // Compacto is left out.
  if (v != Variante::Compacto) r += QStringLiteral(", %1").arg(static_cast<int>(v));
  return r + QStringLiteral(")");
}

}  // namespace cg
