/*
 * Turns two loosely typed dates into the years, months and days between them. Both go through one
 * converter, then the calendar fields are subtracted and negative results borrow from the next
 * larger field.
 */
#include "core/Edad.h"

#include <QDate>
#include <QDateTime>

#include "platform/CodigoGenealogico.h"

namespace core {

namespace {

QDate comoFecha(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return {};
  if (v.metaType().id() == QMetaType::QDate) return v.toDate();
  if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
  return cg::leeFecha(v.toString().trimmed());
}

}  // namespace

QString CalculaEdad(const QVariant& nacimiento, const QVariant& referencia) {
  const QDate n = comoFecha(nacimiento);
  if (!n.isValid()) return {};
  QDate r = comoFecha(referencia);
  if (!r.isValid()) r = QDate::currentDate();
  auto anos = static_cast<qint16>(r.year() - n.year());
  auto meses = static_cast<qint16>(r.month() - n.month());
  auto dias = static_cast<qint16>(r.day() - n.day());
  // Days borrow first, since that can turn the months negative: 20/03/2020 to 15/01/2024 starts as
  // 4, -2, -5 and ends as 3, 9, 25.
  if (dias < 0) {
    dias = static_cast<qint16>(30 + dias);
    --meses;
  }
  if (meses < 0) {
    --anos;
    meses = static_cast<qint16>(12 + meses);
  }
  return QStringLiteral("%1 Año(s) %2 Mes(es) %3 Dia(s)").arg(anos).arg(meses).arg(dias);
}

}  // namespace core
