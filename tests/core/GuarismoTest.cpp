// The guarismo and the genealogical code, in program code and in SQL.
#include <gtest/gtest.h>

#include "core/Guarismo.h"
#include "platform/CodigoGenealogico.h"
#include "support/Entorno.h"

namespace {

using prueba::Carpeta;

// The cattle year runs from 1 July to 30 June and takes the number of the year in which it ends. A
// text that is no real date gives an empty result.
TEST(Guarismo, DameGuarismo) {
  struct Caso {
    const char* fecha;
    int digitos;
    bool conPunto;
    const char* esperado;
  };
  // The last digits of the cattle year are kept: 31/12/1999 belongs to 2000 and gives "000", "00"
  // or "0". Asking for more than four digits gives the whole year, and a time after the date is
  // ignored.
  const Caso casos[] = {
      {"30/06/2006", 3, false, "006"},  // last day of the cattle year
      {"01/07/2006", 3, false, "007"},  // first day of the next one
      {"31/12/1999", 3, false, "000"},       {"31/12/1999", 2, false, "00"},
      {"31/12/1999", 4, false, "2000"},      {"31/12/1999", 1, false, "0"},
      {"30/06/2006 10:00", 3, false, "006"}, {"1/7/06", 3, false, "007"},
      {"2006-07-01", 3, false, "007"},       {"29/02/2008", 3, false, "008"},  // leap day
      {"29/02/2000", 4, false, "2000"},      {"29/02/2007", 3, false, ""},     // no such day
      {"31/06/2006", 3, false, ""},          {"", 3, false, ""},
      {"no es fecha", 3, false, ""},         {"01/07/2006", 4, true, "2.007"},
      {"01/07/2006", 9, false, "2007"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(core::DameGuarismo(QString::fromUtf8(c.fecha), c.digitos, c.conPunto), QString::fromUtf8(c.esperado))
        << c.fecha << " " << c.digitos;
}

// The SQL function reads the stored ISO date and must agree with program code
// on every day, the July boundaries and leap days included.
TEST(Guarismo, SqlIgualQueCodigo) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  // The range crosses 1 July three times and includes 29 February 2008.
  for (QDate d(2007, 6, 1); d <= QDate(2009, 7, 31); d = d.addDays(1)) {
    const QString dma = d.toString(QStringLiteral("dd/MM/yyyy"));
    // Program code gets the day as text and SQL gets it as a bound date. The assertion stops at
    // the first difference, which avoids repeating the same failure over hundreds of days.
    for (int digitos : {2, 3, 4})
      ASSERT_EQ(bd.scalar(QStringLiteral("SELECT guarismo(?, ?)"), {d, digitos}).toString(),
                core::DameGuarismo(dma, digitos))
          << dma.toStdString() << " " << digitos;
  }
  // A null birth date must not raise an error, and the number of digits may be left out.
  EXPECT_EQ(bd.scalar(QStringLiteral("SELECT guarismo(NULL)")).toString(), QString());
}

// Each variant is checked twice, through cg::codigo and through the SQL function cg, so the two
// cannot drift apart unnoticed.
TEST(CodigoGenealogico, Variantes) {
  using V = cg::Variante;
  const QDate agosto2011(2011, 8, 15);  // cattle year 2012
  const QDate marzo2006(2006, 3, 1);
  struct Caso {
    V variante;
    QDate nacimiento;
    const char* sexo;
    const char* numero;
    const char* esperado;
  };
  // Numbers are padded to three characters, so "12" becomes "012" while "12A" and "1234" stay as
  // they are; the NumeroTalCual variants do not pad. The spaced form keeps its separators when a
  // part is missing, which leaves two blanks without a date and a trailing one without a number.
  const Caso casos[] = {
      {V::Compacto, agosto2011, "H", "7", "ABC012H007"},     {V::Compacto, QDate(), "H", "7", "ABCH007"},
      {V::Compacto, marzo2006, "M", "12", "ABC006M012"},     {V::Compacto, marzo2006, "M", "1234", "ABC006M1234"},
      {V::Compacto, marzo2006, "M", "12A", "ABC006M12A"},    {V::Compacto, marzo2006, "M", "", "ABC006M"},
      {V::Espaciado, marzo2006, "H", "12", "ABC 006 H 012"}, {V::Espaciado, QDate(), "H", "12", "ABC  H 012"},
      {V::Espaciado, marzo2006, "H", "", "ABC 006 H "},      {V::Espaciado, marzo2006, "H", "1234", "ABC 006 H 1234"},
      {V::Compacto4, marzo2006, "H", "12", "ABC2006H012"},   {V::Espaciado4, marzo2006, "H", "12", "ABC 2006 H 012"},
      {V::Compacto2, agosto2011, "H", "7", "ABC12H007"},     {V::SinSexo, QDate(2004, 8, 10), "M", "7", "ABC005007"},
      {V::NumeroTalCual, marzo2006, "H", "12", "ABC006H12"}, {V::NumeroTalCual2, marzo2006, "H", "12", "ABC06H12"},
  };
  Carpeta carpeta;
  for (const Caso& c : casos) {
    const QString esperado = QString::fromUtf8(c.esperado);
    const QString sexo = QString::fromUtf8(c.sexo), numero = QString::fromUtf8(c.numero);
    EXPECT_EQ(cg::codigo(QStringLiteral("ABC"), c.nacimiento, sexo, numero, c.variante), esperado);
    // The SQL function gives the same text from the stored values.
    const QVariant fecha = c.nacimiento.isValid() ? QVariant(c.nacimiento) : db::nulo();
    // The variant reaches SQL as the number of its enumerator, so reordering the enumeration
    // changes what SQL text with a literal number means.
    EXPECT_EQ(
        carpeta.bd()
            .scalar(QStringLiteral("SELECT cg('ABC', ?, ?, ?, ?)"), {fecha, sexo, numero, static_cast<int>(c.variante)})
            .toString(),
        esperado);
  }
}

// Numbers just outside the range, kNumVariantes above and -1 below, must raise an error instead of
// falling back to some default form of the code.
TEST(CodigoGenealogico, SqlRechazaVarianteDesconocida) {
  Carpeta carpeta;
  EXPECT_THROW(carpeta.bd().scalar(QStringLiteral("SELECT cg('ABC', '2006-01-01', 'H', '1', ?)"), {cg::kNumVariantes}),
               db::Error);
  EXPECT_THROW(carpeta.bd().scalar(QStringLiteral("SELECT cg('ABC', '2006-01-01', 'H', '1', -1)")), db::Error);
}

}  // namespace
