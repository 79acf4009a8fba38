/*
 * Tests how cows are picked for a lot: which ones may enter, how they are marked, searched for,
 * included by code and carried into a lot. The tests insert animals, lots and lot rows through the
 * fixture's helpers. Those about the list then fill a working table with one of two loaders and
 * read it back through `lista` or by SQL. Marks and searches work on what the last load left, so a
 * load has to come before them. The second fixture reuses the first one's helpers with a herd of
 * its own.
 */
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "reproduction/VacasPosibles.h"
#include "support/Entorno.h"

using namespace reproduction;

namespace {

class VacasPosibles : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd() { return carpeta.bd(); }
  // gtest builds a new fixture object for each test, so these keys are zero until `SetUp` fills
  // them.
  qint32 gan = 0, toro = 0, ganaderia = 0, otro = 0;
  // Reference day for the date limits. The dates in the tests sit on it or a few days to either
  // side, so moving it changes the expected lists.
  const QDate dia{2021, 5, 20};

  // The default destination must exist before the bull is added: `vaca` reads `ganaderia` when no
  // destination is given, and would store 0 if it were called first.
  void SetUp() override {
    gan = g::idGanaderia;
    ganaderia = static_cast<qint32>(bd().insert("T_DESTINOS", {{"Descripcion", "Ganadería"}}));
    otro = static_cast<qint32>(bd().insert("T_DESTINOS", {{"Descripcion", "MATADERO"}}));
    toro = vaca("TORO", "7", "M");
  }
  // Adds an animal of either sex; the bull comes from here too. A `destino` of -1 means the
  // default destination. The birth date is fixed, so codes differ only in sex and number: a female
  // with number 1 gets ABC015H001.
  qint32 vaca(const QString& nombre, const QString& numero, const QString& sexo = "H", qint32 destino = -1,
              const QVariant& baja = db::nulo(), const QVariant& ident = db::nulo()) {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", nombre},
                                                        {"Sexo", sexo},
                                                        {"Sigla", "ABC"},
                                                        {"Numero", numero},
                                                        {"FechaNacimiento", "2014-09-10"},
                                                        {"FechaBaja", baja},
                                                        {"NumeroIdentificacion", ident},
                                                        {"A_Destinos", destino == -1 ? ganaderia : destino},
                                                        {"A_Ganaderias", gan}}));
  }
  // A null `fin` leaves the lot open. The sire is the fixture's bull, so `toro` must already be
  // set.
  qint32 lote(const QString& inicio, const QVariant& fin, const QVariant& explotacion = db::nulo()) {
    return static_cast<qint32>(bd().insert("T_LOTES", {{"A_Fichas", toro},
                                                       {"A_Ganaderias", gan},
                                                       {"FechaInicio", inicio},
                                                       {"FechaFin", fin},
                                                       {"Explotacion", explotacion}}));
  }
  // `l` is stored as given and needs no row in T_LOTES: several tests pass -7, a key that no call
  // to `lote` creates.
  void en(qint32 l, qint32 v, const QVariant& cons = db::nulo()) {
    bd().insert("T_HEMBRAS_LOTE",
                {{"A_Lotes", l}, {"A_Fichas_Vaca", v}, {"A_Fichas_Semental", toro}, {"Consanguinidad", cons}});
  }
  // Returns the names in the order asked for. The column is looked up by name, so the order of the
  // query's columns doesn't matter.
  QStringList lista(OrdenPosibles o = OrdenPosibles::Defecto) {
    QStringList r;
    const db::Snapshot s = MuestraVacasPosibles(bd(), o);
    for (const auto& f : s.filas()) r << f[s.columnas().indice("Nombre")].toString();
    return r;
  }
};

