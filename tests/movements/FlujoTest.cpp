// A breeder's year on two farms, through the windows: a purchase, a transfer
// to the other farm, a sale, a death and a slaughter; then each farm's book.
// And every window of the flow fits a small screen.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "Apoyo.h"
#include "animals/FechaOpcional.h"
#include "animals/Ventanas.h"
#include "herds/Ventanas.h"
#include "movements/Ventanas.h"
#include "movements/frmAnadirCompra.h"
#include "movements/frmAnadirTraslado.h"
#include "movements/frmBajaMuertes.h"
#include "movements/frmBajaSacrificio.h"
#include "movements/frmBajaVenta.h"
#include "movements/frmSelProcedenciaDestino.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "register/CoherenciaRegistro.h"
#include "register/Ventanas.h"
#include "register/frmRegistroV2.h"

using namespace prueba;

namespace {

// The windows laid out for a 1024 x 768 screen.
struct Pantalla {
  // The destructor undoes the simulated size, so the real screen returns even when a failed ASSERT
  // leaves the test early.
  Pantalla() { ui::SimulaPantalla(QSize(1024, 768)); }
  ~Pantalla() { ui::SimulaPantalla({}); }
};

// Sets up the herds, two own farms, a slaughterhouse and an activation date earlier than the
// movements below. The tests work through the windows, with answers queued in guion ahead of the
// press that asks, and libro reads back what reached a farm's book.
class Flujo : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 dehesa = 0, monte = 0;
  void SetUp() override {
    animals::RegistraVentanas();
    movements::RegistraVentanas();
    registro::RegistraVentanas();
    formatoSpanish();
    g::idGanaderia = anadeGanaderia(bd, "MIA", "Mia");
    anadeGanaderia(bd, "ABC", "Vendedora", "");
    anadeGanaderia(bd, "XYZ", "Compradora", "");
    dehesa = anadeExplotacion(bd, "ES100", "Dehesa", true);
    monte = anadeExplotacion(bd, "ES200", "Monte", true);
    // M1 comes back later as the destination code of Campera's slaughter entry.
    bd.insert("T_MATADEROS", {{"NOMBRE", "Sur"}, {"NUMEXPLOTACION", "M1"}});
    bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = '2020-01-01'");
  }
  void TearDown() override { cierraVentanas(); }

  // Picks a farm in the modal chooser. The handler is registered before the button is pressed,
  // because the press does not return until the chooser closes, and the handler closes it with
  // cmdSalir. It clicks the row as a user would; the window is then made active again for the
  // steps that follow.
  static void eligeExplotacion(QWidget* w, const char* boton, int fila) {
    forms::alAbrirModal([fila](QWidget* c) {
      auto* s = qobject_cast<frmSelProcedenciaDestino*>(c);
      QTableView* g = s->gridExplotaciones();
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(fila, 0)).center());
      pulsa(c, "cmdSalir");
    });
    pulsa(w, boton);
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }
  // Makes the row with that text current. The text has to be in the column: indexOf gives -1 when
  // it is missing, which is no valid row.
  static void situa(QTableView* g, const QString& texto, int col = 1) {
    g->setCurrentIndex(g->model()->index(static_cast<int>(columna(g, col).indexOf(texto)), 0));
  }
  // Turns each entry of a farm's book into one comma-joined text, in the order the entries were
  // written and not by date. "Alegre,10/04/2024,BAJA,BAJA TRASLADO,ES200,1,0,G7" reads as name,
  // date, direction, cause, other farm's code, numero_madrid, Hoja and guide.
  QStringList libro(qint32 finca) {
    QStringList r;
    const auto s = bd.snapshot(
        "SELECT f.Nombre, r.FechaAltaBaja, r.AltaBaja, r.Causa, r.CodigoProcenDest, r.numero_madrid, r.Hoja, r.NumeroGuia "
        "FROM T_REGISTRO r JOIN T_FICHAS f ON f.A_Fichas = r.A_Fichas WHERE r.A_Explotaciones = ? "
        "ORDER BY r.A_Registro",
        {finca});
    for (const auto& f : s.filas()) {
      QStringList c;
      for (const QVariant& v : f) c << core::TextoDeValor(v);
      r << c.join(',');
    }
    return r;
  }
};

