// Herd studies and the mean consanguinity: lists, marks, the batch runs,
// their refusals, cancel and atomic saves.
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "genealogy/ConsanguinidadMedia.h"
#include "genealogy/EstudioGanaderia.h"
#include "genealogy/ListasConsanguinidad.h"
#include "support/Entorno.h"
#include "genealogy/ApoyoConsanguinidad.h"

using namespace genealogy;
using prueba::Columna;

namespace {

// A herd with two founders, two sires (one the founders' son) and three
// cows (two the founders' daughters); and animals the study lists leave out.
struct Rebano : ::testing::Test {
  // Declared before bd, which refers to the database it holds.
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  // Ids are given by the database in SetUp; 0 means not yet inserted.
  qint32 gan = 0, otra = 0;
  qint32 x = 0, y = 0, toro1 = 0, toro2 = 0, vaca1 = 0, vaca2 = 0, vaca3 = 0, toroMuerto = 0, toro4 = 0;

  void SetUp() override {
    gan = prueba::anadeGanaderia(bd, QStringLiteral("ABC"), QStringLiteral("Los Alamos"));
    otra = prueba::anadeGanaderia(bd, QStringLiteral("XYZ"), QStringLiteral("La Otra"));
    // A global of the program, not part of the fixture: each SetUp sets it again, because the
    // herd's id comes from the new database.
    g::idGanaderia = gan;
    x = prueba::anadeRes(bd, {QStringLiteral("FUNDADOR"), QStringLiteral("M"), otra, -1});
    y = prueba::anadeRes(bd, {QStringLiteral("FUNDADORA"), QStringLiteral("H"), otra, -1});
    // BRAVIO and PALOMA have both founders as parents, which makes them full siblings.
    toro1 = prueba::anadeRes(bd, {QStringLiteral("BRAVIO"), QStringLiteral("M"), gan, 3, x, y, QStringLiteral("12"),
                                  {}, QStringLiteral("ES0001234"), QStringLiteral("2003-03-01")});
    // No parents, so any pair with ALEGRE gives 0,00.
    toro2 = prueba::anadeRes(bd, {QStringLiteral("ALEGRE"), QStringLiteral("M"), gan, 3, {}, {}, QStringLiteral("7"),
                                  {}, QStringLiteral("ES0009999"), QStringLiteral("2002-03-01")});
    // CAIDO and VIEJO both have a leaving date, but only VIEJO, with 4 as fourth value, is in the
    // study list.
    toroMuerto = prueba::anadeRes(bd, {QStringLiteral("CAIDO"), QStringLiteral("M"), gan, 3, {}, {},
                                       QStringLiteral("3"), QStringLiteral("2010-01-01")});
    toro4 = prueba::anadeRes(bd, {QStringLiteral("VIEJO"), QStringLiteral("M"), gan, 4, {}, {}, QStringLiteral("30"),
                                  QStringLiteral("2010-01-01"), QStringLiteral("ES0000001")});
    vaca1 = prueba::anadeRes(bd, {QStringLiteral("PALOMA"), QStringLiteral("H"), gan, 7, x, y, QStringLiteral("5"),
                                  {}, {}, QStringLiteral("2006-08-01")});
    // Only the dam is recorded, so LUNERA is half sister to BRAVIO. Her leaving date does not keep
    // her out of the study list, but it does keep her out of the means.
    vaca2 = prueba::anadeRes(bd, {QStringLiteral("LUNERA"), QStringLiteral("H"), gan, 7, {}, y, QStringLiteral("2"),
                                  QStringLiteral("2011-01-01"), {}, QStringLiteral("2005-01-01")});
    vaca3 = prueba::anadeRes(bd, {QStringLiteral("ZARZA"), QStringLiteral("H"), gan, 7, {}, {}, QStringLiteral("9"),
                                  {}, {}, QStringLiteral("2004-01-01")});
    // AJENO is left out for being of another herd, TIENTA for its fourth value, 5 instead of 7.
    prueba::anadeRes(bd, {QStringLiteral("AJENO"), QStringLiteral("M"), otra, 3});
    prueba::anadeRes(bd, {QStringLiteral("TIENTA"), QStringLiteral("H"), gan, 5});
  }

