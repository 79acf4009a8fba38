/*
 * Exercises the lot list, the cows of a lot, moving and deleting, provisional cows, consanguinity
 * and the searches that link lots to births. Helpers insert animals, lots and memberships, and the
 * tests then compare query results or stored rows. Many cases sit one day on either side of a
 * limit, which fixes the date arithmetic exactly. A derived fixture adds a small family whose
 * consanguinity values are known beforehand, and a progress object that cancels after a chosen
 * number of checks.
 */
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "core/Consanguinidad.h"
#include "reproduction/Lotes.h"
#include "support/Entorno.h"

using namespace reproduction;

namespace {

class Lotes : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd() { return carpeta.bd(); }
  qint32 gan = 0;

  // ficha and lote read gan when their herd argument is -99, so it must be set before either is
  // called.
  void SetUp() override { gan = g::idGanaderia; }

  // A parent of -1 means unknown. The defaults describe an animal born in March 2015 with no
  // calving and no identification.
  qint32 ficha(const QString& nombre, const QString& sexo, const QVariant& numero = "1",
               const QVariant& nacimiento = "2015-03-01", qint32 padre = -1, qint32 madre = -1,
               const QVariant& parto = db::nulo(), const QVariant& identificacion = db::nulo(), qint32 ganaderia = -99) {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", nombre},
                                                        {"Sexo", sexo},
                                                        {"Sigla", "ABC"},
                                                        {"Numero", numero},
                                                        {"FechaNacimiento", nacimiento},
                                                        {"A_Padre", padre},
                                                        {"A_Madre", madre},
                                                        {"FechaUltimoParto", parto},
                                                        {"NumeroIdentificacion", identificacion},
                                                        {"A_Ganaderias", ganaderia == -99 ? gan : ganaderia}}));
  }
  qint32 lote(qint32 semental, const QString& inicio, const QVariant& fin = db::nulo(), qint32 ganaderia = -99) {
    return static_cast<qint32>(bd().insert("T_LOTES", {{"A_Fichas", semental},
                                                       {"A_Ganaderias", ganaderia == -99 ? gan : ganaderia},
                                                       {"FechaInicio", inicio},
                                                       {"FechaFin", fin}}));
  }
  // The membership is left without FechaInicio; the end can be given to build a cow who has
  // already left the lot.
  qint32 miembro(qint32 lote, qint32 vaca, qint32 semental, const QVariant& fin = db::nulo()) {
    return static_cast<qint32>(bd().insert(
        "T_HEMBRAS_LOTE",
        {{"A_Lotes", lote}, {"A_Fichas_Vaca", vaca}, {"A_Fichas_Semental", semental}, {"FechaFin", fin}}));
  }
  QStringList columna(const db::Snapshot& s, const QString& campo) {
    QStringList r;
    for (int i = 0; i < s.recordCount(); ++i) r << s.filas()[i][s.columnas().indice(campo)].toString();
    return r;
  }
};

TEST_F(Lotes, ListaDeLaGanaderiaMasNuevoPrimeroYFiltro) {
  const qint32 toro = ficha("TORO", "M", "7");
  const qint32 otro = ficha("OTRO", "M", "8");
  lote(toro, "2020-01-01");
  lote(otro, "2022-01-01");
  lote(toro, "2023-01-01", db::nulo(), gan + 100);
  // The lot of 2023 would come first but belongs to another herd, so the list starts with the one
  // of 2022.
  EXPECT_EQ(columna(ListaLotes(bd(), gan, false), "Nombre"), (QStringList{"OTRO", "TORO"}));
  // The sires the characteristics filter chose.
  bd().execute("INSERT INTO T_FILTRO_CARACTERISTICAS VALUES (?)", {toro});
  // The last argument makes the list keep just the sires whose keys are in
  // T_FILTRO_CARACTERISTICAS; without it the table is ignored.
  EXPECT_EQ(columna(ListaLotes(bd(), gan, true), "Nombre"), (QStringList{"TORO"}));
}

