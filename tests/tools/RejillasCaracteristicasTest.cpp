// The linked characteristic grids: clearing on open, one flagged row per
// table, the hierarchical clearing of the group window and the flag sets kept
// apart.
#include <gtest/gtest.h>

#include <QTableView>
#include <QTest>

#include "core/Globales.h"
#include "support/Entorno.h"
#include "tools/RejillasCaracteristicas.h"

namespace {

using tools::RejillasCaracteristicas;
using Juego = RejillasCaracteristicas::Juego;

// Checks the three linked grids against a database. Marca(n) stores the current row of grid n as
// the mark of its table, and the static Eleccion reads the marks of one flag set back. The filter
// set uses the Datos columns and the change set DatosCambio, so SetUp leaves flags in both and the
// tests look for one set disturbing the other. Inicia has to run before a grid is read or marked,
// since it clears the old flags and loads the rows.
struct Rejillas : ::testing::Test {
  prueba::Carpeta carpeta;
  qint64 a1 = 0, a2 = 0, s1 = 0, s2 = 0, v1 = 0;
  void SetUp() override {
    db::Database& bd = carpeta.bd();
    // The tests expect exact row counts, so rows already present are removed first. The tables
    // that refer to an apartado are emptied before T_APARTADOS itself.
    for (const char* t : {"T_CARACTERISTICAS", "T_TIPOS_CARACTERISTICAS", "T_SUBAPARTADOS", "T_APARTADOS"})
      bd.execute(QStringLiteral("DELETE FROM ") + t);
    // Flagged in both sets, so opening one set must clear one column of this row and leave the
    // other alone.
    a1 = bd.insert("T_APARTADOS", {{"Descripcion", "Capa"}, {"Datos", 1}, {"DatosCambio", 1}});
    a2 = bd.insert("T_APARTADOS", {{"Descripcion", "Cuerna"}});
    s1 = bd.insert("T_SUBAPARTADOS", {{"A_Apartados", a1}, {"Descripcion", "Color"}, {"Datos", 1}});
    s2 = bd.insert("T_SUBAPARTADOS", {{"A_Apartados", a1}, {"Descripcion", "Pinta"}});
    v1 = bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Apartados", a1}, {"Descripcion", "Negro"}, {"DatosCambio", 1}});
    bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Apartados", a1}, {"Descripcion", "Colorado"}});
    bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Apartados", a2}, {"Descripcion", "Cornalón"}});
    bd.insert("T_CARACTERISTICAS", {{"A_Apartados", a1}, {"A_Fichas", 1}, {"Datos", 1}});
  }
  int filas(RejillasCaracteristicas& r, int n) { return r.grid[n]->model()->rowCount(); }
  // Marca receives just the grid number and works on the current row, so the current index has to
  // be set before the call.
  void elige(RejillasCaracteristicas& r, int n, int fila) {
    r.grid[n]->setCurrentIndex(r.grid[n]->model()->index(fila, 0));
    r.Marca(n);
  }
  // A NULL flag counts as unmarked, because NULL <> 0 is not true in SQL. Both names are pasted
  // into the statement, so pass literal table and column names.
  int marcadas(const QString& tabla, const QString& bandera) {
    return carpeta.bd().scalar("SELECT count(*) FROM " + tabla + " WHERE " + bandera + " <> 0").toInt();
  }
};

TEST_F(Rejillas, AlAbrirLimpiaSoloSuJuegoYCargaElPrimerApartado) {
  RejillasCaracteristicas filtro(Juego::Filtro, false);
  filtro.Inicia();
  EXPECT_EQ(marcadas("T_APARTADOS", "Datos") + marcadas("T_SUBAPARTADOS", "Datos") + marcadas("T_CARACTERISTICAS", "Datos"), 0);
  // The two flags left are those of Capa and Negro, set in SetUp for the change set.
  EXPECT_EQ(marcadas("T_APARTADOS", "DatosCambio") + marcadas("T_TIPOS_CARACTERISTICAS", "DatosCambio"), 2);
  EXPECT_EQ(filtro.grid[0]->objectName(), "gridApartados");
  EXPECT_EQ(filas(filtro, 0), 2);
  EXPECT_EQ(filas(filtro, 1), 2);
  EXPECT_EQ(filas(filtro, 2), 2);
  RejillasCaracteristicas cambio(Juego::Cambio, true);
  cambio.Inicia();
  EXPECT_EQ(cambio.grid[2]->objectName(), "gridCaracteristicasCambio");
  EXPECT_EQ(marcadas("T_APARTADOS", "DatosCambio") + marcadas("T_TIPOS_CARACTERISTICAS", "DatosCambio"), 0);

  // Another apartado: its subapartados (none) and values.
  cambio.grid[0]->setCurrentIndex(cambio.grid[0]->model()->index(1, 0));
  // Cuerna has no subapartados and one value, Cornalón, so a new current row in grid 0 must reload
  // both other grids.
  EXPECT_EQ(filas(cambio, 1), 0);
  EXPECT_EQ(filas(cambio, 2), 1);
  cambio.Marca(1);  // an empty grid: nothing flagged
  EXPECT_EQ(marcadas("T_SUBAPARTADOS", "DatosCambio"), 0);
}

TEST_F(Rejillas, UnaMarcaPorTablaYLimpiezaJerarquica) {
  struct Caso {
    Juego juego;
    bool jerarquica;
    tools::EleccionCaracteristica esperada;
  };
  for (const Caso& c : {Caso{Juego::Filtro, false, {}}, Caso{Juego::Cambio, true, {}}}) {
    RejillasCaracteristicas r(c.juego, c.jerarquica);
    r.Inicia();
    elige(r, 1, 0);
    elige(r, 1, 1);  // the mark moves
    elige(r, 2, 0);
    elige(r, 0, 1);  // another apartado
    // Eleccion takes the set and no widget, so this reads what the marks stored and not what the
    // grids show.
    const auto e = RejillasCaracteristicas::Eleccion(c.juego);
    EXPECT_EQ(e.apartado, a2);
    // Marking Cuerna drops the lower marks in the hierarchical set, where -1 means none. The plain
    // set keeps s2 and v1 although both belong to Capa.
    EXPECT_EQ(e.subapartado, c.jerarquica ? -1 : s2);
    EXPECT_EQ(e.caracteristica, c.jerarquica ? -1 : v1);
  }
  // The filter set never touched by the change set's clicks and back.
  EXPECT_EQ(RejillasCaracteristicas::Eleccion(Juego::Filtro).subapartado, s2);
}

TEST_F(Rejillas, MarcarDejaCadaRejillaEnSuFila) {
  RejillasCaracteristicas r(Juego::Cambio, false);
  r.Inicia();
  elige(r, 1, 1);
  elige(r, 2, 1);
  // Marking must not send a grid back to its first row. Column 1 of the marked row carries the
  // check box.
  EXPECT_EQ(r.grid[1]->currentIndex().row(), 1);
  EXPECT_EQ(r.grid[2]->currentIndex().row(), 1);
  EXPECT_EQ(r.grid[2]->currentIndex().siblingAtColumn(1).data(Qt::CheckStateRole), Qt::Checked);
}

TEST_F(Rejillas, UnClicEnLaCasillaValorMarcaYElDobleClicSigueMarcando) {
  RejillasCaracteristicas r(Juego::Cambio, false);
  r.Inicia();
  // The click points come from visualRect, so the grid has to be laid out and shown with room for
  // both columns.
  r.resize(900, 300);
  r.show();
  QTableView* t = r.grid[2];
  // The key is looked up when row 1 really shows Colorado. Otherwise -2, which differs from the -1
  // of no mark, makes the comparison below fail.
  const qint64 colorado = t->model()->index(1, 0).data().toString() == "Colorado"
                              ? carpeta.bd().scalar("SELECT A_Tipos_Caracteristicas FROM T_TIPOS_CARACTERISTICAS "
                                                    "WHERE Descripcion = 'Colorado'").toLongLong()
                              : -2;
  const auto clic = [&](int fila, int columna, bool doble) {
    const QPoint p = t->visualRect(t->model()->index(fila, columna)).center();
    // a double click comes after the click that chose the row
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
    if (doble) QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p);
  };
  clic(1, 0, false);  // the description: a row chosen, nothing marked
  EXPECT_EQ(RejillasCaracteristicas::Eleccion(Juego::Cambio).caracteristica, -1);
  clic(1, 1, false);  // the VALOR box
  EXPECT_EQ(RejillasCaracteristicas::Eleccion(Juego::Cambio).caracteristica, colorado);
  EXPECT_EQ(t->model()->index(1, 1).data(Qt::CheckStateRole), Qt::Checked);
  clic(0, 0, true);  // a double click anywhere moves the mark
  EXPECT_EQ(RejillasCaracteristicas::Eleccion(Juego::Cambio).caracteristica, v1);
  // The row is already marked at this point, so a box that simply toggled could end up empty.
  clic(0, 1, true);  // a double click on the box keeps it marked
  EXPECT_EQ(RejillasCaracteristicas::Eleccion(Juego::Cambio).caracteristica, v1);
  EXPECT_EQ(marcadas("T_TIPOS_CARACTERISTICAS", "DatosCambio"), 1);
}

TEST_F(Rejillas, MarcarEsTodoONada) {
  RejillasCaracteristicas r(Juego::Cambio, true);
  r.Inicia();
  // The lower grids are marked first so that the hierarchical Marca(0) has old marks to clear as
  // well as its own to set.
  elige(r, 2, 1);
  elige(r, 1, 0);
  EXPECT_EQ(prueba::compruebaAtomicidad(carpeta.bd(), [&] { r.Marca(0); }), 4);
}

}  // namespace