// Each animal is named after the one condition it tests, against 2021-05-20. Leaving the herd that
// day bars a cow, leaving the day after doesn't. A lot ending that day still holds its cow, one
// that ended the day before has freed her. The open lot and key -7 both bar theirs.
TEST_F(VacasPosibles, QuienEntraEnLaLista) {
  vaca("NOVILLA", "1");
  vaca("BAJA HOY", "2", "H", -1, "2021-05-20");
  vaca("BAJA MANANA", "3", "H", -1, "2021-05-21");
  vaca("MATADERO", "4", "H", otro);
  en(lote("2020-01-01", "2021-05-20"), vaca("FIN HOY", "5"));
  en(lote("2020-01-01", "2021-05-19"), vaca("FIN AYER", "6"));
  en(lote("2021-01-01", db::nulo()), vaca("ABIERTO", "8"));
  en(-7, vaca("PROVISIONAL", "9"));
  EXPECT_EQ(CargaVacasPosibles(bd(), gan, dia, false), 3);
  EXPECT_EQ(lista(), (QStringList{"NOVILLA", "BAJA MANANA", "FIN AYER"}));
  // The birth on 2014-09-10 counts as year 015, not 014, and number 1 is padded to 001.
  EXPECT_EQ(bd().scalar("SELECT guarismo FROM T_POSIBLESVACASLOTE WHERE Nombre = 'NOVILLA'").toString(), "ABC015H001");
  EXPECT_EQ(db::aFecha(bd().scalar("SELECT maxFechaFin FROM T_POSIBLESVACASLOTE WHERE Nombre = 'FIN AYER'")),
            QDate(2021, 5, 19));
  // With the last argument true the destination no longer matters, so MATADERO joins the three
  // from before. Loading again replaces the list instead of adding to it: 4 rows, not 7.
  EXPECT_EQ(CargaVacasPosibles(bd(), gan, dia, true), 4);
  EXPECT_EQ(lista(OrdenPosibles::Numero), (QStringList{"NOVILLA", "BAJA MANANA", "MATADERO", "FIN AYER"}));
}

// A cow needs more than 15 days since her last lot ended: 15 fails, 16 passes. One that was never
// in a lot passes as well.
TEST_F(VacasPosibles, MarcasYQuinceDias) {
  const qint32 a = vaca("A", "1");
  en(lote("2021-01-01", "2021-05-05"), a);  // 15 days before
  const qint32 b = vaca("B", "2");
  en(lote("2021-01-01", "2021-05-04"), b);  // 16 days before
  EXPECT_FALSE(CompruebaIntervaloLotes(bd(), a, dia));
  EXPECT_TRUE(CompruebaIntervaloLotes(bd(), b, dia));
  EXPECT_TRUE(CompruebaIntervaloLotes(bd(), vaca("C", "3"), dia));
  CargaVacasPosibles(bd(), gan, dia, false);
  CambiaMarcaVaca(bd(), a);
  EXPECT_EQ(VacasPosiblesMarcadas(bd()), 1);
  // The same call sets and clears the mark, so a second one brings the count back to 0.
  CambiaMarcaVaca(bd(), a);
  EXPECT_EQ(VacasPosiblesMarcadas(bd()), 0);
}

TEST_F(VacasPosibles, IncluirPorCodigo) {
  const qint32 v = vaca("A", "7");
  en(-7, vaca("B", "8"));
  CargaVacasPosibles(bd(), gan, dia, false);
  EXPECT_EQ(IncluyeVacaPorCodigo(bd(), gan, "ABC015H099"), InclusionCodigo::NoEncontrada);
  // B was left out of the list by her row under -7, yet the answer tells her apart from a code
  // that doesn't exist.
  EXPECT_EQ(IncluyeVacaPorCodigo(bd(), gan, "ABC015H008"), InclusionCodigo::EnLoteAbierto);
  EXPECT_EQ(IncluyeVacaPorCodigo(bd(), gan, "ABC015H007"), InclusionCodigo::Incluida);
  // Including a cow twice leaves her marked. This isn't a toggle like `CambiaMarcaVaca`, so
  // reading the same code again does no harm.
  EXPECT_EQ(IncluyeVacaPorCodigo(bd(), gan, "ABC015H007"), InclusionCodigo::Incluida);
  EXPECT_EQ(bd().scalar("SELECT sel FROM T_POSIBLESVACASLOTE WHERE a_fichas = ?", {v}).toInt(), 1);
}

