/*
 * Exercises the main lots window together with the dialogs it opens: finders, report viewer, and
 * the cow and lot editors. A typical test selects a lot by row, presses a command, and compares
 * the recorded messages and the stored memberships. Work inside a modal window is done by a hook
 * registered before the click that opens it. Commands act on the current selection, which a reload
 * can move, so tests select the lot again before the next command.
 */
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reproduction/Ventanas.h"
#include "reproduction/frmLotes.h"
#include "reproduction/frmmuestralotes.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

using namespace reproduction;

namespace {

class VentanaLotes : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }
  // viejo is the closed lot of toro with both cows; nuevo is the open, empty lot of toro2.
  qint32 toro = 0, toro2 = 0, vaca = 0, vaca2 = 0, viejo = 0, nuevo = 0;

  void SetUp() override {
    RegistraVentanas();
    auto ficha = [&](const QString& n, const QString& s, const QString& num) {
      return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", n},
                                                          {"Sexo", s},
                                                          {"Sigla", "ABC"},
                                                          {"Numero", num},
                                                          {"FechaNacimiento", "2015-03-01"},
                                                          {"A_Ganaderias", g::idGanaderia}}));
    };
    toro = ficha("TORO", "M", "7");
    toro2 = ficha("SEGUNDO", "M", "8");
    vaca = ficha("PALOMA", "H", "12");
    vaca2 = ficha("ROSA", "H", "13");
    viejo = static_cast<qint32>(bd().insert("T_LOTES", {{"A_Fichas", toro},
                                                         {"A_Ganaderias", g::idGanaderia},
                                                         {"FechaInicio", "2020-03-01"},
                                                         {"FechaFin", "2020-06-30"},
                                                         {"Explotacion", "La Dehesa"}}));
    nuevo = static_cast<qint32>(bd().insert(
        "T_LOTES", {{"A_Fichas", toro2}, {"A_Ganaderias", g::idGanaderia}, {"FechaInicio", "2021-03-01"}}));
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", viejo}, {"A_Fichas_Vaca", vaca}, {"A_Fichas_Semental", toro}});
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", viejo}, {"A_Fichas_Vaca", vaca2}, {"A_Fichas_Semental", toro}});
  }
  void TearDown() override { prueba::cierraVentanas(); }

  // Creates the window without showing it, which is enough to load its data. Tests that need focus
  // or layout call show() themselves.
  frmLotes* abre() { return static_cast<frmLotes*>(forms::crea("frmLotes")); }
  // Reads the sire's name, which is what identifies a lot in these tests.
  QStringList lotes(frmLotes* w) { return prueba::columna(prueba::control<QTableView>(w, "gridLotes"), 4); }
  QStringList vacas(frmLotes* w) { return prueba::columna(prueba::control<QTableView>(w, "gridHembras"), 1); }
};

TEST_F(VentanaLotes, MuestraLotesNuevosPrimeroYSusVacas) {
  frmLotes* w = abre();
  // The lot of 2021 precedes that of 2020. The other tests build on this: row 0 is the open lot
  // and row 1 the closed one.
  EXPECT_EQ(lotes(w), (QStringList{"SEGUNDO", "TORO"}));
  EXPECT_EQ(prueba::control<QLabel>(w, "lblNumVaca")->text(), "0");
  w->seleccionaLote(1);
  EXPECT_EQ(vacas(w), (QStringList{"PALOMA", "ROSA"}));
  EXPECT_EQ(prueba::control<QLabel>(w, "lblNumVaca")->text(), "2");
  EXPECT_EQ(prueba::control<QLabel>(w, "lblUbicacion")->text(), "La Dehesa");
  // idLote and idHembra choose the selection at the next reload.
  w->idLote = viejo;
  w->idHembra = vaca2;
  w->Form_Activate();
  EXPECT_EQ(w->campoLote("A_Lotes").toInt(), viejo);
  EXPECT_EQ(w->campoVaca("A_Fichas_Vaca").toInt(), vaca2);
  // Both requests are used up by the reload; left set, they would pull the selection back at the
  // next one.
  EXPECT_EQ(w->idLote, 0);
  EXPECT_EQ(w->idHembra, 0);
}

