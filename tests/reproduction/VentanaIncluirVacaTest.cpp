/*
 * Tests the window that adds cows to an open lot, either by marking rows in its grid or by typing
 * a cow's code. The fixture holds one female for each case the list must tell apart: already in an
 * open lot, free, recently out of a closed lot, and assigned to another destination. Confirming
 * closes the lot on the change date and opens a new one with the old and the added cows, while
 * confirming without marks just closes the window.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reproduction/Ventanas.h"
#include "reproduction/frmIncluirVaca.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

using namespace reproduction;
using R = dlg::Respuesta;

namespace {

const QString kQuince = "Esta hembra ha estado en un lote en un intervalo de tiempo inferior a 15 dias";

class VentanaIncluirVaca : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }
  // ganaderia has to be filled before the first call to ficha, which falls back on it.
  qint32 toro = 0, lote = 0, ganaderia = 0, reciente = 0;

  void SetUp() override {
    RegistraVentanas();
    ganaderia = static_cast<qint32>(bd().insert("T_DESTINOS", {{"Descripcion", "GANADERIA"}}));
    toro = ficha("TORO", "7", "M");
    lote = static_cast<qint32>(bd().insert(
        "T_LOTES", {{"A_Fichas", toro}, {"A_Ganaderias", g::idGanaderia}, {"FechaInicio", "2020-03-01"}}));
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", ficha("EN LOTE", "1")}, {"A_Fichas_Semental", toro}});
    ficha("PALOMA", "10");
    reciente = ficha("ROSA", "15");
    // The dates are relative to today so that the three-day gap stays under the 15-day limit
    // whenever the test runs.
    const qint32 cerrado = static_cast<qint32>(
        bd().insert("T_LOTES", {{"A_Fichas", toro},
                                {"A_Ganaderias", g::idGanaderia},
                                {"FechaInicio", db::fechaIso(QDate::currentDate().addDays(-100))},
                                {"FechaFin", db::fechaIso(QDate::currentDate().addDays(-3))}}));
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", cerrado}, {"A_Fichas_Vaca", reciente}, {"A_Fichas_Semental", toro}});
    ficha("OTRO DESTINO", "20", "H", -2);
  }
  void TearDown() override { prueba::cierraVentanas(); }

  // A destino of -1 means the GANADERIA row; other values, such as -2, are stored as given. The
  // birth date of September 2014 goes with 015 in the codes typed below: number 10 is ABC015H010.
  qint32 ficha(const QString& n, const QString& num, const QString& s = "H", qint32 destino = -1) {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", n},
                                                        {"Sexo", s},
                                                        {"Sigla", "ABC"},
                                                        {"Numero", num},
                                                        {"FechaNacimiento", "2014-09-10"},
                                                        {"A_Destinos", destino == -1 ? ganaderia : destino},
                                                        {"A_Ganaderias", g::idGanaderia}}));
  }
  frmIncluirVaca* abre() {
    auto* w = static_cast<frmIncluirVaca*>(forms::crea("frmIncluirVaca"));
    w->setProperty("idLotes", lote);
    w->setProperty("FechaInicio", QDate::currentDate());
    w->setProperty("idSemental", toro);
    w->show();
    return w;
  }
  QStringList nombres(frmIncluirVaca* w) { return prueba::columna(w->tdbSementales, 2); }
};

TEST_F(VentanaIncluirVaca, ListaMostrarTodasYBusqueda) {
  frmIncluirVaca* w = abre();
  // EN LOTE is left out for being in an open lot and OTRO DESTINO for its destination.
  EXPECT_EQ(nombres(w), (QStringList{"PALOMA", "ROSA"}));
  EXPECT_EQ(w->lblDisponible->text(), "2");
  w->chkMostrar->click();
  // Showing all lifts the destination filter, but the cow in an open lot stays out.
  EXPECT_EQ(nombres(w), (QStringList{"PALOMA", "ROSA", "OTRO DESTINO"}));
  w->opNumero->setChecked(true);
  // The listed numbers are 10, 15 and 20, so 12 is missing. The search still moves the selection
  // to row 1, number 15, the next one up.
  w->txtBuscar->setText("12");
  prueba::pulsa(w, "cmdBuscar");
  EXPECT_EQ(guion->ultimo(), "Ejemplar no localizado");
  EXPECT_EQ(w->tdbSementales->currentIndex().row(), 1);
}

TEST_F(VentanaIncluirVaca, MarcarConAvisoYRenovar) {
  frmIncluirVaca* w = abre();
  w->tdbSementales->setCurrentIndex(w->tdbSementales->model()->index(1, 0));
  w->tdbSementales_DblClick();  // ROSA: her lot ended 3 days ago
  EXPECT_EQ(guion->ultimo(), kQuince);
  EXPECT_EQ(w->tdbSementales->model()->index(1, 6).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  // Remembered so that the following steps can check how many calls they add, whatever came
  // before.
  const size_t avisos = guion->llamadas.size();
  w->tdbSementales_DblClick();  // unmarking: no notice
  EXPECT_EQ(guion->llamadas.size(), avisos);
  // Space marks, with the notice also when unmarking, and moves on.
  QTest::keyClick(w->tdbSementales, Qt::Key_Space);
  EXPECT_EQ(guion->llamadas.size(), avisos + 1);
  // By code.
  w->txtVaca->setText("ABC015H010");
  prueba::pulsa(w, "cmdIncluirVaca");
  EXPECT_EQ(guion->ultimo(),
            "La vaca ABC015H010 ha sido incluida con éxito. Pulse aceptar cuando haya acabado de incluir las vacas.");
  // A successful entry empties the box for the next code; a refused one, as below, leaves the text
  // there to be corrected.
  EXPECT_EQ(w->txtVaca->text(), "");
  w->txtVaca->setText("ABC015H001");
  prueba::pulsa(w, "cmdIncluirVaca");
  EXPECT_EQ(guion->ultimo(), "Esta vaca se encuentra en un lote abierto");
  EXPECT_EQ(w->txtVaca->text(), "ABC015H001");
  // With signals blocked the date changes without running whatever is connected to it.
  w->dtFechaCambio->blockSignals(true);
  w->dtFechaCambio->setDate(QDate(2022, 2, 2));
  w->dtFechaCambio->blockSignals(false);
  guion->respuestas.push_back(R::Si);
  prueba::pulsa(w, "cmdSeleccionar");
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(db::aFecha(bd().scalar("SELECT FechaFin FROM T_LOTES WHERE A_Lotes = ?", {lote})), QDate(2022, 2, 2));
  const qint32 nuevo = bd().scalar("SELECT max(A_Lotes) FROM T_LOTES").toInt();
  // EN LOTE carried over from the old lot, ROSA marked with the space bar and PALOMA entered by
  // code make three.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?", {nuevo}).toInt(), 3);
}

TEST_F(VentanaIncluirVaca, SeleccionarSinMarcasNoPregunta) {
  frmIncluirVaca* w = abre();
  prueba::pulsa(w, "cmdSeleccionar");
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(guion->llamadas.empty());
  // The fixture's open and closed lots, with no third one created.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_LOTES").toInt(), 2);
}

}  // namespace
