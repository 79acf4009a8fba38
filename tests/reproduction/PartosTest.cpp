/*
 * Checks the saving of calvings and the calculations around them. Calf rows built by cria() go
 * through GrabaPartos, and the tests read back the animals, farm links, register entries and
 * dialogs. What happens depends on the herd's activation date (past, missing or future) and on
 * whose farm a row names; a stopped save must leave the database dump unchanged. Other tests cover
 * provisional ids, the proposed name, the search for the sire in the dam's lots and the yearly
 * calving average.
 */
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "reproduction/Partos.h"
#include "support/Entorno.h"

using namespace reproduction;

namespace {

const QString kPreguntaR1 = QStringLiteral(
    "Las entradas en el registro de explotaciones no se han guardado correctamente, ¿desea continuar sin rellenar "
    "los datos del registro de explotaciones?");

// The script object stands in for the user: a test queues answers in respuestas and reads back the
// texts that were shown. GrabaPartos takes no herd argument, so SetUp puts the herd in the global
// before each test.
class Partos : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }
  void SetUp() override { g::idGanaderia = prueba::anadeGanaderia(bd(), "ABC", "Prueba"); }

  // The defaults make an animal without a birth date and without a dam; -1 is the value for no
  // dam. The calving average tests pass madre so that the animal counts as a calf of that cow.
  qint32 ficha(const QString& nombre, const QString& sexo, const QVariant& nacimiento = db::nulo(),
               qint32 madre = -1) {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", nombre},
                                                        {"Sexo", sexo},
                                                        {"Sigla", "ABC"},
                                                        {"FechaNacimiento", nacimiento},
                                                        {"A_Madre", madre},
                                                        {"A_Ganaderias", g::idGanaderia}}));
  }
  qint32 explotacion(bool propia) {
    return static_cast<qint32>(bd().insert(
        "T_EXPLOTACIONES", {{"NumExplotacion", propia ? "ES1" : "ES2"}, {"Propia", propia}, {"A_Ganaderias", g::idGanaderia}}));
  }
  // The herd starts without this date, so a test that does not call this runs the case of a
  // missing activation date.
  void activacion(const QVariant& fecha) {
    bd().execute("UPDATE T_GANADERIAS SET fechaactivacion = ? WHERE A_Ganaderias = ?", {fecha, g::idGanaderia});
  }
  FilaParto cria(const QString& numero, qint32 madre, qint32 finca, bool aborto = false) {
    FilaParto f;
    f.sigla = "ABC";
    f.nacimiento = QDate(2024, 3, 10);
    // The entry date is two days after the birth, so a test can tell which of the two was written:
    // the register shows the 12th, while a save before activation stores the 10th as FechaAlta.
    f.fechaAlta = QDate(2024, 3, 12);
    f.fechaBaja = QDate(2024, 3, 10);
    f.sexo = aborto ? "A" : "M";
    f.numeroIdentificacion = numero;
    f.madre = madre;
    f.idExplotacion = finca;
    f.aborto = aborto;
    // Each call takes a new provisional id. A test that stores data under that id must keep the
    // row and pass that same row to GrabaPartos, as a second call with equal arguments gives
    // another id.
    f.idTemporal = NuevoIdProvisional();
    return f;
  }
  int cuenta(const QString& sql, const db::Params& p = {}) { return bd().scalar(sql, p).toInt(); }
};

