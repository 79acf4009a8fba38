/*
 * Exercises the searches and writes behind the lot dialogs against the database held by the
 * fixture's folder object. Rows go straight into the tables through small helpers, the function
 * under test runs, and the outcome is read back as a snapshot or a single SQL value. A refusal
 * comes back as a message or, when a lot is added, as key 0, so the tests compare that result as
 * well as the rows.
 */
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "reproduction/DialogosLote.h"
#include "support/Entorno.h"

using namespace reproduction;

namespace {

class DialogosLote : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd() { return carpeta.bd(); }
  qint32 destino(const QString& cod, const QString& desc) {
    return static_cast<qint32>(bd().insert("T_DESTINOS", {{"CodDestino", cod}, {"Descripcion", desc}}));
  }
  // The default -99 means the current herd: it is swapped for g::idGanaderia at insertion, so a
  // test passes a herd just to build a foreign animal.
  qint32 ficha(const QString& nombre, const QString& sexo, const QVariant& numero, qint32 dest,
               qint32 gan = -99) {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", nombre},
                                                        {"Sexo", sexo},
                                                        {"Numero", numero},
                                                        {"A_Destinos", dest},
                                                        {"A_Ganaderias", gan == -99 ? g::idGanaderia : gan}}));
  }
  QStringList nombres(const db::Snapshot& s) {
    QStringList r;
    for (const auto& f : s.filas()) r << f[s.columnas().indice("Nombre")].toString();
    return r;
  }
};

TEST_F(DialogosLote, ListasYBusquedas) {
  // This local g does not hide the namespace g: the name before :: is looked up among namespaces,
  // types and templates, so g::idGanaderia still works below.
  const qint32 g = destino("G", "Ganadería");
  const qint32 s = destino("S", "Semental");
  const qint32 o = destino("X", "Otro");
  ficha("ZOILA", "H", "12", g, g::idGanaderia + 50);
  ficha("O'HARA", "H", "1234", g);
  ficha("NADA", "H", "3", o);
  ficha("CINCO", "M", "5", s);
  ficha("OCHO", "M", "8", g);
  ficha("SETENTA", "M", "70", s);
  ficha("AJENO", "M", "1", s, g::idGanaderia + 50);
  const db::Snapshot vacas = VacasParaLote(bd(), false);
  // NADA drops out for her destination X and the bulls for their sex. ZOILA stays although she
  // belongs to another herd, and O'HARA precedes her by name despite being inserted later.
  EXPECT_EQ(nombres(vacas), (QStringList{"O'HARA", "ZOILA"}));
  EXPECT_EQ(BuscaPorInicio(vacas, "Nombre", "o'h"), 0);
  EXPECT_EQ(BuscaPorInicio(vacas, "Numero", "12"), 0);    // 1234
  EXPECT_EQ(BuscaPorInicio(vacas, "Numero", "0012"), 1);  // 12
  EXPECT_EQ(BuscaPorInicio(vacas, "Nombre", "X"), -1);
  EXPECT_EQ(nombres(SementalesParaLote(bd(), g::idGanaderia, false, false)), (QStringList{"CINCO", "OCHO", "SETENTA"}));
  // With both flags set the bull of the other herd joins the list at row 0 and moves the rest down
  // by one, which the row numbers below depend on.
  const db::Snapshot todos = SementalesParaLote(bd(), g::idGanaderia, true, true);
  EXPECT_EQ(nombres(todos), (QStringList{"AJENO", "CINCO", "OCHO", "SETENTA"}));
  // A number beginning with the typed digits wins over the first greater one: 8 in row 2 is
  // already above 7, yet the answer is row 3.
  EXPECT_EQ(BuscaNumeroSemental(todos, "7"), 3);  // 70 begins with 7
  EXPECT_EQ(BuscaNumeroSemental(todos, "6"), 2);  // 8: the first greater
  EXPECT_EQ(BuscaNumeroSemental(todos, "99"), -1);
}

