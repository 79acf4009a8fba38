// Bullfight logic: price from the bulls, deletions with the exits they
// wrote, the group destino, the plaza search, amounts and the retienta text.

#include "bullfights/Apoyo.h"

namespace prueba {
namespace {

namespace bf = bullfights;

// Exercises the bullfight functions by writing rows through the Lidias helpers, calling one
// function and reading the tables back with SQL. One rule returns throughout: A_Lidias in
// T_TOROS_LIDIA may also be the key of an encierro, so rows flagged as encierro must not be
// priced, deleted or changed with the bullfight of the same number. The Borrado fixture sets up
// four animals with different exits to show which of them a bullfight may undo or move. The plaza
// search and the amount parsing are tested without rows.
class LidiasLogica : public Lidias {};

TEST_F(LidiasLogica, AjustarSumaLosToros_SinLosDelEncierroDeLaMismaClave) {
  const qint64 l = lidia(QDate(2024, 5, 1));
  // 300 + 400 = 700: the bull without a price adds nothing and the 1000 of the encierro row is
  // left out.
  toro(l, animal("1"), 300);
  toro(l, animal("2"), 400);
  toro(l, animal("3"));
  toro(l, animal("4"), 1000, /*encierro*/ true);
  // An unrelated old amount, so that pesetas left as they were would show up below.
  bd().execute(QStringLiteral("UPDATE T_LIDIAS SET PrecioPesetas = 55 WHERE A_Lidias = ?"), {l});
  ASSERT_TRUE(bf::AjustaPrecioLidia(l));
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), 700);
  // The pesetas beside them are the same price.
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioPesetas FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), 116470);

  const qint64 vacia = lidia(QDate(2024, 6, 1));
  bd().execute(QStringLiteral("UPDATE T_LIDIAS SET PrecioEuros = 12 WHERE A_Lidias = ?"), {vacia});
  toro(vacia, animal("5"), 99, true);  // only an encierro row under that key
  // False means the bullfight has no bulls of its own, and its price of 12 stays. Compare the next
  // test, where a bull without a price gives true and the price also stays.
  EXPECT_FALSE(bf::AjustaPrecioLidia(vacia));
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_LIDIAS WHERE A_Lidias = ?", {vacia}).toDouble(), 12);
}

// Bulls with no price leave nothing to sum: the bullfight keeps its own.
TEST_F(LidiasLogica, AjustarSinPreciosDeTorosDejaElDeLaLidia) {
  const qint64 l = lidia(QDate(2024, 5, 1));
  toro(l, animal("1"));
  bd().execute(QStringLiteral("UPDATE T_LIDIAS SET PrecioEuros = 12 WHERE A_Lidias = ?"), {l});
  ASSERT_TRUE(bf::AjustaPrecioLidia(l));
  EXPECT_EQ(valor("SELECT PrecioEuros FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), 12.0);
}

// Bulls of older data priced only in pesetas count in euros by the one
// conversion; the pesetas are the bulls' own sum.
TEST_F(LidiasLogica, AjustarConToros_SoloEnPesetas) {
  const struct {
    // In the first case 16639 pta is 100.00 euros and 33277 pta is 200.00, at 166.386 pesetas to
    // the euro and rounded to cents: 300 in all. In the second only the bull without euros is
    // converted, 100 + 250 = 350, and the pesetas are added as stored, 16639 + 41597 = 58236.
    QVariant euros[2], pesetas[2];
    double sumaEuros, sumaPesetas;
  } casos[] = {{{db::nulo(), db::nulo()}, {16639.0, 33277.0}, 300.0, 49916},
               {{db::nulo(), 250.0}, {16639.0, 41597.0}, 350.0, 58236},
               {{db::nulo(), db::nulo()}, {db::nulo(), db::nulo()}, 0, 0}};
  // Numbers the animals across the cases so none repeats; the trace therefore shows 0, 2 and 4
  // rather than the case's position.
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(n);
    const qint64 l = lidia(QDate(2001, 5, 1));
    for (int i = 0; i < 2; ++i) {
      const qint64 t = toro(l, animal(QString::number(++n)), c.euros[i]);
      // Set by hand because toro() is only given the euros; this also makes rows with pesetas and
      // no euros possible.
      bd().execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET PrecioPesetas = ? WHERE A_Toros_Lidia = ?"),
                   {c.pesetas[i], t});
    }
    ASSERT_TRUE(bf::AjustaPrecioLidia(l));
    EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), c.sumaEuros);
    EXPECT_DOUBLE_EQ(valor("SELECT PrecioPesetas FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), c.sumaPesetas);
  }
}