TEST_F(Lotes, MarcaDeVaciaEnSusLimites) {
  const qint32 toro = ficha("TORO", "M");
  const qint32 l = lote(toro, "2010-03-01", "2010-06-30");
  // For these dates the window opens 260 days after the start of the lot and closes 270 days after
  // its end.
  const auto v = VentanaVacia(QDate(2010, 3, 1), QDate(2010, 6, 30));
  EXPECT_EQ(v.first, QDate(2010, 11, 16));
  EXPECT_EQ(v.second, QDate(2011, 3, 27));
  struct Caso {
    QVariant parto;
    // Both edges of the window count as inside: 16 November and 27 March give no mark, while the
    // day before and the day after give X. A cow without any calving is marked as well.
    QString marca;
  } casos[] = {{"2010-11-15", "X"}, {"2010-11-16", ""}, {"2011-03-27", ""}, {"2011-03-28", "X"}, {db::nulo(), "X"}};
  for (const Caso& c : casos) {
    // Clearing the memberships leaves one row in the lot at each turn, so the column holds a
    // single mark to compare.
    bd().execute("DELETE FROM T_HEMBRAS_LOTE");
    const qint32 vaca = ficha("VACA", "H", "1", "2005-01-01", -1, -1, c.parto);
    miembro(l, vaca, toro);
    EXPECT_EQ(columna(VacasLote(bd(), l), "vacia"), QStringList{c.marca}) << c.parto.toString().toStdString();
  }
  // An open lot: every mark blank.
  const qint32 abierto = lote(toro, "2012-01-01");
  miembro(abierto, ficha("OTRA", "H"), toro);
  // With no end there is no window to judge by, and the mark is one space, not the empty text of a
  // cow who calved in time.
  EXPECT_EQ(columna(VacasLote(bd(), abierto), "vacia"), QStringList{" "});
}

TEST_F(Lotes, VacasSinFichaReservadaConHijosYConsanguinidad) {
  const qint32 toro = ficha("TORO", "M");
  const qint32 l = lote(toro, "2010-03-01");
  // The row with key 1 may already exist, hence OR IGNORE. A membership that points to it must not
  // show up as a cow.
  bd().execute("INSERT OR IGNORE INTO T_FICHAS (A_Fichas, Nombre) VALUES (1, 'RESERVADA')");
  const qint32 vaca = ficha("VACA", "H", "3", "2005-01-01", -1, -1, db::nulo(), "ES0123456789");
  // Both calves have this sire and this cow as parents, so they make up the count of 2 checked
  // below.
  ficha("HIJO1", "M", "10", "2011-01-01", toro, vaca);
  ficha("HIJO2", "H", "11", "2012-01-01", toro, vaca);
  const qint32 m = miembro(l, vaca, toro);
  miembro(l, 1, toro);
  miembro(l, 999999, toro);  // no such cow
  bd().execute("UPDATE T_HEMBRAS_LOTE SET Consanguinidad = '12,50' WHERE A_Hembras_Lote = ?", {m});
  const db::Snapshot s = VacasLote(bd(), l);
  // Of three memberships one remains: key 1 is reserved and 999999 has no record.
  ASSERT_EQ(s.recordCount(), 1);
  EXPECT_EQ(s.campo("Nombre").toString(), "VACA");
  EXPECT_EQ(s.campo("CuentaDeA_Fichas").toInt(), 2);
  // The stored text gets a percent sign for display, and Crotal is the last four digits of the
  // identification.
  EXPECT_EQ(s.campo("cons").toString(), "12,50%");
  EXPECT_EQ(s.campo("Crotal").toString(), "6789");
}