TEST_F(DialogosLote, VacaDelLoteDentroDeSusFechas) {
  const qint32 l = static_cast<qint32>(
      bd().insert("T_LOTES", {{"A_Fichas", 5}, {"FechaInicio", "2020-03-01"}, {"FechaFin", "2020-06-30"}}));
  EXPECT_EQ(AnadeVacaLote(bd(), l, 5, 9, QDate(2020, 3, 1), QDate(2020, 2, 1)), kFinAntesDeInicio);
  EXPECT_EQ(AnadeVacaLote(bd(), l, 5, 9, QDate(2020, 3, 1), {}), "");
  // The add call returns a message and not a key, so the new membership is fetched as the highest
  // one. The queries without a WHERE count on it being the single row.
  const qint32 m = bd().scalar("SELECT max(A_Hembras_Lote) FROM T_HEMBRAS_LOTE").toInt();
  EXPECT_TRUE(bd().scalar("SELECT FechaFin FROM T_HEMBRAS_LOTE").isNull());
  // 29 February is one day before the lot starts, and 1 July below is one day after it ends. The
  // last call uses exactly 1 March and 30 June and passes, so both limits are inclusive.
  EXPECT_EQ(ModificaVacaLote(bd(), m, l, 10, QDate(2020, 2, 29), QDate(2020, 6, 1)),
            "No es posible añadir una vaca con fecha de inicio \r\n anterior a la creación del lote");
  EXPECT_EQ(ModificaVacaLote(bd(), m, l, 10, QDate(2020, 3, 1), QDate(2020, 7, 1)),
            "No es posible añadir una vaca con fecha de inicio o fecha de fin \r\n fuera del intervalo de inicio y fin "
            "del lote");
  EXPECT_EQ(ModificaVacaLote(bd(), m, l, 10, QDate(2020, 3, 1), QDate(2020, 6, 30)), "");
  EXPECT_EQ(bd().scalar("SELECT A_Fichas_Vaca FROM T_HEMBRAS_LOTE").toInt(), 10);
  EXPECT_EQ(bd().scalar("SELECT A_Fichas_Semental FROM T_HEMBRAS_LOTE").toInt(), 5);
}

TEST_F(DialogosLote, AnadirYModificarLote) {
  QString error;
  EXPECT_EQ(AnadeLote(bd(), 5, g::idGanaderia, QDate(2020, 3, 1), QDate(2020, 1, 1), &error), 0);
  EXPECT_EQ(error, kFinAntesDeInicio);
  const qint32 l = AnadeLote(bd(), 5, g::idGanaderia, QDate(2020, 3, 1), {});
  ASSERT_GT(l, 0);
  EXPECT_TRUE(bd().scalar("SELECT FechaFin FROM T_LOTES WHERE A_Lotes = ?", {l}).isNull());
  const qint32 otro = AnadeLote(bd(), 6, g::idGanaderia, QDate(2020, 3, 1), {});
  // Against the new lot end of 1 June, one member ends earlier, one later and one is still open.
  for (const QVariant& fin : {QVariant("2020-05-01"), QVariant("2020-07-01"), db::nulo()})
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", l}, {"A_Fichas_Vaca", 9}, {"FechaFin", fin}});
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", otro}, {"A_Fichas_Vaca", 9}});
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] {
              ModificaLote(bd(), l, 7, g::idGanaderia, QDate(2020, 3, 1), QDate(2020, 6, 1), 0, true);
            }),
            2);
  EXPECT_EQ(ModificaLote(bd(), l, 7, g::idGanaderia, QDate(2020, 3, 1), QDate(2020, 6, 1), 0, true), "");
  // Key order is insertion order, and '-' makes an open end visible. 1 May stays, 1 July is cut
  // back to 1 June, the open end becomes 1 June, and the other lot's row stays open.
  const db::Snapshot s = bd().snapshot("SELECT ifnull(FechaFin, '-') FROM T_HEMBRAS_LOTE ORDER BY A_Hembras_Lote");
  EXPECT_EQ(s.filas()[0][0].toString(), "2020-05-01");
  EXPECT_EQ(s.filas()[1][0].toString(), "2020-06-01");
  EXPECT_EQ(s.filas()[2][0].toString(), "2020-06-01");
  EXPECT_EQ(s.filas()[3][0].toString(), "-");
  EXPECT_EQ(bd().scalar("SELECT A_Fichas FROM T_LOTES WHERE A_Lotes = ?", {l}).toInt(), 7);
}

}  // namespace
