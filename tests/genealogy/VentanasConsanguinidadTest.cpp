// The consanguinity windows end to end: future mating with its pickers, a
// herd study (new, report, save, reopen, delete) and the mean history.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QProgressBar>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "animals/frmFichas.h"
#include "core/Globales.h"
#include "genealogy/ApoyoConsanguinidad.h"
#include "core/Consanguinidad.h"
#include "genealogy/Ventanas.h"
#include "genealogy/frmConsanguinidadFutura.h"
#include "genealogy/frmConsanguinidadI.h"
#include "genealogy/frmInfoConsanguinidadMedia.h"
#include "genealogy/frmInfoConsanguinidadTotal.h"
#include "genealogy/frmMachos.h"
#include "genealogy/frmNuevoInfoCons.h"
#include "ui/frmProgresoHijos.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/VisorInforme.h"

using prueba::control;
using prueba::pulsa;

namespace {

// Each test starts from one small family in a fresh database and drives real windows by object
// name, then checks both the screen and the tables. Modal windows are handled by a callback
// registered through forms::alAbrirModal before the click that opens them, and questions are
// answered from the queues in guion. The order of the fields matters: bd is a reference taken from
// carpeta, so carpeta must be declared first.
struct VentanasConsanguinidad : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 gan = 0, toro = 0, vaca = 0, hermana = 0;

  void SetUp() override {
    genealogy::RegistraVentanas();
    gan = prueba::anadeGanaderia(bd, QStringLiteral("ABC"), QStringLiteral("Los Alamos"));
    g::idGanaderia = gan;
    // The two parents get -1 where the younger animals get 3 or 7, and the tests below rely on
    // them staying out of the lists: only PALOMA and LUNERA are expected among the cows.
    const qint32 x = prueba::anadeRes(bd, {QStringLiteral("PADRE"), QStringLiteral("M"), gan, -1, {}, {},
                                           QStringLiteral("1"), QStringLiteral("2001-01-01")});
    const qint32 y = prueba::anadeRes(bd, {QStringLiteral("MADRE"), QStringLiteral("H"), gan, -1, {}, {},
                                           QStringLiteral("2"), QStringLiteral("2001-01-01")});
    // BRAVIO and PALOMA share both parents, while LUNERA shares only the dam with them. The
    // expected percentages all follow from this.
    toro = prueba::anadeRes(bd, {QStringLiteral("BRAVIO"), QStringLiteral("M"), gan, 3, x, y, QStringLiteral("12")});
    vaca = prueba::anadeRes(bd, {QStringLiteral("PALOMA"), QStringLiteral("H"), gan, 7, x, y, QStringLiteral("5")});
    hermana = prueba::anadeRes(bd, {QStringLiteral("LUNERA"), QStringLiteral("H"), gan, 7, {}, y, QStringLiteral("6")});
  }
  // Runs before the fixture's members are destroyed, so the windows go while the database they use
  // still exists.
  void TearDown() override { prueba::cierraVentanas(); }

  // Picks the row of that name in a picker opened by `boton`.
  void Elige(QWidget* ventana, const char* boton, const QString& nombre) {
    // The callback must be in place before the button is pressed, because it runs while the picker
    // is open, inside the pulsa call below. That is also why capturing by reference works here.
    forms::alAbrirModal([&](QWidget* w) {
      auto* grid = control<QTableView>(w, "tdbExplotaciones");
      const QStringList nombres = prueba::columna(grid, 2);
      // The name has to be in column 2 of the picker. If it is not, indexOf gives -1, the index is
      // invalid and no row becomes current.
      grid->setCurrentIndex(grid->model()->index(static_cast<int>(nombres.indexOf(nombre)), 0));
      pulsa(w, "cmdAceptar");
    });
    pulsa(ventana, boton);
  }
};

