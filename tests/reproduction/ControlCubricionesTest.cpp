/*
 * Exercises month captions, breeding-day validation, the sheet of breeding days per lot and the
 * weaning functions, without opening a window. The month tests are plain text and date work, while
 * the others run on a database the fixture holds. T_HEMBRAS_LOTE decides which cows belong to a
 * lot; the synchronisation brings T_CONTROL_CUBRICIONES into line with it, and days are saved on
 * the rows it leaves. The weaning tests list animals, date them, and then look at the marks, the
 * list and the report, which read what that dating wrote.
 */
#include <gtest/gtest.h>

#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "reproduction/ControlCubriciones.h"
#include "reproduction/Destete.h"
#include "support/Entorno.h"

using namespace reproduction;

namespace {

TEST(MesesCubricion, CaptionsDeOnceMeses) {
  QStringList c;
  // The number counts from 1 at the lot's own starting month, so 1 gives nov-09 and 3 crosses the
  // year to ene-10.
  for (int n = 1; n <= 11; ++n) c << CaptionMes(QDate(2009, 11, 15), n);
  EXPECT_EQ(c, (QStringList{"nov-09", "dic-09", "ene-10", "feb-10", "mar-10", "abr-10", "may-10", "jun-10", "jul-10",
                            "ago-10", "sep-10"}));
  // A start on the 31st must not spill over a shorter month: 31 January plus one month is still
  // feb-10, not March.
  EXPECT_EQ(CaptionMes(QDate(2010, 1, 31), 2), "feb-10");
  // The length is worked out from the caption alone, so its two-digit year has to settle leap
  // years: 12 gives 29 days, 11 gives 28.
  EXPECT_EQ(DameDiasMes("feb-12"), 29);
  EXPECT_EQ(DameDiasMes("feb-11"), 28);
  EXPECT_EQ(DameDiasMes("sep-10"), 30);
  EXPECT_EQ(DameDiasMes("dic-00"), 31);
}

TEST(MesesCubricion, ComprobacionDeDias) {
  // An empty mensaje means the pair is accepted, and only then is valor compared. Accepted days
  // are joined by a comma in the order typed, neither sorted nor stripped of repeats: 25 and 12
  // give "25,12", 5 and 5 give "5,5". A lone second day comes out without a comma.
  struct Caso {
    QString d1, d2, mes, mensaje, valor;
  } casos[] = {
      {"", "", "ene-10", "Debe cumplimentar al menos un día de cubrición para almacenarlo.", ""},
      {"31", "", "abr-10",
       "El valor 31 del mes de abr-10 tiene que tener valores entre el día 1 y el día 30 - Debe corregir los días.", ""},
      {"29", "", "feb-12", "", "29"},
      {"29", "", "feb-11",
       "El valor 29 del mes de feb-11 tiene que tener valores entre el día 1 y el día 28 - Debe corregir los días.", ""},
      {"0", "", "ene-10",
       "El valor 0 del mes de ene-10 tiene que tener valores entre el día 1 y el día 31 - Debe corregir los días.", ""},
      {"2.5", "", "ene-10", "El valor del dia mes 2.5 debe ser valor entero, sin decimales.", ""},
      {"2,5", "", "ene-10", "El valor del dia mes 2,5 debe ser valor entero, sin decimales.", ""},
      // A point before three digits groups thousands: not the first of the month.
      {"1.000", "", "ene-10",
       "El valor 1.000 del mes de ene-10 tiene que tener valores entre el día 1 y el día 31 - Debe corregir los días.",
       ""},
      {"uno", "dos", "ene-10", "El valor del día del mes uno deben ser numérico.", ""},
      {"", "7", "ene-10", "", "7"},
      {"25", "12", "ene-10", "", "25,12"},
      {"5", "5", "ene-10", "", "5,5"},
      // Each day as it was read: a zero decimal or blanks go, so the cell
      // reads back as the same days; typed digits stay as they are.
      {"7,0", "9", "ene-10", "", "7,9"},
      {"7.0", " 12 ", "ene-10", "", "7,12"},
      {"07", "", "ene-10", "", "07"},
  };
  for (const Caso& c : casos) {
    QString valor;
    EXPECT_EQ(ValidaDiasCubricion(c.d1, c.d2, c.mes, valor), c.mensaje) << c.d1.toStdString();
    if (c.mensaje.isEmpty()) {
      EXPECT_EQ(valor, c.valor);
    }
  }
}

// GoogleTest builds a new fixture object for each test, so rows inserted by one test go in through
// that test's own Carpeta.
class Cubriciones : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd() { return carpeta.bd(); }
  qint32 ficha(const QString& nombre, const QString& nacimiento = "2015-03-01") {
    // The animal is filed under whatever g::idGanaderia holds at the time of the call, so a test
    // that changes the global must create its animals first.
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", nombre},
                                                        {"Sexo", "H"},
                                                        {"Sigla", "ABC"},
                                                        {"FechaNacimiento", nacimiento},
                                                        {"A_Ganaderias", g::idGanaderia}}));
  }
  int filas(qint32 lote) {
    return bd().scalar("SELECT count(*) FROM T_CONTROL_CUBRICIONES WHERE A_lotes = ?", {lote}).toInt();
  }
};

