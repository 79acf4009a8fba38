// Typed dates: the two-digit year and what the calendar has not.
#include <gtest/gtest.h>

#include "core/FechaTecleada.h"

namespace {

// A two-digit year may lie at most five years after the current one; beyond that it goes back a
// century.
TEST(FechaTecleada, AnioDeDosCifrasElMasCercanoHastaCincoAniosDespues) {
  struct Caso {
    int anio;
    QDate hoy;
    int esperado;
  };
  // Seen from 2026, 31 is 2031 but 32 is 1932, being six years ahead. The 2097 rows cross the
  // century: 02 is 2102 and 03 goes back to 2003.
  const Caso casos[] = {
      {0, {2026, 12, 19}, 2000},  {21, {2026, 12, 19}, 2021}, {31, {2026, 12, 19}, 2031},
      {32, {2026, 12, 19}, 1932}, {99, {2026, 12, 19}, 1999}, {26, {2026, 1, 1}, 2026},
      {2, {2097, 6, 1}, 2102},    {3, {2097, 6, 1}, 2003},    {98, {2097, 6, 1}, 2098},
  };
  for (const Caso& c : casos) EXPECT_EQ(core::AnioDeDosCifras(c.anio, c.hoy), c.esperado) << c.anio;
}

// Accepts outer spaces, one-digit days and months, six digits without separators and digits of
// other scripts, which LeeNumero refuses for amounts.
TEST(FechaTecleada, LeeLasFormasYRechazaLoQueNoEsFecha) {
  const QDate hoy(2026, 12, 19);
  EXPECT_EQ(core::LeeFechaTecleada(" 10/03/2021 ", hoy).fecha, QDate(2021, 3, 10));
  EXPECT_EQ(core::LeeFechaTecleada("1/3/95", hoy).fecha, QDate(1995, 3, 1));
  EXPECT_EQ(core::LeeFechaTecleada("010131", hoy).fecha, QDate(2031, 1, 1));
  EXPECT_EQ(core::LeeFechaTecleada(QString::fromUtf8("١٠/٠٣/٢٠٢١"), hoy).fecha, QDate(2021, 3, 10));
  // These fail on form: a part missing, extra or empty, a day or year of three digits, seven
  // digits together, or blanks as separators. The message repeats the text as typed.
  for (const char* t : {"10/03", "1/2/3/4", "10//2021", "123/1/2021", "1/1/202", "1003202", "10 03 2021", "x"}) {
    const core::FechaTecleada f = core::LeeFechaTecleada(QString::fromUtf8(t), hoy);
    EXPECT_FALSE(f.fecha.isValid()) << t;
    EXPECT_EQ(f.error, QStringLiteral("«%1» no es una fecha. Escríbala como día/mes/año, por ejemplo 10/03/2021.")
                           .arg(QString::fromUtf8(t)));
  }
  // Blank input has its own flag, so a caller can tell an empty box from a mistyped date.
  const core::FechaTecleada vacia = core::LeeFechaTecleada("  ", hoy);
  EXPECT_TRUE(vacia.vacia);
  EXPECT_FALSE(vacia.fecha.isValid());
  EXPECT_EQ(core::LeeFechaTecleada("29/02/2024", hoy).fecha, QDate(2024, 2, 29));
  // Well formed but not in the calendar, so the message explains the month's length. 1900 is
  // divisible by 100 but not by 400 and has no leap day.
  EXPECT_EQ(core::LeeFechaTecleada("29/02/1900", hoy).error,
            QStringLiteral("La fecha 29/02/1900 no existe: febrero de 1900 tiene 28 días."));
}

}  // namespace