TEST_F(VentanaLotes, ComandosQueNecesitanLoteAbiertoOVaca) {
  frmLotes* w = abre();
  w->seleccionaLote(1);  // closed
  const QString cerrado = "Este lote ya ha sido cerrado. Esta opción ya no esta disponible";
  prueba::pulsa(w, "cmdSacaVaca");
  prueba::pulsa(w, "cmdIncluirVaca");
  forms::olvidaModales();
  // Should a picker open after all, it is closed at once instead of holding up the test.
  forms::cierraModalesSinAccion(true);
  prueba::pulsa(w, "cmdNuevaVaca");  // no cow picker opens
  forms::cierraModalesSinAccion(false);
  EXPECT_EQ(guion->textosMostrados(), (QStringList{cerrado, cerrado, cerrado}));
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  w->seleccionaLote(0);  // open, no cows
  // Drops the three earlier messages so the list below starts with the open lot's.
  guion->llamadas.clear();
  prueba::pulsa(w, "btnEliminarVaca");
  prueba::pulsa(w, "btnModificarVaca");
  prueba::pulsa(w, "btnDer");
  EXPECT_EQ(guion->textosMostrados(),
            (QStringList{"Seleccione una vaca para eliminar", "Este lote no tiene ninguna vaca",
                         "Debe selecciona una hembra del lote primero"}));
  EXPECT_EQ(frmLotes::LineasAyuda().size(), 13);
  EXPECT_EQ(frmLotes::LineasAyuda()[4], "Ctrl+A Alta Lote");
}

TEST_F(VentanaLotes, EliminarLotePreguntaYBorra) {
  frmLotes* w = abre();
  w->seleccionaLote(1);
  guion->respuestas.push_back(dlg::Respuesta::No);
  prueba::pulsa(w, "cmdEliminar");
  EXPECT_EQ(guion->ultimo(), "¿Desea eliminar este lote con todos sus vacas relacionadas?");
  EXPECT_EQ(lotes(w).size(), 2);
  // The lot is selected again after the refusal, since the deletion acts on the current row.
  w->seleccionaLote(1);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  prueba::pulsa(w, "cmdEliminar");
  EXPECT_EQ(lotes(w), QStringList{"SEGUNDO"});
  // Both memberships belonged to the deleted lot, so the whole table ends up empty.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE").toInt(), 0);
}

TEST_F(VentanaLotes, MoverVacasConLaListaTemporal) {
  frmLotes* w = abre();
  w->seleccionaLote(1);
  prueba::pulsa(w, "btnMover");
  // Opening the move panel proposes the start date of the selected lot.
  EXPECT_EQ(prueba::control<QDateEdit>(w, "dtFechaCambio")->date(), QDate(2020, 3, 1));
  prueba::control<QDateEdit>(w, "dtFechaCambio")->setDate(QDate(2021, 4, 1));
  // Listing a cow does not take her out of the lot's grid, so row 1 is still the second cow
  // afterwards.
  w->seleccionaVaca(0);
  prueba::pulsa(w, "btnDer");
  w->seleccionaVaca(1);
  prueba::pulsa(w, "btnDer");
  auto* lista = prueba::control<QTableWidget>(w, "gridMover");
  // Fatal because the next step selects a row that must exist.
  ASSERT_EQ(lista->rowCount(), 2);
  // Still in her own lot: refused by name, stays listed.
  lista->selectRow(0);
  prueba::pulsa(w, "btnIzq");
  EXPECT_EQ(guion->ultimo(), "La vaca PALOMA ya está en el lote de destino y no se moverá");
  EXPECT_EQ(lista->rowCount(), 2);
  // The destination is whichever lot is selected when the cows are moved, so changing the
  // selection turns the refusal into a valid move.
  w->seleccionaLote(0);
  prueba::pulsa(w, "btnIzqTodas");
  EXPECT_EQ(lista->rowCount(), 0);
  EXPECT_EQ(vacas(w), (QStringList{"PALOMA", "ROSA"}));
  // The old memberships are not deleted: they stay in the old lot with the change date as their
  // end.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = ? AND FechaFin = '2021-04-01'", {viejo})
                .toInt(),
            2);
  guion->llamadas.clear();
  prueba::pulsa(w, "btnIzq");
  prueba::pulsa(w, "btnIzqTodas");
  EXPECT_EQ(guion->textosMostrados(), (QStringList{"Seleccione una vaca a mover de la lista temporal",
                                                   "No hay vacas en la lista temporal"}));
}

