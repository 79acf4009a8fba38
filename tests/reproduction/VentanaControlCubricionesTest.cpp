/*
 * Drives the mating control windows as a user would: from the lots window through its menu to the
 * grid of cows and months, and from a cell to the window for its days, or to the printed report.
 * Modal windows block the click that opens them, so each test hands over its steps beforehand and
 * they run while the window is open. Results are checked twice where it matters, in the grid and
 * in the table behind it. One test skips the windows and checks the report's rows directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reproduction/ControlCubriciones.h"
#include "reproduction/InformeControlCubriciones.h"
#include "reproduction/Ventanas.h"
#include "reproduction/frmControlCubriciones.h"
#include "reproduction/frmLotes.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/VisorInforme.h"

using namespace reproduction;

namespace {

// One lot with three cows, chosen so that sorting by code, by crotal and in the report gives
// different orders.
class VentanaCubriciones : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  // Stands in for the user at message boxes: tests queue answers in `respuestas` and read the last
  // text shown with `ultimo`.
  prueba::GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }
  qint32 toro = 0, paloma = 0, rosa = 0, lucera = 0, lote = 0;

  // `numero` and `nacimiento` may be null, which gives a cow with an incomplete code, such as
  // LUCERA's ABCH.
  qint32 ficha(const QString& nombre, const QString& sexo, const QVariant& numero, const QVariant& nacimiento,
               const QVariant& identificacion = db::nulo()) {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", nombre},
                                                        {"Sexo", sexo},
                                                        {"Sigla", "ABC"},
                                                        {"Numero", numero},
                                                        {"FechaNacimiento", nacimiento},
                                                        {"NumeroIdentificacion", identificacion},
                                                        {"A_Ganaderias", g::idGanaderia}}));
  }
  // The herd must be set before the first `ficha`, which stores `g::idGanaderia` in each animal.
  void SetUp() override {
    RegistraVentanas();
    g::idGanaderia = prueba::anadeGanaderia(bd(), "ABC", "El Romeral");
    toro = ficha("TORO", "M", "7", "2006-03-01");
    paloma = ficha("PALOMA", "H", "12", "2015-03-01", "ES001234565555");
    rosa = ficha("ROSA", "H", "7", "2015-08-01", "ES001234561111");
    lucera = ficha("LUCERA", "H", db::nulo(), db::nulo());
    // Starts on 31/01/2011: its second month is feb-11.
    lote = static_cast<qint32>(bd().insert("T_LOTES", {{"A_Fichas", toro},
                                                        {"A_Ganaderias", g::idGanaderia},
                                                        {"FechaInicio", "2011-01-31"},
                                                        {"Explotacion", "La Dehesa"}}));
    for (qint32 v : {paloma, rosa, lucera})
      bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", v}, {"A_Fichas_Semental", toro}});
    // A lot row that points to no cow. Opening the grid or the report deletes it, and it must not
    // count among the lot's cows.
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", 0}});
  }
  // Runs before the fixture's members are destroyed, so the database still exists while the
  // windows are dealt with.
  void TearDown() override { prueba::cierraVentanas(); }

  // Opens the lots window on its first lot. The caller owns the window and deletes it. Pending
  // events are processed first, so the window has finished showing when the lot is selected.
  frmLotes* lotes() {
    auto* w = static_cast<frmLotes*>(forms::crea("frmLotes"));
    w->show();
    QApplication::processEvents();
    w->seleccionaLote(0);
    return w;
  }
  // Opens the grid through the lots window and its menu and runs `accion` on it.
  void enRejilla(const std::function<void(frmDatosControlCubricion*)>& accion) {
    frmLotes* l = lotes();
    bool abierta = false;
    // The actions are nested because the windows are: the one for the grid is registered only once
    // the menu is open, just before the button that opens the grid is pressed. Registering both at
    // the start would not tie each to its window.
    forms::alAbrirModal([&](QWidget* menu) {
      forms::alAbrirModal([&](QWidget* w) {
        abierta = true;
        accion(static_cast<frmDatosControlCubricion*>(w));
      });
      prueba::pulsa(menu, "FWCoolButton1");
    });
    prueba::pulsa(l, "cmdControlCubriciones");
    // Without this check a grid that failed to open would let the test pass, since none of the
    // checks inside `accion` would have run.
    ASSERT_TRUE(abierta);
    delete l;
  }
  static QTableView* grid(QWidget* w) { return prueba::control<QTableView>(w, "gridFichas"); }
  // Double-clicks a cell and runs `accion` on the days window, if one opens.
  static bool dobleClic(frmDatosControlCubricion* w, int fila, int col,
                        const std::function<void(frmDiasControlCubricion*)>& accion) {
    bool abierta = false;
    forms::alAbrirModal([&](QWidget* d) {
      abierta = true;
      accion(static_cast<frmDiasControlCubricion*>(d));
    });
    // Row and column refer to the order on screen at that moment, so the same row is another cow
    // after sorting by crotal.
    const QModelIndex i = grid(w)->model()->index(fila, col);
    grid(w)->setCurrentIndex(i);
    // Emitting the signal directly avoids working out mouse positions, and the cell needn't be
    // scrolled into view.
    emit grid(w)->doubleClicked(i);
    // The action holds references to this call's locals. Left registered, it would run on some
    // later window after they are gone.
    if (!abierta) forms::alAbrirModal({});  // drop the unused action
    return abierta;
  }
  // Reads the stored value, not the grid's. Month `n` is shown in column n + 2, so Mes2 is column
  // 4. The column name can't be a bound parameter, hence the `arg`.
  QVariant mes(qint32 vaca, int n) {
    return bd().scalar(QString("SELECT Mes%1 FROM T_CONTROL_CUBRICIONES WHERE A_lotes = ? AND a_fichas_vaca = ?").arg(n),
                       {lote, vaca});
  }
};

TEST_F(VentanaCubriciones, RejillaDelLoteConSusMesesYSuOrden) {
  enRejilla([&](frmDatosControlCubricion* w) {
    auto* h = grid(w)->model();
    QStringList cabeceras;
    // Three fixed columns and then eleven months counted from the lot's start. Adding a month to
    // 31 January must give February and not skip to March.
    for (int c = 0; c < h->columnCount(); ++c) cabeceras << h->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(cabeceras, (QStringList{"Código Genealógico", "Crotal", "Nombre", "ene-11", "feb-11", "mar-11", "abr-11",
                                      "may-11", "jun-11", "jul-11", "ago-11", "sep-11", "oct-11", "nov-11"}));
    EXPECT_EQ(prueba::control<QLabel>(w, "lblNombre")->text(), "TORO");
    EXPECT_EQ(prueba::control<QLabel>(w, "lblCodigo")->text(), "ABC006M007");
    EXPECT_EQ(prueba::control<QLabel>(w, "lblFechaInicio")->text(), "31/01/2011");
    EXPECT_EQ(prueba::control<QLabel>(w, "lblFechaFin")->text(), "");
    // Four rows were inserted, but the one without a cow isn't counted.
    EXPECT_EQ(prueba::control<QLabel>(w, "lblNumVaca")->text(), "3");
    // By code: the text of cattle year, sex and number; without birth date
    // it starts with the sex letter and goes after the years.
    EXPECT_EQ(prueba::columna(grid(w), 2), (QStringList{"PALOMA", "ROSA", "LUCERA"}));
    // ROSA, born on 2015-08-01, counts as year 016 while PALOMA, born in March, is 015. So ROSA
    // comes second despite her lower number.
    EXPECT_EQ(prueba::columna(grid(w), 0), (QStringList{"ABC015H012", "ABC016H007", "ABCH"}));
    // By crotal: a cow without one sorts under "0".
    prueba::control<QRadioButton>(w, "O_Crotal")->click();
    // The crotal shown is the last four digits of the identification: ES001234565555 gives 5555.
    EXPECT_EQ(prueba::columna(grid(w), 1), (QStringList{"", "1111", "5555"}));
    EXPECT_EQ(prueba::columna(grid(w), 2), (QStringList{"LUCERA", "ROSA", "PALOMA"}));
    // Typing neither edits nor moves; arrows move.
    grid(w)->setCurrentIndex(grid(w)->model()->index(0, 2));
    // A Qt item view normally jumps to the row that matches the typed text. ROSA is in row 1 here,
    // so staying on row 0 shows that this search is off.
    QTest::keyClicks(grid(w), "ROSA");
    EXPECT_EQ(grid(w)->currentIndex(), grid(w)->model()->index(0, 2));
    grid(w)->setCurrentIndex(grid(w)->model()->index(0, 3));
    QTest::keyClicks(grid(w), "7");
    EXPECT_EQ(grid(w)->model()->index(0, 3).data().toString(), "");
    QTest::keyClick(grid(w), Qt::Key_Down);
    EXPECT_EQ(grid(w)->currentIndex().row(), 1);
    // The code, crotal and name columns open nothing.
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(dobleClic(w, 1, c, [](frmDiasControlCubricion*) {}));
  });
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = 0").toInt(), 0);
  // Opening the grid leaves one control row for each real cow, even with no day entered.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_CONTROL_CUBRICIONES WHERE A_lotes = ?", {lote}).toInt(), 3);
}

TEST_F(VentanaCubriciones, DiasDeUnaVacaEnUnMes) {
  enRejilla([&](frmDatosControlCubricion* w) {
    // PALOMA (row 0), feb-11: 29 refused, then 12 and 25 stored.
    EXPECT_TRUE(dobleClic(w, 0, 4, [&](frmDiasControlCubricion* d) {
      EXPECT_EQ(d->lblCodigo->text(), "ABC015H012");
      EXPECT_EQ(d->lblCrotal->text(), "5555");
      EXPECT_EQ(d->lblNombre->text(), "PALOMA");
      EXPECT_EQ(d->lblMes->text(), "feb-11");
      // 2011 isn't a leap year, so February ends on the 28th.
      d->txtDia1->setText("29");
      prueba::pulsa(d, "cmdAceptar");
      EXPECT_EQ(guion->ultimo(),
                "El valor 29 del mes de feb-11 tiene que tener valores entre el día 1 y el día 28 - Debe corregir los "
                "días.");
      EXPECT_TRUE(d->isVisible());
      // The refusal leaves the window open and the cell null, so the same window can go on with
      // valid days.
      EXPECT_TRUE(mes(paloma, 2).isNull());
      d->txtDia1->setText("12");
      d->txtDia2->setText("25");
      prueba::pulsa(d, "cmdAceptar");
      EXPECT_FALSE(d->isVisible());
    }));
    EXPECT_EQ(mes(paloma, 2).toString(), "12,25");
    // The grid shows the new days at once, without being opened again.
    EXPECT_EQ(grid(w)->model()->index(0, 4).data().toString(), "12,25");
    // Opened again: the two days in their boxes; Cancelar keeps the cell.
    dobleClic(w, 0, 4, [&](frmDiasControlCubricion* d) {
      EXPECT_EQ(d->txtDia1->text(), "12");
      EXPECT_EQ(d->txtDia2->text(), "25");
      d->txtDia1->setText("3");
      prueba::pulsa(d, "cmdCancelar");
    });
    // Only the second box: the day alone, shown later in the first box.
    dobleClic(w, 2, 3, [&](frmDiasControlCubricion* d) {
      // Row 2 in code order is LUCERA and column 3 is the first month.
      d->txtDia2->setText("7");
      prueba::pulsa(d, "cmdAceptar");
    });
    dobleClic(w, 2, 3, [&](frmDiasControlCubricion* d) {
      EXPECT_EQ(d->txtDia1->text(), "7");
      EXPECT_EQ(d->txtDia2->text(), "");
      // Both empty: told, nothing written.
      d->txtDia1->clear();
      prueba::pulsa(d, "cmdAceptar");
      EXPECT_EQ(guion->ultimo(), "Debe cumplimentar al menos un día de cubrición para almacenarlo.");
    });
    // Refusing the empty boxes kept the day stored earlier.
    EXPECT_EQ(mes(lucera, 1).toString(), "7");
    // Eliminar: No keeps the days, Yes empties the cell.
    dobleClic(w, 0, 4, [&](frmDiasControlCubricion* d) { prueba::pulsa(d, "cmdEliminar"); });
    EXPECT_EQ(guion->ultimo(), "Se eliminará el dato del día de cubrición para este mes y hembra, ¿está seguro?");
    EXPECT_EQ(mes(paloma, 2).toString(), "12,25");
    guion->respuestas.push_back(dlg::Respuesta::Si);
    dobleClic(w, 0, 4, [&](frmDiasControlCubricion* d) { prueba::pulsa(d, "cmdEliminar"); });
    // `toString` gives an empty text for both null and "", so this doesn't tell which of the two
    // is stored.
    EXPECT_EQ(mes(paloma, 2).toString(), "");
    EXPECT_EQ(grid(w)->model()->index(0, 4).data().toString(), "");
  });
}

// A day typed "7,0" is the 7th: the cell keeps 7, so it opens again as the
// two days stored and saves again unchanged.
TEST_F(VentanaCubriciones, DiasGuardadosComoSeLeyeron) {
  enRejilla([&](frmDatosControlCubricion* w) {
    // Row 1 in code order is ROSA. Keeping the text as typed would give "7,0,9", which splits into
    // three days instead of two.
    EXPECT_TRUE(dobleClic(w, 1, 3, [&](frmDiasControlCubricion* d) {
      d->txtDia1->setText("7,0");
      d->txtDia2->setText("9");
      prueba::pulsa(d, "cmdAceptar");
      EXPECT_FALSE(d->isVisible());
    }));
    EXPECT_EQ(mes(rosa, 1).toString(), "7,9");
    EXPECT_EQ(grid(w)->model()->index(1, 3).data().toString(), "7,9");
    dobleClic(w, 1, 3, [&](frmDiasControlCubricion* d) {
      EXPECT_EQ(d->txtDia1->text(), "7");
      EXPECT_EQ(d->txtDia2->text(), "9");
      prueba::pulsa(d, "cmdAceptar");
      EXPECT_FALSE(d->isVisible());
    });
    // No message appeared in either round, so the days read back were accepted as they stood.
    EXPECT_TRUE(guion->textosMostrados().isEmpty());
    EXPECT_EQ(mes(rosa, 1).toString(), "7,9");
  });
}

// Calls the functions behind the report without opening a window, so nothing but the calls here
// touches the control rows.
TEST_F(VentanaCubriciones, FilasDelInformeSonLasVacasDelLote) {
  SincronizaControlCubriciones(bd(), lote);
  GuardaMesCubricion(bd(), lote, paloma, 2, "12,25");
  GuardaMesCubricion(bd(), lote, rosa, 1, "3");
  // ROSA leaves (her control row stays until the grid opens); a new cow joins
  // without sire and without a control row.
  bd().execute("DELETE FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = ?", {rosa});
  const qint32 nueva = ficha("NUEVA", "H", "7", "2015-05-01");
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", nueva}});
  // With the sire's birth date gone, GUARISMO is empty in all three rows, even in PALOMA's, who
  // has a date and a number of her own.
  bd().execute("UPDATE T_FICHAS SET FechaNacimiento = NULL WHERE A_Fichas = ?", {toro});
  db::Snapshot s = FilasInformeControlCubriciones(bd(), lote);
  QStringList filas;
  // A snapshot starts on its first row, and `moveNext` advances it until `eof`.
  for (; !s.eof(); s.moveNext())
    filas << QStringList{s.campo("CodGen").toString(), s.campo("crotal").toString(), s.campo("GUARISMO").toString(),
                         s.campo("NombreSemental").toString(), s.campo("mes1").toString(), s.campo("mes2").toString()}
                 .join('|');
  // ROSA is missing although her control row is still there, and NUEVA appears with no sire and no
  // days. H7 goes before H12, which plain text order would reverse. Numbers aren't padded here as
  // they are in the grid.
  EXPECT_EQ(filas, (QStringList{"ABCH|||TORO||", "ABC015H7|||||", "ABC015H12|5555||TORO||12,25"}));
}

TEST_F(VentanaCubriciones, InformeDesdeElMenu) {
  SincronizaControlCubriciones(bd(), lote);
  GuardaMesCubricion(bd(), lote, paloma, 2, "12,25");
  frmLotes* l = lotes();
  QString texto;
  forms::alAbrirModal([&](QWidget* menu) {
    forms::alAbrirModal([&](QWidget* v) {
      EXPECT_EQ(v->objectName(), "frmInformeControlCubriciones");
      // The text is copied out while the viewer is open, because the checks come after the click
      // below has returned.
      texto = static_cast<VisorInforme*>(v)->documento().texto(0);
      prueba::pulsa(v, "cmdGuardarPDF");  // cancelled
    });
    prueba::pulsa(menu, "cmdInformeControlCubriciones");
  });
  prueba::pulsa(l, "cmdControlCubriciones");
  // The sire's code is printed without the sex letter, ABC006007, where the grid's window shows
  // ABC006M007.
  for (const char* t : {"El Romeral", "Control de Cubriciones", "TORO", "ABC006007", "La Dehesa", "31/01/2011",
                        "ene-11", "nov-11", "12,25", "PALOMA", "5555", "ABC015H12"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
  EXPECT_TRUE(texto.contains("Nº de vacas:\n3")) << texto.toStdString();
  // The report puts the cow without a number first, while the grid sorted by code puts her last.
  EXPECT_LT(texto.indexOf("LUCERA"), texto.indexOf("PALOMA"));
  // The grid was never opened here, so going to the report by the menu also removes the row
  // without a cow.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = 0").toInt(), 0);
  // Cancelling the save must leave no PDF in the folder.
  EXPECT_TRUE(QDir(carpeta.ruta()).entryList({"*.pdf"}).isEmpty());
  delete l;
}

TEST_F(VentanaCubriciones, SinLotesElMenuNoSeAbre) {
  // The lots go before the window is created, so `lotes` selects row 0 of an empty list, which
  // must not fail.
  bd().execute("DELETE FROM T_LOTES");
  frmLotes* l = lotes();
  prueba::pulsa(l, "cmdControlCubriciones");
  EXPECT_EQ(guion->ultimo(), "Debe dar de alta al menos un lote");
  EXPECT_FALSE(forms::modalesAbiertas().contains("frmControlCubriciones"));
  delete l;
}

}  // namespace
