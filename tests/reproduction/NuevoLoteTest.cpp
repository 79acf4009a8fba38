/*
 * Checks how a breeding lot is prepared and saved: which sires and cows are free on its dates,
 * what is said when there are none, and how cows reach the lot. The fixture inserts animals, lots
 * and members straight into the database, the tests call the reproduction functions, and results
 * are read from snapshots or with SQL. Cows chosen before the lot has an id wait in T_HEMBRAS_LOTE
 * under -7 as both lot and sire; saving moves them to the real ids. Date limits are tested to the
 * day.
 */
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "reproduction/NuevoLote.h"
#include "reproduction/VacasPosibles.h"
#include "support/Entorno.h"

using namespace reproduction;

namespace {

// Google Test builds a new fixture object for each test, so the ids below and whatever a test
// inserts belong to that test. The herd id is also written to a global, which outlives the object
// and is set again by the next SetUp.
class NuevoLote : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd() { return carpeta.bd(); }
  qint32 gan = 0, semental = 0, toro = 0;

  void SetUp() override {
    // The order matters: ficha() falls back on gan for the herd and gives males the id in
    // semental, so both must be filled before TORO is inserted.
    gan = g::idGanaderia = prueba::anadeGanaderia(bd(), "ABC", "PRUEBA");
    semental = static_cast<qint32>(bd().insert("T_DESTINOS", {{"Descripcion", "Semental"}, {"Sexo", "M"}}));
    toro = ficha("TORO", "M", "7");
  }
  // A ganaderia of -1 means the fixture's herd. That leaves 0 free to be stored as it is, which
  // the animal without a herd relies on. Males get the Semental destino and females -1, so a male
  // who must lack it has to be changed afterwards.
  qint32 ficha(const QString& nombre, const QString& sexo, const QString& numero, const QVariant& baja = db::nulo(),
               qint32 ganaderia = -1, const QVariant& nacimiento = "2014-09-10") {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", nombre},
                                                        {"Sexo", sexo},
                                                        {"Sigla", "ABC"},
                                                        {"Numero", numero},
                                                        {"FechaNacimiento", nacimiento},
                                                        {"FechaBaja", baja},
                                                        {"A_Destinos", sexo == "M" ? semental : -1},
                                                        {"A_Ganaderias", ganaderia == -1 ? gan : ganaderia}}));
  }
  // A null fin makes an open lot. The -1 default for the herd works as in ficha().
  qint32 lote(qint32 sire, const QVariant& inicio, const QVariant& fin, qint32 ganaderia = -1) {
    return static_cast<qint32>(bd().insert("T_LOTES", {{"A_Fichas", sire},
                                                       {"A_Ganaderias", ganaderia == -1 ? gan : ganaderia},
                                                       {"FechaInicio", inicio},
                                                       {"FechaFin", fin}}));
  }
  // The row names toro as the sire whatever sire the lot itself has, so use it with lots of toro
  // if the two must agree.
  void en(qint32 l, qint32 vaca) {
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", l}, {"A_Fichas_Vaca", vaca}, {"A_Fichas_Semental", toro}});
  }
  // Counts the staged rows, those with -7 as lot and as sire. With vaca 0 the test "? = 0" holds
  // for each row and the cow filter drops out, which is why the same value is bound twice.
  int provisionales(qint32 vaca = 0) {
    return bd()
        .scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = -7 AND A_Fichas_Semental = -7 "
                "AND (? = 0 OR A_Fichas_Vaca = ?)",
                {vaca, vaca})
        .toInt();
  }
  // Finds the column by name, so the order of columns in the query is free, and keeps the order of
  // the rows, which some tests compare.
  static QStringList nombres(const db::Snapshot& s) {
    QStringList r;
    for (const auto& f : s.filas()) r << f[s.columnas().indice("Nombre")].toString();
    return r;
  }
  // CargaVacasCandidatas leaves its result in T_POSIBLESVACASLOTE, so the names are read back from
  // that table. Sorting by name matches the expected lists, built from cases lettered A to P. An
  // invalid end date stands for an open lot.
  QStringList candidatas(const QDate& s, const QDate& e) {
    CargaVacasCandidatas(bd(), gan, s, e, {}, false);
    return nombres(bd().snapshot("SELECT Nombre FROM T_POSIBLESVACASLOTE ORDER BY Nombre"));
  }
};