TEST_F(Lotes, EliminarLoteEsAtomicoYDejaControlCubriciones) {
  const qint32 toro = ficha("TORO", "M");
  const qint32 l = lote(toro, "2010-03-01");
  miembro(l, ficha("A", "H"), toro);
  miembro(l, ficha("B", "H"), toro);
  const qint32 otro = lote(toro, "2011-03-01");
  miembro(otro, ficha("C", "H"), toro);
  bd().execute("INSERT INTO T_CONTROL_CUBRICIONES (A_lotes, a_fichas_vaca) VALUES (?, 1)", {l});
  // The helper's trial must not leave the lot deleted or half deleted; the real deletion follows,
  // and the counts are taken after it.
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { EliminaLote(bd(), l); }), 2);
  EliminaLote(bd(), l);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_LOTES").toInt(), 1);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE").toInt(), 1);
  // Deleting a lot removes its memberships but leaves its row in T_CONTROL_CUBRICIONES. The other
  // lot keeps its one cow.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_CONTROL_CUBRICIONES").toInt(), 1);
}

TEST_F(Lotes, MoverVacaDejaDosMembresiasYRechazaLaYaPresente) {
  const qint32 toro = ficha("TORO", "M");
  const qint32 toro2 = ficha("TORO2", "M");
  const qint32 a = lote(toro, "2010-03-01");
  const qint32 b = lote(toro2, "2010-05-01", "2010-09-01");
  const qint32 vaca = ficha("VACA", "H");
  const qint32 m = miembro(a, vaca, toro, "2010-04-01");
  // Refused even though her membership in this lot already has an end date: having been in the lot
  // is enough.
  EXPECT_FALSE(MueveVaca(bd(), m, vaca, a, toro, QDate(2010, 6, 1)));  // already in her own lot
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { MueveVaca(bd(), m, vaca, b, toro2, QDate(2010, 6, 1)); }), 2);
  // This succeeds just after the helper's trial, although a cow already present in b would be
  // refused, so the trial must have left no membership there.
  EXPECT_TRUE(MueveVaca(bd(), m, vaca, b, toro2, QDate(2010, 6, 1)));
  const db::Snapshot s = bd().snapshot(
      "SELECT A_Lotes, A_Fichas_Semental, FechaInicio, FechaFin FROM T_HEMBRAS_LOTE ORDER BY A_Hembras_Lote");
  ASSERT_EQ(s.recordCount(), 2);
  // The move writes its own date over the earlier end of 1 April and starts the new membership on
  // that same day.
  EXPECT_EQ(s.filas()[0][3].toString(), "2010-06-01");  // old end overwritten
  EXPECT_EQ(s.filas()[1][0].toInt(), b);
  EXPECT_EQ(s.filas()[1][1].toInt(), toro2);
  EXPECT_EQ(s.filas()[1][2].toString(), "2010-06-01");
  // The new membership does not inherit the end of lot b, which closes on 1 September.
  EXPECT_TRUE(s.filas()[1][3].isNull());  // open in a closed lot too
  EXPECT_FALSE(MueveVaca(bd(), m, vaca, b, toro2, QDate(2010, 7, 1)));  // a second time: refused
}

TEST_F(Lotes, VacasProvisionalesSeIncorporanOSeDescartan) {
  const qint32 toro = ficha("TORO", "M");
  const qint32 l = lote(toro, "2010-03-01", "2010-06-01");
  EXPECT_FALSE(HayVacasProvisionales(bd()));
  // Lot -7 marks a cow picked before her lot is stored; she counts as provisional and appears in
  // no real lot.
  miembro(-7, ficha("A", "H"), -7);
  miembro(-7, ficha("B", "H"), -7);
  EXPECT_TRUE(HayVacasProvisionales(bd()));
  EXPECT_EQ(VacasLote(bd(), l).recordCount(), 0);
  IncorporaVacasProvisionales(bd(), l, toro);
  // Taking them in sets the lot and the sire but leaves FechaInicio NULL, although the lot has a
  // start date.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = ? AND A_Fichas_Semental = ? "
                        "AND FechaInicio IS NULL",
                        {l, toro})
                .toInt(),
            2);
  // The discard goes by the lot -7 alone, so this row is removed even though its sire is 5.
  miembro(-7, ficha("C", "H"), 5);
  DescartaVacasProvisionales(bd());
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = -7").toInt(), 0);
}