TEST_F(VacasPosibles, Busquedas) {
  vaca("DIEZ", "10", "H", -1, db::nulo(), "ES001234");
  vaca("QUINCE", "15", "H", -1, db::nulo(), "ES005678");
  CargaVacasPosibles(bd(), gan, dia, false);
  const db::Snapshot s = MuestraVacasPosibles(bd(), OrdenPosibles::Defecto);
  // Starts as true so that the first search has to write false for the check to pass.
  bool exacto = true;
  // No cow has number 12, so the search gives the row of the next higher one, 15, and reports it
  // as not exact. Above the highest number there is no such row and the result is -1.
  EXPECT_EQ(BuscaPosiblePorNumero(s, "12", exacto), 1);
  EXPECT_FALSE(exacto);
  EXPECT_EQ(BuscaPosiblePorNumero(s, "10", exacto), 0);
  EXPECT_TRUE(exacto);
  EXPECT_EQ(BuscaPosiblePorNumero(s, "99", exacto), -1);
  EXPECT_EQ(BuscaPosiblePorCrotal(s, "5678"), 1);
  // The last four digits find the cow; three of them don't, although her number also ends in 678.
  EXPECT_EQ(BuscaPosiblePorCrotal(s, "678"), -1);
}

TEST_F(VacasPosibles, RenovarConLasMarcadasEsAtomico) {
  const qint32 l = lote("2021-01-01", db::nulo());
  const qint32 vieja = vaca("VIEJA", "1", "H");
  // VIEJA is in an open lot, so the load leaves her out of the list. She can reach the new lot
  // only through the old one, while NUEVA gets there by her mark.
  en(l, vieja, "3,00");
  const qint32 nueva = vaca("NUEVA", "2");
  CargaVacasPosibles(bd(), gan, dia, false);
  CambiaMarcaVaca(bd(), nueva);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { RenuevaLoteConVacas(bd(), l, toro, gan, dia); }), 4);
  const qint32 n = RenuevaLoteConVacas(bd(), l, toro, gan, dia);
  ASSERT_GT(n, l);
  // The old lot closes on the same day the new one starts.
  EXPECT_EQ(db::aFecha(bd().scalar("SELECT FechaFin FROM T_LOTES WHERE A_Lotes = ?", {l})), dia);
  const db::Snapshot s = bd().snapshot("SELECT * FROM T_LOTES WHERE A_Lotes = ?", {n});
  EXPECT_EQ(db::aFecha(s.campo("FechaInicio")), dia);
  EXPECT_TRUE(s.campo("FechaFin").isNull());
  // These two texts are stored as a single space, not as null.
  EXPECT_EQ(s.campo("Explotacion").toString(), " ");
  EXPECT_EQ(s.campo("Observaciones").toString(), " ");
  EXPECT_EQ(s.campo("A_Fichas").toInt(), toro);
  // `ifnull` turns a missing consanguinity into '-', so it can't be confused with an empty text.
  // Ordering by the row key shows that the old lot's cows are written before the marked ones.
  const db::Snapshot v = bd().snapshot(
      "SELECT A_Fichas_Vaca, ifnull(Consanguinidad, '-'), A_Fichas_Semental FROM T_HEMBRAS_LOTE WHERE A_Lotes = ? "
      "ORDER BY A_Hembras_Lote",
      {n});
  ASSERT_EQ(v.recordCount(), 2);
  EXPECT_EQ(v.filas()[0][0].toInt(), vieja);
  EXPECT_EQ(v.filas()[0][1].toString(), "3,00");
  EXPECT_EQ(v.filas()[1][0].toInt(), nueva);
  EXPECT_EQ(v.filas()[1][1].toString(), "-");
  EXPECT_EQ(v.filas()[1][2].toInt(), toro);
  // An unknown lot gives 0 instead of a key.
  EXPECT_EQ(RenuevaLoteConVacas(bd(), 999999, toro, gan, dia), 0);
}