TEST_F(VentanaLotes, NuevaVacaIncorporaODescartaLasProvisionales) {
  // The factory stages a cow each time the picker is created, so the second press has one again
  // after the first was discarded. It captures the fixture, so it must be unregistered before the
  // test ends.
  forms::registra("frmSelecVacaLote", [this] {
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", -7}, {"A_Fichas_Vaca", vaca}, {"A_Fichas_Semental", -7}});
    auto* d = new QDialog;
    d->setObjectName("frmSelecVacaLote");
    return d;
  });
  forms::cierraModalesSinAccion(true);
  frmLotes* w = abre();
  guion->respuestas.push_back(dlg::Respuesta::No);
  prueba::pulsa(w, "cmdNuevaVaca");
  EXPECT_EQ(guion->ultimo(), "Ha añadido vacas nuevas a este lote,¿Desea realmente añadirlas?");
  // Refusing discards the staged cow and leaves the lot empty.
  EXPECT_TRUE(vacas(w).isEmpty());
  guion->respuestas.push_back(dlg::Respuesta::Si);
  prueba::pulsa(w, "cmdNuevaVaca");
  EXPECT_EQ(vacas(w), QStringList{"PALOMA"});
  // The staged -7 has given way to the sire of the lot that received the cow.
  EXPECT_EQ(bd().scalar("SELECT A_Fichas_Semental FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?", {nuevo}).toInt(), toro2);
  forms::cierraModalesSinAccion(false);
  forms::olvidaRegistro("frmSelecVacaLote");
}

TEST_F(VentanaLotes, BuscarNumeroAbreElBuscadorPorSexo) {
  QStringList abiertas;
  // The lambda copies the pointer n, which stays valid after the loop because it points to a
  // string literal.
  for (const char* n : {"frmLocalizaVacasLote", "frmLocalizaSementalLote"})
    forms::registra(n, [n] {
      auto* d = new QDialog;
      d->setObjectName(n);
      return d;
    });
  QVariant numero;
  forms::alAbrirModal([&](QWidget* d) { numero = d->property("numero"); });
  frmLotes* w = abre();
  prueba::control<QLineEdit>(w, "txtBusSexo")->setText("H");
  prueba::control<QLineEdit>(w, "txtNumero")->setText("012x");
  prueba::pulsa(w, "cmdBuscarNumero");
  // For cows the text is turned into a number: the leading zero and the trailing letter go, and
  // 012x becomes 12.
  EXPECT_EQ(numero.toLongLong(), 12);
  forms::alAbrirModal([&](QWidget* d) { numero = d->property("numero"); });
  prueba::control<QLineEdit>(w, "txtBusSexo")->setText("M");
  prueba::pulsa(w, "cmdBuscarNumero");
  // For sires the text is passed on as typed.
  EXPECT_EQ(numero.toString(), "012x");
  EXPECT_EQ(forms::modalesAbiertas().mid(0, 2), (QStringList{"frmLocalizaVacasLote", "frmLocalizaSementalLote"}));
  for (const char* n : {"frmLocalizaVacasLote", "frmLocalizaSementalLote"}) forms::olvidaRegistro(n);
}