TEST_F(VentanasConsanguinidad, ConsanguinidadFutura) {
  auto* w = new frmConsanguinidadFutura;
  w->show();
  // Only a cow chosen: nothing is written, the sire's name box takes the focus.
  Elige(w, "btnAyudaHembra", QStringLiteral("PALOMA"));
  EXPECT_EQ(control(w, "txtcodigohembra")->text(), QStringLiteral("ABC005H005"));
  EXPECT_EQ(control(w, "txtnombrehembra")->text(), QStringLiteral("PALOMA"));
  EXPECT_EQ(w->idHembra, vaca);
  // The whole database is dumped as text before and after, so a write to any table it covers would
  // show, not just one to the animals' table.
  const QString antes = prueba::volcado(bd);
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(prueba::volcado(bd), antes);
  EXPECT_EQ(w->focusWidget(), control(w, "txtNombre"));

  Elige(w, "btnAyudaMacho", QStringLiteral("BRAVIO"));
  EXPECT_EQ(w->idmacho, toro);
  pulsa(w, "cmdAceptar");
  // Full siblings have two common ancestors, each one generation away on both sides. Each adds
  // (1/2)^3 = 12.5%, so the calf would have 25%.
  EXPECT_EQ(control<QLabel>(w, "txtConsanguinidad")->text(), QStringLiteral("25,00%"));
  EXPECT_FALSE(w->findChild<QWidget*>("frConsanguinidad")->isVisible());
  // The chosen pair ends up as the parents recorded in row 1 of T_FICHAS, so the future calf is
  // worked out from that row.
  EXPECT_EQ(bd.scalar("SELECT A_Padre || '/' || A_Madre FROM T_FICHAS WHERE A_Fichas = 1").toString(),
            QStringLiteral("%1/%2").arg(toro).arg(vaca));

  // Only the cow changes; BRAVIO stays chosen from before. He and LUNERA share just the dam, which
  // leaves one term of 12.5%.
  Elige(w, "btnAyudaHembra", QStringLiteral("LUNERA"));
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(control<QLabel>(w, "txtConsanguinidad")->text(), QStringLiteral("12,50%"));
}

TEST_F(VentanasConsanguinidad, EstudioDeLaGanaderiaDeCaboARabo) {
  auto* lista = new frmInfoConsanguinidadTotal;
  lista->show();
  // No sire and no cow marked: said, and nothing opens.
  forms::alAbrirModal([&](QWidget* nuevo) {
    pulsa(nuevo, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Debe seleccionar al menos un semental."));
    prueba::columna(control<QTableView>(nuevo, "gridMachos"), 0);
    auto* grid = control<QTableView>(nuevo, "gridMachos");
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // Marks the current row, as the next message shows: it no longer asks for a sire but for a
    // cow.
    static_cast<frmNuevoInfoCons*>(nuevo)->Cambia(grid);
    pulsa(nuevo, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Debe seleccionar al menos una hembra."));
    // Neither refused attempt may leave a study header behind.
    EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFOCONS").toInt(), 0);

    pulsa(nuevo, "cmdSelTodosH");
    EXPECT_EQ(prueba::columna(control<QTableView>(nuevo, "gridHembras"), 3), QStringList({"Sí", "Sí"}));
    // Go on, no reference mean; the report opens and is kept with a title.
    guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::No, dlg::Respuesta::Si};
    guion->textos = {QStringLiteral("Estudio de prueba")};
    // This handler is nested: it waits for the report, which opens only when the outer window is
    // accepted a few lines below with both animals marked.
    forms::alAbrirModal([&](QWidget* informe) {
      const QString texto = static_cast<VisorInforme*>(informe)->documento().texto(0);
      EXPECT_TRUE(texto.contains(QStringLiteral("Ganadería: Los Alamos"))) << texto.toStdString();
      // PALOMA's 25% has to come before LUNERA's 12.5% in the report text.
      EXPECT_LT(texto.indexOf(QStringLiteral("25,00")), texto.indexOf(QStringLiteral("12,50")));
      EXPECT_GE(texto.indexOf(QStringLiteral("12,50")), 0);
    });
    pulsa(nuevo, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), QStringLiteral("¿Desea guardar este informe?"));
  });
  // All the handlers above run inside this click. When it returns, the study has been saved and
  // the list must already show its title.
  pulsa(lista, "btnAnadir");
  auto* grid = control<QTableView>(lista, "gridSelecInformes");
  // An ASSERT, because the steps below select row 0 and mean nothing without it.
  ASSERT_EQ(prueba::columna(grid, 1), QStringList({"Estudio de prueba"}));

  // Shown again: no question on closing, nothing changes.
  const QString guardado = prueba::volcado(bd);
  // The number of dialogs so far; if it is unchanged after reopening the report, no question was
  // asked.
  const size_t preguntas = guion->llamadas.size();
  grid->setCurrentIndex(grid->model()->index(0, 0));
  forms::alAbrirModal([](QWidget*) {});
  pulsa(lista, "cmdImprimir");
  EXPECT_EQ(guion->llamadas.size(), preguntas);
  EXPECT_EQ(prueba::volcado(bd), guardado);

  // "Borrar" asks; No keeps it, Yes deletes the study and its pairs.
  grid->setCurrentIndex(grid->model()->index(0, 0));
  // The answer queue is empty here, since the three answers were used up while creating the study.
  // The unanswered question then counts as No, as the unchanged dump confirms.
  pulsa(lista, "btnBorrar");
  EXPECT_EQ(guion->ultimo(), QStringLiteral("¿Está seguro de eliminar el informe de consanguinidad seleccionado?"));
  EXPECT_EQ(prueba::volcado(bd), guardado);
  guion->respuestas = {dlg::Respuesta::Si};
  // The row is selected again before each press, so the deletion does not depend on what the
  // previous press did to the selection.
  grid->setCurrentIndex(grid->model()->index(0, 0));
  pulsa(lista, "btnBorrar");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFOCONS").toInt(), 0);
  // T_INFOCONSH holds the study's pairs, so it must be emptied together with the header table.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFOCONSH").toInt(), 0);
  // With the list empty, printing gives a message and no report window is expected.
  pulsa(lista, "cmdImprimir");
  EXPECT_EQ(guion->ultimo(), QStringLiteral("No existe ningún informe guardado"));
}