// Full sibs: 25,00. Half sibs: 12,50. Unrelated: 0,00.
class ConsanguinidadLotes : public Lotes {
 protected:
  qint32 toro = 0, l = 0, hermana = 0, media = 0, ajena = 0;
  void SetUp() override {
    // The base setup comes first, because ficha needs gan for the animals created here.
    Lotes::SetUp();
    const qint32 abuelo = ficha("ABUELO", "M");
    const qint32 abuela = ficha("ABUELA", "H");
    const qint32 otra = ficha("OTRA", "H");
    toro = ficha("TORO", "M", "5", "2015-03-01", abuelo, abuela);
    hermana = ficha("HERMANA", "H", "6", "2015-03-01", abuelo, abuela);
    media = ficha("MEDIA", "H", "7", "2015-03-01", abuelo, otra);
    ajena = ficha("AJENA", "H", "8");
    l = lote(toro, "2020-01-01");
    // The order of these three insertions is the order of the values in the tests: full sister,
    // half sister through the grandfather, unrelated cow.
    miembro(l, hermana, toro);
    miembro(l, media, toro);
    miembro(l, ajena, toro);
  }
  QStringList valores() {
    // NULL is shown as '-', so a value that was not written can be told from a computed 0,00.
    return columna(bd().snapshot("SELECT ifnull(Consanguinidad, '-') AS c FROM T_HEMBRAS_LOTE ORDER BY "
                                 "A_Hembras_Lote"),
                   "c");
  }
};

TEST_F(ConsanguinidadLotes, TodoYSolo) {
  // The reserved record is removed on purpose: the calculation must work without it and, as
  // checked below, put it back.
  bd().execute("DELETE FROM T_FICHAS WHERE A_Fichas = 1");
  const ResultadoLote r = ConsanguinidadLote(bd(), l);
  EXPECT_EQ(r.escritas, 3);
  EXPECT_FALSE(r.cancelado);
  EXPECT_EQ(valores(), (QStringList{"25,00", "12,50", "0,00"}));
  EXPECT_FALSE(bd().scalar("SELECT A_Fichas FROM T_FICHAS WHERE A_Fichas = 1").isNull());
  bd().execute("UPDATE T_HEMBRAS_LOTE SET Consanguinidad = NULL");
  miembro(l, hermana, toro);  // twice in the lot: Solo writes the first row only
  // The single-cow call returns the value it stored. Of the two rows for this cow it fills the
  // first, so the fourth value stays '-'.
  EXPECT_EQ(ConsanguinidadVacaLote(bd(), l, hermana), "25,00");
  EXPECT_EQ(valores(), (QStringList{"25,00", "-", "-", "-"}));
  // 100/32 is 3.125, which a double holds exactly, so this is a true tie: it is rounded up to 3,13
  // and written with a decimal comma.
  EXPECT_EQ(ConsanguinidadGuardada(100.0 / 32), "3,13");
}

// A cow whose pedigree cannot be computed is named, not passed over in silence.
TEST_F(ConsanguinidadLotes, TodoNombraLasVacasQueNoPuedeCalcular) {
  const qint32 rara = ficha("RARA", "H", "9", "2016-03-01");
  // The cow becomes her own father and mother, a loop that has no valid pedigree. An update is
  // needed because her key does not exist until she is inserted.
  bd().execute("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ? WHERE A_Fichas = ?", {rara, rara, rara});
  miembro(l, rara, toro);
  const ResultadoLote r = ConsanguinidadLote(bd(), l);
  // The other three are still computed and stored. The failed cow is listed by code and name, and
  // her value stays NULL.
  EXPECT_EQ(r.escritas, 3);
  EXPECT_EQ(r.omitidas, QStringList{"ABC016H009 RARA"});
  EXPECT_EQ(valores(), (QStringList{"25,00", "12,50", "0,00", "-"}));
  EXPECT_EQ(MensajeFinConsanguinidadLote(r),
            "El calculo de la consanguinidad del lote ha concluido.\n\nNo se ha podido calcular la consanguinidad "
            "de estas hembras porque su genealogía es incoherente:\nABC016H009 RARA");
  // Without omitted cows the message ends after its first sentence.
  EXPECT_EQ(MensajeFinConsanguinidadLote({}), "El calculo de la consanguinidad del lote ha concluido.");
}