TEST_F(VentanaLotes, MuestraLotesDeUnPartoDevuelveElSemental) {
  // A second lot for the same cow, starting a month before viejo, so that the window has two
  // candidates to offer.
  const qint32 otro = static_cast<qint32>(bd().insert(
      "T_LOTES", {{"A_Fichas", toro2}, {"A_Ganaderias", g::idGanaderia}, {"FechaInicio", "2020-02-01"}}));
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", otro}, {"A_Fichas_Vaca", vaca}, {"A_Fichas_Semental", toro2}});
  auto* w = static_cast<frmmuestralotes*>(forms::crea("frmmuestralotes"));
  w->idMadre = vaca;
  w->fechaNacimiento = QDate(2021, 1, 20);
  w->show();
  EXPECT_EQ(prueba::columna(prueba::control<QTableView>(w, "gridSelecEjemplares"), 0).size(), 2);
  prueba::pulsa(w, "cmdSeleccionar");
  EXPECT_EQ(w->VL_A_FichasP, toro2);  // the first row: the older lot
  auto* w2 = static_cast<frmmuestralotes*>(forms::crea("frmmuestralotes"));
  // A value other than -1 beforehand proves that leaving the window writes -1 and does not merely
  // keep what was there.
  w2->VL_A_FichasP = 5;
  w2->show();
  prueba::pulsa(w2, "btnSalir");
  EXPECT_EQ(w2->VL_A_FichasP, -1);
}

}  // namespace

#include "reproduction/frmLocalizaLote.h"

namespace {

TEST_F(VentanaLotes, BuscadoresDevuelvenLoteYVaca) {
  frmLotes* w = abre();
  w->show();
  QStringList lotesVistos;
  // The finder is operated from inside the hook, while the click that opened it is still running;
  // the captured list carries its contents out.
  forms::alAbrirModal([&](QWidget* d) {
    auto* f = static_cast<LocalizaLote*>(d);
    lotesVistos = prueba::columna(prueba::control<QTableView>(f, "gridLotes"), 4);
    // Chooses the second cow, so the checks below show that both the lot and the cow travel back
    // to the main window.
    f->seleccionaVaca(1);
    prueba::pulsa(f, "cmdSeleccionar");
  });
  prueba::control<QLineEdit>(w, "txtBusSexo")->setText("M");
  prueba::control<QLineEdit>(w, "txtNumero")->setText("007");
  prueba::pulsa(w, "cmdBuscarNumero");
  // 007 finds number 7, so leading zeros do not matter here.
  EXPECT_EQ(lotesVistos, QStringList{"TORO"});
  EXPECT_EQ(w->campoLote("A_Lotes").toInt(), viejo);
  EXPECT_EQ(w->campoVaca("A_Fichas_Vaca").toInt(), vaca2);

  // A cow's number: her lots; nothing found: the message and the window closes.
  forms::alAbrirModal([&](QWidget* d) {
    lotesVistos = prueba::columna(prueba::control<QTableView>(d, "gridLotes"), 4);
  });
  prueba::control<QLineEdit>(w, "txtBusSexo")->setText("H");
  prueba::control<QLineEdit>(w, "txtNumero")->setText("12");
  prueba::pulsa(w, "cmdBuscarNumero");
  EXPECT_EQ(lotesVistos, QStringList{"TORO"});
  // Does nothing on purpose: with no match the finder has to close by itself.
  forms::alAbrirModal([](QWidget*) {});
  prueba::control<QLineEdit>(w, "txtNumero")->setText("99");
  prueba::pulsa(w, "cmdBuscarNumero");
  EXPECT_EQ(guion->ultimo(), "No se ha localizado ningún ejemplar. Intentelo de nuevo.");
}

}  // namespace

#include <QApplication>
#include <QDir>

#include "reproduction/frmInformeLotes.h"