TEST_F(VentanasConsanguinidad, EstudioDescartadoNoDejaFilas) {
  auto* nuevo = new frmNuevoInfoCons;
  nuevo->show();
  pulsa(nuevo, "cmdSelTodosM");
  pulsa(nuevo, "cmdSelTodosH");
  // The same run as in the previous test except for the last answer: go on, no reference mean, do
  // not keep the report.
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::No, dlg::Respuesta::No};
  forms::alAbrirModal([](QWidget*) {});
  pulsa(nuevo, "cmdAceptar");
  // A positive id shows that the study really got as far as being numbered, so the empty tables
  // checked next do not come from an early exit.
  EXPECT_GT(nuevo->idInformeUltimo, 0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFOCONS").toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFOCONSH").toInt(), 0);
}

TEST_F(VentanasConsanguinidad, HistoriaDeLaMedia) {
  // Makes LUNERA a daughter of the full siblings BRAVIO and PALOMA, so that one living animal has
  // 25% and the means are not all zero.
  bd.execute("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ? WHERE A_Fichas = ?", {toro, vaca, hermana});
  auto* lista = new frmInfoConsanguinidadMedia;
  lista->show();
  EXPECT_TRUE(control<QPushButton>(lista, "btnAnadir")->isVisible());
  EXPECT_FALSE(control<QPushButton>(lista, "cmdSeleccionar")->isVisible());
  // No: nothing stored, the date window stays; Yes: one row under the date.
  forms::alAbrirModal([&](QWidget* fecha) {
    // A fixed date, so that the row expected in the grid does not depend on the day the test runs.
    control<QDateEdit>(fecha, "txtFecha")->setDate(QDate(2026, 5, 4));
    pulsa(fecha, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(),
              QStringLiteral("Se va a proceder a calcular la consanguinidad de todos los animales vivos de la "
                             "ganadería\n\nEste proceso puede tardar varias horas dependiendo del número de animales "
                             "vivos que tenga\n¿Desea continuar?"));
    EXPECT_TRUE(fecha->isVisible());
    // The first press found no queued answer and counted as No. This one is answered Yes, and the
    // same window goes on to calculate.
    guion->respuestas = {dlg::Respuesta::Si};
    pulsa(fecha, "cmdAceptar");
  });
  pulsa(lista, "btnAnadir");
  // Living: BRAVIO (M, 0%); PALOMA (0%), LUNERA (25%).
  auto* grid = control<QTableView>(lista, "gridSelecInformes");
  EXPECT_EQ(prueba::columna(grid, 0), QStringList({"2026-05-04"}));
  // Column 1 is the mean of all three, (0 + 0 + 25) / 3 = 8.33. The next two are the males, 0, and
  // the females, (0 + 25) / 2 = 12.5.
  EXPECT_EQ(prueba::columna(grid, 1), QStringList({"8,33%"}));
  EXPECT_EQ(prueba::columna(grid, 2), QStringList({"0,00%"}));
  EXPECT_EQ(prueba::columna(grid, 3), QStringList({"12,50%"}));

  guion->respuestas = {dlg::Respuesta::Si};
  grid->setCurrentIndex(grid->model()->index(0, 0));
  pulsa(lista, "btnBorrar");
  EXPECT_EQ(guion->ultimo(), QStringLiteral("¿Está seguro de eliminar el cálculo de la consanguinidad seleccionada?"));
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_CONSANGUINIDADMEDIA").toInt(), 0);
}