// One lot of each sire and of each cow, against a new open lot from S and a
// new closed lot S..E; an exit date counts against S (open) or E (closed).
TEST_F(NuevoLote, SementalesYVacasLibresEnLasFechasDelLote) {
  const QDate s(2021, 5, 20), e(2021, 6, 10);
  // The two flags are the expected answers: whether the animal is free for a lot open from S, and
  // for one closed at E.
  struct Caso {
    const char* nombre;
    QVariant inicio, fin, baja;
    bool abierto, cerrado;
  };
  const QVariant n = db::nulo();
  // B ends on 20 May, the day S begins: it is free for the open lot but not for the closed one. G
  // opens on 11 June, the day after E, so it clashes with a lot that has no end and not with S..E.
  // N leaves on 21 May, after S but before E, so it passes for the open lot and fails for the
  // closed one.
  const QList<Caso> casos = {
      {"A TERMINA ANTES", "2021-01-01", "2021-05-19", n, true, true},
      {"B TERMINA EN S", "2021-01-01", "2021-05-20", n, true, false},
      {"C TERMINA DESPUES", "2021-01-01", "2021-05-21", n, false, false},
      {"D EMPIEZA EN S", "2021-05-20", "2021-05-25", n, false, false},
      {"E ABIERTO ANTES", "2021-01-01", n, n, false, false},
      {"F ABIERTO EN E", "2021-06-10", n, n, false, false},
      {"G ABIERTO DESPUES", "2021-06-11", n, n, false, true},
      {"H EMPIEZA DESPUES", "2021-06-11", "2021-06-30", n, false, true},
      {"I CUBRE", "2021-05-01", "2021-06-30", n, false, false},
      {"J DENTRO", "2021-05-25", "2021-06-05", n, false, false},
      {"K EMPIEZA EN E", "2021-06-10", "2021-06-30", n, false, false},
      {"L SIN LOTE", n, n, n, true, true},
      {"M BAJA EN S", n, n, "2021-05-20", false, false},
      {"N BAJA DESPUES", n, n, "2021-05-21", true, false},
      {"O BAJA EN E", n, n, "2021-06-10", true, false},
      {"P BAJA TRAS E", n, n, "2021-06-11", true, true},
  };
  QStringList abierto, cerrado;
  for (const Caso& c : casos) {
    const QString nombre = QString::fromLatin1(c.nombre);
    // A male and a female share each name and exit date, so one pair of expected lists serves for
    // both sires and cows.
    const qint32 m = ficha(nombre, "M", "1", c.baja);
    const qint32 h = ficha(nombre, "H", "1", c.baja);
    if (!c.inicio.isNull()) {
      lote(m, c.inicio, c.fin);
      // The cow's lot belongs to toro, who thereby collects lots that clash with both new ones,
      // such as C. That keeps TORO out of the sire lists, and the expected lists do not name him.
      en(lote(toro, c.inicio, c.fin), h);
    }
    if (c.abierto) abierto << nombre;
    if (c.cerrado) cerrado << nombre;
  }
  const auto sementales = [&](const QDate& fin) {
    QStringList r = nombres(CargaSementales(bd(), s, fin, false, OrdenSementales::Apertura));
    // Apertura is not an order by name, so the result is sorted before it is compared with the
    // lists in case order.
    r.sort();
    return r;
  };
  EXPECT_EQ(sementales({}), abierto);
  EXPECT_EQ(sementales(e), cerrado);
  EXPECT_EQ(candidatas(s, {}), abierto);
  EXPECT_EQ(candidatas(s, e), cerrado);
}