// Clearing the marks writes only the rows that hold one, and ends as clearing
// every row did, whatever was stored in them.
TEST_F(VacasPosibles, DesmarcarDejaTodoACero) {
  // The list is read forwards for `sel` and backwards for `selgen`, so the two marks of a row
  // mostly differ: row 1 gets 1 and "x".
  const QVariantList valores{0, 1, -1, 2, 0.5, QStringLiteral("x"), 0.0};
  for (int i = 0; i < valores.size(); ++i) {
    const qint32 v = vaca(QStringLiteral("V%1").arg(i), QString::number(i + 1));
    bd().execute("UPDATE T_FICHAS SET sel = ?, selgen = ? WHERE A_Fichas = ?",
                 {valores[i], valores[valores.size() - 1 - i], v});
  }
  // `quote` shows the stored type as well as the value, so an integer 0 and a text '0' compare as
  // different.
  const auto marcas = [&] {
    return bd().snapshot("SELECT A_Fichas, quote(sel), quote(selgen) FROM T_FICHAS ORDER BY A_Fichas").filas();
  };
  // As every row was cleared before.
  bd().execute("UPDATE T_FICHAS SET sel = 0");
  bd().execute("UPDATE T_FICHAS SET selgen = 0");
  const auto esperadas = marcas();
  // Puts the same mixed values back, finding the rows by name, so that `DesmarcaFichas` starts
  // from what the plain updates started from.
  for (int i = 0; i < valores.size(); ++i) {
    const qint32 v = static_cast<qint32>(bd().scalar("SELECT A_Fichas FROM T_FICHAS WHERE Nombre = ?",
                                                     {QStringLiteral("V%1").arg(i)}).toLongLong());
    bd().execute("UPDATE T_FICHAS SET sel = ?, selgen = ? WHERE A_Fichas = ?",
                 {valores[i], valores[valores.size() - 1 - i], v});
  }
  const auto antes = marcas();
  {
    // Both marks go together or not at all.
    prueba::FalloEscritura fallo(2);
    EXPECT_THROW(DesmarcaFichas(bd()), db::Error);
  }
  EXPECT_EQ(marcas(), antes);
  DesmarcaFichas(bd());
  EXPECT_EQ(marcas(), esperadas);
  // `IS NOT` also matches null in SQLite, so 0 rows changed means that no null is left either.
  EXPECT_EQ(bd().execute("UPDATE T_FICHAS SET sel = 0 WHERE sel IS NOT 0"), 0);
}

// No cow is marked, so the new rows can come only from the old lot. MOVIDA's row there was ended
// on 2021-02-01 and MUERTA left the herd the day before the renewal, which leaves one key in the
// joined text.
TEST_F(VacasPosibles, RenovarNoLlevaVacasMovidasNiMuertas) {
  const qint32 l = lote("2021-01-01", db::nulo());
  const qint32 queda = vaca("QUEDA", "1");
  en(l, queda);
  const qint32 movida = vaca("MOVIDA", "2");
  en(l, movida);
  bd().execute("UPDATE T_HEMBRAS_LOTE SET FechaFin = '2021-02-01' WHERE A_Fichas_Vaca = ?", {movida});
  en(l, vaca("MUERTA", "3", "H", -1, db::fechaIso(dia.addDays(-1))));
  CargaVacasPosibles(bd(), gan, dia, false);
  const qint32 n = RenuevaLoteConVacas(bd(), l, toro, gan, dia);
  EXPECT_EQ(bd().scalar("SELECT group_concat(A_Fichas_Vaca) FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?", {n}).toString(),
            QString::number(queda));
}

}  // namespace

