/*
 * Checks what the products window lists for a dam: daughters with a score, and sons that were
 * lidiados or are sires. Each test gets its own database folder, and SetUp stores the ganaderia id
 * that the ficha helper writes into its rows. The test inserts a dam with four offspring, loads
 * the window by year range, and compares both tables cell by cell.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

#include "core/Globales.h"
#include "reproduction/frmVerProductos.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

using namespace reproduction;

namespace {

class VerProductos : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd() { return carpeta.bd(); }
  void SetUp() override { g::idGanaderia = prueba::anadeGanaderia(bd(), "ABC", "Prueba"); }
  void TearDown() override { prueba::cierraVentanas(); }
  qint32 ficha(const QString& n, const QString& sx, const QVariantMap& mas = {}) {
    // Entries in mas overwrite the defaults by key, so a column is never inserted twice.
    QVariantMap m{{"Nombre", n}, {"Sexo", sx}, {"FechaNacimiento", "2015-03-01"}, {"A_Ganaderias", g::idGanaderia}};
    for (auto i = mas.begin(); i != mas.end(); ++i) m[i.key()] = i.value();
    QVector<QPair<QString, QVariant>> pares;
    for (auto i = m.begin(); i != m.end(); ++i) pares.append({i.key(), i.value()});
    return static_cast<qint32>(bd().insert("T_FICHAS", pares));
  }
};

TEST_F(VerProductos, HijasPuntuadasEHijosLidiadosOSementales) {
  const qint32 vaca = ficha("PALOMA", "H", {{"Numero", 7}, {"pagcorvino", 12}, {"NumeroIdentificacion", "ES1"}});
  const qint32 hija = ficha("LUCERA", "H", {{"A_Madre", vaca}, {"PuntuaTemp", "B"}, {"NumeroIdentificacion", "ES0012345"}});
  // These two must stay out of the grid: a daughter without PuntuaTemp here, and below a son
  // without a destino.
  ficha("SIN NOTA", "H", {{"A_Madre", vaca}});
  const qint32 semental = static_cast<qint32>(bd().insert("T_DESTINOS", {{"Descripcion", "Semental"}}));
  const qint32 hijo = ficha("BRAVO", "M", {{"A_Madre", vaca}, {"A_Destinos", semental}});
  ficha("OTRO", "M", {{"A_Madre", vaca}});
  // Two tientas give LUCERA two rows, the later one first, so 01/04/2019 is in row 0.
  bd().insert("T_TIENTAS", {{"A_Fichas", hija}, {"FechaTienta", "2018-04-01"}, {"A_Ganaderias", g::idGanaderia}});
  bd().insert("T_TIENTAS", {{"A_Fichas", hija}, {"FechaTienta", "2019-04-01"}, {"A_Ganaderias", g::idGanaderia}});
  bd().insert("CORVINO", {{"A_Fichas", hija}, {"NumeroPagina", 4}, {"Impreso", true}});
  (void)hijo;

  frmVerProductos w;
  w.idFicha = vaca;
  w.guarismoIni = "2015";
  w.guarismoFin = "2015";
  w.Carga();
  ASSERT_EQ(w.gridVaca->rowCount(), 1);
  EXPECT_EQ(w.gridVaca->item(0, 0)->text(), "007");
  EXPECT_EQ(w.gridVaca->item(0, 4)->text(), "13");
  EXPECT_EQ(prueba::columna(w.gridProductos, 4), QStringList({"LUCERA", "LUCERA", "BRAVO"}));
  // The last four digits are shown: ES0012345 gives 2345, and a missing identification gives 0.
  EXPECT_EQ(prueba::columna(w.gridProductos, 2), QStringList({"2345", "2345", "0"}));
  EXPECT_EQ(w.gridProductos->item(0, 0)->text(), "01/04/2019");
  EXPECT_EQ(w.gridProductos->item(2, 0)->text(), "");
  EXPECT_EQ(w.gridProductos->item(0, 6)->text(), "Sí");
  EXPECT_EQ(w.gridProductos->item(2, 5)->text(), "");
  // Every caption shows whole.
  for (QTableWidget* t : {w.gridVaca, w.gridProductos})
    for (int c = 0; c < t->columnCount() - 1; ++c) {
      const QHeaderView* h = t->horizontalHeader();
      const QString titulo = t->horizontalHeaderItem(c)->text();
      EXPECT_GE(h->sectionSize(c), h->fontMetrics().horizontalAdvance(titulo)) << titulo.toStdString();
    }

  // Outside the list's range: nothing.
  w.guarismoIni = "15";
  // Reusing the loaded window also proves that Carga removes the earlier rows.
  w.guarismoFin = "15";
  w.Carga();
  EXPECT_EQ(w.gridVaca->rowCount(), 0);
  EXPECT_EQ(w.gridProductos->rowCount(), 0);
}

}  // namespace