// A bullfight whose bulls are: one whose exit it wrote, one sold since, one
// with a register entry, and an encierro row under the same key.
class Borrado : public Lidias {
 protected:
  // The day of the bullfight. An exit has to agree with it to count as the bullfight's own, which
  // is why the sale of 9 July below survives.
  const QDate fecha{2024, 5, 1};
  qint64 l = 0, encierro = 0;
  qint32 propio = 0, vendido = 0, conApunte = 0, delEncierro = 0;
  void SetUp() override {
    Lidias::SetUp();
    l = lidia(fecha);
    propio = animal("1");
    vendido = animal("2");
    conApunte = animal("3");
    delEncierro = animal("4");
    toro(l, propio, 100);
    toro(l, vendido, 100);
    toro(l, conApunte, 100);
    encierro = toro(l, delEncierro, 100, true);
    salida(propio, fecha);
    // A later sale, with cause 3 and "V", in place of the exit a bullfight writes.
    salida(vendido, QDate(2024, 7, 9), 3, QStringLiteral("V"));
    salida(conApunte, fecha);
    salida(delEncierro, fecha);
    inserta("T_REGISTRO", {{"A_Fichas", conApunte}, {"FechaAltaBaja", fecha}, {"AltaBaja", "B"}, {"Causa", "LIDIA"}});
  }
};