TEST_F(Flujo, CompraTrasladoVentaMuerteYSacrificio) {
  // Purchase of three heifers into the Dehesa.
  auto* compra = qobject_cast<frmAnadirCompra*>(forms::crea("frmAnadirCompra"));
  compra->show();
  compra->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(compra));
  pulsa(compra, "btnAnadir");
  control<QDateEdit>(compra, "dtFechaCompra")->setDate(QDate(2024, 2, 1));
  control(compra, "txtSigla")->setText("ABC");
  eligeExplotacion(compra, "cmdSelecExplotacion", 0);
  // Confirms that row 0 of the chooser was the Dehesa; a wrong farm would otherwise surface only
  // in the books.
  ASSERT_EQ(control(compra, "txtDestino")->text(), "ES100");
  int n = 1;
  for (const char* nombre : {"Alegre", "Bonita", "Campera"}) {
    // The counter n gives the birth day, the identification and the number, so the three heifers
    // are ES01 to ES03, born on 1, 2 and 3 March.
    compra->findChild<animals::FechaOpcional*>("dtFechaNacimiento")->ponFecha(QDate(2021, 3, n));
    control(compra, "txtNumeroId")->setText("ES0" + QString::number(n));
    control(compra, "txtNombre")->setText(nombre);
    control(compra, "txtNumero")->setText(QString::number(n));
    pulsa(compra, "btnAceptar");
    ++n;
  }
  ASSERT_EQ(compra->lineas().size(), 3);
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(compra, "btnGrabar");
  // The three entries are numbered in the order of the lines. The code and guide fields are empty
  // because neither was filled in.
  EXPECT_EQ(libro(dehesa), QStringList({"Alegre,01/02/2024,ALTA,COMPRA,,1,0,", "Bonita,01/02/2024,ALTA,COMPRA,,2,0,",
                                        "Campera,01/02/2024,ALTA,COMPRA,,3,0,"}));
  compra->close();

  // Two of them to the Monte.
  auto* traslado = qobject_cast<frmAnadirTraslado*>(forms::crea("frmAnadirTraslado"));
  traslado->setProperty("TrasladoBaja", true);
  traslado->show();
  eligeExplotacion(traslado, "cmdfrmSelecProcedencia", 1);
  ASSERT_EQ(control(traslado, "Combo_EXPLOTA")->text(), "ES200");
  control<QDateEdit>(traslado, "dtFechaBaja")->setDate(QDate(2024, 4, 10));
  control(traslado, "txtDocumSanitario")->setText("G7");
  // Each animal is made current first, since the double-click slot takes no row and is called
  // directly.
  for (const char* nombre : {"Alegre", "Bonita"}) {
    situa(traslado->gridCompras(), nombre);
    traslado->gridCompras_DblClick();
  }
  ASSERT_EQ(traslado->gridToros()->rowCount(), 2);
  pulsa(traslado, "btnAceptar");
  traslado->close();

  // Alegre sold, Bonita dies, Campera goes to the slaughterhouse.
  auto* venta = qobject_cast<frmBajaVenta*>(forms::crea("frmBajaVenta"));
  venta->carga();
  // Alegre and Bonita are in the Monte since the transfer, so the sale and the death below belong
  // to that book, while Campera's slaughter belongs to the Dehesa's.
  situa(venta->gridCompras(), "Alegre");
  venta->elige();
  control(venta, "txtDocumSanitario")->setText("G8");
  control<QDateEdit>(venta, "dtFechaBaja")->setDate(QDate(2024, 6, 1));
  control<QComboBox>(venta, "Combo_GANADERIA")->setCurrentIndex(1);
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
  pulsa(venta, "btnAceptar");
  venta->close();

  auto* muerte = qobject_cast<frmBajaMuertes*>(forms::crea("frmBajaMuertes"));
  muerte->carga();
  control<QComboBox>(muerte, "Combo_Causa_Muertes")->setCurrentIndex(1);
  control<QDateEdit>(muerte, "dtFechaBaja")->setDate(QDate(2024, 7, 2));
  situa(muerte->gridCompras(), "Bonita");
  pulsa(muerte, "cmdIncluir");
  control(muerte, "txtDocumSanitario")->setText("G9");
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(muerte, "btnAceptar");
  muerte->close();

  auto* sacrificio = qobject_cast<frmBajaSacrificio*>(forms::crea("frmBajaSacrificio"));
  sacrificio->carga();
  sacrificio->show();
  control<QDateEdit>(sacrificio, "dtFechaBaja")->setDate(QDate(2024, 8, 3));
  situa(sacrificio->gridCompras(), "Campera");
  sacrificio->gridCompras()->setFocus();
  // The keyboard way of including an animal; the death used the button and the transfer the double
  // click.
  QTest::keyClick(sacrificio->gridCompras(), Qt::Key_Return);
  control<QComboBox>(sacrificio, "Combo_Mataderos")->setCurrentIndex(0);
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(sacrificio, "btnAceptar");
  sacrificio->close();

  // An exit repeats the numero_madrid of the animal's entry in the same book: Campera enters as 3
  // and leaves as 3. Her guide is empty because no document was typed for the slaughter.
  EXPECT_EQ(libro(dehesa), QStringList({"Alegre,01/02/2024,ALTA,COMPRA,,1,0,", "Bonita,01/02/2024,ALTA,COMPRA,,2,0,",
                                        "Campera,01/02/2024,ALTA,COMPRA,,3,0,",
                                        "Alegre,10/04/2024,BAJA,BAJA TRASLADO,ES200,1,0,G7",
                                        "Bonita,10/04/2024,BAJA,BAJA TRASLADO,ES200,2,0,G7",
                                        "Campera,03/08/2024,BAJA,SACRIFICIO,M1,3,0,"}));
  // The Monte numbers its animals from 1 on its own, and the transfer entries mirror the Dehesa's,
  // with ES100 as the other farm and the same guide G7.
  EXPECT_EQ(libro(monte), QStringList({"Alegre,10/04/2024,ALTA,ALTA TRASLADO,ES100,1,0,G7",
                                       "Bonita,10/04/2024,ALTA,ALTA TRASLADO,ES100,2,0,G7",
                                       "Alegre,01/06/2024,BAJA,VENTA,,1,0,G8",
                                       "Bonita,02/07/2024,BAJA,MUERTE,ES200,2,0,G9"}));

  // The Monte's book shows its four entries whole on a 1024-pixel screen,
  // and the books agree.
  {
    // The inner block ends the simulated screen before the coherence check.
    const Pantalla pantalla;
    auto* w = qobject_cast<frmRegistroV2*>(forms::crea("frmRegistroV2"));
    w->setProperty("idExpotaciones", monte);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // A maximized window would not keep the size asked for, so its state is cleared before the
    // resize.
    w->setWindowState(Qt::WindowNoState);
    w->resize(1024, 740);
    QTest::qWait(50);
    EXPECT_EQ(columna(w->grid(), 0), QStringList({"10/04/2024", "10/04/2024", "01/06/2024", "02/07/2024"}));
    EXPECT_EQ(columna(w->grid(), 1), QStringList({"ES01", "ES02", "ES01", "ES02"}));
    EXPECT_EQ(columna(w->grid(), 6), QStringList({"ALTA TRASLADO", "ALTA TRASLADO", "VENTA", "MUERTE"}));
    // QTableView redeclares sizeHintForColumn as protected while QAbstractItemView has it public,
    // so the call goes through the base class.
    const auto* vista = static_cast<const QAbstractItemView*>(w->grid());
    // A column narrower than its hint would cut its text, so each one must be at least that wide.
    for (int c = 0; c < w->grid()->model()->columnCount(); ++c)
      EXPECT_GE(w->grid()->columnWidth(c), vista->sizeHintForColumn(c)) << c;
  }
  EXPECT_TRUE(registro::CompruebaCoherenciaRegistro(bd));
  // The check has to succeed and also leave no row in its result table.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM t_coherencia_registro").toInt(), 0);
}

