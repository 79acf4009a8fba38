// The age text of the card.
#include <gtest/gtest.h>

#include <QDate>

#include "core/Edad.h"
#include "platform/Db.h"

namespace {

// Either argument may be a date or a text in ISO or day/month/year form. A birth date that is
// null, empty or unreadable gives an empty age.
TEST(Edad, CalculaEdad) {
  struct Caso {
    QVariant nacimiento, referencia;
    const char* esperado;
  };
  // A borrowed month counts as 30 days whatever its real length. From 15/03/2020 to 10/05/2024 the
  // days are 10 - 15 = -5, which becomes 25, and the months drop from 2 to 1.
  const Caso casos[] = {
      {QDate(2020, 3, 15), QDate(2024, 5, 10), "4 Año(s) 1 Mes(es) 25 Dia(s)"},
      {QDate(2024, 1, 31), QDate(2024, 3, 1), "0 Año(s) 1 Mes(es) 0 Dia(s)"},     // -30 days borrow a month
      {QDate(2023, 12, 20), QDate(2024, 1, 5), "0 Año(s) 0 Mes(es) 15 Dia(s)"},   // and a year
      {QDate(2018, 1, 15), QDate(2020, 3, 1), "2 Año(s) 1 Mes(es) 16 Dia(s)"},
      {QDate(2024, 5, 1), QDate(2024, 5, 1), "0 Año(s) 0 Mes(es) 0 Dia(s)"},
      {QDate(2024, 5, 1), QDate(2024, 5, 13), "0 Año(s) 0 Mes(es) 12 Dia(s)"},
      {QStringLiteral("2018-01-15"), QStringLiteral("01/03/2020"), "2 Año(s) 1 Mes(es) 16 Dia(s)"},  // texts
      {db::nulo(), QDate(2020, 1, 1), ""},
      {QStringLiteral(""), QDate(2020, 1, 1), ""},
      {QStringLiteral("no es fecha"), QDate(2020, 1, 1), ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(core::CalculaEdad(c.nacimiento, c.referencia), QString::fromUtf8(c.esperado))
        << c.nacimiento.toString().toStdString();
}

// A null and an empty reference both mean today, whereas the same values as birth date give no
// age.
TEST(Edad, SinReferenciaEsHoy) {
  const QDate hoy = QDate::currentDate();
  EXPECT_EQ(core::CalculaEdad(hoy.addYears(-3), db::nulo()), QStringLiteral("3 Año(s) 0 Mes(es) 0 Dia(s)"));
  EXPECT_EQ(core::CalculaEdad(hoy.addYears(-3), QStringLiteral("")), QStringLiteral("3 Año(s) 0 Mes(es) 0 Dia(s)"));
}

}  // namespace
