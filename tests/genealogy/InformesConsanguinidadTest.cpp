// The study report and the descendants listing: their texts and the
// children's filter and order, chosen as values.
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "genealogy/ApoyoConsanguinidad.h"
#include "genealogy/EstudioGanaderia.h"
#include "genealogy/InformesConsanguinidad.h"
#include "genealogy/ListasConsanguinidad.h"
#include "support/Entorno.h"

using namespace genealogy;
using prueba::Columna;

namespace {

// The family behind the expected lists: BRAVIO and PALOMA are the parents of LUNERA and ZAFIRO,
// ALONDRA is by BRAVIO out of his own daughter LUNERA, and SOLO has a sire but no dam. So BRAVIO
// has four children, PALOMA two and LUNERA one.
struct Descendencia : ::testing::Test {
  prueba::Carpeta carpeta;
  // Bound to the database that carpeta owns, so carpeta has to stay declared above it.
  db::Database& bd = carpeta.bd();
  qint32 gan = 0, toro = 0, vaca = 0, otra = 0, hijo = 0, hija = 0, huerfano = 0;
  void SetUp() override {
    gan = prueba::anadeGanaderia(bd, QStringLiteral("ABC"), QStringLiteral("Los Alamos"));
    g::idGanaderia = gan;
    toro = prueba::anadeRes(bd, {QStringLiteral("BRAVIO"), QStringLiteral("M"), gan, 3, {}, {}, QStringLiteral("12")});
    vaca = prueba::anadeRes(bd, {QStringLiteral("PALOMA"), QStringLiteral("H"), gan, 7, {}, {}, QStringLiteral("5")});
    otra = prueba::anadeRes(bd, {QStringLiteral("LUNERA"), QStringLiteral("H"), gan, 7, toro, vaca, QStringLiteral("6")});
    hijo = prueba::anadeRes(bd, {QStringLiteral("ZAFIRO"), QStringLiteral("M"), gan, -1, toro, vaca, QStringLiteral("2"),
                                 QStringLiteral("2012-05-01"), {}, QStringLiteral("2009-08-01")});
    hija = prueba::anadeRes(bd, {QStringLiteral("ALONDRA"), QStringLiteral("H"), gan, -1, toro, otra,
                                 QStringLiteral("40"), {}, {}, QStringLiteral("2008-02-01")});
    huerfano = prueba::anadeRes(bd, {QStringLiteral("SOLO"), QStringLiteral("M"), gan, -1, toro, {}, QStringLiteral("1"),
                                     {}, {}, QStringLiteral("2011-02-01")});
    // Only ZAFIRO has left the herd. The key of the cause is looked up by its code, so the fixture
    // does not depend on how the catalogue is numbered.
    bd.execute("UPDATE T_FICHAS SET A_CausaBaja = (SELECT A_CausaBaja FROM T_CAUSABAJA WHERE codcausabaja = 'L') "
               "WHERE A_Fichas = ?",
               {hijo});
  }
};

TEST_F(Descendencia, HijosDeUnMachoYDeUnaHembra) {
  // A male lists the rows whose sire he is; a grandchild is not listed.
  const db::Snapshot h = HijosDe(bd, toro, {}, OrdenHijos::Nombre);
  EXPECT_EQ(Columna(h, "Nombre"), QStringList({"ALONDRA", "LUNERA", "SOLO", "ZAFIRO"}));
  // NomPM is the other parent, here the dam, in the same order as the names above: ALONDRA's is
  // LUNERA and SOLO's is blank.
  EXPECT_EQ(Columna(h, "NomPM"), QStringList({"LUNERA", "PALOMA", "", "PALOMA"}));
  EXPECT_EQ(Columna(h, "CODS").at(2), QString());
  // ZAFIRO's code is the sigla, the year, the sex and the number padded to three digits. His birth
  // on 2009-08-01 gives 010, not 009.
  EXPECT_EQ(Columna(h, "COD").at(3), QStringLiteral("ABC010M002"));
  EXPECT_EQ(Columna(h, "ESTADO"), QStringList({" - ", " - ", " - ", "LIDIA - 01/05/2012"}));
  // A female lists the rows whose dam she is.
  EXPECT_EQ(Columna(HijosDe(bd, vaca, {}, OrdenHijos::Numero), "Nombre"), QStringList({"ZAFIRO", "LUNERA"}));

  // Fields left out of a filter keep their defaults, and 0 as a year sets no bound. The years 2008
  // to 2010 keep ZAFIRO (2009) and ALONDRA (2008) and drop LUNERA (2004) and SOLO (2011).
  struct {
    FiltroHijos f;
    OrdenHijos o;
    QStringList nombres;
  } casos[] = {
      {{FiltroHijos::Estado::Vivos}, OrdenHijos::FechaNacimiento, {"LUNERA", "ALONDRA", "SOLO"}},
      {{FiltroHijos::Estado::Muertos}, OrdenHijos::Nombre, {"ZAFIRO"}},
      {{FiltroHijos::Estado::Todos, 2008, 2010}, OrdenHijos::Numero, {"ZAFIRO", "ALONDRA"}},
      {{FiltroHijos::Estado::Todos, 0, 0, FiltroHijos::Sexo::Hembras}, OrdenHijos::Nombre, {"ALONDRA", "LUNERA"}},
  };
  for (const auto& c : casos) EXPECT_EQ(Columna(HijosDe(bd, toro, c.f, c.o), "Nombre"), c.nombres);

  // The reserved row of a planned mating is nobody's child.
  EscribeFilaReservada(bd, toro, vaca);
  // The reserved row was written with both animals as the pair, so both lists are read again and
  // must equal the ones from before.
  EXPECT_EQ(Columna(HijosDe(bd, toro, {}, OrdenHijos::Nombre), "Nombre"),
            QStringList({"ALONDRA", "LUNERA", "SOLO", "ZAFIRO"}));
  EXPECT_EQ(Columna(HijosDe(bd, vaca, {}, OrdenHijos::Numero), "Nombre"), QStringList({"ZAFIRO", "LUNERA"}));
}

TEST_F(Descendencia, TextosDelListado) {
  const QString t = InformeDescendientes(bd, otra, gan).texto(0);
  EXPECT_TRUE(t.contains(QStringLiteral("Informe de la Descendencia"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Los Alamos")));
  EXPECT_TRUE(t.contains(QStringLiteral("LUNERA   ABC005H 006   Nacimiento: 10/10/2004")));
  EXPECT_TRUE(t.contains(QStringLiteral("Padre: BRAVIO   ABC005M 012")));
  // The line break tells this bare heading from the "Padre: " label checked above.
  EXPECT_TRUE(t.contains(QStringLiteral("Padre\n"))) << "the other parent's heading";
  // BRAVIO has no dam recorded; the label is still printed, with nothing after it.
  EXPECT_TRUE(InformeDescendientes(bd, toro, gan).texto(0).contains(QStringLiteral("Madre: \n")));
  // No such animal: the herd and nothing else.
  const QString nadie = InformeDescendientes(bd, 999999, gan).texto(0);
  EXPECT_TRUE(nadie.contains(QStringLiteral("Los Alamos")));
  EXPECT_FALSE(nadie.contains(QStringLiteral("BRAVIO")));
}

TEST_F(Descendencia, InformeDelEstudio) {
  // The study takes the marked animals. CambiaMarca toggles, so one call for each of these
  // unmarked animals marks it.
  CambiaMarca(bd, toro);
  CambiaMarca(bd, vaca);
  CambiaMarca(bd, otra);
  const Estudio e = CalculaConsanguinidadGanaderia(bd, 0);
  // The date is passed in, which keeps the expected text independent of the day the test runs.
  const QString t = InformeEstudio(bd, e.idInforme, gan, QDate(2026, 12, 17)).texto(0);
  EXPECT_TRUE(t.contains(QStringLiteral("17/12/2026"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Ganadería: Los Alamos")));
  EXPECT_TRUE(t.contains(QStringLiteral("ABC05H6")));
  // A calf of BRAVIO and LUNERA would have him as sire and as grandsire: (1/2)^(0+1+1) = 0.25,
  // printed as a percentage with a decimal comma.
  EXPECT_TRUE(t.contains(QStringLiteral("25,00")));  // LUNERA is BRAVIO's daughter
}

}  // namespace