TEST_F(Cubriciones, SincronizaConLasVacasDelLote) {
  const qint32 lote = static_cast<qint32>(bd().insert("T_LOTES", {{"FechaInicio", "2009-11-15"}}));
  const qint32 a = ficha("A"), b = ficha("B");
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", a}});
  // The same cow entered twice in a lot must still give a single control row.
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", a}});
  const qint32 hb = static_cast<qint32>(bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", b}}));
  // A line with cow 0 is put in another lot on purpose: synchronising this lot has to clear it as
  // well, as the count over the whole table shows.
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote + 5}, {"A_Fichas_Vaca", 0}});
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", db::nulo()}});
  SincronizaControlCubriciones(bd(), lote);
  // The second run proves that repeating the synchronisation adds nothing: two rows remain, one
  // for A and one for B, and none for the null cow.
  SincronizaControlCubriciones(bd(), lote);
  EXPECT_EQ(filas(lote), 2);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = 0").toInt(), 0);
  // Month 3 is stored in column Mes3, the one read back after B has left and returned.
  GuardaMesCubricion(bd(), lote, b, 3, "12,25");
  EXPECT_EQ(DatosControlCubriciones(bd(), lote, false).recordCount(), 2);
  // B leaves the lot and loses her days; put back she starts empty.
  bd().execute("DELETE FROM T_HEMBRAS_LOTE WHERE A_Hembras_Lote = ?", {hb});
  SincronizaControlCubriciones(bd(), lote);
  EXPECT_EQ(filas(lote), 1);
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", b}});
  SincronizaControlCubriciones(bd(), lote);
  EXPECT_TRUE(bd().scalar("SELECT Mes3 FROM T_CONTROL_CUBRICIONES WHERE a_fichas_vaca = ?", {b}).isNull());
  // B is taken out again so that her control row is left over and the atomicity check has a real
  // change to make.
  bd().execute("DELETE FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = ?", {b});
  prueba::compruebaAtomicidad(bd(), [&] { SincronizaControlCubriciones(bd(), lote); });
}