  // CambiaMarca turns the mark over, so an id that is already marked ends up unmarked. Tests that
  // call this twice must not repeat an animal.
  void Marca(std::initializer_list<qint32> ids) {
    for (qint32 id : ids) CambiaMarca(bd, id);
  }
};

TEST_F(Rebano, ListasDelEstudioYSusOrdenes) {
  EXPECT_EQ(Columna(ListaMachosEstudio(bd, gan, OrdenMachos::Nombre), "nombre"),
            QStringList({"ALEGRE", "BRAVIO", "VIEJO"}));
  // The numbers are 7, 12 and 30; compared as text, 7 would come last.
  EXPECT_EQ(Columna(ListaMachosEstudio(bd, gan, OrdenMachos::Numero), "nombre"),
            QStringList({"ALEGRE", "BRAVIO", "VIEJO"}));
  // The tag is the last four characters of the identification: ES0001234 gives 1234.
  EXPECT_EQ(Columna(ListaMachosEstudio(bd, gan, OrdenMachos::Crotal), "crotal"), QStringList({"0001", "1234", "9999"}));
  const db::Snapshot h = ListaHembrasEstudio(bd, gan, OrdenHembras::Guarismo);
  // By guarismo: 2004, 2005 and 2007. PALOMA was born in August 2006 and counts as 2007; by name
  // or by number ZARZA would be last, not first.
  EXPECT_EQ(Columna(h, "nombre"), QStringList({"ZARZA", "LUNERA", "PALOMA"}));
  EXPECT_EQ(Columna(h, "CodGen"), QStringList({"ABC004H009", "ABC005H002", "ABC007H005"}));

  // Marks: all of one list, none, and one turned over; opening clears every herd's.
  CambiaMarca(bd, x);
  MarcaMachosEstudio(bd, gan, true);
  EXPECT_EQ(Columna(ListaMachosEstudio(bd, gan, OrdenMachos::Nombre), "sel"), QStringList({"1", "1", "1"}));
  // CAIDO is of the same herd but not in the list, so marking the whole list must not reach it.
  EXPECT_EQ(bd.scalar("SELECT sel FROM T_FICHAS WHERE A_Fichas = ?", {toroMuerto}).toInt(), 0);
  MarcaMachosEstudio(bd, gan, false);
  // With all marks off, turning one over sets it: ALEGRE, first by name, is the only 1.
  CambiaMarca(bd, toro2);
  EXPECT_EQ(Columna(ListaMachosEstudio(bd, gan, OrdenMachos::Nombre), "sel"), QStringList({"1", "0", "0"}));
  // The mark put on x, of another herd, has to go as well.
  LimpiaMarcas(bd);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE sel = 1").toInt(), 0);
}

TEST_F(Rebano, BusquedasDeLasListas) {
  const db::Snapshot m = ListaMachosEstudio(bd, gan, OrdenMachos::Nombre);  // ALEGRE 7, BRAVIO 12, VIEJO 30
  // Capitals do not matter, and positions count from 0.
  EXPECT_EQ(BuscaComienzo(m, "nombre", "bra"), 1);
  // A percent sign is searched for as such; taken as a wildcard it would match the first row.
  EXPECT_EQ(BuscaComienzo(m, "nombre", "%"), -1);
  // Only the leading digits count: "12b" is looked up as 12.
  EXPECT_EQ(BuscaNumero(m, "numero", "12b", "M"), 1);
  EXPECT_EQ(BuscaNumero(m, "numero", "8", "M"), 1);  // first above 8 in list order
  // The sex is checked too: 12 exists, but on a male.
  EXPECT_EQ(BuscaNumero(m, "numero", "12", "H"), -1);
  // Nothing equals or exceeds 31, so there is no row to fall back on.
  EXPECT_EQ(BuscaNumero(m, "numero", "31", "M"), -1);
  EXPECT_EQ(BuscaTexto(m, "crotal", "5000"), 0);  // no such tag: the first after it, in list order
  // In this order the tags are 9999, 1234, 0001. An exact match wins over an earlier row with a
  // higher tag, else this would give 0.
  EXPECT_EQ(BuscaTexto(m, "crotal", "0001"), 2);
}

TEST_F(Rebano, EstudioDeDosSementalesPorTresVacas) {
  Marca({toro1, toro2, vaca1, vaca2, vaca3});
  // 0 stands for no reference mean.
  const Estudio e = CalculaConsanguinidadGanaderia(bd, 0);
  ASSERT_EQ(e.estado, Estudio::Estado::Hecho);
  // Two sires by three cows.
  EXPECT_EQ(e.parejas, 6);
  // rowid gives the order in which the pairs were written.
  const db::Snapshot p = bd.snapshot("SELECT a_macho, a_fichas, CONS FROM T_INFOCONSH WHERE a_infocons = ? "
                                     "ORDER BY rowid",
                                     {e.idInforme});
  // Sire-major; BRAVIO is PALOMA's full brother and LUNERA's half brother.
  EXPECT_EQ(Columna(p, "a_macho"),
            QStringList({QString::number(toro1), QString::number(toro1), QString::number(toro1),
                         QString::number(toro2), QString::number(toro2), QString::number(toro2)}));
  // Stored without the percent sign. Full siblings share both parents, (1/2)^3 + (1/2)^3 = 25%;
  // half siblings share one, (1/2)^3 = 12.5%.
  EXPECT_EQ(Columna(p, "CONS"), QStringList({"25,00", "12,50", "0,00", "0,00", "0,00", "0,00"}));
  // No header is left with control = 1 once the run is over.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFOCONS WHERE control = 1").toInt(), 0);
  // The reserved animal keeps the last pair.
  EXPECT_EQ(bd.scalar("SELECT A_Padre || '/' || A_Madre FROM T_FICHAS WHERE A_Fichas = 1").toString(),
            QStringLiteral("%1/%2").arg(toro2).arg(vaca3));

  // The report: codes with two year digits and the number as stored; no
  // reference mean, no Cadena; the herd is the current one until saved.
  const db::Snapshot inf = FilasInformeEstudio(bd, e.idInforme);
  EXPECT_EQ(inf.recordCount(), 6);
  // The same cow is ABC007H005 in the study list: the report uses another code format.
  EXPECT_EQ(Columna(inf, "CodGenH").first(), QStringLiteral("ABC07H5"));
  EXPECT_EQ(Columna(inf, "Cadena").first(), QString());
  // The last argument is the herd to fall back on, used while the study has none of its own.
  EXPECT_EQ(GanaderiaDelEstudio(bd, e.idInforme, gan), QStringLiteral("Los Alamos"));
  GuardaEstudio(bd, e.idInforme, QDate(2026, 12, 17), QStringLiteral("Prueba"), otra);
  // Once saved with a herd, the study answers with that one and the fallback is ignored.
  EXPECT_EQ(GanaderiaDelEstudio(bd, e.idInforme, gan), QStringLiteral("La Otra"));
  const db::Snapshot guardados = EstudiosGuardados(bd);
  EXPECT_EQ(Columna(guardados, "Titulo"), QStringList({"Prueba"}));
  EXPECT_EQ(Columna(guardados, "Fecha"), QStringList({"2026-12-17"}));
}

TEST_F(Rebano, EstudioConMediaDeReferencia) {
  // Inserted by hand so that the three figures are known and differ from each other, which would
  // show up any two swapped in the Cadena.
  const qint32 media = static_cast<qint32>(bd.insert(
      "T_CONSANGUINIDADMEDIA",
      {{"fecha", "2026-01-01"}, {"machos", "1,00%"}, {"hembras", "2,00%"}, {"total", "1,50%"}}));
  // One sire and one cow: a single pair, hence one Cadena.
  Marca({toro2, vaca3});
  const Estudio e = CalculaConsanguinidadGanaderia(bd, media);
  EXPECT_EQ(Columna(FilasInformeEstudio(bd, e.idInforme), "Cadena"),
            QStringList({"Cons.Media Total: 1,50% Cons.Media Machos: 1,00% Cons.Media Hembras: 2,00%"}));
  // The study keeps the id of the deleted mean: the labels stay and the figures go blank, unlike a
  // study made with 0, whose Cadena is empty.
  BorraMedia(bd, media);
  EXPECT_EQ(Columna(FilasInformeEstudio(bd, e.idInforme), "Cadena"),
            QStringList({"Cons.Media Total:  Cons.Media Machos:  Cons.Media Hembras: "}));
}

TEST_F(Rebano, EstudioSinMarcadosOCanceladoNoEscribeNada) {
  struct Cancela : Progreso {
    // Cancels the first time it is asked.
    bool cancelado() const override { return true; }
  } cancela;
  const QString antes = prueba::volcado(bd);
  // With neither sex marked, the missing sires are what gets reported.
  EXPECT_EQ(CalculaConsanguinidadGanaderia(bd, 0).estado, Estudio::Estado::SinMachos);
  Marca({toro1});
  // Taken with only toro1 marked; the last check returns to exactly these marks before comparing.
  const QString conMarca = prueba::volcado(bd);
  EXPECT_EQ(CalculaConsanguinidadGanaderia(bd, 0).estado, Estudio::Estado::SinHembras);
  // Takes the mark off again, to try cows without sires.
  CambiaMarca(bd, toro1);
  Marca({vaca1});
  EXPECT_EQ(CalculaConsanguinidadGanaderia(bd, 0).estado, Estudio::Estado::SinMachos);
  // Now both sexes are marked, so the run gets past the refusals and can be cancelled.
  Marca({toro1});
  EXPECT_EQ(CalculaConsanguinidadGanaderia(bd, 0, &cancela).estado, Estudio::Estado::Cancelado);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFOCONS").toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFOCONSH").toInt(), 0);
  // Undoes the one mark that differs from conMarca. The dumps then match only if the refused and
  // cancelled runs wrote nothing at all, the reserved animal included.
  CambiaMarca(bd, vaca1);
  EXPECT_EQ(prueba::volcado(bd), conMarca);
  (void)antes;
}