TEST_F(Partos, FechasImposiblesNoGrabanNada) {
  activacion("2003-01-01");
  // Born one day after the birth date cria() sets, so the first case fails with the row unchanged.
  const qint32 vaca = ficha("PALOMA", "H", "2024-03-11");
  const qint32 finca = explotacion(true);
  // Taken from today's date, so the case stays in the future whenever the test runs.
  const QDate manana = QDate::currentDate().addDays(1);
  // Born one day after the 1 April that the sire case gives the calf.
  const qint32 rayo = ficha("RAYO", "M", "2024-04-02");
  const struct {
    const char* nombre;
    std::function<void(FilaParto&)> cambia;
    QString mensaje;
  } casos[] = {
      {"parto antes de nacer la madre", [](FilaParto&) {},
       "La fecha de parto de la madre PALOMA (10/03/2024) es anterior a la fecha de nacimiento de la madre "
       "(11/03/2024)."},
      {"parto mañana",
       [&](FilaParto& f) { f.nacimiento = f.fechaAlta = f.fechaBaja = manana; },
       "La fecha de parto de la madre PALOMA (" + manana.toString("dd/MM/yyyy") +
           ") es posterior a la fecha de hoy."},
      {"alta antes del parto",
       [](FilaParto& f) {
         // From here on the birth moves to 1 April, after the dam's own on 11 March; otherwise the
         // dam's check would stop the save first with another message.
         f.nacimiento = f.fechaBaja = QDate(2024, 4, 1);
         f.fechaAlta = QDate(2024, 3, 30);
       },
       "La fecha de alta del ejemplar ES01 (30/03/2024) es anterior a su fecha de nacimiento (01/04/2024)."},
      {"padre nacido después de la cría",
       [&](FilaParto& f) {
         f.nacimiento = f.fechaAlta = f.fechaBaja = QDate(2024, 4, 1);
         f.padre = rayo;
       },
       "El padre elegido, RAYO, nació después que este ejemplar y no puede ser su padre."},
      {"una hembra como padre",
       [&](FilaParto& f) {
         f.nacimiento = f.fechaAlta = f.fechaBaja = QDate(2024, 4, 1);
         // PALOMA was born before this calf, so the date check on the sire passes and her sex is
         // what stops the save.
         f.padre = vaca;
       },
       "El padre elegido, PALOMA, es una hembra: el padre tiene que ser un macho."},
  };
  // Taken once the cow, the bull and the farm are in, so a difference later can only come from
  // GrabaPartos.
  const QString antes = prueba::volcado(bd());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    FilaParto f = cria("ES01", vaca, finca);
    c.cambia(f);
    // The faulty row comes second, behind a valid one. If rows were written as they were checked,
    // ES02 would stay behind and the dump would differ.
    EXPECT_EQ(GrabaPartos({cria("ES02", -1, finca), f}, "", false).estado, ResultadoPartos::Estado::Detenido);
    EXPECT_EQ(guion->ultimo(), c.mensaje);
    EXPECT_EQ(prueba::volcado(bd()), antes);
  }
}

TEST_F(Partos, RutaDeRegistroEscribeFichaVinculoApunteYUltimoParto) {
  activacion("2003-01-01");
  const qint32 vaca = ficha("PALOMA", "H", "2015-01-01");
  const qint32 finca = explotacion(true);
  QVector<FilaParto> filas{cria("ES01", vaca, finca), cria("", vaca, finca, true)};
  // Rows stored under the provisional id before the save. They must end up under the id the calf
  // receives, which the counts on ids[0] confirm.
  bd().insert("T_CARACTERISTICAS", {{"A_Fichas", filas[0].idTemporal}, {"A_Apartados", 1}});
  bd().insert("T_HISTORICO", {{"a_fichas", filas[0].idTemporal}});
  const ResultadoPartos r = GrabaPartos(filas, "GUIA-7", true);
  // An assertion, since the lines below index ids and would read past the end of an empty list.
  ASSERT_EQ(r.estado, ResultadoPartos::Estado::Grabado);
  EXPECT_EQ(r.incluidos, 2);
  ASSERT_EQ(r.ids.size(), 2);
  EXPECT_EQ(r.ultimaFicha, r.ids[1]);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Fichas = ?", {r.ids[0]}), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_HISTORICO WHERE a_fichas = ?", {r.ids[0]}), 1);
  // The calf is linked and entered; the abortion neither.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES WHERE a_ficha = ?", {r.ids[0]}), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES WHERE a_ficha = ?", {r.ids[1]}), 0);
  const db::Snapshot e = bd().snapshot("SELECT * FROM T_REGISTRO");
  ASSERT_EQ(e.recordCount(), 1);
  EXPECT_EQ(e.campo("Causa").toString(), "NACIMIENTO");
  // The register entry carries the entry date, 12 March, and not the birth date.
  EXPECT_EQ(db::aFecha(e.campo("FechaAltaBaja")), QDate(2024, 3, 12));
  const db::Snapshot a = bd().snapshot("SELECT * FROM T_FICHAS WHERE A_Fichas = ?", {r.ids[1]});
  EXPECT_EQ(a.campo("CausaBaja").toString(), "A");
  EXPECT_EQ(a.campo("A_CausaBaja").toInt(), 1);
  EXPECT_EQ(a.campo("aborto").toInt(), 1);
  EXPECT_TRUE(a.campo("Nombre").isNull());
  // The dam's own record is updated too, with the birth date of the rows.
  EXPECT_EQ(db::aFecha(bd().scalar("SELECT FechaUltimoParto FROM T_FICHAS WHERE A_Fichas = ?", {vaca})),
            QDate(2024, 3, 10));
  // With an activation date in the past and a farm of the herd's own there is nothing to ask.
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
}