// Answers false to the first pasos checks and true from then on: with 2 the answers are false,
// false, true, and with 0 the first check already cancels. The counter is mutable because
// cancelado is const.
struct CancelaTras : genealogy::Progreso {
  int pasos;
  mutable int visto = 0;
  explicit CancelaTras(int n) : pasos(n) {}
  bool cancelado() const override { return visto++ >= pasos; }
};

TEST_F(ConsanguinidadLotes, CancelarConservaLasYaCalculadas) {
  bd().execute("UPDATE T_HEMBRAS_LOTE SET Consanguinidad = 'viejo'");
  // Each cow tests the request once before and at least once inside.
  for (int n = 0; n < 40; ++n) {
    // The previous turn has overwritten part of the values, so they are set back to a known old
    // text before the next one.
    bd().execute("UPDATE T_HEMBRAS_LOTE SET Consanguinidad = 'viejo'");
    CancelaTras c(n);
    const ResultadoLote r = ConsanguinidadLote(bd(), l, &c);
    const QStringList v = valores();
    // Once n is large enough the run completes; larger values would repeat the same result, so the
    // loop ends.
    if (!r.cancelado) {
      EXPECT_EQ(v, (QStringList{"25,00", "12,50", "0,00"}));
      break;
    }
    // The rows written form a prefix of the lot and the rest keep their old value: with escritas 1
    // this is 25,00, viejo, viejo.
    const QStringList esperado = QStringList{"25,00", "12,50", "0,00"}.mid(0, r.escritas) +
                                 QStringList(3 - r.escritas, "viejo");
    EXPECT_EQ(v, esperado) << n;
  }
}

TEST_F(Lotes, BuscadoresConLimitesDeMes) {
  // The window runs from the start less 15 days to the end plus 15 days, both moved on nine
  // months: 1 March gives 14 February and then 14 November, and 30 June gives 15 July and then 15
  // April.
  EXPECT_EQ(VentanaHijos(QDate(2021, 3, 1), QDate(2021, 6, 30)),
            qMakePair(QDate(2021, 11, 14), QDate(2022, 4, 15)));
  // Less 15 days this is 31 May, and nine months later February has no such day, so the date is
  // held to the month's last one, the 29th in 2024 and the 28th in 2023.
  EXPECT_EQ(VentanaHijos(QDate(2023, 6, 15), QDate(2023, 6, 15)).first, QDate(2024, 2, 29));
  EXPECT_EQ(VentanaHijos(QDate(2022, 6, 15), QDate(2022, 6, 15)).first, QDate(2023, 2, 28));
  // The leading digits are read as a number and whatever follows is ignored; with no digit at the
  // front the result is 0.
  EXPECT_EQ(NumeroBuscado("007"), 7);
  EXPECT_EQ(NumeroBuscado("12abc"), 12);
  EXPECT_EQ(NumeroBuscado(""), 0);
  EXPECT_EQ(NumeroBuscado("x5"), 0);

  const qint32 toro = ficha("TORO", "M", "7");
  // He has the same number 7 but belongs to another herd. His lot is in the current herd, so the
  // search below must go by the herd of the bull.
  const qint32 ajeno = ficha("AJENO", "M", "7", "2015-03-01", -1, -1, db::nulo(), db::nulo(), gan + 100);
  const qint32 l = lote(toro, "2021-03-01", "2021-06-30");
  lote(ajeno, "2021-03-01");
  EXPECT_EQ(columna(LotesDeSemental(bd(), "007", gan), "Nombre"), QStringList{"TORO"});
  const qint32 vaca = ficha("VACA", "H", "12");
  miembro(l, vaca, toro);
  // The cow is put in the lot twice on purpose; the lists below must still show her, and the lot,
  // once.
  miembro(l, vaca, toro);
  const qint32 ajenoL = lote(toro, "2019-01-01", db::nulo(), gan + 100);
  miembro(ajenoL, vaca, toro);
  const qint32 sinToro = lote(-1, "2018-01-01");
  miembro(sinToro, vaca, -1);
  EXPECT_EQ(VacasDeLote(bd(), l).recordCount(), 1);
  EXPECT_EQ(VacasPorNumero(bd(), 12, gan).recordCount(), 1);
  // The lot of the other herd and the lot without a sire are both left out, although the cow is a
  // member of each.
  EXPECT_EQ(columna(LotesDeVaca(bd(), vaca, gan), "A_Lotes"), QStringList{QString::number(l)});
  // Four births, one on each edge of the window and one just outside each edge; the two edges are
  // included.
  for (const char* n : {"2021-11-13", "2021-11-14", "2022-04-15", "2022-04-16"})
    ficha(QString("H") + n, "H", "1", n, toro, vaca);
  EXPECT_EQ(columna(HijosLote(bd(), QDate(2021, 3, 1), QDate(2021, 6, 30), vaca, toro), "Nombre"),
            (QStringList{"H2021-11-14", "H2022-04-15"}));
}