TEST_F(Rebano, GuardadosYBorradosSonAtomicos) {
  Marca({toro1, toro2, vaca1, vaca2});
  prueba::compruebaAtomicidad(bd, [&] { CalculaConsanguinidadGanaderia(bd, 0); });
  // A study of its own, whose id the deletions below need.
  const Estudio e = CalculaConsanguinidadGanaderia(bd, 0);
  prueba::compruebaAtomicidad(bd, [&] { BorraEstudio(bd, e.idInforme); });
  prueba::compruebaAtomicidad(bd, [&] { EscribeFilaReservada(bd, toro1, vaca1); });
  BorraEstudio(bd, e.idInforme);
  // The whole tables are counted, so a study left over from the atomicity runs would fail here
  // too.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFOCONS").toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFOCONSH").toInt(), 0);
}

TEST_F(Rebano, FilaReservadaSeReemplaza) {
  // A leftover value in the reserved animal. The query below puts Nombre in front of the parents,
  // so the text matches only if the name has been cleared.
  bd.execute("UPDATE T_FICHAS SET Nombre = 'RESTO' WHERE A_Fichas = 1");
  EscribeFilaReservada(bd, toro1, vaca1);
  EXPECT_EQ(bd.scalar("SELECT ifnull(Nombre, '') || A_Padre || '/' || A_Madre FROM T_FICHAS WHERE A_Fichas = 1")
                .toString(),
            QStringLiteral("%1/%2").arg(toro1).arg(vaca1));
  // Without the row, writing the pair has to create it.
  bd.execute("DELETE FROM T_FICHAS WHERE A_Fichas = 1");
  EscribeFilaReservada(bd, toro2, vaca3);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = 1").toInt(), 1);
}