TEST_F(NuevoLote, QueMachosSeOfrecenYEnQueOrden) {
  const qint32 otra = prueba::anadeGanaderia(bd(), "XYZ", "OTRA");
  ficha("DE OTRA", "M", "3", db::nulo(), otra);
  ficha("SIN GANADERIA", "M", "4", db::nulo(), 0);
  ficha("SIN NUMERO", "M", "");
  ficha("VACA", "H", "5");
  const qint32 sinFecha = ficha("SIN FECHA", "M", "10", db::nulo(), -1, db::nulo());
  const qint32 buey = ficha("BUEY", "M", "2");
  // ficha() gives a male the Semental destino, so it is taken away here. BUEY is then expected
  // only where the fourth argument is true.
  bd().execute("UPDATE T_FICHAS SET A_Destinos = NULL WHERE A_Fichas = ?", {buey});
  // A lot of another herd counts as well.
  lote(toro, "2021-01-01", db::nulo(), otra);
  // TORO's open lot from January covers this date, so he is missing from both lists below although
  // his lot is in another herd. The male with herd 0, the one without a number and the cow are
  // missing too.
  const QDate s(2021, 5, 20);
  EXPECT_EQ(nombres(CargaSementales(bd(), s, {}, false, OrdenSementales::Apertura)),
            (QStringList{"SIN FECHA", "DE OTRA"}));  // numbers as text: "10" before "3"
  // Here the numbers sort by value: 2, 3, 10.
  EXPECT_EQ(nombres(CargaSementales(bd(), s, {}, true, OrdenSementales::Numero)),
            (QStringList{"BUEY", "DE OTRA", "SIN FECHA"}));
  const db::Snapshot l = CargaSementales(bd(), s, {}, false, OrdenSementales::Numero);
  // Row 1 is SIN FECHA, as 10 follows 3. Without a birth date its code is just the sigla, where a
  // dated animal has a longer one such as ABC015M007.
  EXPECT_EQ(l.filas()[1][l.columnas().indice("cg")].toString(), "ABC");
  EXPECT_EQ(l.filas()[1][l.columnas().indice("A_Fichas")].toInt(), sinFecha);
}

TEST_F(NuevoLote, MensajesSinSementales) {
  EXPECT_EQ(MensajeSinSementales(true),
            "No hay ningún semental que se pueda seleccionar, ya que aparte de tener número a fuego, tienen que cumplir "
            "estos requisitos: \r\n"
            " - Dado que la fecha fin del lote que se está intentando dar de alta es NULL (LOTE ABIERTO):\r\n"
            "- El semental debe estar vivo a la fecha de inicio del lote\r\n"
            "- No debe tener otro lote con fecha de inicio o fecha de fin POSTERIOR a la fecha de inicio de este lote\r\n"
            "- El semental no puede estar en otro lote con fecha de inicio ANTERIOR a la establecida en el nuevo lote y "
            "fecha fin NULA (lote anterior no cerrado)\r\n"
            " - El semental no puede tener otro lote con fecha fin POSTERIOR a la fecha de inicio establecida en el "
            "nuevo lote\r\n"
            "\r\n"
            "Vuelva atrás e Intente modificar la fecha del lote si es incorrecta.\r\n");
  const QStringList cerrado = MensajeSinSementales(false).split("\r\n");
  // The assertion stops the test before the fixed indexes below could run past the end. Thirteen
  // pieces mean twelve line breaks, so a line added to the message shifts these indexes.
  ASSERT_EQ(cerrado.size(), 13);
  EXPECT_EQ(cerrado[2], "  - El semental debe estar vivo a la fecha de fin del lote:");
  EXPECT_EQ(cerrado[9], "           - con fecha de INICIO POSTERIOR a la fecha de INICIO del NUEVO LOTE y No puede tener "
                        "fecha INICIO ANTERIOR O  IGUAL a la fecha FIN del nuevo lote");
  EXPECT_EQ(cerrado[10], "");
  // The cows' message words one clash its own way.
  const QString dentro = "           - con fecha de INICIO POSTERIOR%1 a la fecha de INICIO del NUEVO LOTE y No puede "
                         "tener fecha FIN ANTERIOR O IGUAL a la fecha FIN del nuevo lote";
  EXPECT_EQ(cerrado[8], dentro.arg(""));
  EXPECT_EQ(MensajeSinCandidatas(false).split("\r\n")[8], dentro.arg(" O IGUAL"));
}