namespace {

TEST_F(VentanaLotes, InformeDeLoteCompletoYAbreviado) {
  // Without a birth date ROSA should come ahead of PALOMA, and the identification number lets the
  // two report formats be told apart.
  bd().execute("UPDATE T_FICHAS SET NumeroIdentificacion = 'ES001234567890', FechaNacimiento = NULL "
               "WHERE A_Fichas = ?",
               {vaca2});
  bd().execute("UPDATE T_HEMBRAS_LOTE SET Consanguinidad = '6,25' WHERE A_Fichas_Vaca = ?", {vaca});
  // A membership with no real cow, placed in the lot that is not printed; it must still be gone at
  // the end.
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", nuevo}, {"A_Fichas_Vaca", 0}});
  frmLotes* w = abre();
  w->show();
  QApplication::processEvents();
  w->seleccionaLote(1);
  QStringList textos, propuestas;
  // Two windows open in turn, so the hooks are nested: the outer one handles the report choice
  // and, before pressing its button, registers the inner one for the viewer. The outer hook runs
  // during the click at the end, while boton is still in scope.
  auto enVisor = [&](const char* boton) {
    forms::alAbrirModal([&](QWidget* d) {
      forms::alAbrirModal([&](QWidget* v) {
        textos << static_cast<VisorInforme*>(v)->documento().texto(0);
        prueba::pulsa(v, "cmdGuardarPDF");
      });
      prueba::pulsa(d, boton);
    });
    prueba::pulsa(w, "cmdInformeLote");
  };
  enVisor("cmdFichaCompleta");
  w->seleccionaLote(1);  // the return reloads on the newest lot
  enVisor("cmdFichaAbreviada");
  ASSERT_EQ(textos.size(), 2);
  for (const QString& t : textos) {
    EXPECT_TRUE(t.contains("ABC015M007 TORO")) << t.toStdString();
    EXPECT_TRUE(t.contains("La Dehesa"));
    EXPECT_TRUE(t.contains("01/03/2020") || t.contains("1/3/2020") || t.contains("01-03-2020")) << t.toStdString();
    // No birth date first.
    EXPECT_LT(t.indexOf("7890   ROSA"), t.indexOf("PALOMA"));
    EXPECT_TRUE(t.contains("6,25%"));
  }
  // The full identification number is what separates the complete report from the short one.
  EXPECT_TRUE(textos[0].contains("ES001234567890"));
  EXPECT_FALSE(textos[1].contains("ES001234567890"));
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = 0").toInt(), 0);
  // "Guardar en PDF" cancelled: nothing written.
  for (const auto& l : guion->llamadas)
    if (l.tipo == prueba::Llamada::Tipo::GuardarArchivo) propuestas << l.titulo;
  // One save dialog for each of the two reports.
  EXPECT_EQ(propuestas, (QStringList{"Salvar documento de pdf", "Salvar documento de pdf"}));
  EXPECT_TRUE(QDir(carpeta.ruta()).entryList({"*.pdf"}).isEmpty());
}

}  // namespace

#include "animals/FechaOpcional.h"
#include "reproduction/frmAnadirVacaLote.h"

namespace {

TEST_F(VentanaLotes, DialogosDeVacaYDeLote) {
  // Animals need this destination to be offered by the dialogs; further down it is taken from the
  // males to leave no sire to choose.
  const qint32 g = static_cast<qint32>(bd().insert("T_DESTINOS", {{"CodDestino", "G"}, {"Descripcion", "Ganadería"}}));
  bd().execute("UPDATE T_FICHAS SET A_Destinos = ?", {g});
  frmLotes* w = abre();
  w->show();
  QApplication::processEvents();
  w->seleccionaLote(1);  // closed lot 1/3/2020 - 30/6/2020
  w->seleccionaVaca(0);
  // Modify: starts at the lot's start, on the membership's cow; an end past the lot is refused.
  forms::alAbrirModal([&](QWidget* d) {
    auto* v = static_cast<frmAnadirVacaLote*>(d);
    EXPECT_EQ(v->dtFechaInicio->date(), QDate(2020, 3, 1));
    EXPECT_EQ(prueba::control<QLabel>(v, "lblNumero")->text(), "0012");
    // One day past the lot's end of 30 June. The refusal leaves the dialog open, so the same hook
    // can correct the date and press again.
    v->dtFechaFin->ponFecha(QDate(2020, 7, 1));
    prueba::pulsa(v, "btnModificar");
    EXPECT_TRUE(v->isVisible());
    v->dtFechaFin->ponFecha(QDate(2020, 6, 1));
    prueba::pulsa(v, "btnModificar");
  });
  prueba::pulsa(w, "btnModificarVaca");
  EXPECT_EQ(guion->textosMostrados().first(),
            "No es posible añadir una vaca con fecha de inicio o fecha de fin \r\n fuera del intervalo de inicio y fin "
            "del lote");
  EXPECT_EQ(bd().scalar("SELECT FechaFin FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = ?", {vaca}).toString(),
            "2020-06-01");

  // Add mode (no command opens it): an end before the start is refused.
  w->seleccionaLote(1);
  auto* a = static_cast<frmAnadirVacaLote*>(forms::crea("frmAnadirVacaLote"));
  // -1 selects adding instead of modifying. The dialog is given no lot: it works on the one
  // selected in the main window, which is why row 1 was chosen just before.
  a->VL_A_Vacas_Lote = -1;
  a->show();
  a->dtFechaInicio->setDate(QDate(2020, 4, 1));
  a->dtFechaFin->ponFecha(QDate(2020, 3, 1));
  a->btnAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "La fecha de fin no puede ser anterior a la fecha de inicio.");
  // An empty end date is valid and passes the check that 1 March, earlier than the start of 1
  // April, failed.
  a->dtFechaFin->ponFecha({});
  a->btnAceptar_Click();
  // The two original memberships plus the added one.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?", {viejo}).toInt(), 3);

