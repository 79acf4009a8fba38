// The herd chooser: list, order, details, Entrar with the Enter key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/Globales.h"
#include "herds/frmSelectGanaderia.h"
#include "platform/Formularios.h"
#include "platform/Pantalla.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/Progreso.h"

namespace {

using prueba::Carpeta;
using prueba::GuionDialogos;

class SelectGanaderia : public ::testing::Test {
 protected:
  void SetUp() override {
    db::Database& bd = carpeta_.bd();
    // The herds are added in an order that matches none of the three listings. By sigla they run
    // ABC, MMM, ZZZ; by name ZZZ, MMM, ABC; by representative ABC, ZZZ, MMM. A list left unsorted,
    // or sorted by the wrong column, therefore shows up.
    ids_["ZZZ"] = prueba::anadeGanaderia(bd, "ZZZ", "ALFA", "U", "MARTÍNEZ");
    ids_["ABC"] = prueba::anadeGanaderia(bd, "ABC", "ÑANDÚ", "U", "ÁLVAREZ");
    ids_["MMM"] = prueba::anadeGanaderia(bd, "MMM", "NAVA", "U", "ZAPATA");
    prueba::anadeGanaderia(bd, "OTR", "DE OTRO GANADERO", "");
    // The lower-case 'p' and the NULL fax are deliberate edge values for the details panel. ZZZ
    // keeps no TIPOREPRESENTANTE at all.
    bd.execute("UPDATE T_GANADERIAS SET CARTILLA = 'C-1', OREJA = 'HENDIDA', TIPOREPRESENTANTE = 'p', "
               "MESESTIENTA = 24, TELEFONO1 = '600', FAX = NULL WHERE SIGLA = 'ABC'");
    bd.execute("UPDATE T_GANADERIAS SET TIPOREPRESENTANTE = 'R' WHERE SIGLA = 'MMM'");
  }
  void TearDown() override { prueba::cierraVentanas(); }
  QStringList columna(frmSelectGanaderia& f, int col) {
    return prueba::columna(f.findChild<QTableView*>("gridSelecInformes"), col);
  }
  QString etiqueta(frmSelectGanaderia& f, const char* nombre) {
    return f.findChild<QLabel*>(QString::fromUtf8(nombre))->text();
  }
  void eligeFila(frmSelectGanaderia& f, int fila) {
    auto* grid = f.findChild<QTableView*>("gridSelecInformes");
    // Moving the current index is what makes the form follow the row; the column does not matter
    // here, so 0 is used.
    grid->setCurrentIndex(grid->model()->index(fila, 0));
  }
  Carpeta carpeta_;
  GuionDialogos guion_;
  QMap<QString, qint32> ids_;
};

TEST_F(SelectGanaderia, ListaSoloPropiasEnLosTresOrdenes) {
  frmSelectGanaderia f;
  EXPECT_EQ(f.windowTitle(), "Ferrumba");
  auto* grid = f.findChild<QTableView*>("gridSelecInformes");
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Denominación de la Ganadería");
  EXPECT_EQ(columna(f, 0), QStringList({"ABC", "MMM", "ZZZ"}));
  auto* orden = f.findChild<QComboBox*>("cmbOrden");
  ASSERT_EQ(orden->count(), 3);
  orden->setCurrentIndex(1);
  // The handler is called directly after the index is set, so the test does not depend on which
  // combo box signal is connected to it.
  f.cmbOrden_Click();
  // Ñ has to sort as its own letter after N. If it were folded to N, NANDU would come before NAVA.
  EXPECT_EQ(columna(f, 1), QStringList({"ALFA", "NAVA", "ÑANDÚ"}));
  orden->setCurrentIndex(2);
  f.cmbOrden_Click();
  // Here the accent must be ignored: by plain character code Á comes after Z, and ÁLVAREZ would
  // end up last.
  EXPECT_EQ(columna(f, 2), QStringList({"ÁLVAREZ", "MARTÍNEZ", "ZAPATA"}));
  EXPECT_EQ(g::idGanaderia, ids_["ABC"]);  // the first row of the new order
  EXPECT_EQ(etiqueta(f, "lblVersion"), "Versión 4.19");
}

TEST_F(SelectGanaderia, DetallesSiguenALaFila) {
  frmSelectGanaderia f;
  // The first row is already chosen when the constructor returns, without showing the form.
  EXPECT_EQ(g::idGanaderia, ids_["ABC"]);
  EXPECT_EQ(etiqueta(f, "txtCartilla"), "C-1");
  EXPECT_EQ(etiqueta(f, "txtSeñal"), "HENDIDA");
  // The stored value is 'p', so the code is matched regardless of case.
  EXPECT_EQ(etiqueta(f, "txtPropORep"), "Propietario");
  EXPECT_EQ(etiqueta(f, "txtMeses"), "24");
  EXPECT_EQ(etiqueta(f, "txtTelefono"), "600");
  EXPECT_EQ(etiqueta(f, "txtFax"), "");
  eligeFila(f, 1);  // MMM
  EXPECT_EQ(g::idGanaderia, ids_["MMM"]);
  EXPECT_EQ(etiqueta(f, "txtPropORep"), "Representante");
  // MMM has no cartilla, so the label must be emptied and not keep "C-1" from the row before. The
  // same goes for the representative label when moving on to ZZZ.
  EXPECT_EQ(etiqueta(f, "txtCartilla"), "");
  eligeFila(f, 2);  // ZZZ: no TIPOREPRESENTANTE
  EXPECT_EQ(etiqueta(f, "txtPropORep"), "");
}

TEST_F(SelectGanaderia, IntroEntraEnLaGanaderiaElegida) {
  pantalla::simulaAncho(800);
  // The count may already include earlier tests, so only the difference from this starting value
  // means anything.
  const int mostradas = pantalla::vecesMostrada();
  auto* f = new frmSelectGanaderia;
  f->show();
  // The chooser may be deleted when it closes. QPointer turns null in that case, so the later
  // check can look at it without touching a dead object; hidden or deleted are both accepted.
  QPointer<frmSelectGanaderia> vivo(f);
  eligeFila(*f, 2);
  // Any non-zero value would do: entering must reset it to 0, so that a herd found earlier is not
  // carried into the new card.
  g::idGanaderiaEncontrada = 7;
  auto* grid = f->findChild<QTableView*>("gridSelecInformes");
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(vivo.isNull() || !vivo->isVisible());
  QWidget* fichas = forms::busca("frmFichas");
  ASSERT_NE(fichas, nullptr);
  // Row 2 in sigla order is ZZZ, whose name is ALFA; the title carries the name, not the sigla.
  EXPECT_EQ(fichas->windowTitle(), "Ferrumba     ALFA");
  EXPECT_EQ(g::idGanaderia, ids_["ZZZ"]);
  EXPECT_EQ(g::idGanaderiaEncontrada, 0);
  EXPECT_EQ(pantalla::vecesMostrada(), mostradas);  // the taskbar stays as it is
  // Closing the card brings a new chooser, ordered by sigla again.
  fichas->close();
  QApplication::processEvents();
  // The old pointer must not be used from here on; the chooser now open is a different object and
  // is asked for again.
  auto* nuevo = frmSelectGanaderia::abierto();
  ASSERT_NE(nuevo, nullptr);
  EXPECT_TRUE(nuevo->isVisible());
  EXPECT_EQ(columna(*nuevo, 0).first(), "ABC");
  // The simulated width is put back to 0 so that later tests do not run with the narrow screen.
  pantalla::simulaAncho(0);
}

// The chooser shown at start takes the keyboard rule: Tab leaves its grid
// at once and the herd chosen stays.
TEST_F(SelectGanaderia, TabSaleDeLaRejillaSinCambiarLaGanaderia) {
  frmSelectGanaderia::Muestra();
  frmSelectGanaderia* f = frmSelectGanaderia::abierto();
  ASSERT_NE(f, nullptr);
  auto* grid = f->findChild<QTableView*>("gridSelecInformes");
  // With QTableView's own handling, Tab moves to the next cell and, past the last column, to the
  // next row. That row change would switch g::idGanaderia, which is why the row and the id are
  // checked along with the focus.
  grid->setCurrentIndex(grid->model()->index(0, 2));
  grid->setFocus();
  ASSERT_EQ(g::idGanaderia, ids_["ABC"]);
  QTest::keyClick(grid, Qt::Key_Tab);
  EXPECT_FALSE(grid->hasFocus());
  EXPECT_EQ(grid->currentIndex().row(), 0);
  EXPECT_EQ(g::idGanaderia, ids_["ABC"]);
}

// "Entrar" with a characteristic held twice repairs it behind the progress
// dialog before the card opens; with nothing to repair no dialog shows.
TEST_F(SelectGanaderia, EntrarReparaDuplicadasConProgreso) {
  db::Database& bd = carpeta_.bd();
  // insert returns the new row's key, which the rows added below use to refer to it.
  const QVariant vaca = bd.insert("T_FICHAS", {{"Nombre", "PALOMA"}, {"Sexo", "H"}, {"A_Ganaderias", ids_["ABC"]}});
  const QVariant apartado = bd.insert("T_APARTADOS", {{"Descripcion", "Capa"}});
  const QVariant tipo = bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Apartados", apartado}, {"Descripcion", "Negro"}});
  // Both passes write the same four values, which makes the second row a duplicate of the first.
  for (int i = 0; i < 2; ++i)
    bd.insert("T_CARACTERISTICAS", {{"A_Fichas", vaca},
                                    {"A_Apartados", apartado},
                                    {"A_Tipos_Caracteristicas", tipo},
                                    {"A_GANADERIAS", ids_["ABC"]}});
  QStringList dialogos;
  ui::alAvanzarProgreso([&](QProgressDialog* d) {
    // The hook can run many times for one dialog, so each label text is kept once.
    if (!dialogos.contains(d->labelText())) dialogos << d->labelText();
  });
  for (int vez = 0; vez < 2; ++vez) {
    auto* f = new frmSelectGanaderia;
    f->show();
    f->cmdEntrar_Click();
    QApplication::processEvents();
    ASSERT_NE(forms::busca("frmFichas"), nullptr);
    // Closing everything ends the pass, so in the second one busca cannot find the card left by
    // the first.
    prueba::cierraVentanas();
  }
  // The hook holds a reference to the local list, so it must be removed before the test returns.
  ui::alAvanzarProgreso({});
  EXPECT_EQ(dialogos, QStringList{"Reparando características duplicadas..."});  // the first time only
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Fichas = ?", {vaca}).toInt(), 1);
  // The count is taken after both entries: the repair leaves one history row, and entering again
  // with nothing duplicated adds none.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_HISTORICO WHERE A_Fichas = ?", {vaca}).toInt(), 1);
}

TEST_F(SelectGanaderia, SalirEnPantallaDe800DevuelveLaBarra) {
  pantalla::simulaAncho(800);
  const int antes = pantalla::vecesMostrada();
  auto* f = new frmSelectGanaderia;
  f->show();
  f->cmdSalir_Click();
  QApplication::processEvents();
  // Leaving shows the taskbar exactly once, unlike entering a herd, which leaves the count
  // unchanged.
  EXPECT_EQ(pantalla::vecesMostrada(), antes + 1);
  pantalla::simulaAncho(0);
}

// This is a plain TEST because the fixture's SetUp would add own herds, and the empty chooser
// could not be reached.
TEST(SelectGanaderiaVacia, SinGanaderiasPropias) {
  Carpeta carpeta;
  GuionDialogos guion;
  prueba::anadeGanaderia(carpeta.bd(), "OTR", "AJENA", "");
  frmSelectGanaderia f;
  EXPECT_FALSE(f.hayGanaderias());
  f.cmdExplotaciones_Click();
  EXPECT_EQ(guion->ultimo(), "No existe ninguna ganadería definida. Defina antes al menos una ganadería.");
  // With no herd to act on, these three return without opening a card or showing a message, so the
  // only call recorded is the one from cmdExplotaciones_Click.
  f.cmdEntrar_Click();
  f.cmdModificar_Click();
  f.cmdElmiminar_Click();
  EXPECT_EQ(forms::busca("frmFichas"), nullptr);
  EXPECT_EQ(guion->llamadas.size(), 1u);
}

}  // namespace
