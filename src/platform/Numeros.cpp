#include "platform/Numeros.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace numeros {

namespace {

constexpr double kEnteroExacto = 9.0e15;  // below 2^53: every whole number is exact

QString agrupa(const QString& cifras, Miles miles) {
  const int minimo = miles == Miles::Si ? 4 : miles == Miles::Espanol ? 5 : 0;
  if (minimo == 0 || cifras.size() < minimo) return cifras;
  QString r = cifras;
  for (int i = r.size() - 3; i > 0; i -= 3) r.insert(i, QLatin1Char('.'));
  return r;
}

// The value in units of its last decimal, rounded with halves away from zero.
double unidades(double valor, int decimales) {
  return std::trunc(std::pow(10.0, decimales) * valor + (valor >= 0 ? 0.5 : -0.5));
}

}  // namespace

double Redondea(double valor, int decimales) {
  const double x = unidades(valor, decimales);
  if (!std::isfinite(x) || std::fabs(x) > 9.2e18) throw std::overflow_error("Desbordamiento");
  return x / std::pow(10.0, decimales);
}

QString Escribe(double valor, int decimales, Miles miles) {
  decimales = std::clamp(decimales, 0, 10);
  if (!std::isfinite(valor)) return {};
  const double x = unidades(valor, decimales);
  QString cifras;
  if (std::fabs(x) < kEnteroExacto) {
    // The digits of the rounded whole number of hundredths (or whatever the
    // decimals are): exact, no binary fraction left to print.
    cifras = QString::number(static_cast<qint64>(std::fabs(x)));
    if (cifras.size() <= decimales) cifras = QString(decimales + 1 - cifras.size(), QLatin1Char('0')) + cifras;
  } else {
    cifras = QString::number(std::fabs(valor), 'f', decimales).remove(QLatin1Char('.'));
  }
  const QString entera = cifras.left(cifras.size() - decimales);
  QString r = agrupa(entera, miles);
  if (decimales > 0) r += QLatin1Char(',') + cifras.right(decimales);
  const bool cero = x == 0;
  return (valor < 0 && !cero ? QStringLiteral("-") : QString()) + r;
}

QString EscribeCorto(double valor, int decimales, Miles miles) {
  if (!std::isfinite(valor)) return {};
  // No more decimals than 15 significant digits leave.
  int enteras = 1;
  for (double a = std::fabs(valor); a >= 10 && enteras < 16; a /= 10) ++enteras;
  QString r = Escribe(valor, std::min(decimales, std::max(0, 15 - enteras)), miles);
  if (r.contains(QLatin1Char(','))) {
    while (r.endsWith(QLatin1Char('0'))) r.chop(1);
    if (r.endsWith(QLatin1Char(','))) r.chop(1);
  }
  if (r == QLatin1String("-0")) r = QStringLiteral("0");
  return r;
}

std::optional<double> Lee(const QString& texto) {
  QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // Plain digits only: no exponent, no letters, no other scripts' digits.
  static const QRegularExpression simple(QStringLiteral("^[-+]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
  // A first group of only zeros is no thousands group: "0.500" is a half.
  static const QRegularExpression miles(QStringLiteral("^[-+]?(?!0+\\.)[0-9]{1,3}(\\.[0-9]{3})+(,[0-9]*)?$"));
  if (miles.match(t).hasMatch())
    t.remove(QLatin1Char('.'));
  else if (!simple.match(t).hasMatch())
    return std::nullopt;
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v == 0 ? 0.0 : v;  // no "-0"
}

std::optional<int> LeeEntero(const QString& texto) {
  const std::optional<double> v = Lee(texto);
  if (!v || *v != std::trunc(*v) || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace numeros