namespace {

// Candidates need a herd with a positive key.
class Candidatas : public VacasPosibles {
 protected:
  // The herd must be set before the base `SetUp`, which copies `g::idGanaderia` into `gan`.
  void SetUp() override {
    g::idGanaderia = prueba::anadeGanaderia(bd(), "ABC", "PRUEBA");
    VacasPosibles::SetUp();
  }
};

// An empty end date means an open lot, which clashes with anything running after its start:
// POSTERIOR is barred although her lot begins weeks later. Unlike in `CargaVacasPosibles`, a lot
// ending on the start day and a row under -7 don't bar a cow here.
TEST_F(Candidatas, LoteAbiertoYCerrado) {
  en(lote("2021-01-01", "2021-05-20"), vaca("FIN EL DIA", "1"));
  en(lote("2021-01-01", "2021-05-21"), vaca("FIN DESPUES", "2"));
  en(lote("2021-01-01", db::nulo()), vaca("ABIERTO", "3"));
  en(lote("2021-06-10", "2021-07-01"), vaca("POSTERIOR", "4"));
  en(-7, vaca("PROVISIONAL", "5"));
  vaca("SIN NUMERO", "");
  vaca("BAJA", "6", "H", -1, "2021-05-20");
  const FiltroCandidatas f;
  EXPECT_EQ(CargaVacasCandidatas(bd(), gan, dia, {}, f, false), 2);
  EXPECT_EQ(lista(), (QStringList{"FIN EL DIA", "PROVISIONAL"}));
  // Closed lot 2021-05-22 .. 2021-06-05: only lots sharing a day bar a cow.
  EXPECT_EQ(CargaVacasCandidatas(bd(), gan, QDate(2021, 5, 22), QDate(2021, 6, 5), f, false), 4);
  EXPECT_EQ(lista(), (QStringList{"FIN EL DIA", "FIN DESPUES", "POSTERIOR", "PROVISIONAL"}));
  // A lot ending on the day the other starts shares that day.
  EXPECT_EQ(CargaVacasCandidatas(bd(), gan, QDate(2021, 5, 21), QDate(2021, 6, 10), f, false), 2);
}

// Both cows count as year 2015, so a lower limit of 2016 leaves none, and 2015 at both ends keeps
// the two: the limits are inclusive.
TEST_F(Candidatas, FiltrosMarcasYPaso) {
  const qint32 a = vaca("A", "1");
  const qint32 b = vaca("B", "2", "H", otro);
  FiltroCandidatas f;
  f.destino = "MATADERO";
  EXPECT_EQ(CargaVacasCandidatas(bd(), gan, dia, {}, f, false), 1);
  f = {};
  f.gmoDesde = "2016";
  EXPECT_EQ(CargaVacasCandidatas(bd(), gan, dia, {}, f, false), 0);
  f.gmoDesde = "2015";
  f.gmoHasta = "2015";
  EXPECT_EQ(CargaVacasCandidatas(bd(), gan, dia, {}, f, false), 2);
  CambiaSeleccionVaca(bd(), b);
  EXPECT_EQ(CuentaSeleccionadas(bd()), 1);
  // The last argument true keeps the selection through the reload, so B is still selected.
  CargaVacasCandidatas(bd(), gan, dia, {}, f, true);
  EXPECT_EQ(VacasSeleccionadas(bd()).recordCount(), 1);
  // B was already selected and stays so, where a toggle would have cleared her.
  MarcaVacas(bd(), {a, b});
  EXPECT_EQ(CuentaSeleccionadas(bd()), 2);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { PasaVacasSeleccionadas(bd(), gan); }), 1);
  EXPECT_EQ(PasaVacasSeleccionadas(bd(), gan), 2);
  // The cows passed on wait under -7 as both lot and sire.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = -7 AND A_Fichas_Semental = -7").toInt(), 2);
  QuitaSeleccion(bd());
  EXPECT_EQ(CuentaSeleccionadas(bd()), 0);
  EXPECT_EQ(VacasSeleccionadas(bd()).recordCount(), 0);
  EXPECT_TRUE(MensajeSinCandidatas(true).endsWith("\r\n\r\nVuelva atrás e Intente modificar la fecha del lote si es incorrecta."));
}

}  // namespace
