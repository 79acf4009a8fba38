/*
 * Checks the window where cows are picked for a lot: searching by number, marking, filtering by
 * breeding year and handing the marked cows on. Two cows of one herd are enough, one without lots
 * and one whose lot ended recently. The window takes the lot's start date as a property before it
 * is shown, and accepting writes the marked cows to T_HEMBRAS_LOTE under lot -7, while leaving
 * writes nothing.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reproduction/Ventanas.h"
#include "reproduction/frmSelecVacaLote.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

using namespace reproduction;

namespace {

class VentanaSelecVacaLote : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }
  qint32 reciente = 0;

  void SetUp() override {
    RegistraVentanas();
    g::idGanaderia = prueba::anadeGanaderia(bd(), "ABC", "PRUEBA");
    // The numbers 24 and 27 leave a gap, so that a search for 25 finds no exact match but has a
    // next number to stop at.
    ficha("VEINTICUATRO", "24");
    reciente = ficha("VEINTISIETE", "27");
    // The lot ran from 100 to 15 days ago. It is over, so the cow is on offer today, yet it ended
    // recently enough to bring up the notice.
    const qint32 l = static_cast<qint32>(
        bd().insert("T_LOTES", {{"A_Ganaderias", g::idGanaderia},
                                {"FechaInicio", db::fechaIso(QDate::currentDate().addDays(-100))},
                                {"FechaFin", db::fechaIso(QDate::currentDate().addDays(-15))}}));
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", l}, {"A_Fichas_Vaca", reciente}});
  }
  void TearDown() override { prueba::cierraVentanas(); }
  qint32 ficha(const QString& n, const QString& num) {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", n},
                                                        {"Sexo", "H"},
                                                        {"Sigla", "ABC"},
                                                        {"Numero", num},
                                                        {"FechaNacimiento", "2014-09-10"},
                                                        {"A_Ganaderias", g::idGanaderia}}));
  }
  // The start date goes in before show because the list depends on it: the cows offered are those
  // free from that day.
  frmSelecVacaLote* abre() {
    auto* w = static_cast<frmSelecVacaLote*>(forms::crea("frmSelecVacaLote"));
    w->setProperty("FechaInicio", QDate::currentDate());
    w->show();
    return w;
  }
};

TEST_F(VentanaSelecVacaLote, BuscarMarcarYPasar) {
  frmSelecVacaLote* w = abre();
  EXPECT_EQ(prueba::columna(w->tdbSementales, 2), (QStringList{"VEINTICUATRO", "VEINTISIETE"}));
  EXPECT_EQ(w->lblSeleccionadas->text(), "0");
  w->txtBuscar->setText("25");
  prueba::pulsa(w, "cmdBuscar");
  EXPECT_EQ(guion->ultimo(), "Ejemplar no localizado");
  // 25 lies between 24 and 27, so after the message the cursor rests on row 1, VEINTISIETE. The
  // double click and the space bar that follow act on her.
  EXPECT_EQ(w->tdbSementales->currentIndex().row(), 1);
  // Her lot ended 15 days ago: the notice, and she is marked all the same.
  w->tdbSementales_DblClick();
  EXPECT_EQ(guion->ultimo(), "Esta hembra ha estado en un lote en un intervalo de tiempo inferior a 15 dias");
  EXPECT_EQ(w->lblSeleccionadas->text(), "1");
  // Space on the last row toggles it and stays there, with the notice.
  const size_t n = guion->llamadas.size();
  QTest::keyClick(w->tdbSementales, Qt::Key_Space);
  EXPECT_EQ(guion->llamadas.size(), n + 1);
  EXPECT_EQ(w->tdbSementales->currentIndex().row(), 1);
  // The double click had marked her, so Space takes the mark away. The notice appears in both
  // directions.
  EXPECT_EQ(w->lblSeleccionadas->text(), "0");
  prueba::pulsa(w, "cmbFiltroSeleccion");
  // This button marks all rows whatever their state, so the count goes from 0 to 2 without further
  // notices to answer.
  EXPECT_EQ(w->lblSeleccionadas->text(), "2");
  w->chkVerSeleccion->click();
  // With only marked cows on view, the rows listed equal the rows marked.
  EXPECT_EQ(w->lblDisponible->text(), "2");
  prueba::pulsa(w, "cmdSeleccionar");
  EXPECT_FALSE(w->isVisible());
  // The staged rows carry -7 as lot and as sire, since neither is settled yet, plus the current
  // herd. The lot window looks for them under that key.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = -7 AND A_Fichas_Semental = -7 "
                        "AND A_Ganaderias = ?",
                        {g::idGanaderia})
                .toInt(),
            2);
}

TEST_F(VentanaSelecVacaLote, FiltrarCompruebaElGuarismoYQuitarSel) {
  frmSelecVacaLote* w = abre();
  w->txtGMODesde->setText("123");
  const size_t n = guion->llamadas.size();
  prueba::pulsa(w, "cmdFiltrar");
  // One more call, not two: a bound with three digits gives a single message.
  EXPECT_EQ(guion->llamadas.size(), n + 1);
  EXPECT_EQ(guion->ultimo(), "Para filtrar por GMO debe introducir valores numéricos con 4 dígitos");
  w->txtGMODesde->setText("2016");
  w->chkFiltrarGMO->setChecked(true);
  prueba::pulsa(w, "cmdFiltrar");
  // Both cows were born on 2014-09-10, which is breeding year 2015, so a lower bound of 2016
  // leaves none.
  EXPECT_TRUE(guion->ultimo().startsWith("No hay ninguna vaca que se pueda seleccionar"));
  EXPECT_EQ(w->lblDisponible->text(), "0");
  w->chkFiltrarGMO->setChecked(false);
  prueba::pulsa(w, "cmbFiltroSeleccion");  // empty grid: nothing
  prueba::pulsa(w, "cmdAnularSeleccion");
  // With the filter off again, clearing the selection also fills the list again, so both cows are
  // back.
  EXPECT_EQ(prueba::columna(w->tdbSementales, 2).size(), 2);
  prueba::pulsa(w, "btnSalir");
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = -7").toInt(), 0);
}

}  // namespace