TEST_F(Partos, NoALaPreguntaNoEscribeNada) {
  activacion("2003-01-01");
  const qint32 vaca = ficha("PALOMA", "H");
  const qint32 propia = explotacion(true);
  const qint32 ajena = explotacion(false);
  const QString antes = prueba::volcado(bd());
  // The foreign farm takes the first answer and the row without a farm the second; ES02, on the
  // own farm, asks nothing. The No comes at the third row, and it must also undo ES01, for which
  // the answer was Yes.
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::No};
  const ResultadoPartos r =
      GrabaPartos({cria("ES01", vaca, ajena), cria("ES02", vaca, propia), cria("ES03", vaca, 0)}, "", false);
  EXPECT_EQ(r.estado, ResultadoPartos::Estado::Detenido);
  EXPECT_EQ(guion->textosMostrados(), (QStringList{kPreguntaR1, kPreguntaR1}));
  EXPECT_EQ(prueba::volcado(bd()), antes);
}

// Without an activation date one notice replaces the question about the foreign farm. The link to
// the farm is still written, but no register entry.
TEST_F(Partos, SinFechaDeActivacionVinculaSinApuntes) {
  const qint32 finca = explotacion(false);
  const ResultadoPartos r = GrabaPartos({cria("ES01", -1, finca)}, "", false);
  ASSERT_EQ(r.estado, ResultadoPartos::Estado::Grabado);
  ASSERT_EQ(guion->textosMostrados().size(), 1);
  EXPECT_TRUE(guion->textosMostrados()[0].startsWith("La fecha de activación del libro de registro no se ha indicado."));
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES"), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO"), 0);
}

TEST_F(Partos, ActivacionFuturaSoloInserta) {
  // One day ahead is enough for the register to count as not yet active. The calves are then
  // inserted without links or questions, even though they name no farm, and ultimaFicha stays 0.
  activacion(db::fechaIso(QDate::currentDate().addDays(1)));
  const qint32 vaca = ficha("LUCERO", "H");
  const ResultadoPartos r = GrabaPartos({cria("", vaca, 0), cria("", vaca, 0, true)}, "", false);
  ASSERT_EQ(r.estado, ResultadoPartos::Estado::Grabado);
  EXPECT_EQ(r.incluidos, 2);
  EXPECT_EQ(r.ultimaFicha, 0);
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES"), 0);
  EXPECT_EQ(db::aFecha(bd().scalar("SELECT FechaAlta FROM T_FICHAS WHERE A_Fichas = ?", {r.ids[0]})),
            QDate(2024, 3, 10));
  EXPECT_TRUE(bd().scalar("SELECT NumeroIdentificacion FROM T_FICHAS WHERE A_Fichas = ?", {r.ids[0]}).isNull());
}

TEST_F(Partos, FalloEnMedioNoDejaNada) {
  activacion("2003-01-01");
  const qint32 vaca = ficha("PALOMA", "H", "2015-01-01");
  const qint32 finca = explotacion(true);
  // Built once and outside the lambda, so the provisional ids stay the same however often the save
  // runs and keep matching the characteristic stored below.
  const QVector<FilaParto> filas{cria("ES01", vaca, finca), cria("ES02", vaca, finca)};
  bd().insert("T_CARACTERISTICAS", {{"A_Fichas", filas[1].idTemporal}, {"A_Apartados", 1}});
  const int escrituras = prueba::compruebaAtomicidad(bd(), [&] { GrabaPartos(filas, "", false); });
  EXPECT_GT(escrituras, 6);
}