// Every window of the movements and the register fits a 1024 x 768 screen.
TEST_F(Flujo, VentanasCabenEnPantallaPequena) {
  // Set before any window is created, so they are laid out for the small screen from the start.
  const Pantalla pantalla;
  for (const char* n : {"frmSelProcedenciaDestino", "frmCambioGanaderia", "frmAnadirTraslado", "frmBajaVenta",
                        "frmBajaMuertes", "frmBajaSacrificio", "frmEditarVenta", "frmDocumSacrificios",
                        "frmWorkCadenaAlimentaria", "frmObservaciones", "frmAltas", "frmAnadirCompra",
                        "frmEjemplaresCompra", "frmMenuRegistro", "frmRegistroV2", "frmEditarConfRegistro",
                        "frmEditarFechaActivacion", "frmAnadirMovimiento", "frmSelecEjemplares", "frmEditarRegistro",
                        "frmRegistroReproductores", "frmFiltrosInformeRegistro", "frmActualizaRegistro",
                        "frmMovimientos"}) {
    SCOPED_TRACE(n);
    QWidget* v = forms::crea(n);
    // Ends the whole loop on a name that creates no window, as the lines below use the pointer.
    ASSERT_NE(v, nullptr);
    v->show();
    QTest::qWait(20);
    // Tests the smallest size the layout allows, not the current one: a window whose minimum is
    // over 1024 x 768 could not be shrunk to fit.
    EXPECT_LE(v->minimumSizeHint().width(), 1024);
    EXPECT_LE(v->minimumSizeHint().height(), 768);
    v->close();
  }
}

}  // namespace