TEST_F(VentanasConsanguinidad, VentanaIndividual) {
  const qint32 hijo = prueba::anadeRes(bd, {QStringLiteral("NIETO"), QStringLiteral("M"), gan, -1, toro, vaca});
  auto* w = new frmConsanguinidadI;
  // The animal has to be set before the window is shown, since the result is read as soon as it
  // opens.
  w->idFicha = hijo;
  forms::alAbrirModal([](QWidget* v) {
    EXPECT_EQ(control<QLabel>(v, "txtConsanguinidad")->text(), QStringLiteral("25,00%"));
  });
  forms::muestraModal(w);
  // The global result is a percentage, 25.0 and not 0.25, and can still be read after the window
  // has closed.
  EXPECT_DOUBLE_EQ(genealogy::valorConsanguinidad, 25.0);
}

}  // namespace


namespace {

// The card's consanguinity button computes the current animal into its panel.
TEST_F(VentanasConsanguinidad, BotonDeLaFicha) {
  const qint32 hijo = prueba::anadeRes(bd, {QStringLiteral("NIETO"), QStringLiteral("M"), gan, -1, toro, vaca});
  auto* f = new frmFichas;
  f->show();
  ASSERT_TRUE(f->posiciona(hijo));
  pulsa(f, "cmdConsanguinidad");
  EXPECT_EQ(control<QLabel>(f, "txtConsanguinidad")->text(), QStringLiteral("25,00%"));
  EXPECT_TRUE(f->findChild<QWidget*>("frConsanguinidad")->isVisible());
  // Leaving the panel does two things: it hides the panel and raises the global flag that cancels
  // a calculation.
  pulsa(f, "cmdSalirConsanguinidad");
  EXPECT_FALSE(f->findChild<QWidget*>("frConsanguinidad")->isVisible());
  EXPECT_TRUE(g::bCancelarCalculo);
}

TEST_F(VentanasConsanguinidad, ProgresoDeLaDescendencia) {
  // The flag is global and could carry over from another run, so it is lowered before the checks
  // and again after the confirmed cancel.
  genealogy::bCancelarHijos = false;
  auto* w = new frmProgresoHijos;
  w->show();
  QList<int> valores;
  for (int paso = 1; paso <= 8; ++paso) {
    w->Avanza(paso);
    valores << w->PgbGeneral->value();
  }
  // Eight steps of 12.5% each, with halves rounded to the even number: 12.5 gives 12, 37.5 gives
  // 38, 62.5 gives 62 and 87.5 gives 88.
  EXPECT_EQ(valores, QList<int>({12, 25, 38, 50, 62, 75, 88, 100}));
  pulsa(w, "cmdCancelar");  // No: nothing changes
  EXPECT_EQ(guion->ultimo(), QStringLiteral("¿Desea cancelar este proceso?"));
  EXPECT_FALSE(genealogy::bCancelarHijos);
  EXPECT_TRUE(w->isVisible());
  // Esc asks the same, and does not hide the window under the work by itself.
  guion->llamadas.clear();
  QTest::keyClick(w, Qt::Key_Escape);
  // Comparing the whole list, emptied just before, proves that Esc asks exactly once.
  EXPECT_EQ(guion->textosMostrados(), QStringList({QStringLiteral("¿Desea cancelar este proceso?")}));
  EXPECT_FALSE(genealogy::bCancelarHijos);
  EXPECT_TRUE(w->isVisible());
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "cmdCancelar");
  EXPECT_TRUE(genealogy::bCancelarHijos);
  EXPECT_FALSE(w->isVisible());
  genealogy::bCancelarHijos = false;
  // Closed by the program once the work ends: no question, nothing cancelled.
  w->show();
  guion->llamadas.clear();
  // close() returns true only if the window accepts the close event, so this route must not be
  // held up by the cancel question.
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(guion->llamadas.empty());
  EXPECT_FALSE(genealogy::bCancelarHijos);
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