TEST_F(Rebano, ListaDeLosSelectores) {
  // The first flag keeps only animals without a leaving date, which drops CAIDO and VIEJO.
  const db::Snapshot vivos = ListaPareja(bd, gan, "M", true, false);
  EXPECT_EQ(Columna(vivos, "Nombre"), QStringList({"ALEGRE", "BRAVIO"}));
  const db::Snapshot todos = ListaPareja(bd, gan, "M", false, true);
  // CAIDO appears here though the study list omits it. Rows come by number, 3, 7, 12, 30; by name
  // ALEGRE would be first.
  EXPECT_EQ(Columna(todos, "Nombre"), QStringList({"CAIDO", "ALEGRE", "BRAVIO", "VIEJO"}));
  // Row 2 is BRAVIO: herd code ABC, year 003, sex M, number 012.
  EXPECT_EQ(CodigoPareja(todos, 2), QStringLiteral("ABC003M012")) << "the code as the program writes it";
  bd.execute("UPDATE T_FICHAS SET Sigla = NULL, Numero = NULL WHERE A_Fichas = ?", {toro2});
  // Missing parts are left out, not filled with zeros: only year and sex remain. Having lost its
  // number, ALEGRE still sorts first.
  EXPECT_EQ(CodigoPareja(ListaPareja(bd, gan, "M", true, true), 0), QStringLiteral("002M"));
}