TEST_F(Partos, IdsProvisionalesNuncaLlegaranAUnAnimal) {
  const qint32 a = NuevoIdProvisional();
  const qint32 b = NuevoIdProvisional();
  // Below -1, because -1 already means no animal in fields such as the dam. Later ids go further
  // down, away from the positive ids of real records.
  EXPECT_LT(a, -1);
  EXPECT_LT(b, a);
  // Characteristics of a calf never saved stay away from the next animal.
  bd().insert("T_CARACTERISTICAS", {{"A_Fichas", b}, {"A_Apartados", 1}});
  const qint32 siguiente = ficha("NUEVA", "H");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Fichas = ?", {siguiente}), 0);
  // Still lower while b has rows stored, so a new calf cannot take over what was left under b.
  EXPECT_LT(NuevoIdProvisional(), b);
  BorraDatosProvisionales(b);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Fichas = ?", {b}), 0);
}

TEST_F(Partos, NombrePropuesto) {
  // The last letter follows the sex, A to O for a male and O to A for a female, and a changed name
  // comes back in capitals. A name that already fits, an abortion or an empty sex leaves the text
  // as it was typed.
  EXPECT_EQ(NombrePropuesto("Paloma", "Macho"), "PALOMO");
  EXPECT_EQ(NombrePropuesto("Lucero", "Hembra"), "LUCERA");
  EXPECT_EQ(NombrePropuesto("Lucero", "Macho"), "Lucero");
  EXPECT_EQ(NombrePropuesto("Paloma", "Aborto"), "Paloma");
  EXPECT_EQ(NombrePropuesto("Paloma", ""), "Paloma");
}

// --- Sire from the dam's lots ---

class PadreLotes : public Partos {
 protected:
  // A null fin leaves the lot open, which gives the search no upper limit on the birth date.
  qint32 lote(qint32 semental, const QString& inicio, const QVariant& fin) {
    return static_cast<qint32>(bd().insert(
        "T_LOTES", {{"A_Fichas", semental}, {"A_Ganaderias", g::idGanaderia}, {"FechaInicio", inicio}, {"FechaFin", fin}}));
  }
  void miembro(qint32 l, qint32 vaca, qint32 semental) {
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", l}, {"A_Fichas_Vaca", vaca}, {"A_Fichas_Semental", semental}});
  }
};

TEST_F(PadreLotes, LimitesDeLos290Dias) {
  const qint32 vaca = ficha("VACA", "H");
  const qint32 toro = ficha("TORO", "M");
  const qint32 otro = ficha("OTRO", "M");
  const QDate inicio(2020, 1, 1), fin(2020, 3, 1);
  miembro(lote(toro, db::fechaIso(inicio), db::fechaIso(fin)), vaca, toro);
  struct Caso {
    QDate nacimiento;
    // A birth fits from 275 days after the lot starts to 305 days after it ends, that is 290 days
    // less or plus 15. For 1 January to 1 March 2020 this runs from 2 October to 31 December 2020,
    // both included; one day outside either end finds no lot.
    int lotes;
  } casos[] = {{inicio.addDays(274), 0}, {inicio.addDays(275), 1}, {fin.addDays(305), 1}, {fin.addDays(306), 0}};
  for (const Caso& c : casos) {
    const PadreEnLotes p = BuscaPadreEnLotes(vaca, c.nacimiento);
    EXPECT_EQ(p.lotes, c.lotes) << c.nacimiento.toString(Qt::ISODate).toStdString();
    if (c.lotes == 1) {
      EXPECT_EQ(p.semental, toro);
      // The adjusted dates returned by the search must agree with the other check: a birth inside
      // the margin gives no short gestation warning.
      EXPECT_FALSE(GestacionCorta(c.nacimiento, p.inicioAjustado, p.finAjustado));
    }
  }
  // A second open lot that also fits gives two lots to choose from.
  miembro(lote(otro, "2020-02-01", db::nulo()), vaca, otro);
  // Day 250 is 6 November 2020, inside the first margin and four days past 2 November, when the
  // second lot starts to fit. Day 400 falls in April 2021, beyond the closed lot, so the open one
  // is left alone.
  EXPECT_EQ(BuscaPadreEnLotes(vaca, fin.addDays(250)).lotes, 2);
  EXPECT_EQ(BuscaPadreEnLotes(vaca, fin.addDays(400)).lotes, 1);
  EXPECT_EQ(BuscaPadreEnLotes(vaca, fin.addDays(400)).semental, otro);
}