TEST_F(NuevoLote, GrabarEsAtomicoYLlevaLasProvisionales) {
  const qint32 a = ficha("A", "H", "1"), b = ficha("B", "H", "2");
  for (qint32 v : {a, b})
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", -7}, {"A_Fichas_Vaca", v}, {"A_Fichas_Semental", -7}, {"A_Ganaderias", gan}});
  // The third date is stored in fechafinGL1, apart from FechaFin. The lot therefore stays open
  // although that date is filled.
  const DatosNuevoLote d{toro, QDate(2021, 5, 20), {}, QDate(2021, 9, 1), ""};
  // The check has to leave both staged rows where they were, because the save that follows is
  // expected to carry two cows.
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { GrabaNuevoLote(bd(), gan, d); }), 2);
  const qint32 id = GrabaNuevoLote(bd(), gan, d);
  ASSERT_EQ(id, bd().scalar("SELECT max(A_Lotes) FROM T_LOTES").toInt());
  const db::Snapshot l = bd().snapshot("SELECT * FROM T_LOTES WHERE A_Lotes = ?", {id});
  EXPECT_EQ(l.campo("A_Fichas").toInt(), toro);
  EXPECT_EQ(l.campo("A_Ganaderias").toInt(), gan);
  EXPECT_EQ(db::aFecha(l.campo("FechaInicio")), QDate(2021, 5, 20));
  EXPECT_TRUE(l.campo("FechaFin").isNull());
  EXPECT_EQ(db::aFecha(l.campo("fechafinGL1")), QDate(2021, 9, 1));
  EXPECT_TRUE(l.campo("Explotacion").isNull());
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = ? AND A_Fichas_Semental = ? "
                        "AND FechaInicio IS NULL AND Consanguinidad IS NULL",
                        {id, toro})
                .toInt(),
            2);
  // The rows are moved and not copied: none is left under -7 for the next lot to pick up.
  EXPECT_EQ(provisionales(), 0);
  // Without cows, with a place and an end date.
  const qint32 otro = GrabaNuevoLote(bd(), gan, {toro, QDate(2021, 1, 1), QDate(2021, 2, 1), {}, "La Dehesa"});
  EXPECT_EQ(bd().scalar("SELECT Explotacion FROM T_LOTES WHERE A_Lotes = ?", {otro}).toString(), "La Dehesa");
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?", {otro}).toInt(), 0);
}

TEST_F(NuevoLote, CopiarLasVivasSinRepetirNinguna) {
  const qint32 otra = prueba::anadeGanaderia(bd(), "XYZ", "OTRA");
  const qint32 viva = ficha("VIVA", "H", "1"), muerta = ficha("MUERTA", "H", "2", "2021-01-01");
  const qint32 fuera = ficha("FUERA", "H", "3", db::nulo(), otra), ya = ficha("YA EN EL LOTE", "H", "4");
  const qint32 abierto = lote(toro, "2020-01-01", db::nulo());
  const qint32 viejo = lote(toro, "2019-01-01", "2019-06-30");
  const qint32 nuevo = lote(toro, "2020-02-01", "2020-06-30");
  lote(toro, "2020-03-01", "2020-06-30", otra);
  // VIVA goes in twice, to show that a repeated member is listed and copied once.
  for (qint32 v : {viva, muerta, fuera, ya, viva}) en(viejo, v);
  en(abierto, ya);
  const db::Snapshot cerrados = LotesCerrados(bd(), gan);
  // Of the four lots two count: the open one and the one of the other herd are left out.
  ASSERT_EQ(cerrados.recordCount(), 2);
  // The latest start comes first, February 2020 before January 2019.
  EXPECT_EQ(cerrados.filas()[0][0].toInt(), nuevo);
  // The code joins the sigla, the year, the sex and the number: TORO, born on 10 September 2014
  // with number 7, gives ABC, 015, M, 007. The year reads 015 because a year that runs from July
  // to June puts that September in 2015.
  EXPECT_EQ(cerrados.filas()[0][cerrados.columnas().indice("codgen")].toString(), "ABC015M007");
  EXPECT_EQ(VacasVivasLote(bd(), viejo, gan), (QList<qint32>{viva, ya}));
  // Into the open lot: the cow already in it stays out; twice: nothing more.
  EXPECT_EQ(CopiaVacasLote(bd(), viejo, gan, abierto), 1);
  EXPECT_EQ(CopiaVacasLote(bd(), viejo, gan, abierto), 0);
  // Lot 0 stands for a lot not saved yet, so the cows go to the staged rows under -7, where the
  // next lines find VIVA and YA EN EL LOTE once each.
  EXPECT_EQ(CopiaVacasLote(bd(), viejo, gan, 0), 1);
  EXPECT_EQ(provisionales(viva), 1);
  EXPECT_EQ(provisionales(ya), 1);
  // Choosing a cow already staged stages nothing more.
  CargaVacasCandidatas(bd(), gan, QDate(2021, 1, 1), {}, {}, false);
  MarcaVacas(bd(), {viva});
  EXPECT_EQ(PasaVacasSeleccionadas(bd(), gan), 0);
  EXPECT_EQ(provisionales(), 2);
}

}  // namespace