TEST_F(Borrado, EliminarLidiaDeshaceSoloLasSalidasQueEscribio) {
  bf::EliminaLidia(l);
  EXPECT_EQ(valor("SELECT count(*) FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toInt(), 0);
  // The remaining row has the same A_Lidias but belongs to the encierro, so a delete by key alone
  // would be wrong.
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Lidias = ?", {l}).toInt(), 1);  // the encierro's
  for (qint32 f : {propio, conApunte}) {
    // The flag and the three exit columns are undone together; leaving one behind would make the
    // animal half gone.
    EXPECT_EQ(campoFicha(f, "fichacorvino").toInt(), 0);
    EXPECT_TRUE(campoFicha(f, "FechaBaja").isNull());
    EXPECT_TRUE(campoFicha(f, "A_CausaBaja").isNull());
    EXPECT_TRUE(campoFicha(f, "CausaBaja").isNull());
  }
  // The sale has another date and cause, so deleting the bullfight leaves it alone.
  EXPECT_EQ(campoFicha(vendido, "CausaBaja").toString(), "V");
  EXPECT_EQ(campoFicha(vendido, "A_CausaBaja").toInt(), 3);
  EXPECT_EQ(campoFicha(delEncierro, "A_CausaBaja").toInt(), 10);  // not a bull of this bullfight
  // Undoing the exit in T_FICHAS does not remove the register entry.
  EXPECT_EQ(valor("SELECT Causa FROM T_REGISTRO WHERE A_Fichas = ?", {conApunte}).toString(), "LIDIA");
}

TEST_F(Borrado, EliminarLidiaEsTodoONada) {
  // The delete changes T_LIDIAS, T_TOROS_LIDIA and T_FICHAS, so the count must be at least 3; a
  // lower one would mean part of the work was not exercised.
  EXPECT_GE(compruebaAtomicidad(bd(), [&] { bf::EliminaLidia(l); }), 3);
}

TEST_F(Borrado, EliminarToroDeshaceSuSalidaYGuardaLaDeOtros) {
  inserta("T_NOTAS_LIDIA", {{"A_Fichas", propio}, {"Puntuacion", "7"}});
  bd().execute(QStringLiteral("UPDATE T_FICHAS SET PuntuaTemp = '7' WHERE A_Fichas = ?"), {propio});
  const qint64 t = valor("SELECT A_Toros_Lidia FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {propio}).toLongLong();
  bf::EliminaToroLidia(t);
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Toros_Lidia = ?", {t}).toInt(), 0);
  EXPECT_EQ(campoFicha(propio, "fichacorvino").toInt(), 0);
  EXPECT_TRUE(campoFicha(propio, "FechaBaja").isNull());
  // This was the animal's last bull row, so its notes go, and the score copied in PuntuaTemp is
  // emptied with them.
  EXPECT_EQ(valor("SELECT count(*) FROM T_NOTAS_LIDIA WHERE A_Fichas = ?", {propio}).toInt(), 0);
  EXPECT_EQ(campoFicha(propio, "PuntuaTemp").toString(), "");

  const qint64 tv = valor("SELECT A_Toros_Lidia FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {vendido}).toLongLong();
  bf::EliminaToroLidia(tv);
  // The bull row is deleted here too, but the sale written since is not the bullfight's to undo.
  EXPECT_EQ(campoFicha(vendido, "CausaBaja").toString(), "V");
  EXPECT_EQ(campoFicha(vendido, "FechaBaja").toString(), "2024-07-09");

  const qint64 ta = valor("SELECT A_Toros_Lidia FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {conApunte}).toLongLong();
  bf::EliminaToroLidia(ta);
  // As when the whole bullfight is deleted, the register keeps its entry.
  EXPECT_EQ(valor("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {conApunte}).toInt(), 1);
}

TEST_F(Borrado, EliminarToroConservaLasNotasSiTieneOtraFilaDeToro) {
  inserta("T_NOTAS_LIDIA", {{"A_Fichas", delEncierro}, {"Puntuacion", "5"}});
  const qint64 otra = lidia(QDate(2024, 8, 1));
  // The animal now has two bull rows: this one and the encierro's from SetUp. Deleting this one
  // leaves the other, and the notes stay for it.
  const qint64 t = toro(otra, delEncierro, 1);
  bf::EliminaToroLidia(t);
  EXPECT_EQ(valor("SELECT count(*) FROM T_NOTAS_LIDIA WHERE A_Fichas = ?", {delEncierro}).toInt(), 1);
  EXPECT_EQ(campoFicha(delEncierro, "A_CausaBaja").toInt(), 10);  // another date: kept
}

// Moving the bullfight to another day moves the exits its fought bulls got,
// so that taking a bull out later gives the animal back to the herd.
TEST_F(Borrado, CambiarLaFechaDeLaLidiaMueveLasSalidasDeSusToros) {
  const qint32 indultado = animal("5");
  toro(l, indultado);
  bd().execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET Indultado = 1 WHERE A_Fichas = ?"), {indultado});
  // Same day as the bullfight, so the date alone would make it move; the Indultado flag on the
  // bull row is what must hold it back.
  salida(indultado, fecha);  // an exit of its own that day
  inserta("T_REGISTRO", {{"A_Fichas", propio}, {"FechaAltaBaja", fecha}, {"AltaBaja", "BAJA"}, {"Causa", "LIDIA"}});
  bf::DatosLidia d = bf::LeeLidia(l);
  // A day before a bull was born changes nothing.
  bd().execute("UPDATE T_FICHAS SET FechaNacimiento = '2024-05-03' WHERE A_Fichas = ?", {propio});
  // Taken after the birth date was changed to 3 May, so the comparison covers only what
  // GuardaLidia does.
  const QString antes = volcado(bd());
  d.fechaLidia = QDate(2024, 5, 2);
  // 2 May is before the 3 May birth of one bull. The whole save is refused, the date of the
  // bullfight and the exits of the other bulls included.
  EXPECT_THROW(bf::GuardaLidia(l, d, g::idGanaderia), bf::DatoErroneo);
  EXPECT_EQ(volcado(bd()), antes);
  const QDate nueva(2024, 5, 8);
  d.fechaLidia = nueva;
  EXPECT_GE(compruebaAtomicidad(bd(), [&] { bf::GuardaLidia(l, d, g::idGanaderia); }), 2);
  bf::GuardaLidia(l, d, g::idGanaderia);
  // Both had the exit of the old date, and both follow the bullfight to 8 May.
  for (qint32 f : {propio, conApunte}) EXPECT_EQ(campoFicha(f, "FechaBaja").toDate(), nueva);
  // Its "BAJA" entry follows its exit.
  EXPECT_EQ(valor("SELECT date(FechaAltaBaja) FROM T_REGISTRO WHERE A_Fichas = ?", {propio}).toString(),
            "2024-05-08");
  // Three exits stay where they were: the later sale, the encierro animal's and the pardoned
  // bull's.
  EXPECT_EQ(campoFicha(vendido, "FechaBaja").toString(), "2024-07-09");
  EXPECT_EQ(campoFicha(delEncierro, "FechaBaja").toDate(), fecha);
  EXPECT_EQ(campoFicha(indultado, "FechaBaja").toDate(), fecha);
  // Deleting a bull undoes an exit that agrees with the bullfight's present date. Had the exit
  // stayed on 1 May, it would no longer be recognised and the animal would remain out of the herd.
  bf::EliminaToroLidia(valor("SELECT A_Toros_Lidia FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {propio}).toLongLong());
  EXPECT_TRUE(campoFicha(propio, "FechaBaja").isNull());
  EXPECT_EQ(campoFicha(propio, "fichacorvino").toInt(), 0);
}

TEST_F(Borrado, EliminarToroEsTodoONada) {
  // Gives the animal notes, so that deleting them is also part of the operation tested.
  inserta("T_NOTAS_LIDIA", {{"A_Fichas", propio}, {"Puntuacion", "7"}});
  const qint64 t = valor("SELECT A_Toros_Lidia FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {propio}).toLongLong();
  EXPECT_GE(compruebaAtomicidad(bd(), [&] { bf::EliminaToroLidia(t); }), 3);
}

TEST_F(Borrado, QuitarDestinosDejaLosDelEncierro) {
  const qint64 d = inserta("T_DESTINOS", {{"Descripcion", "SEMENTAL"}, {"codDestino", "SE"}});
  // No WHERE: the encierro's animal gets the destino as well, which shows below that the removal
  // stops at the bullfight's own bulls.
  bd().execute(QStringLiteral("UPDATE T_FICHAS SET A_Destinos = ?, codDestino = 'SE'"), {d});
  bd().execute(QStringLiteral("UPDATE T_LIDIAS SET a_destinos = ?"), {d});
  bf::QuitaDestinosLidia(l);
  EXPECT_TRUE(campoFicha(propio, "A_Destinos").isNull());
  EXPECT_TRUE(campoFicha(propio, "codDestino").isNull());
  EXPECT_EQ(campoFicha(delEncierro, "A_Destinos").toLongLong(), d);
  // The group destino on the bullfight itself is cleared along with its bulls'.
  EXPECT_TRUE(valor("SELECT a_destinos FROM T_LIDIAS WHERE A_Lidias = ?", {l}).isNull());
  EXPECT_GE(compruebaAtomicidad(bd(), [&] { bf::QuitaDestinosLidia(l); }), 2);
}

TEST(BuscaPlaza, EnteraAntesQueContenidaYLiteral) {
  // The index is the result. "madrid" gives 3, the whole name, although "MADRID NORTE" at 2
  // contains it; "madr" is nobody's whole name and gives 2, the first that contains it. Empty text
  // gives 1, passing over the null at 0. "%" and "_" are sought as plain characters.
  const QVector<QVariant> plazas = {QVariant(), "VISTA ALEGRE", "MADRID NORTE", "Madrid", "100% TOROS", "A_B"};
  const struct {
    const char* texto;
    int esperado;
  } casos[] = {{"madrid", 3}, {"madr", 2}, {"", 1}, {"%", 4}, {"_", 5}, {"sevilla", -1}, {"VISTA", 1}};
  for (const auto& c : casos) EXPECT_EQ(bf::BuscaPlaza(plazas, QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

TEST(Importes, ComaOPuntoYTextoQueNoEsNumero) {
  QVariant v;
  ASSERT_TRUE(bf::LeeImporte("1500,5", v));
  EXPECT_DOUBLE_EQ(v.toDouble(), 1500.5);
  ASSERT_TRUE(bf::LeeImporte("1500.25", v));
  EXPECT_DOUBLE_EQ(v.toDouble(), 1500.25);
  // Blank text is accepted and gives a null value, so it means no amount and not zero.
  ASSERT_TRUE(bf::LeeImporte("  ", v));
  EXPECT_TRUE(v.isNull());
  EXPECT_FALSE(bf::LeeImporte("mil", v));
  // Points grouping thousands, as written in Spain.
  const struct {
    const char* texto;
    // A point followed by exactly three digits groups thousands, so "36.000" is 36000, while
    // "12.5" and "320.50" have a decimal point. With a comma present, as in "1.500,5", the points
    // group and the comma is the decimal sign.
    double valor;
  } miles[] = {{"36.000", 36000}, {"1.500,5", 1500.5}, {"1.250.000", 1250000}, {"12.5", 12.5}, {"320.50", 320.5}};
  for (const auto& c : miles) {
    ASSERT_TRUE(bf::LeeImporte(c.texto, v)) << c.texto;
    EXPECT_DOUBLE_EQ(v.toDouble(), c.valor) << c.texto;
  }
  // Refused: a middle group of two digits, two commas, and a last group of one digit after another
  // point.
  for (const char* mal : {"1.50.000", "1,500,5", "1.500.5"}) EXPECT_FALSE(bf::LeeImporte(mal, v)) << mal;
  EXPECT_EQ(bf::FormatoSenal("300"), "300");
  EXPECT_EQ(bf::FormatoSenal("6.000"), "6000");
  // Four digits after the point make it a decimal, rounded to two places and written with a comma.
  EXPECT_EQ(bf::FormatoSenal("300.4567"), "300,46");
  EXPECT_EQ(bf::FormatoSenal("12,50"), "12,5");
  // Text that is no amount comes back unchanged instead of being lost.
  EXPECT_EQ(bf::FormatoSenal("abc"), "abc");
  EXPECT_EQ(bf::FormatoSenal(""), "");
}

TEST_F(LidiasLogica, TrofeosPorClaveEntera) {
  const qint64 t = inserta("T_TROFEOS_TORO", {{"DESCRIPCION", "VUELTA"}});
  const qint64 m = inserta("T_TROFEOS_TOREROS", {{"DESCRIPCION", "DOS OREJAS"}});
  EXPECT_EQ(bf::DameTrofeoToro(t), "VUELTA");
  EXPECT_EQ(bf::DameTrofeoTorero(m), "DOS OREJAS");
  // A key with no row gives an empty text rather than an error.
  EXPECT_EQ(bf::DameTrofeoToro(-1), "");
  EXPECT_EQ(bf::DameTrofeoTorero(9999), "");
}

TEST_F(LidiasLogica, ListaIndividualSoloLasLidiasDelAnimalEnSuGanaderia) {
  const qint32 a = animal("1");
  const qint64 vieja = lidia(QDate(2022, 1, 1));
  const qint64 nueva = lidia(QDate(2023, 1, 1));
  const qint64 otra = lidia(QDate(2023, 6, 1));  // an encierro with this key
  const qint32 otraGan = anadeGanaderia(bd(), "OTR", "OTRA");
  const qint64 ajena = lidia(QDate(2024, 1, 1), {}, otraGan);
  toro(vieja, a);
  toro(nueva, a);
  toro(otra, a, {}, true);
  toro(ajena, a);
  db::Params p;
  // ConsultaLidias returns the SQL and fills p with its parameters, so p has to go to snapshot()
  // with it.
  const db::Snapshot s = bd().snapshot(bf::ConsultaLidias("INDIVIDUAL", a, g::idGanaderia, bf::Orden::Defecto, p), p);
  ASSERT_EQ(s.recordCount(), 2);
  // Newest first. The encierro row and the other herd's bullfight are both left out.
  EXPECT_EQ(s.filas()[0][s.columnas().indice("A_Lidias")].toLongLong(), nueva);
  EXPECT_EQ(s.filas()[1][s.columnas().indice("A_Lidias")].toLongLong(), vieja);
  // The mode is case sensitive: in lower case the filter by animal does not apply, and the herd's
  // three bullfights are listed, still without the other herd's.
  const db::Snapshot todas = bd().snapshot(bf::ConsultaLidias("individual", a, g::idGanaderia, bf::Orden::Defecto, p), p);
  EXPECT_EQ(todas.recordCount(), 3);
}

TEST_F(LidiasLogica, TextoRetientaPrimeraFilaYDatosDeAcceso) {
  const qint32 a = animal("1");
  EXPECT_EQ(bf::LeeTextoRetienta("Lidia", a, g::idGanaderia), "");
  // The text lives in an existing bull row; with none there is nowhere to store it, and the save
  // answers false.
  EXPECT_FALSE(bf::GuardaTextoRetienta("Lidia", a, g::idGanaderia, "x"));
  const qint64 primera = toro(lidia(QDate(2024, 1, 1)), a, {}, true);
  const qint64 segunda = toro(lidia(QDate(2024, 2, 1)), a);
  bd().execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET retienta = 'SEGUNDA' WHERE A_Toros_Lidia = ?"), {segunda});
  // Only the first of the two rows is written, and here that is an encierro row: this function
  // does not leave those out.
  ASSERT_TRUE(bf::GuardaTextoRetienta("Lidia", a, g::idGanaderia, ""));
  EXPECT_EQ(valor("SELECT retienta FROM T_TOROS_LIDIA WHERE A_Toros_Lidia = ?", {primera}).toString(), "");
  // An empty text is stored as an empty string, not as NULL.
  EXPECT_FALSE(valor("SELECT retienta FROM T_TOROS_LIDIA WHERE A_Toros_Lidia = ?", {primera}).isNull());
  EXPECT_EQ(valor("SELECT retienta FROM T_TOROS_LIDIA WHERE A_Toros_Lidia = ?", {segunda}).toString(), "SEGUNDA");
  const qint32 otra = anadeGanaderia(bd(), "OTR", "OTRA");
  // In this mode the text belongs to the herd and no animal is needed, hence the -1.
  ASSERT_TRUE(bf::GuardaTextoRetienta("Ganaderia", -1, otra, "usuario: x"));
  EXPECT_EQ(bf::LeeTextoRetienta("Ganaderia", -1, otra), "usuario: x");
  EXPECT_EQ(bf::LeeTextoRetienta("Ganaderia", -1, g::idGanaderia), "");
}

}  // namespace
}  // namespace prueba