TEST_F(Lotes, LotesQueEncajanConUnParto) {
  const qint32 toro = ficha("TORO", "M", "7", "2014-09-01", -1, -1, db::nulo(), "ES000000001234");
  const qint32 vaca = ficha("VACA", "H", "5", "2012-02-01");
  const QDate nace(2021, 1, 1);
  // The cow belongs to no lot yet, so there is nothing to offer.
  EXPECT_EQ(LotesParto(bd(), vaca, nace).recordCount(), 0);
  // Start - 15 days must be at least 290 days before the birth.
  const qint32 l1 = lote(toro, nace.addDays(-275).toString(Qt::ISODate), "2020-05-01");
  miembro(l1, vaca, toro);
  // 274 days plus the margin of 15 make 289, one short, so this open lot must not be offered; the
  // first lot reaches exactly 290.
  const qint32 tarde = lote(toro, nace.addDays(-274).toString(Qt::ISODate));
  miembro(tarde, vaca, toro);
  db::Snapshot s = LotesParto(bd(), vaca, nace);
  ASSERT_EQ(s.recordCount(), 1);
  EXPECT_EQ(s.campo("A_Fichas_Semental").toInt(), toro);
  // The real date is followed in brackets by the one with the 15-day margin, taken off the start
  // and added to the end.
  EXPECT_EQ(s.campo("fechaini_grid").toString(), "01/04/2020 (17/03/2020)");
  EXPECT_EQ(s.campo("ffin_grid").toString(), "01/05/2020 (16/05/2020)");
  // The cow has no identification, so four hash signs stand in for its last four digits; her
  // number is padded to three.
  EXPECT_EQ(s.campo("NombreH_grd").toString(), "#### - VACA - 005");
  EXPECT_EQ(s.campo("NombreM_grd").toString(), "1234 - TORO");
  // A birth in September 2014 counts for year 015, while the cow's in February 2012 keeps 012.
  EXPECT_EQ(s.campo("cg_m").toString(), "015");
  EXPECT_EQ(s.campo("cg_h").toString(), "012");
  // An open lot long before still fits; a closed one whose end + 15 is over 290 days back does not.
  const qint32 abierto = lote(toro, "2015-01-01");
  miembro(abierto, vaca, toro);
  // An end 306 days before the birth is still 291 days back after adding 15, so this lot is too
  // old. The next one, at 305, lands on exactly 290 and fits.
  const qint32 viejo = lote(toro, "2015-01-01", nace.addDays(-306).toString(Qt::ISODate));
  miembro(viejo, vaca, toro);
  const qint32 justo = lote(toro, "2015-01-01", nace.addDays(-305).toString(Qt::ISODate));
  miembro(justo, vaca, toro);
  s = LotesParto(bd(), vaca, nace);
  // The three are the first lot, the open one from 2015 and the one that ends right on the limit.
  EXPECT_EQ(s.recordCount(), 3);
}

}  // namespace