TEST(Gestacion, AvisoCuandoLasFechasAjustadasCaenDentroDeNueveMeses) {
  const QDate nac(2021, 1, 1);
  // Nine months before the birth is 1 April 2020. A start on that day gives the warning and one on
  // 1 March does not, nor does a missing end date.
  EXPECT_TRUE(GestacionCorta(nac, QDate(2020, 4, 1), QDate(2020, 5, 1)));
  EXPECT_FALSE(GestacionCorta(nac, QDate(2020, 3, 1), QDate(2020, 5, 1)));
  EXPECT_FALSE(GestacionCorta(nac, QDate(2020, 4, 1), QDate()));
}

// --- Calvings per year ---

TEST_F(Partos, PartosPorAnoValoresYFichasIntactas) {
  // A fixed reference year passed to the calculation, so the result does not depend on the day the
  // test runs.
  const int D = 2020;
  struct Caso {
    int primer;
    QVector<int> anos;
    // Percentage of years with a calving, over at most the last five. A first year of D-6 with
    // calvings in D-1 and D-3 gives 2 of 5, 40. A calving before the first year widens the span:
    // first year D-1 with one in D-3 counts D-3 to D, 1 of 4, 25. A first year beyond D still
    // counts one year.
    double media;
  } casos[] = {{D - 6, {D, D - 1, D - 2, D - 3, D - 4}, 100}, {D - 6, {D - 1, D - 3}, 40}, {D - 1, {D, D - 1}, 100},
               {D - 1, {D - 3}, 25},  {D - 1, {}, 0}, {D + 1, {D}, 100}, {D - 4, {}, 0}, {D - 3, {D, D - 3}, 50}};
  QHash<qint32, int> primeros;
  QHash<qint32, double> esperadas;
  for (const Caso& c : casos) {
    const qint32 vaca = ficha("V", "H", "2010-01-01");
    for (int a : c.anos) ficha("C", "M", db::fechaIso(QDate(a, 3, 1)), vaca);
    primeros.insert(vaca, c.primer);
    esperadas.insert(vaca, c.media);
  }
  const QString antes = prueba::volcado(bd());
  const auto r = CalculaPartosPorAnoVarias(primeros, TipoAno::Natural, D);
  for (auto it = esperadas.cbegin(); it != esperadas.cend(); ++it)
    EXPECT_DOUBLE_EQ(r.value(it.key()).media, it.value()) << it.key();
  // The calculation for several cows must only read: the dump stays the same.
  EXPECT_EQ(prueba::volcado(bd()), antes);
}

TEST_F(Partos, PartosPorAnoFechasPorTipoDeAno) {
  const qint32 vaca = ficha("V", "H", "2010-01-01");
  ficha("A", "M", "2019-07-01", vaca);  // guarismo 2020
  ficha("B", "M", "2020-06-30", vaca);  // guarismo 2020, later
  ficha("C", "M", "2020-07-01", vaca);  // guarismo 2021
  ficha("D", "M", "2019-12-31", vaca);
  const PartosPorAno g = CalculaPartosPorAno(vaca, 2000, TipoAno::Guarismo, 2020);
  // The guarismo year 2020 runs from 1 July 2019 to 30 June 2020. A, B and D fall in it and the
  // latest, B, is the date kept. C belongs to 2021 and is not counted, so one year in five gives
  // 20.
  EXPECT_EQ(g.fechas[0], QDate(2020, 6, 30));
  EXPECT_FALSE(g.fechas[1].isValid());
  EXPECT_DOUBLE_EQ(g.media, 20);
  const PartosPorAno n = CalculaPartosPorAno(vaca, 2000, TipoAno::Natural, 2020);
  // By calendar year B and C fall in 2020, where C is the later, and A and D in 2019, where D is.
  // Two years in five give 40.
  EXPECT_EQ(n.fechas[0], QDate(2020, 7, 1));
  EXPECT_EQ(n.fechas[1], QDate(2019, 12, 31));
  EXPECT_DOUBLE_EQ(n.media, 40);
}

}  // namespace
