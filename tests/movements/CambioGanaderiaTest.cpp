// Moving marked animals to another own herd.
#include <QTableView>
#include <QTest>

#include "Apoyo.h"
#include "movements/CambioGanaderia.h"
#include "movements/Ventanas.h"
#include "movements/frmCambioGanaderia.h"
#include "platform/Formularios.h"

using namespace prueba;

namespace {

// Covers the move of animals marked with sel = 1 from the current herd to another own herd, first
// through the movements functions and then through the window. SetUp makes origen the current herd
// and stores four animals that differ in sigla, mark and herd: two can move, one is unmarked and
// one is marked in destino. Dialog answers are queued in guion before the press that needs them,
// and its record of calls is read afterwards. Results are read back from T_FICHAS, so the stored
// rows are judged as well as the grid.
class CambioGanaderia : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  // Refers into carpeta, so carpeta has to be declared above it: members are built in declaration
  // order.
  db::Database& bd = carpeta.bd();
  qint32 origen = 0, destino = 0, ajena = 0;
  qint32 propia = 0, comprada = 0, sinMarca = 0, otraGanaderia = 0;
  void SetUp() override {
    movements::RegistraVentanas();
    formatoSpanish();
    origen = anadeGanaderia(bd, "ABC", "Origen");
    destino = anadeGanaderia(bd, "XYZ", "Destino");
    ajena = anadeGanaderia(bd, "OTR", "Ajena", "");
    g::idGanaderia = origen;
    propia = ficha("ABC", "M", "7", "Propio", origen, true);
    comprada = ficha("OTR", "H", "3", "Comprada", origen, true);
    sinMarca = ficha("ABC", "H", "1", "Sin marca", origen, false);
    otraGanaderia = ficha("XYZ", "M", "2", "Ajeno", destino, true);
  }
  // Runs before the fixture's members are destroyed, so the windows close while the database still
  // exists.
  void TearDown() override { cierraVentanas(); }
  qint32 ficha(const QString& sigla, const QString& sexo, const QString& numero, const QString& nombre, qint32 gan,
               bool sel) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"Sigla", sigla},
                                                      {"Sexo", sexo},
                                                      {"Numero", numero},
                                                      {"Nombre", nombre},
                                                      {"A_Ganaderias", gan},
                                                      {"FechaNacimiento", QDate(2020, 8, 10)},
                                                      {"sel", sel}}));
  }
  // Packs herd id, sigla and mark into one text such as "2/XYZ/0", so a single comparison covers
  // all three.
  QString fila(qint32 id) {
    const auto s = bd.snapshot("SELECT A_Ganaderias, Sigla, sel FROM T_FICHAS WHERE A_Fichas = ?", {id});
    return s.campo(0).toString() + "/" + s.campo(1).toString() + "/" + s.campo(2).toString();
  }
};

TEST_F(CambioGanaderia, MueveLosMarcadosDeLaGanaderiaActual) {
  // Three animals are marked, but the one in destino is outside the current herd and is not
  // counted.
  EXPECT_EQ(movements::CuentaMarcadosCambio(), 2);
  EXPECT_EQ(movements::CambiaGanaderia(destino), 2);
  const QString d = QString::number(destino), o = QString::number(origen);
  EXPECT_EQ(fila(propia), d + "/XYZ/0");     // home-bred: the new herd's sigla
  EXPECT_EQ(fila(comprada), d + "/OTR/0");   // bred elsewhere: keeps its code
  EXPECT_EQ(fila(sinMarca), o + "/ABC/0");
  EXPECT_EQ(fila(otraGanaderia), d + "/XYZ/0");  // marked in another herd: not moved, mark cleared
}

TEST_F(CambioGanaderia, FalloEnMedioNoCambiaNada) {
  const int escrituras = compruebaAtomicidad(bd, [&] { movements::CambiaGanaderia(destino); });
  // The exact number ties the test to the writes of one change; adding or merging a statement in
  // CambiaGanaderia changes it.
  EXPECT_EQ(escrituras, 3);
}

TEST_F(CambioGanaderia, VentanaMarcaPreguntaYMueve) {
  // Starts without marks, so the first press meets the empty case and the later marks come from
  // the keyboard alone.
  bd.execute("UPDATE T_FICHAS SET sel = 0");
  auto* w = qobject_cast<frmCambioGanaderia*>(forms::crea("frmCambioGanaderia"));
  ASSERT_NE(w, nullptr);
  w->show();
  QTableView* grid = w->gridFichas();
  // Number order: females first (by sex), then by number.
  EXPECT_EQ(columna(grid, 1), QStringList({"Sin marca", "Comprada", "Propio"}));
  EXPECT_EQ(columna(grid, 0)[2], "ABC 021 M 007");
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "No hay ejemplares para realizar el cambio");

  grid->setFocus();
  // Row 1 is Comprada. Return marks it and steps to row 2, Propio, where Space marks again with no
  // row left to step to; the count of 2 proves both keys.
  grid->setCurrentIndex(grid->model()->index(1, 0));
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(grid->currentIndex().row(), 2);
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_EQ(grid->currentIndex().row(), 2);  // the last row stays current
  EXPECT_EQ(movements::CuentaMarcadosCambio(), 2);

  w->TDBGrid2()->setCurrentIndex(w->TDBGrid2()->model()->index(1, 0));
  // Answering No has to leave the marks in place, because the second attempt moves the same two
  // animals.
  guion->respuestas = {dlg::Respuesta::No};
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(movements::CuentaMarcadosCambio(), 2);
  guion->respuestas = {dlg::Respuesta::Si};
  QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
  const QChar cr(13);
  // The question is the last call but one, since the success message follows it.
  EXPECT_EQ(guion->llamadas[guion->llamadas.size() - 2].texto,
            QString("Esta apunto de transladar 2 ejemplar/es a") + cr + " la ganadería Destino" + cr +
                " ¿Está seguro de realizar el transpaso?");
  EXPECT_EQ(guion->llamadas[guion->llamadas.size() - 2].titulo, "Translado");
  EXPECT_EQ(guion->ultimo(), "Ejemplares transladados con éxito");
  EXPECT_EQ(columna(grid, 1), QStringList({"Sin marca"}));
  EXPECT_EQ(fila(comprada), QString::number(destino) + "/OTR/0");
}

TEST_F(CambioGanaderia, CerrarLimpiaTodasLasMarcas) {
  auto* w = qobject_cast<frmCambioGanaderia*>(forms::crea("frmCambioGanaderia"));
  w->show();
  // SetUp left three marks, one of them in destino; none may survive the opening of the window.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE sel = 1").toInt(), 0);
  w->gridFichas()->setFocus();
  QTest::keyClick(w->gridFichas(), Qt::Key_Space);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE sel = 1").toInt(), 1);
  // search by ear tag that finds nothing: first row, box emptied
  auto* crotal = control(w, "txtCrotal");
  crotal->setText("zz");
  pulsa(w, "btnBuscaCrotal");
  EXPECT_EQ(w->gridFichas()->currentIndex().row(), 0);
  EXPECT_EQ(crotal->text(), "");
  // The mark lives in T_FICHAS and would outlast the window, so this button has to take back the
  // one set with Space.
  pulsa(w, "FWCoolButton5");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE sel = 1").toInt(), 0);
}

}  // namespace
