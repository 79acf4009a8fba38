#include "platform/CodigoGenealogico.h"

#include <QRegularExpression>

namespace cg {

int anioGanadero(const QDate& nacimiento) {
  if (!nacimiento.isValid()) return 0;
  return nacimiento.month() > 6 ? nacimiento.year() + 1 : nacimiento.year();
}

QString guarismo(const QDate& nacimiento, int digitos, bool conPunto) {
  if (!nacimiento.isValid()) return {};
  QString anio = QString::number(anioGanadero(nacimiento));
  if (digitos >= 1 && digitos < anio.size()) anio = anio.right(digitos);
  if (conPunto && anio.size() > 3) anio = anio.left(anio.size() - 3) + QLatin1Char('.') + anio.right(3);
  return anio;
}

QDate leeFecha(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return {};
  static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2,4})"));
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})"));
  if (auto m = dmy.match(t); m.hasMatch()) {
    int anio = m.captured(3).toInt();
    if (m.captured(3).size() == 2) anio += anio < 30 ? 2000 : 1900;
    return QDate(anio, m.captured(2).toInt(), m.captured(1).toInt());
  }
  if (auto m = iso.match(t); m.hasMatch())
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  return {};
}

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

QString codigo(const QString& sigla, const QDate& nacimiento, const QString& sexo, const QString& numero,
               Variante v) {
  const bool cuatro = v == Variante::Compacto4 || v == Variante::Espaciado4;
  const QString partes[] = {sigla, guarismo(nacimiento, cuatro ? 4 : 3), sexo, numero000(numero)};
  const bool espaciado = v == Variante::Espaciado || v == Variante::Espaciado4;
  QString r;
  for (int i = 0; i < 4; ++i) {
    if (espaciado && i > 0) r += QLatin1Char(' ');
    r += partes[i];
  }
  return r;
}

}  // namespace cg
