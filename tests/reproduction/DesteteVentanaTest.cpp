/*
 * Drives the weaning windows by calling their handlers or sending them real key presses, and
 * checks grids, focus, messages and the database behind them. The range window only validates its
 * two boxes here; the main window gets its range through guarismoIni and guarismoFin, which must
 * be set before Carga fills the list. From there animals are marked through the sel column, passed
 * to the second grid and dated. The dialog script records each message and supplies the answers,
 * so its texts are the evidence of which branch ran.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reproduction/Ventanas.h"
#include "reproduction/frmDestete.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/ReglaTeclado.h"

using namespace reproduction;

namespace {

// Holds the database, the dialog script and three animals shared by the tests. With the range 2023
// to 2024 used in most of them, a and b are listed and c is not.
class VentanaDestete : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }
  qint32 a = 0, b = 0, c = 0;

  void SetUp() override {
    RegistraVentanas();
    // The herd has to exist before the animals, because the helper below reads g::idGanaderia on
    // each call.
    g::idGanaderia = prueba::anadeGanaderia(bd(), "ABC", "Prueba");
    const auto ficha = [&](const QString& n, const QString& nac) {
      return static_cast<qint32>(bd().insert(
          "T_FICHAS", {{"Nombre", n}, {"Sexo", "M"}, {"FechaNacimiento", nac}, {"A_Ganaderias", g::idGanaderia}}));
    };
    a = ficha("UNO", "2023-03-01");  // cattle year 2023
    b = ficha("DOS", "2023-09-01");  // 2024
    c = ficha("TRES", "2021-03-01");
    // Leaves a mark on an animal outside the listed range, so a test can see that opening the
    // window clears marks on animals it does not show.
    bd().execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas = ?", {c});
  }
  // TearDown runs before the fixture's members are destroyed, so windows are closed while the
  // database is still there.
  void TearDown() override { prueba::cierraVentanas(); }
  // An animal not yet weaned gives an invalid QDate, which is what the tests check for.
  QDate destete(qint32 id) {
    return db::aFecha(bd().scalar("SELECT FechaDestete FROM T_FICHAS WHERE A_Fichas = ?", {id}));
  }
};

TEST_F(VentanaDestete, ElRangoPideAmbosGuarismos) {
  frmGuarismoDestete w;
  // Each press reports only the first box missing: with both empty it is the start, and once 2023
  // is filled in it is the end.
  w.cmdAceptar_Click();
  w.txtGuarismoIni->setText("2023");
  w.cmdAceptar_Click();
  EXPECT_EQ(guion->textosMostrados(),
            QStringList({"Debe indicar el guarismo de inicio", "Debe indicar el guarismo de fin"}));
}

// Letters or an inverted range get a word naming the box, which takes the
// focus back; no list opens.
TEST_F(VentanaDestete, RangoMalEscritoTieneSuMensaje) {
  // This setting is not tied to the window, so it is switched back on the last line of the test;
  // keep the two calls paired.
  forms::cierraModalesSinAccion(true);
  frmGuarismoDestete w;
  // QApplication::focusWidget only reports a widget in the active window, so the window must be
  // shown, activated and its events processed before focus can be checked.
  w.show();
  w.activateWindow();
  QApplication::processEvents();
  // enInicio says which box must get the focus. For 2024 to 2023 both numbers are valid by
  // themselves, and the start box is the one blamed.
  const struct {
    const char *ini, *fin, *texto;
    bool enInicio;
  } casos[] = {{"20a3", "2024", "El guarismo de inicio debe ser un número.", true},
               {"2023", "x", "El guarismo de fin debe ser un número.", false},
               {"2024", "2023", "El guarismo de inicio no puede ser mayor que el guarismo de fin.", true}};
  for (const auto& c : casos) {
    // Forgetting earlier modals makes the check at the end of each case speak for that case alone.
    forms::olvidaModales();
    w.txtGuarismoIni->setText(c.ini);
    w.txtGuarismofin->setText(c.fin);
    w.cmdAceptar_Click();
    EXPECT_EQ(guion->ultimo(), c.texto);
    EXPECT_EQ(QApplication::focusWidget(), c.enInicio ? w.txtGuarismoIni : w.txtGuarismofin) << c.texto;
    EXPECT_TRUE(forms::modalesAbiertas().isEmpty()) << c.texto;
  }
  forms::cierraModalesSinAccion(false);
}

TEST_F(VentanaDestete, MarcaPasaYFechaLosAnimales) {
  frmDestete w;
  w.guarismoIni = "2023";
  w.guarismoFin = "2024";
  w.Carga();
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_FICHAS WHERE sel = 1").toInt(), 0);  // cleared on opening
  // ASSERT stops the test here on a wrong count; going on would dereference the null item that
  // QTableWidget returns for a missing row.
  ASSERT_EQ(w.gridDestete->rowCount(), 2);
  EXPECT_EQ(w.gridDestete->item(0, 1)->text(), "DOS");  // newest first

  // Nothing is marked and the second grid is empty, so each button stops with its own message.
  // These are the two texts skipped later by mid(2).
  w.cmdPasar_Click();
  EXPECT_EQ(guion->ultimo(), "No ha seleccionado ningún ejemplar");
  w.cmdEstablecerFecha_Click();
  EXPECT_EQ(guion->ultimo(), "Seleccione al menos un ejemplar al que establecer la fecha de destete");

  // Row 1 is UNO, since DOS, born in September, comes before it.
  w.Marca(1);
  w.cmdPasar_Click();
  w.cmdPasar_Click();  // an animal already listed is not added again
  ASSERT_EQ(w.gridFecha->rowCount(), 1);
  EXPECT_EQ(w.gridFecha->item(0, 1)->text(), "UNO");
  w.gridFecha->setCurrentCell(0, 0);
  w.dtFecha->setDate(QDate(2024, 5, 2));
  // The answer is queued before the click because the question is asked while the handler is still
  // running. Yes keeps the window in use for the steps that follow.
  guion->respuestas = {dlg::Respuesta::Si};
  w.cmdEstablecerFecha_Click();
  // An exact match of the remaining texts also shows that passing the same animal twice gave no
  // message.
  EXPECT_EQ(guion->textosMostrados().mid(2),
            QStringList({"Se ha establecido la fecha de destete correctamente para los ejemplares seleccionados.",
                         "¿Quiere seguir destetando?"}));
  EXPECT_EQ(destete(a), QDate(2024, 5, 2));
  EXPECT_FALSE(destete(b).isValid());
  EXPECT_EQ(w.gridFecha->rowCount(), 0);
  ASSERT_EQ(w.gridDestete->rowCount(), 1);  // the weaned animal left the list

  // Marking all reaches only the listed rows: DOS alone is left, so the count is 1 although the
  // table holds three animals.
  w.cmdMarcarTodos_Click(true);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_FICHAS WHERE sel = 1").toInt(), 1);
  w.cmdMarcarTodos_Click(false);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_FICHAS WHERE sel = 1").toInt(), 0);
}

// Enter moves on from every control, its buttons too; in the list it marks
// the row and goes to the next one.
TEST_F(VentanaDestete, EnterPasaDeLosBotonesYMarcaEnLaLista) {
  frmDestete w;
  w.guarismoIni = "2023";
  w.guarismoFin = "2024";
  w.Carga();
  ui::ReglaTeclado(&w);  // as every window of the program has it
  ASSERT_TRUE(prueba::activa(&w));
  // Gives the control the focus as Tab would, sends a real Return and lets pending events run, so
  // the focus is settled before it is checked.
  const auto enter = [](QWidget* c) {
    c->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c, Qt::Key_Return);
    QApplication::processEvents();
  };
  for (QWidget* c : {static_cast<QWidget*>(w.cmdEstablecerFecha), static_cast<QWidget*>(w.cmdPasar)}) {
    enter(c);
    EXPECT_TRUE(w.isVisible());
    EXPECT_NE(QApplication::focusWidget(), c);
  }
  // Had Enter pressed either button, a message about having nothing selected would be here, as no
  // animal is marked or passed.
  EXPECT_EQ(guion->textosMostrados(), QStringList());
  // Enter in the year box runs the month-and-year filter even when the year is empty, then moves on
  w.txtMes->setText("13");
  enter(w.txtAgno);
  EXPECT_EQ(guion->textosMostrados(), QStringList({"El mes debe estar comprendido entre 1 y 12"}));
  EXPECT_TRUE(w.txtMes->text().isEmpty());
  EXPECT_NE(QApplication::focusWidget(), w.txtAgno);
  w.txtMes->setText("3");
  enter(w.txtAgno);
  EXPECT_TRUE(w.txtMes->text().isEmpty());  // a month alone only empties the box
  // Drops the recorded calls before the part that deals with the list.
  guion->llamadas.clear();
  // Starting on the first of two rows leaves room to move: Enter marks row 0 and goes to row 1,
  // with the focus still in the grid.
  w.gridDestete->setCurrentCell(0, 0);
  enter(w.gridDestete);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_FICHAS WHERE sel = 1").toInt(), 1);
  EXPECT_EQ(w.gridDestete->currentRow(), 1);
  EXPECT_EQ(QApplication::focusWidget(), w.gridDestete);
}

// Enter in the empty dam-number box searches nothing: the list keeps its
// order and its row, and the focus moves on. Its "..." still orders the list
// by the dams' numbers, on its first row.
TEST_F(VentanaDestete, EnterEnElNumeroDeMadreVacioSoloPasa) {
  // Creates a dam with the given number and links the calf to her. Born in 2015, the dams fall
  // outside the range and never appear in the list themselves.
  const auto madre = [&](qint32 cria, const QString& numero) {
    const QVariant m = bd().insert("T_FICHAS", {{"Nombre", "MADRE" + numero},
                                                {"Sexo", "H"},
                                                {"Numero", numero},
                                                {"FechaNacimiento", "2015-01-01"},
                                                {"A_Ganaderias", g::idGanaderia}});
    bd().execute("UPDATE T_FICHAS SET A_Madre = ? WHERE A_Fichas = ?", {m, cria});
  };
  // The numbers are chosen so that ordering by dam, UNO with 1 and then DOS with 5, is the reverse
  // of the opening order and a reordering cannot go unnoticed.
  madre(a, "1");
  madre(b, "5");
  frmDestete w;
  w.guarismoIni = "2023";
  w.guarismoFin = "2024";
  w.Carga();
  ui::ReglaTeclado(&w);
  ASSERT_TRUE(prueba::activa(&w));
  const auto nombres = [&] {
    QStringList r;
    for (int i = 0; i < w.gridDestete->rowCount(); ++i) r << w.gridDestete->item(i, 1)->text();
    return r;
  };
  ASSERT_EQ(nombres(), (QStringList{"DOS", "UNO"}));
  // The second row is selected so that a search that wrongly ran and went back to the first row
  // would be seen.
  w.gridDestete->setCurrentCell(1, 0);
  w.txtBuscaNumero->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.txtBuscaNumero, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(nombres(), (QStringList{"DOS", "UNO"}));
  EXPECT_EQ(w.gridDestete->currentRow(), 1);
  EXPECT_EQ(QApplication::focusWidget(), w.btnBuscaNumero);
  w.btnBuscaNumero->click();
  EXPECT_EQ(nombres(), (QStringList{"UNO", "DOS"}));
  EXPECT_EQ(w.gridDestete->currentRow(), 0);
}

TEST_F(VentanaDestete, FiltroPorMesYBusquedas) {
  bd().execute("UPDATE T_FICHAS SET NumeroIdentificacion = 'ES0000009999' WHERE A_Fichas = ?", {a});
  frmDestete w;
  w.guarismoIni = "2023";
  w.guarismoFin = "2024";
  w.Carga();
  // Month, year, expected message and rows left. The order matters: the first three cases must
  // leave both animals listed, and the last narrows the list to UNO, which the checks after the
  // loop rely on. A month with no births, such as 04, gives a message and keeps the list as it
  // was.
  const std::vector<std::tuple<QString, QString, QString, int>> casos = {
      {"13", "2023", "El mes debe estar comprendido entre 1 y 12", 2},
      {"3", "1800", "El año debe estar comprendido entre 1900 y 2100", 2},
      {"04", "2023", "No se ha encontrado ningún ejemplar con los requisitos indicados", 2},
      {"03", "2023", "", 1},
  };
  for (const auto& [mes, ano, mensaje, filas] : casos) {
    // Without clearing the calls, the last case would find the previous message where it expects
    // an empty text.
    guion->llamadas.clear();
    w.txtMes->setText(mes);
    w.txtAgno->setText(ano);
    w.cmdBuscaFiltro_Click();
    EXPECT_EQ(guion->ultimo(), mensaje) << mes.toStdString();
    EXPECT_EQ(w.gridDestete->rowCount(), filas) << mes.toStdString();
  }
  EXPECT_TRUE(w.txtMes->text().isEmpty());
  w.txtMes->setText("3");
  w.cmdBuscaFiltro_Click();  // a month alone only empties the box
  EXPECT_TRUE(w.txtMes->text().isEmpty());
  // Still one row: a month without a year neither applies a new filter nor removes the current
  // one.
  EXPECT_EQ(w.gridDestete->rowCount(), 1);

  // The ear-tag search drops the filter and moves to the row.
  w.txtBuscaCrotal->setText("9999");
  // The four digits typed are the end of the tag ES0000009999 given to UNO above.
  w.Busca(true);
  ASSERT_EQ(w.gridDestete->rowCount(), 2);
  EXPECT_EQ(w.gridDestete->item(w.gridDestete->currentRow(), 1)->text(), "UNO");
  EXPECT_TRUE(w.txtBuscaCrotal->text().isEmpty());
}

// Two-digit years are not completed to 2023 and 2024; the list simply comes out empty.
TEST_F(VentanaDestete, GuarismosDeMenosDigitosNoListanNada) {
  frmDestete w;
  w.guarismoIni = "23";
  w.guarismoFin = "24";
  w.Carga();
  EXPECT_EQ(w.gridDestete->rowCount(), 0);
}

}  // namespace