TEST_F(Cubriciones, SegundaRondaDeDesteteNoRefechaNada) {
  const qint32 a = ficha("A", "2020-08-01"), b = ficha("B", "2020-03-01");
  ficha("C", "2019-03-01");
  // A and B fall within 2020 to 2021, while C, born in March 2019, stays out.
  const db::Snapshot lista = AnimalesDestete(bd(), "2020", "2021");
  ASSERT_EQ(lista.recordCount(), 2);
  // Years of one digit match no animal and raise no error.
  EXPECT_EQ(AnimalesDestete(bd(), "5", "6").recordCount(), 0);
  bd().execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (?, ?)", {a, b});
  // Both animals are marked but only A is passed as listed, so B is the one returned.
  EXPECT_EQ(MarcadosNoListados(bd(), {a}).recordCount(), 1);
  // Dating also clears the marks, and a dated animal drops out of the weaning list, so a later
  // round does not pick up the same animals.
  EstableceFechaDestete(bd(), {a, b}, QDate(2021, 2, 1));
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_FICHAS WHERE sel = 1").toInt(), 0);
  EXPECT_EQ(MarcadosNoListados(bd(), {}).recordCount(), 0);
  EXPECT_EQ(AnimalesDestete(bd(), "2020", "2021").recordCount(), 0);
  prueba::compruebaAtomicidad(bd(), [&] { EstableceFechaDestete(bd(), {a, b}, QDate(2021, 3, 1)); });
}

TEST_F(Cubriciones, DesteteImposibleNoFechaANadie) {
  const qint32 a = ficha("A", "2020-08-01"), b = ficha("B", "2020-03-01");
  const QString antes = prueba::volcado(bd());
  // 31 July 2020 is valid for B but one day before A was born, and tomorrow is refused for being
  // in the future. B goes first so that a date written before A is refused would show up in the
  // dump.
  for (const QDate& fecha : {QDate(2020, 7, 31), QDate::currentDate().addDays(1)})
    EXPECT_THROW(EstableceFechaDestete(bd(), {b, a}, fecha), core::Rechazo) << fecha.toString().toStdString();
  EXPECT_EQ(prueba::volcado(bd()), antes);
  // The loop above already demands the exception for this same call; here it is caught only to
  // read its text, which names the animal and both dates.
  try {
    EstableceFechaDestete(bd(), {b, a}, QDate(2020, 7, 31));
  } catch (const core::Rechazo& e) {
    EXPECT_EQ(e.mensaje, "La fecha de destete del ejemplar A (31/07/2020) es anterior a su fecha de nacimiento "
                         "(01/08/2020).");
  }
}

TEST_F(Cubriciones, InformeDesteteDelRebanoPorAnoNatural) {
  const qint32 a = ficha("A", "2004-08-01");
  const qint32 b = ficha("B", "2004-03-01");
  bd().execute("UPDATE T_FICHAS SET Numero = '7', NumeroIdentificacion = 'ES0123456789' WHERE A_Fichas = ?", {a});
  EstableceFechaDestete(bd(), {a}, QDate(2005, 1, 10));
  EstableceFechaDestete(bd(), {b}, QDate(2004, 12, 20));
  // Both animals were born in 2004, yet the 2005 report holds only A, weaned in January 2005; B,
  // weaned in December 2004, appears once the range starts in 2004.
  db::Snapshot s = FilasInformeDestete(bd(), 2005, 2005);
  ASSERT_EQ(s.recordCount(), 1);
  // Crotal is the last four digits of the identification number. CodGen joins the initials, a
  // two-digit year, the sex and the number: ABC, 05, H, 7. The 05 is not the calendar year of
  // birth, which is 2004.
  EXPECT_EQ(s.campo("Crotal").toString(), "6789");
  EXPECT_EQ(s.campo("CodGen").toString(), "ABC05H7");
  EXPECT_EQ(FilasInformeDestete(bd(), 2004, 2005).recordCount(), 2);
  // An inverted range gives an empty report instead of being turned round.
  EXPECT_EQ(FilasInformeDestete(bd(), 2006, 2004).recordCount(), 0);
  // The dates stay the same and only the current herd changes, so the empty result shows that the
  // report is limited to that herd.
  g::idGanaderia += 1;
  EXPECT_EQ(FilasInformeDestete(bd(), 2004, 2005).recordCount(), 0);
}

}  // namespace
