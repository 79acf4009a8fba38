/*
 * Reads a typed date in stages: digits and separators are normalised, the text is cut into day,
 * month and year, a short year gets its century, and the calendar is checked last. Each stage that
 * fails leaves its own Spanish message in the result and no date.
 */
#include "core/FechaTecleada.h"

#include <QLocale>
#include <QStringList>

namespace core {

int AnioDeDosCifras(int anio, const QDate& hoy) {
  // Starts from today's century and moves at most one hundred years either way. In 2098 a typed 01
  // starts as 2001 and becomes 2101, which is within the limit of 2103.
  int a = hoy.year() / 100 * 100 + anio;
  if (a + 100 <= hoy.year() + 5) a += 100;
  if (a > hoy.year() + 5) a -= 100;
  return a;
}

namespace {

// The text with every digit written as 0-9 and the separators as "/".
// False when it holds anything else.
bool Normaliza(const QString& texto, QString& salida) {
  salida.clear();
  for (const QChar c : texto) {
    if (c.isDigit() && c.digitValue() >= 0)
      salida += QChar(u'0' + c.digitValue());
    else if (c == u'/' || c == u'-' || c == u'.')
      salida += u'/';
    else
      return false;
  }
  return true;
}

QString DosCifras(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

}  // namespace

FechaTecleada LeeFechaTecleada(const QString& texto, const QDate& hoy) {
  FechaTecleada r;
  const QString limpio = texto.trimmed();
  if (limpio.isEmpty()) {
    r.vacia = true;
    r.error = QStringLiteral("Falta la fecha. Escríbala como día/mes/año, por ejemplo 10/03/2021.");
    return r;
  }
  const QString noEsFecha =
      QStringLiteral("«%1» no es una fecha. Escríbala como día/mes/año, por ejemplo 10/03/2021.").arg(limpio);
  QString t;
  if (!Normaliza(limpio, t)) {
    r.error = noEsFecha;
    return r;
  }
  QString d, m, a;
  if (t.contains(u'/')) {
    // Empty parts are kept, so "10//2021" still has three parts and is refused by the length check
    // on the month.
    const QStringList partes = t.split(u'/');
    if (partes.size() != 3) {
      r.error = noEsFecha;
      return r;
    }
    d = partes[0], m = partes[1], a = partes[2];
    if (d.isEmpty() || d.size() > 2 || m.isEmpty() || m.size() > 2 || (a.size() != 2 && a.size() != 4)) {
      r.error = noEsFecha;
      return r;
    }
  } else if (t.size() == 8 || t.size() == 6) {
    // The year is whatever follows the fourth digit: four digits of eight, two of six.
    d = t.left(2), m = t.mid(2, 2), a = t.mid(4);
  } else {
    r.error = noEsFecha;
    return r;
  }
  const int dia = d.toInt(), mes = m.toInt();
  const int anio = a.size() == 2 ? AnioDeDosCifras(a.toInt(), hoy) : a.toInt();
  // Messages quote the date as understood, so 31/02/21 shows the century chosen for it.
  const QString escrita =
      DosCifras(dia) + u'/' + DosCifras(mes) + u'/' + QStringLiteral("%1").arg(anio, 4, 10, QChar(u'0'));
  const QString prefijo = QStringLiteral("La fecha %1 no existe: ").arg(escrita);
  // Month and year are checked before the length of the month, because QDate(anio, mes, 1) has to
  // be a real date there. For 29/02/2023 it gives 28 days and the day is refused.
  if (mes < 1 || mes > 12) {
    r.error = prefijo + QStringLiteral("el mes ha de estar entre 1 y 12.");
  } else if (dia < 1 || dia > 31) {
    r.error = prefijo + QStringLiteral("el día ha de estar entre 1 y 31.");
  } else if (anio < 1) {
    r.error = prefijo + QStringLiteral("no hay año 0.");
  } else if (dia > QDate(anio, mes, 1).daysInMonth()) {
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    r.error = prefijo + QStringLiteral("%1 de %2 tiene %3 días.")
                            .arg(es.standaloneMonthName(mes, QLocale::LongFormat).toLower())
                            .arg(anio)
                            .arg(QDate(anio, mes, 1).daysInMonth());
  } else {
    r.fecha = QDate(anio, mes, dia);
  }
  return r;
}

}  // namespace core