TEST_F(Rebano, MediaDeLosVivos) {
  // Living: FUNDADOR, BRAVIO, ALEGRE, AJENO (M); FUNDADORA, PALOMA, ZARZA, TIENTA (H).
  bd.execute("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ? WHERE A_Fichas = ?", {toro1, vaca1, vaca3});
  // Takes no herd: the living animals of both are counted.
  const Medias m = CalculaMedias(bd);
  ASSERT_FALSE(m.cancelado);
  EXPECT_EQ(m.nMachos, 4);
  EXPECT_EQ(m.nHembras, 4);
  EXPECT_EQ(m.machos, QStringLiteral("0,00%"));
  // ZARZA is now the daughter of full siblings, F 25%, and the other three females have 0: 25 / 4
  // = 6.25.
  EXPECT_EQ(m.hembras, QStringLiteral("6,25%"));
  // Over all eight animals, 25 / 8 = 3.125, and the half rounds up.
  EXPECT_EQ(m.total, QStringLiteral("3,13%"));
  GuardaMedia(bd, QDate(2026, 1, 2), m);
  GuardaMedia(bd, QDate(2026, 3, 4), m);
  // Latest date first, though it was saved last.
  EXPECT_EQ(Columna(MediasGuardadas(bd), "Fecha"), QStringList({"2026-03-04", "2026-01-02"}));
}

TEST_F(Rebano, MediaConUnGrupoVacioYCancelada) {
  // Gives every female a leaving date, which empties that group.
  bd.execute("UPDATE T_FICHAS SET FechaBaja = '2020-01-01' WHERE Sexo = 'H'");
  const Medias m = CalculaMedias(bd);
  EXPECT_EQ(m.nHembras, 0);
  // An empty group has no mean: the text is empty rather than 0,00%, which would claim a result.
  EXPECT_EQ(m.hembras, QString());
  EXPECT_EQ(m.machos, QStringLiteral("0,00%"));
  // The total comes from the males alone.
  EXPECT_EQ(m.total, QStringLiteral("0,00%"));
  const qint32 id = GuardaMedia(bd, QDate(2026, 1, 2), m);
  // The missing mean reads back as empty text.
  EXPECT_EQ(bd.scalar("SELECT hembras FROM T_CONSANGUINIDADMEDIA WHERE a_consanguinidadmedia = ?", {id}).toString(),
            QString());

  struct Cancela : Progreso {
    bool cancelado() const override { return true; }
  } cancela;
  // A cancelled run is told by this flag, to be checked before the figures are used.
  EXPECT_TRUE(CalculaMedias(bd, &cancela).cancelado);
}

}  // namespace