  // The lot dialog with no sire to choose.
  bd().execute("UPDATE T_FICHAS SET A_Destinos = -1 WHERE Sexo = 'M'");
  auto* l = static_cast<frmAnadirLote*>(forms::crea("frmAnadirLote"));
  l->VL_A_Lotes = -1;
  l->show();
  l->btnAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "Seleccione un Semental para crear el lote");
  // The same dialog switched to modifying an existing lot, where a missing sire gives a different
  // message.
  l->VL_A_Lotes = viejo;
  l->btnModificar_Click();
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar un semental en el lote");
}

}  // namespace

#include <QTest>

namespace {

TEST_F(VentanaLotes, AtajosDeTeclado) {
  frmLotes* w = abre();
  w->show();
  // Shortcuts are delivered to the active window, so it is activated and its events are processed
  // first.
  w->activateWindow();
  QApplication::processEvents();
  w->seleccionaLote(0);  // open lot without cows
  // Same message as the button for removing a cow gives on an empty lot, which shows that the
  // shortcut reaches that command.
  QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(guion->ultimo(), "Seleccione una vaca para eliminar");
  w->seleccionaLote(1);
  QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(guion->ultimo(), "Este lote ya ha sido cerrado. Esta opción ya no esta disponible");
}

}  // namespace

namespace {

// "Modificar Vaca" opens on the cow's own dates in the lot; Modificar with
// nothing changed leaves the database as it was.
TEST_F(VentanaLotes, ModificarVacaAbreConSusPropiasFechas) {
  const qint32 g = static_cast<qint32>(bd().insert("T_DESTINOS", {{"CodDestino", "G"}, {"Descripcion", "Ganadería"}}));
  bd().execute("UPDATE T_FICHAS SET A_Destinos = ?", {g});
  // PALOMA gets dates strictly inside the lot's on both ends and ROSA a start alone, so falling
  // back on the lot's dates would be noticed in either case.
  bd().execute("UPDATE T_HEMBRAS_LOTE SET FechaInicio = '2020-03-15', FechaFin = '2020-05-30' WHERE A_Fichas_Vaca = ?",
               {vaca});
  bd().execute("UPDATE T_HEMBRAS_LOTE SET FechaInicio = '2020-04-02' WHERE A_Fichas_Vaca = ?", {vaca2});
  // Taken after the fixture rows are adjusted, so a difference later can come only from the
  // dialogs.
  const QString antes = prueba::volcado(bd());
  frmLotes* w = abre();
  w->show();
  QApplication::processEvents();
  struct Caso {
    qint32 vaca;
    QDate inicio, fin;
  };
  for (const Caso& c : {Caso{vaca, {2020, 3, 15}, {2020, 5, 30}}, Caso{vaca2, {2020, 4, 2}, {}}}) {
    w->seleccionaLote(1);  // closed lot 1/3/2020 - 30/6/2020
    // Tries both rows instead of assuming an order of the cows; the check after it stops the test
    // if neither matched.
    for (int i = 0; i < 2; ++i)
      if (w->campoVaca("A_Fichas_Vaca").toInt() != c.vaca) w->seleccionaVaca(i);
    ASSERT_EQ(w->campoVaca("A_Fichas_Vaca").toInt(), c.vaca);
    // The expectations inside the hook would be skipped silently if the dialog failed to open, so
    // its run is recorded.
    bool visto = false;
    forms::alAbrirModal([&](QWidget* d) {
      auto* v = static_cast<frmAnadirVacaLote*>(d);
      visto = true;
      EXPECT_EQ(v->dtFechaInicio->date(), c.inicio);
      EXPECT_EQ(v->dtFechaFin->fecha(), c.fin);
      prueba::pulsa(v, "btnModificar");
      EXPECT_FALSE(v->isVisible());
    });
    prueba::pulsa(w, "btnModificarVaca");
    EXPECT_TRUE(visto);
  }
  EXPECT_TRUE(guion->textosMostrados().isEmpty()) << guion->ultimo().toStdString();
  EXPECT_EQ(prueba::volcado(bd()), antes);
}

}  // namespace

#include "ui/ReglaTeclado.h"

namespace {

// The lot dialog: Enter moves on from every control, its buttons too; in a
// search box it searches, then moves on.
TEST_F(VentanaLotes, ElDialogoDelLotePasaConEnter) {
  abre();
  auto* l = static_cast<frmAnadirLote*>(forms::crea("frmAnadirLote"));
  l->VL_A_Lotes = -1;
  ui::ReglaTeclado(l);  // as every window of the program has it
  // Focus moves only within an active window, so without this the loop would prove nothing.
  ASSERT_TRUE(prueba::activa(l));
  for (const char* nombre : {"btnCancelar", "cmdSelecExplotacion", "txtNombre"}) {
    // Adds the control's name to a failure message, since the same checks run for three controls.
    SCOPED_TRACE(nombre);
    auto* c = l->findChild<QWidget*>(QString::fromLatin1(nombre));
    ASSERT_TRUE(c);
    c->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c, Qt::Key_Return);
    QApplication::processEvents();
    // Still visible means that Enter on btnCancelar did not press it; no modal opened means the
    // same for cmdSelecExplotacion.
    EXPECT_TRUE(l->isVisible());
    EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
    EXPECT_NE(QApplication::focusWidget(), c);
  }
  delete l;
}

}  // namespace

namespace {

// Enter on "Eliminar" moves on and deletes nothing, however often it is
// pressed: no question is asked whose default could take the lot.
TEST_F(VentanaLotes, EnterEnEliminarPasaSinBorrar) {
  forms::cierraModalesSinAccion(true);
  frmLotes* w = abre();
  ui::ReglaTeclado(w);  // as every window of the program has it
  ASSERT_TRUE(prueba::activa(w));
  w->seleccionaLote(1);
  const QString antes = prueba::volcado(bd());
  // Yes is queued on purpose: if a question did appear, the lot would be deleted and the
  // comparison of dumps would fail.
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
  auto* eliminar = prueba::control<QPushButton>(w, "cmdEliminar");
  eliminar->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 2; ++i) {
    // Goes to whatever has the focus at that moment, so the second press lands on the control the
    // first one moved to.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
  }
  forms::cierraModalesSinAccion(false);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(guion->llamadas.size(), 0u) << guion->ultimo().toStdString();
  EXPECT_NE(QApplication::focusWidget(), eliminar);
  // The focus has to stay inside this window, not just leave the button.
  EXPECT_EQ(QApplication::focusWidget()->window(), w);
  EXPECT_EQ(prueba::volcado(bd()), antes);
  EXPECT_EQ(lotes(w).size(), 2);
}

}  // namespace
