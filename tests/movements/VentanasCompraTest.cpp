// The alta menu, the purchase window and the list of existing animals,
// driven through their controls.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "Apoyo.h"
#include "animals/FechaOpcional.h"
#include "animals/Ventanas.h"
#include "herds/Ventanas.h"
#include "movements/Ventanas.h"
#include "movements/frmAnadirCompra.h"
#include "movements/frmEjemplaresCompra.h"
#include "movements/frmSelProcedenciaDestino.h"
#include "platform/Formularios.h"
#include "platform/Numeros.h"
#include "ui/CajaFecha.h"

using namespace prueba;

namespace {

// Fixture for the purchase window: the user's own herd MIA, a seller herd ABC, one own farm
// (ES100) and one that is not (ES200). The tests open the window with abre(), choose the
// destination with eligeDestino(), fill the frame, press btnAceptar to turn it into a line and
// btnGrabar to store the purchase. Prices are typed key by key with the window active, because the
// tests follow the conversion from the box being typed into to the other one.
class VentanasCompra : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  // Key of ES100, the only own farm, and so the only destination the purchase accepts.
  qint32 finca = 0;
  void SetUp() override {
    animals::RegistraVentanas();
    movements::RegistraVentanas();
    formatoSpanish();
    g::idGanaderia = anadeGanaderia(bd, "MIA", "Mia");
    anadeGanaderia(bd, "ABC", "Vendedora", "");
    finca = anadeExplotacion(bd, "ES100", "Dehesa", true);
    anadeExplotacion(bd, "ES200", "Ajena", false);
    // Activates every herd from a past date, so a save can write register entries. These tests
    // don't cover the states without activation.
    bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = '2020-01-01'");
  }
  void TearDown() override { cierraVentanas(); }
  // Waits until the window is active, since typed keys and focus depend on it. The check is an
  // EXPECT because the ASSERT macros can't be used in a function that returns a value.
  frmAnadirCompra* abre() {
    auto* w = qobject_cast<frmAnadirCompra*>(forms::crea("frmAnadirCompra"));
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // Chooses the destination through the real dialog. Row 0 is ES100 and row 1 is ES200. Closing
  // the dialog may leave the purchase window inactive, so it is activated again before the test
  // goes on typing.
  void eligeDestino(frmAnadirCompra* w, int fila) {
    forms::alAbrirModal([fila](QWidget* c) {
      auto* s = qobject_cast<frmSelProcedenciaDestino*>(c);
      QTableView* g = s->gridExplotaciones();
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(fila, 0)).center());
      pulsa(c, "cmdSalir");
    });
    pulsa(w, "cmdSelecExplotacion");
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }
};

TEST_F(VentanasCompra, MenuDeAltasAbreCadaOpcion) {
  // One button of the menu with the window it must open. propiedad is empty when that window takes
  // no mode from the menu.
  struct Caso {
    const char* boton;
    QString ventana, propiedad;
  };
  // A bare dialog registered under this name is enough here, as only the name of the window opened
  // is checked for this button.
  forms::registra("frmAnadirPartos", [] {
    auto* d = new QDialog;
    d->setObjectName("frmAnadirPartos");
    d->setAttribute(Qt::WA_DeleteOnClose);
    return d;
  });
  for (const Caso& c : {Caso{"btnCompra", "frmAnadirCompra", ""}, Caso{"btnPartos", "frmAnadirPartos", ""},
                        Caso{"btnAltas", "frmAltaEjemplar", "editar"},
                        Caso{"btnTraslado", "frmAnadirTraslado", "TrasladoBaja"}}) {
    SCOPED_TRACE(c.boton);
    auto* menu = forms::crea("frmAltas");
    menu->show();
    QString abierta;
    QVariant valor;
    // Name and property are copied while the window is open, because it may no longer exist once
    // pulsa() returns.
    forms::alAbrirModal([&](QWidget* w) {
      abierta = w->objectName();
      if (!c.propiedad.isEmpty()) valor = w->property(c.propiedad.toLatin1());
    });
    pulsa(menu, c.boton);
    EXPECT_EQ(abierta, c.ventana);
    if (!c.propiedad.isEmpty()) {
      // The menu has to set the property to false itself: a property never set would give an
      // invalid QVariant, which is not equal to this one.
      EXPECT_EQ(valor, QVariant(false));
    }
    EXPECT_FALSE(menu->isVisible());
  }
  // The registration doesn't belong to the fixture, so it is taken back here to keep the bare
  // dialog out of later tests.
  forms::olvidaRegistro("frmAnadirPartos");
}

// Follows one purchase through its whole life: added, stored, edited and deleted. The presses of
// btnAceptar at the start each meet one missing value more, so they also fix the order of the
// checks: herd, own destination, date of birth, price.
TEST_F(VentanasCompra, NuevaCompraConUnEjemplar) {
  auto* w = abre();
  EXPECT_EQ(w->gridToros()->rowCount(), 0);
  // btnGrabar is visible only while adding or editing, so the tests use it to tell which mode the
  // window is in.
  EXPECT_FALSE(control<QPushButton>(w, "btnGrabar")->isVisible());
  // Keys of the other mode do nothing.
  QTest::keyClick(w->gridCompras(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(guion->llamadas.empty());
  QTest::keyClick(w->gridCompras(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(guion->ultimo(), "No hay registros");

  pulsa(w, "btnAnadir");
  EXPECT_TRUE(control<QPushButton>(w, "btnGrabar")->isVisible());
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar primero una ganadería");
  control(w, "txtSigla")->setText("abc");
  EXPECT_EQ(control(w, "txtSigla")->text(), "ABC");
  eligeDestino(w, 1);  // not own
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe selecionar una explotación de destino de su propiedad.");
  eligeDestino(w, 0);
  EXPECT_EQ(control(w, "txtDestino")->text(), "ES100");
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe introducir la fecha de nacimiento");
  w->findChild<animals::FechaOpcional*>("dtFechaNacimiento")->ponFecha(QDate(2020, 8, 10));
  // Types with key presses on the focused box with its content selected, so the new text replaces
  // the old one and the other currency is worked out as it would be for a user.
  auto teclea = [&](const char* caja, const QString& texto) {
    QLineEdit* c = control(w, caja);
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, texto);
  };
  teclea("txtEuros", "doce");
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "No puede introducir un precio no numérico");
  EXPECT_EQ(control(w, "txtPesetas")->text(), "0");
  // A euro is 166,386 pesetas: 10 euros are 1663,86, shown as 1664 whole pesetas. The other way,
  // 1000 pesetas are 6,0101 euros, shown as 6,01.
  teclea("txtEuros", "10");
  EXPECT_EQ(control(w, "txtPesetas")->text(), "1664");
  teclea("txtPesetas", "1000");
  EXPECT_EQ(control(w, "txtEuros")->text(), "6,01");
  control(w, "txtNumeroId")->setText("es01");
  control(w, "txtNombre")->setText("Nueva");
  control(w, "txtNumero")->setText("7");
  pulsa(w, "btnAceptar");
  ASSERT_EQ(w->lineas().size(), 1);
  // Typed as "es01": the identification number goes into the line in capitals.
  EXPECT_EQ(w->gridToros()->item(0, 3)->text(), "ES01");
  EXPECT_EQ(w->gridToros()->item(0, 13)->text(), QString::number(finca));
  // After a line is taken the frame goes back to its starting values, price 0 and sex H, but the
  // destination stays for the next animal.
  EXPECT_EQ(control(w, "txtPesetas")->text(), "0");
  EXPECT_EQ(w->findChild<QComboBox*>("cbSexo")->currentText(), "H");
  EXPECT_EQ(control(w, "txtDestino")->text(), "ES100");

  guion->respuestas = {dlg::Respuesta::Si};
  // Ctrl+O saves while adding. The same key did nothing before btnAnadir was pressed.
  QTest::keyClick(w->gridToros(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GRUPOS_COMPRA").toInt(), 1);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTRO WHERE Causa = 'COMPRA'").toInt(), 1);
  // The last box typed in was pesetas, 1000, so 6,01 is stored and not the 10 euros typed before
  // it.
  EXPECT_DOUBLE_EQ(bd.scalar("SELECT PrecioEuros FROM T_EJEMPLARES_GRUPO_COMPRA").toDouble(), 6.01);
  EXPECT_FALSE(control<QPushButton>(w, "btnGrabar")->isVisible());
  ASSERT_EQ(w->gridToros()->rowCount(), 1);
  EXPECT_EQ(w->gridToros()->item(0, 4)->text(), "Nueva");
  // Typed as "7": once stored, the line shows the number filled with zeros to four digits.
  EXPECT_EQ(w->gridToros()->item(0, 9)->text(), "0007");

  // Editing: the stored line taken out, its entry deleted on Yes.
  pulsa(w, "btnModificar");
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnEliminar");
  EXPECT_EQ(w->marcaBaja, "Baja");
  // Taking out a stored line only notes it here. The database changes when btnGrabar is pressed.
  EXPECT_EQ(w->ejemplaresBorrados.size(), 1);
  // The answers are used in order. The entry of the removed line goes with the second one, Yes,
  // while the No before it doesn't keep it.
  guion->respuestas = {dlg::Respuesta::No, dlg::Respuesta::Si};
  pulsa(w, "btnGrabar");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTRO").toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_COMPRA").toInt(), 0);

  // Deleting the purchase.
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si, dlg::Respuesta::No};
  pulsa(w, "btnBorrar");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GRUPOS_COMPRA").toInt(), 0);
  // With the only purchase gone there is nothing chosen, so the button gives a message instead of
  // asking.
  pulsa(w, "btnBorrar");
  EXPECT_EQ(guion->ultimo(), "Seleccione una compra antes de borrar");
}

TEST_F(VentanasCompra, SiglaEnBlancoNoGuarda) {
  auto* w = abre();
  pulsa(w, "btnAnadir");
  // A single blank, which must count as no herd code at all.
  control(w, "txtSigla")->setText(" ");
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnGrabar");
  EXPECT_EQ(guion->ultimo(), "No puede insertar una explotación con la sigla en blanco");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GRUPOS_COMPRA").toInt(), 0);
  // After the message the window has left the adding mode, and no purchase was written.
  EXPECT_FALSE(control<QPushButton>(w, "btnGrabar")->isVisible());
}

TEST_F(VentanasCompra, EjemplarExistenteRellenaElMarco) {
  // The father is stored with no herd key, so he is not offered as a purchase himself. He is here
  // only to be shown in the labels of his son.
  const qint32 padre = static_cast<qint32>(bd.insert(
      "T_FICHAS", {{"Sigla", "ABC"}, {"FechaNacimiento", QDate(2020, 8, 10)}, {"Numero", "7"}, {"Nombre", "Padre"},
                   {"Sexo", "M"}}));
  const qint32 comprada = static_cast<qint32>(bd.insert(
      "T_FICHAS", {{"Sigla", "OTR"}, {"Sexo", "M"}, {"Nombre", "Comprado"}, {"NumeroIdentificacion", "ES77"},
                   {"A_Padre", padre}, {"A_Ganaderias", g::idGanaderia}, {"FechaNacimiento", QDate(2022, 1, 5)}}));
  // This one and the next must stay out of the list: the first bears the code of the user's own
  // herd, the second has a date of leaving.
  bd.insert("T_FICHAS", {{"Sigla", "MIA"}, {"Nombre", "De casa"}, {"A_Ganaderias", g::idGanaderia}});
  bd.insert("T_FICHAS", {{"Sigla", "OTR"}, {"Nombre", "Muerto"}, {"A_Ganaderias", g::idGanaderia},
                         {"FechaBaja", QDate(2023, 1, 1)}});
  // Marks every animal beforehand, so the check inside the dialog proves that opening the list
  // clears the marks, including those of animals it doesn't show.
  bd.execute("UPDATE T_FICHAS SET selgen = 1");
  auto* w = abre();
  pulsa(w, "btnAnadir");
  forms::alAbrirModal([&](QWidget* e) {
    auto* lista = qobject_cast<frmEjemplaresCompra*>(e);
    EXPECT_EQ(columna(lista->gridEjemplares(), 2), QStringList{"Comprado"});
    EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE selgen = 1").toInt(), 0);
    // Accepted without choosing a row: the list starts on its first animal, here the only one.
    pulsa(e, "cmdAceptar");
  });
  pulsa(w, "cmdEjemplaresExistentes");
  EXPECT_EQ(w->idFichaEj_Compra, comprada);
  EXPECT_EQ(control(w, "txtNumeroId")->text(), "ES77");
  EXPECT_EQ(w->findChild<QLabel*>("lblSiglaP")->text(), "ABC021007");
  EXPECT_EQ(w->findChild<QComboBox*>("cbSexo")->currentText(), "M");
}

TEST_F(VentanasCompra, LineaGuardadaYVendedor) {
  const qint32 padre = static_cast<qint32>(bd.insert(
      "T_FICHAS", {{"Sigla", "ABC"}, {"FechaNacimiento", QDate(2020, 8, 10)}, {"Numero", "7"}, {"Nombre", "Padre"},
                   {"Sexo", "M"}}));
  // The mother is stored as -1, meaning none, and her label is expected empty below.
  const qint32 hijo = static_cast<qint32>(bd.insert(
      "T_FICHAS", {{"Sigla", "ABC"}, {"Sexo", "M"}, {"Nombre", "Hijo"}, {"A_Padre", padre}, {"A_Madre", -1},
                   {"A_Ganaderias", g::idGanaderia}}));
  // execute() gives the number of rows changed, so 0 means that there is no PAR herd yet and it
  // has to be added. Either way exactly this name ends up under PAR, which the window needs to
  // show the seller's box.
  if (bd.execute("UPDATE T_GANADERIAS SET Nombre = ? WHERE Sigla = 'PAR'", {movements::kGanaderoParticular}) == 0)
    anadeGanaderia(bd, "PAR", movements::kGanaderoParticular, "");
  bd.insert("T_GRUPOS_COMPRA", {{"FechaCompra", QDate(2024, 5, 1)}, {"Sigla", "PAR"}, {"vendedor", "Pepe"}});
  const qint64 c2 = bd.insert("T_GRUPOS_COMPRA", {{"FechaCompra", QDate(2024, 6, 1)}, {"Sigla", "ABC"}});
  // The two amounts don't match on purpose: 10 euros would be 1664 pesetas. If choosing the line
  // converted one from the other, the 1000 expected at the end would be lost.
  bd.insert("T_EJEMPLARES_GRUPO_COMPRA",
            {{"A_Grupos_Compra", c2}, {"A_Fichas", hijo}, {"PrecioPesetas", 1000}, {"PrecioEuros", 10}});
  auto* w = abre();
  // The window opens on the first purchase, whose seller is a private individual, so the seller's
  // name is shown. Moving to the one from ABC hides the box and empties it.
  EXPECT_TRUE(control(w, "txtVendedor")->isVisible());
  EXPECT_EQ(control(w, "txtVendedor")->text(), "Pepe");
  w->gridCompras()->setCurrentIndex(w->gridCompras()->model()->index(1, 0));
  EXPECT_FALSE(control(w, "txtVendedor")->isVisible());
  EXPECT_EQ(control(w, "txtVendedor")->text(), "");
  ASSERT_EQ(w->gridToros()->rowCount(), 1);
  EXPECT_EQ(w->gridToros()->item(0, 14)->text(), "Falso");  // no purchase entry
  pulsa(w, "btnModificar");
  // Puts the focus in euros before the line is chosen, the situation in which filling the box
  // could be mistaken for typing in it.
  control(w, "txtEuros")->setFocus();
  w->gridToros()->setCurrentCell(0, 1);
  EXPECT_EQ(w->findChild<QLabel*>("lblSiglaP")->text(), "ABC210007");
  EXPECT_EQ(w->findChild<QLabel*>("lblNombreP")->text(), "Padre");
  EXPECT_EQ(w->findChild<QLabel*>("lblSiglaM")->text(), "");
  // The line's own prices, as stored, the focus in euros or not.
  EXPECT_EQ(control(w, "txtPesetas")->text(), "1000");
  EXPECT_EQ(control(w, "txtEuros")->text(), "10");
}

// While editing, a stored line chosen in the grid takes the frame's new
// prices in its place: no second line, no second animal.
TEST_F(VentanasCompra, LineaGuardadaCambiaDePrecioEnSuSitio) {
  const qint32 hijo = static_cast<qint32>(bd.insert(
      "T_FICHAS", {{"Sigla", "ABC"}, {"Sexo", "M"}, {"Nombre", "Hijo"}, {"NumeroIdentificacion", "ES50"},
                   {"A_Ganaderias", g::idGanaderia}, {"FechaNacimiento", QDate(2022, 1, 5)}}));
  const qint64 compra = bd.insert("T_GRUPOS_COMPRA", {{"FechaCompra", QDate(2024, 6, 1)}, {"Sigla", "ABC"}});
  bd.insert("T_EJEMPLARES_GRUPO_COMPRA",
            {{"A_Grupos_Compra", compra}, {"A_Fichas", hijo}, {"PrecioPesetas", 1664}, {"PrecioEuros", 10}});
  // Counted before the edit and compared after the save, to show that correcting a stored line
  // creates no animal.
  const int fichas = bd.scalar("SELECT count(*) FROM T_FICHAS").toInt();
  auto* w = abre();
  eligeDestino(w, 0);
  pulsa(w, "btnModificar");
  QTableWidget* g = w->gridToros();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 4)).center());
  EXPECT_EQ(control(w, "txtNombre")->text(), "Hijo");
  QLineEdit* euros = control(w, "txtEuros");
  QTest::mouseClick(euros, Qt::LeftButton);
  euros->selectAll();
  // 1234,56 euros times 166,386 are 205413,50 pesetas, which round up to 205414.
  QTest::keyClicks(euros, "1234,56");
  EXPECT_EQ(control(w, "txtPesetas")->text(), "205414");
  guion->respuestas = {dlg::Respuesta::Si};  // were the animal taken for a new one
  pulsa(w, "btnAceptar");
  ASSERT_EQ(w->lineas().size(), 1);
  // The frame is emptied once the line has taken the new price, as after adding one.
  EXPECT_EQ(control(w, "txtNombre")->text(), "");
  guion->respuestas = {dlg::Respuesta::No};  // no register entries
  pulsa(w, "btnGrabar");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS").toInt(), fichas);
  const auto l = bd.snapshot("SELECT A_Fichas, printf('%.2f', PrecioEuros), PrecioPesetas FROM T_EJEMPLARES_GRUPO_COMPRA");
  ASSERT_EQ(l.recordCount(), 1);
  EXPECT_EQ(l.campo(0).toInt(), hijo);
  EXPECT_EQ(l.campo(1).toString(), "1234.56");
  EXPECT_DOUBLE_EQ(l.campo(2).toDouble(), 205414);
}

// Prices from a cent to 9.999.999.999,99 typed in either box of a new
// purchase: the other box shows the amount converted (whole pesetas, euros
// to the cent, no thousands as in a typed number), Aceptar takes it, and the
// save stores both amounts as they were shown, at every size.
TEST_F(VentanasCompra, CadaPrecioSeGuardaComoSeMuestra) {
  // The sizes are chosen around places where digits could be lost. For example 60101,20 euros give
  // 9999998 pesetas and 60101,21 give 10000000, so the result goes from seven digits to eight, and
  // the largest amounts need thirteen digits in pesetas.
  const struct {
    const char* caja;
    const char* tecleado;
    const char* mostrado;  // in the other box
    const char* euros;     // stored, to the cent
    const char* pesetas;
  } casos[] = {
      {"txtEuros", "0,01", "2", "0.01", "2.00"},
      {"txtEuros", "6,01", "1000", "6.01", "1000.00"},
      {"txtEuros", "6.010,13", "1000001", "6010.13", "1000001.00"},
      {"txtEuros", "12.345,67", "2054147", "12345.67", "2054147.00"},
      {"txtEuros", "60.101,20", "9999998", "60101.20", "9999998.00"},
      {"txtEuros", "60.101,21", "10000000", "60101.21", "10000000.00"},
      {"txtEuros", "999999,99", "166385998", "999999.99", "166385998.00"},
      {"txtEuros", "1.234.567,89", "205414813", "1234567.89", "205414813.00"},
      {"txtEuros", "9.999.999.999,99", "1663859999998", "9999999999.99", "1663859999998.00"},
      {"txtPesetas", "1000", "6,01", "6.01", "1000.00"},
      {"txtPesetas", "2.054.147", "12345,67", "12345.67", "2054147.00"},
      {"txtPesetas", "999999999", "6010121,04", "6010121.04", "999999999.00"},
      {"txtPesetas", "9.999.999.999,99", "60101210,44", "60101210.44", "9999999999.99"},
  };
  auto* w = abre();
  pulsa(w, "btnAnadir");
  control(w, "txtSigla")->setText("ABC");
  // Herd and destination are set once, since they stay after each btnAceptar. The other boxes are
  // filled again for each line.
  eligeDestino(w, 0);
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    ++n;
    w->findChild<animals::FechaOpcional*>("dtFechaNacimiento")->ponFecha(QDate(2020, 8, 10));
    // A different number for each line, because a purchase refuses the same identification number
    // twice.
    control(w, "txtNumeroId")->setText(QStringLiteral("ES%1").arg(n));
    control(w, "txtNombre")->setText(QStringLiteral("Toro %1").arg(n));
    control(w, "txtNumero")->setText(QString::number(n));
    QLineEdit* caja = control(w, c.caja);
    QTest::mouseClick(caja, Qt::LeftButton);
    caja->selectAll();
    QTest::keyClicks(caja, QString::fromUtf8(c.tecleado));
    // The QByteArray makes this a comparison of the texts. Two const char pointers would be
    // compared by address.
    EXPECT_EQ(control(w, c.caja == QByteArray("txtEuros") ? "txtPesetas" : "txtEuros")->text(), c.mostrado);
    pulsa(w, "btnAceptar");
    EXPECT_EQ(w->lineas().size(), n);
  }
  guion->respuestas = {dlg::Respuesta::No};  // no register entries
  pulsa(w, "btnGrabar");
  // No message containing "Revise" may have appeared during the whole run; if one did, the last
  // text shown is printed.
  EXPECT_TRUE(guion->textosMostrados().filter("Revise").isEmpty()) << guion->ultimo().toStdString();
  // Ordered by the key of the line, so row i belongs to casos[i]. Fixed two decimals make the
  // amounts comparable as text, whatever their size.
  const auto l = bd.snapshot(
      "SELECT printf('%.2f', PrecioEuros), printf('%.2f', PrecioPesetas) "
      "FROM T_EJEMPLARES_GRUPO_COMPRA ORDER BY A_Ejemplares_Grupo");
  ASSERT_EQ(l.recordCount(), n);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(casos[i].tecleado);
    EXPECT_EQ(l.filas()[i][0].toString(), casos[i].euros);
    EXPECT_EQ(l.filas()[i][1].toString(), casos[i].pesetas);
  }
}

// The amounts a breeder types: the other box follows, the line shows both
// as a stored line does (no thousands, whichever box was typed into), and
// the save stores that pair. What is not a price is refused, no line added.
TEST_F(VentanasCompra, CadaPrecioTecleadoEsUnSoloValor) {
  // The cases fix how a dot is read. Followed by three digits it separates thousands, so "1.500"
  // is 1500, but "1.5" is 1,5, and after a lone zero it is a decimal point too, so "0.500" is 0,5.
  // Half a peseta is 0,003 euros and therefore shows 0.
  const struct {
    const char* caja;
    const char* tecleado;
    const char* euros;  // in the line
    const char* pesetas;
  } casos[] = {
      {"txtEuros", "0", "0", "0"},
      {"txtEuros", "0,01", "0,01", "2"},
      {"txtEuros", "0.500", "0,5", "83"},
      {"txtEuros", "1,5", "1,5", "250"},
      {"txtEuros", "1.5", "1,5", "250"},
      {"txtEuros", "1.500", "1500", "249579"},
      {"txtEuros", "1.500,25", "1500,25", "249621"},
      {"txtEuros", "12.345,67", "12345,67", "2054147"},
      {"txtEuros", "1.234.567,89", "1234567,89", "205414813"},
      {"txtEuros", "9.999.999.999,99", "9999999999,99", "1663859999998"},
      {"txtEuros", " 12 ", "12", "1997"},
      {"txtEuros", "2500,5", "2500,5", "416048"},
      {"txtPesetas", "1.234.567", "7419,9", "1234567"},
      {"txtPesetas", "0.500", "0", "0,5"},
  };
  auto* w = abre();
  pulsa(w, "btnAnadir");
  control(w, "txtSigla")->setText("ABC");
  eligeDestino(w, 0);
  int n = 0;
  // Fills a whole frame, types the price and presses btnAceptar. It uses n + 1 because n grows
  // only when the line is taken, so the refused prices further on reuse the number of the line
  // that was never added.
  const auto teclea = [&](const char* caja, const char* texto) {
    w->findChild<animals::FechaOpcional*>("dtFechaNacimiento")->ponFecha(QDate(2020, 8, 10));
    control(w, "txtNumeroId")->setText(QStringLiteral("ES%1").arg(n + 1));
    control(w, "txtNombre")->setText(QStringLiteral("Toro %1").arg(n + 1));
    control(w, "txtNumero")->setText(QString::number(n + 1));
    QLineEdit* c = control(w, caja);
    QTest::mouseClick(c, Qt::LeftButton);
    c->selectAll();
    // Typing an empty text would send no key and leave the old price in the box, so the selected
    // content is deleted with Backspace.
    if (*texto)
      QTest::keyClicks(c, QString::fromUtf8(texto));
    else
      QTest::keyClick(c, Qt::Key_Backspace);
    pulsa(w, "btnAceptar");
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    teclea(c.caja, c.tecleado);
    ASSERT_EQ(w->lineas().size(), ++n);
    // Column 12 holds the euros and column 11 the pesetas, the reverse of the order in the table
    // above.
    EXPECT_EQ(w->gridToros()->item(n - 1, 12)->text(), c.euros);
    EXPECT_EQ(w->gridToros()->item(n - 1, 11)->text(), c.pesetas);
  }
  // After each refusal the number of lines is unchanged and both boxes are back at 0, so a refused
  // text can't pass into the next case.
  for (const auto& m : kPreciosRehusados) {
    SCOPED_TRACE(std::string(m.caja) + " " + m.tecleado);
    teclea(m.caja, m.tecleado);
    EXPECT_EQ(guion->ultimo(), QString::fromUtf8(m.mensaje));
    EXPECT_EQ(w->lineas().size(), n);
    EXPECT_EQ(control(w, "txtEuros")->text(), "0");
    EXPECT_EQ(control(w, "txtPesetas")->text(), "0");
  }
  guion->respuestas = {dlg::Respuesta::No};  // no register entries
  pulsa(w, "btnGrabar");
  const auto l = bd.snapshot(
      "SELECT PrecioEuros, PrecioPesetas FROM T_EJEMPLARES_GRUPO_COMPRA ORDER BY A_Ejemplares_Grupo");
  ASSERT_EQ(l.recordCount(), n);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(casos[i].tecleado);
    // The text expected in the line is read as a number and compared with the stored one, which
    // ties what was saved to what was shown.
    EXPECT_DOUBLE_EQ(l.filas()[i][0].toDouble(), *numeros::Lee(casos[i].euros));
    EXPECT_DOUBLE_EQ(l.filas()[i][1].toDouble(), *numeros::Lee(casos[i].pesetas));
  }
}

// A stored line's price box emptied empties the other; Aceptar refuses the
// empty price and the line, and then the database, keep their one price.
TEST_F(VentanasCompra, UnPrecioVaciadoNoDejaDosPrecios) {
  const qint32 hijo = static_cast<qint32>(bd.insert(
      "T_FICHAS", {{"Sigla", "ABC"}, {"Sexo", "M"}, {"Nombre", "Hijo"}, {"NumeroIdentificacion", "ES50"},
                   {"A_Ganaderias", g::idGanaderia}, {"FechaNacimiento", QDate(2022, 1, 5)}}));
  const qint64 compra = bd.insert("T_GRUPOS_COMPRA", {{"FechaCompra", QDate(2024, 6, 1)}, {"Sigla", "ABC"}});
  // A matching pair: 100 euros are 16638,6 pesetas, rounded to 16639. Emptying either box must
  // leave both amounts as they are.
  bd.insert("T_EJEMPLARES_GRUPO_COMPRA",
            {{"A_Grupos_Compra", compra}, {"A_Fichas", hijo}, {"PrecioPesetas", 16639}, {"PrecioEuros", 100}});
  auto* w = abre();
  pulsa(w, "btnModificar");
  // Runs once from each box. The line is chosen again on the second pass, which fills both boxes
  // with the stored prices, so the second pass starts as the first did.
  for (const char* caja : {"txtEuros", "txtPesetas"}) {
    SCOPED_TRACE(caja);
    QTableWidget* g = w->gridToros();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 4)).center());
    QLineEdit* c = control(w, caja);
    QTest::mouseClick(c, Qt::LeftButton);
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Delete);
    EXPECT_EQ(control(w, "txtEuros")->text(), "");
    EXPECT_EQ(control(w, "txtPesetas")->text(), "");
    pulsa(w, "btnAceptar");
    EXPECT_EQ(guion->ultimo(), "No puede introducir un precio no numérico");
    ASSERT_EQ(w->lineas().size(), 1);
    // Read from the line and not from the boxes: the refused frame never reached it.
    EXPECT_EQ(w->lineas()[0].euros, "100");
    EXPECT_EQ(w->lineas()[0].pesetas, "16639");
  }
  guion->respuestas = {dlg::Respuesta::No};
  pulsa(w, "btnGrabar");
  const auto l = bd.snapshot("SELECT PrecioEuros, PrecioPesetas FROM T_EJEMPLARES_GRUPO_COMPRA");
  ASSERT_EQ(l.recordCount(), 1);
  EXPECT_DOUBLE_EQ(l.campo(0).toDouble(), 100);
  EXPECT_DOUBLE_EQ(l.campo(1).toDouble(), 16639);
}

// Old lines known in one currency only, or in none, or priced to the tenth
// of a cent: saved untouched they stay as they are; chosen with the focus
// last in euros the frame shows what they hold, Aceptar takes them as they
// are, and only what the breeder types brings the other currency.
TEST_F(VentanasCompra, LineaConUnaSolaMonedaSeGuardaComoEstaba) {
  const qint64 compra = bd.insert("T_GRUPOS_COMPRA", {{"FechaCompra", QDate(2024, 6, 1)}, {"Sigla", "ABC"}});
  // Amounts as stored beside the texts that the frame and the grid must show. An unknown currency
  // is null and shows as empty, not as 0, and the last case has more decimals than a conversion
  // would ever give, so any recalculation changes it.
  const struct {
    QVariant pesetas, euros;
    const char *muestraPesetas, *muestraEuros;
  } casos[] = {{16639.0, db::nulo(), "16639", ""},
               {db::nulo(), 100.0, "", "100"},
               {db::nulo(), db::nulo(), "", ""},
               {16639.67, 100.004, "16639,67", "100,004"}};
  int n = 0;
  for (const auto& c : casos) {
    const qint32 hijo = static_cast<qint32>(bd.insert(
        "T_FICHAS", {{"Sigla", "ABC"}, {"Sexo", "M"}, {"Nombre", QStringLiteral("Viejo %1").arg(++n)},
                     {"NumeroIdentificacion", QStringLiteral("ES5%1").arg(n)}, {"A_Ganaderias", g::idGanaderia},
                     {"FechaNacimiento", QDate(2000, 1, 5)}}));
    bd.insert("T_EJEMPLARES_GRUPO_COMPRA", {{"A_Grupos_Compra", compra}, {"A_Fichas", hijo},
                                            {"PrecioPesetas", c.pesetas}, {"PrecioEuros", c.euros}});
  }
  // Ordered by animal and not by line, because a save writes the lines again with new keys while
  // the animals keep theirs.
  const QString lee = "SELECT PrecioPesetas, PrecioEuros FROM T_EJEMPLARES_GRUPO_COMPRA ORDER BY A_Fichas";
  auto comoEstaban = [&] {
    const db::Snapshot l = bd.snapshot(lee);
    ASSERT_EQ(l.recordCount(), 4);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      for (int k = 0; k < 2; ++k) {
        const QVariant& antes = k == 0 ? casos[i].pesetas : casos[i].euros;
        EXPECT_EQ(l.filas()[i][k].isNull(), antes.isNull()) << k;
        if (!antes.isNull()) {
          EXPECT_EQ(l.filas()[i][k].toDouble(), antes.toDouble()) << k;
        }
      }
    }
  };
  auto* w = abre();
  QTableWidget* g = w->gridToros();
  // Grabar without choosing a line.
  pulsa(w, "btnModificar");
  guion->respuestas = {dlg::Respuesta::No};
  pulsa(w, "btnGrabar");
  comoEstaban();

  // Each line chosen with the focus last in euros, and accepted untouched.
  pulsa(w, "btnModificar");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Done again for each line, since choosing a row takes the focus to the table.
    QTest::mouseClick(control(w, "txtEuros"), Qt::LeftButton);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(i, 4)).center());
    EXPECT_EQ(control(w, "txtPesetas")->text(), casos[i].muestraPesetas);
    EXPECT_EQ(control(w, "txtEuros")->text(), casos[i].muestraEuros);
    guion->llamadas.clear();
    pulsa(w, "btnAceptar");
    // An empty price that was already empty in the line is accepted without a message, unlike one
    // that the user has just emptied.
    EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
    EXPECT_EQ(g->item(i, 11)->text(), casos[i].muestraPesetas);
    EXPECT_EQ(g->item(i, 12)->text(), casos[i].muestraEuros);
  }
  guion->respuestas = {dlg::Respuesta::No};
  pulsa(w, "btnGrabar");
  comoEstaban();

  // The empty euros box of the line known in pesetas, typed in, gives the
  // pesetas of what is typed.
  pulsa(w, "btnModificar");
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 4)).center());
  QTest::mouseClick(control(w, "txtEuros"), Qt::LeftButton);
  QTest::keyClicks(control(w, "txtEuros"), "50");
  // 50 euros are 8319,3 pesetas. The 16639 stored for this line is replaced, because it no longer
  // belongs to the euros typed.
  EXPECT_EQ(control(w, "txtPesetas")->text(), "8319");
  pulsa(w, "btnAceptar");
  guion->respuestas = {dlg::Respuesta::No};
  pulsa(w, "btnGrabar");
  const db::Snapshot l = bd.snapshot(lee);
  EXPECT_DOUBLE_EQ(l.filas()[0][0].toDouble(), 8319);
  EXPECT_DOUBLE_EQ(l.filas()[0][1].toDouble(), 50);
  // The second line, known only in euros, still has no pesetas after this third save: the new
  // price touched its own line alone.
  EXPECT_TRUE(l.filas()[1][0].isNull());
  EXPECT_DOUBLE_EQ(l.filas()[1][1].toDouble(), 100);
}

// An added line chosen again and corrected keeps what the frame does not
// show of it, and is not tied to an animal chosen among the existing ones
// before it was chosen.
TEST_F(VentanasCompra, LineaAnadidaCorregidaSigueSiendoLaSuya) {
  // The only animal the list of existing ones can offer, so pressing its cmdAceptar without
  // choosing a row takes this one.
  const qint32 comprada = static_cast<qint32>(bd.insert(
      "T_FICHAS", {{"Sigla", "OTR"}, {"Sexo", "M"}, {"Nombre", "Comprado"}, {"NumeroIdentificacion", "ES77"},
                   {"A_Ganaderias", g::idGanaderia}, {"FechaNacimiento", QDate(2022, 1, 5)}}));
  auto* w = abre();
  pulsa(w, "btnAnadir");
  control(w, "txtSigla")->setText("ABC");
  eligeDestino(w, 0);
  w->findChild<animals::FechaOpcional*>("dtFechaNacimiento")->ponFecha(QDate(2020, 8, 10));
  // The mark and the origin are set for the new line and then changed in the frame before the line
  // is chosen again. The values found at the end must be these, not the later ones.
  w->findChild<QCheckBox*>("ckReproductor")->setChecked(true);
  control(w, "txtProcedencia")->setText("Feria");
  control(w, "txtNumeroId")->setText("ES01");
  control(w, "txtNombre")->setText("Nueva");
  pulsa(w, "btnAceptar");
  ASSERT_EQ(w->lineas().size(), 1);
  // Another animal taken into the frame, then the added line chosen instead.
  forms::alAbrirModal([&](QWidget* e) { pulsa(e, "cmdAceptar"); });
  pulsa(w, "cmdEjemplaresExistentes");
  // The frame is now tied to the existing animal. Choosing the added line has to undo that, or the
  // correction would store the line as that animal.
  ASSERT_EQ(w->idFichaEj_Compra, comprada);
  w->findChild<QCheckBox*>("ckReproductor")->setChecked(false);
  control(w, "txtProcedencia")->setText("Otra");
  QTableWidget* g = w->gridToros();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 4)).center());
  EXPECT_EQ(control(w, "txtNombre")->text(), "Nueva");
  control(w, "txtNombre")->setText("Novata");
  pulsa(w, "btnAceptar");
  ASSERT_EQ(w->lineas().size(), 1);
  const movements::LineaCompra& l = w->lineas()[0];
  EXPECT_EQ(l.nombre, "Novata");
  // -1 means an animal still to be created, so the line didn't take the key left by the list.
  EXPECT_EQ(l.idFicha, -1);
  EXPECT_TRUE(l.reproductor);
  EXPECT_EQ(l.procedencia, "Feria");
}

// Covers the searches of the list of existing animals. Each one only moves the current row, so the
// expected row numbers depend on the order checked first, until O_Nombre changes it at the end.
TEST_F(VentanasCompra, BusquedasDeEjemplaresExistentes) {
  auto ficha = [&](const QString& nombre, const QString& sexo, const QString& numero, const QString& id) {
    bd.insert("T_FICHAS", {{"Sigla", "OTR"}, {"Sexo", sexo}, {"Numero", numero}, {"Nombre", nombre},
                           {"NumeroIdentificacion", id}, {"A_Ganaderias", g::idGanaderia},
                           {"FechaNacimiento", QDate(2021, 3, 1)}});
  };
  ficha("Uno", "H", "1", "ES0001");
  ficha("Diez", "H", "10", "ES0010");
  ficha("Dos", "H", "2", "ES0200");
  ficha("Macho", "M", "3", "ES0300");
  auto* w = qobject_cast<frmEjemplaresCompra*>(forms::crea("frmEjemplaresCompra"));
  w->show();
  QTableView* g = w->gridEjemplares();
  EXPECT_EQ(columna(g, 2), QStringList({"Uno", "Diez", "Dos", "Macho"}));  // 1, 10, 2 as text
  auto fila = [&] { return g->currentIndex().row(); };
  // The last four digits are 0001, 0010, 0200 and 0300. None is 0150, so the search stops at 0200,
  // in row 2.
  control(w, "txtCrotal")->setText("0150");
  pulsa(w, "btnBuscarCrotal");
  EXPECT_EQ(fila(), 2);  // first whose last four sort after
  // Checked as soon as the text changes, without pressing a button: a wrong letter gives the
  // message and empties the box.
  control(w, "txtBusSexo")->setText("x");
  EXPECT_EQ(guion->ultimo(), "Debe indicar el sexo con M o H");
  EXPECT_EQ(control(w, "txtBusSexo")->text(), "");
  control(w, "txtBusSexo")->setText("h");
  // With the sex H typed before, number 2 leads to Dos and not to Diez, whose number 10 comes
  // earlier in the list.
  control(w, "txtBuscaNumero")->setText("2");
  pulsa(w, "btnBuscarNumero");
  EXPECT_EQ(fila(), 2);
  control(w, "txtNombre")->setText("ma");
  pulsa(w, "btnBuscar");
  EXPECT_EQ(fila(), 3);
  // The whole number is searched here, and lower case finds it as well.
  control(w, "txtBusNumIden")->setText("es0010");
  pulsa(w, "btnBusNumIden");
  EXPECT_EQ(fila(), 1);
  control<QRadioButton>(w, "O_Nombre")->click();
  EXPECT_EQ(columna(g, 2), QStringList({"Diez", "Dos", "Macho", "Uno"}));
}

}  // namespace

namespace {

// A purchase of two new animals recorded with their COMPRA entries.
class CompraConLibro : public VentanasCompra {
 protected:
  // Key of the purchase made in SetUp(), which a test needs once there is more than one purchase.
  qint64 compra = 0;
  void SetUp() override {
    // Must come first: it creates the herd and the farm whose keys the lines below use.
    VentanasCompra::SetUp();
    QList<movements::LineaCompra> lineas;
    for (const QString& id : {QString("ES01"), QString("ES02")}) {
      movements::LineaCompra l;
      l.sigla = "ABC";
      l.fechaNacimiento = "10/08/2020";
      l.sexo = "M";
      l.numeroIdentificacion = id;
      l.nombre = "Nuevo " + id;
      l.numero = id.right(1);
      // Price pair that matches at the rate of 166,386, so saving the lines again leaves the
      // amounts equal.
      l.pesetas = "1664";
      l.euros = "10";
      l.idExplotacion = finca;
      l.procedencia = "ES900";
      l.documento = "G-" + id;
      l.fechaCompra = QDate(2024, 5, 1);
      lineas << l;
    }
    movements::CabeceraCompra c;
    c.fecha = QDate(2024, 5, 1);
    c.sigla = "ABC";
    c.observaciones = "obs";
    // Stored directly and not through the window, so the tests start from a purchase that already
    // has its two animals and their entries.
    compra = movements::GrabaCompra(c, lineas, true, true, {});
  }
  void eligeLinea(frmAnadirCompra* w, int fila) {
    QTableWidget* g = w->gridToros();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(fila, 4)).center());
  }
};

// A new date of the purchase reaches its animals' entry into the herd and
// their COMPRA entries, which keep their line and sheet; the save asks
// nothing about removed lines when this edit removed none; the purchase can
// then be deleted with its animals.
TEST_F(CompraConLibro, LaFechaNuevaLlegaATodaLaCompra) {
  // Everything stored before the edit. At the end the intended changes are undone with SQL and the
  // result compared with this, which reveals any other change.
  const QString antes = volcado(bd);
  auto* w = abre();
  // An earlier edit took a line out and was cancelled.
  pulsa(w, "btnModificar");
  w->gridToros()->setCurrentCell(0, 1);
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnEliminar");
  ASSERT_EQ(w->lineas().size(), 1);
  // Cancelling must bring the line back and also forget that it was removed. If it didn't, the
  // next save would ask about its entries and the list of texts below would have one more.
  pulsa(w, "btnCancelar");
  pulsa(w, "btnModificar");
  control<QDateEdit>(w, "dtFechaCompra")->setDate(QDate(2024, 4, 20));
  guion->llamadas.clear();
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnGrabar");
  // The whole list of texts is compared, so a single additional question makes the test fail.
  EXPECT_EQ(guion->textosMostrados(),
            QStringList{"¿Desea incluir los apuntes en el libro de explotaciones de los animales asociados a la "
                        "compra?"});
  EXPECT_EQ(filas(bd, "SELECT date(FechaCompra) FROM T_GRUPOS_COMPRA"), QStringList{"2024-04-20"});
  // Key 1 is left out of these queries; the two animals of the purchase have the keys after it.
  EXPECT_EQ(filas(bd, "SELECT Nombre || ' ' || date(FechaAlta) FROM T_FICHAS WHERE A_Fichas > 1 ORDER BY A_Fichas"),
            (QStringList{"Nuevo ES01 2024-04-20", "Nuevo ES02 2024-04-20"}));
  // The two numbers after the date are the line and the sheet in the register. They stay at 1 and
  // 2 on sheet 0, so the entries were changed where they were and not deleted and written anew.
  EXPECT_EQ(filas(bd, "SELECT Causa || ' ' || date(FechaAltaBaja) || ' ' || numero_madrid || ' ' || Hoja "
                      "FROM T_REGISTRO ORDER BY A_Registro"),
            (QStringList{"COMPRA 2024-04-20 1 0", "COMPRA 2024-04-20 2 0"}));
  // Nothing else changed (the lines are written again, with new keys).
  // (the seller's name, hidden for a herd, is saved empty)
  bd.execute("UPDATE T_GRUPOS_COMPRA SET FechaCompra = ?, vendedor = NULL", {QDate(2024, 5, 1)});
  bd.execute("UPDATE T_FICHAS SET FechaAlta = ? WHERE A_Fichas > 1", {QDate(2024, 5, 1)});
  bd.execute("UPDATE T_REGISTRO SET FechaAltaBaja = ?", {QDate(2024, 5, 1)});
  // The two lines had keys 1 and 2 and were written again as 3 and 4, so taking 2 away gives the
  // old keys.
  bd.execute("UPDATE T_EJEMPLARES_GRUPO_COMPRA SET A_Ejemplares_Grupo = A_Ejemplares_Grupo - 2");
  EXPECT_EQ(volcado(bd), antes);
  // Puts the new date back in the three tables, so the purchase is deleted in the state in which
  // the window saved it.
  bd.execute("UPDATE T_GRUPOS_COMPRA SET FechaCompra = ?", {QDate(2024, 4, 20)});
  bd.execute("UPDATE T_FICHAS SET FechaAlta = ? WHERE A_Fichas > 1", {QDate(2024, 4, 20)});
  bd.execute("UPDATE T_REGISTRO SET FechaAltaBaja = ?", {QDate(2024, 4, 20)});

  guion->llamadas.clear();
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si, dlg::Respuesta::Si};
  pulsa(w, "btnBorrar");
  // Deleting asks three questions, and Yes to all of them takes away the purchase, its lines, its
  // entries and the animals it brought.
  EXPECT_EQ(guion->llamadas.size(), 3u) << guion->ultimo().toStdString();
  for (const char* tabla : {"T_GRUPOS_COMPRA", "T_EJEMPLARES_GRUPO_COMPRA", "T_REGISTRO"})
    EXPECT_EQ(bd.scalar(QString("SELECT count(*) FROM %1").arg(tabla)).toInt(), 0) << tabla;
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE A_Fichas > 1").toInt(), 0);
}

// A purchase stored with no date shows none and, saved with nothing that
// needs its date, keeps none. A new animal needs it: the save is refused,
// nothing written, until a date is typed. A new purchase starts on today.
TEST_F(CompraConLibro, UnaCompraSinFechaNoTomaLaDeHoy) {
  // The seller is stored empty too, because saving writes it so for a purchase from a herd, and
  // otherwise the comparison of the whole database would differ for that reason.
  bd.execute("UPDATE T_GRUPOS_COMPRA SET FechaCompra = NULL, vendedor = ''");
  auto* w = abre();
  auto* fecha = control<QDateEdit>(w, "dtFechaCompra");
  EXPECT_TRUE(fecha->text().trimmed().isEmpty()) << fecha->text().toStdString();
  pulsa(w, "btnModificar");
  // Yes to the register entries. The animals already have theirs, so the database must come out
  // the same and no date is needed.
  guion->respuestas = {dlg::Respuesta::Si};
  const QString antes = volcado(bd);
  pulsa(w, "btnGrabar");
  // Only the lines are written again, with new keys.
  bd.execute("UPDATE T_EJEMPLARES_GRUPO_COMPRA SET A_Ejemplares_Grupo = A_Ejemplares_Grupo - 2");
  EXPECT_EQ(volcado(bd), antes);
  EXPECT_TRUE(fecha->text().trimmed().isEmpty()) << fecha->text().toStdString();

  pulsa(w, "btnModificar");
  eligeDestino(w, 0);
  w->findChild<animals::FechaOpcional*>("dtFechaNacimiento")->ponFecha(QDate(2021, 2, 3));
  control(w, "txtNumeroId")->setText("ES03");
  control(w, "txtNombre")->setText("Nueva");
  control(w, "txtNumero")->setText("3");
  pulsa(w, "btnAceptar");
  ASSERT_EQ(w->lineas().size(), 3);
  // Taken with the new line only in the window, so it shows that the refused save left no animal,
  // line or entry behind.
  const QString sinNueva = volcado(bd);
  guion->llamadas.clear();
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnGrabar");
  EXPECT_EQ(guion->ultimo(), "Debe indicar la fecha de la compra");
  EXPECT_EQ(volcado(bd), sinNueva);

  // The refusal left the window editing with its three lines, so giving the date and saving again
  // is enough.
  fecha->setDate(QDate(2024, 4, 20));
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnGrabar");
  EXPECT_EQ(filas(bd, "SELECT date(FechaCompra) FROM T_GRUPOS_COMPRA"), QStringList{"2024-04-20"});
  // The join gives one row only if the new animal has exactly one entry, and both of its dates
  // must be that of the purchase.
  EXPECT_EQ(filas(bd,
                  "SELECT date(F.FechaAlta) || ' ' || R.Causa || ' ' || date(R.FechaAltaBaja) FROM T_FICHAS F "
                  "JOIN T_REGISTRO R ON R.A_Fichas = F.A_Fichas WHERE F.Nombre = 'Nueva'"),
            QStringList{"2024-04-20 COMPRA 2024-04-20"});

  pulsa(w, "btnAnadir");
  EXPECT_EQ(qobject_cast<ui::CajaFecha*>(fecha)->fecha(), QDate::currentDate());
}

// The box has shown a purchase with no date; a dated purchase chosen after
// it, its date emptied: Grabar is refused with the box's message and nothing
// is written. A new purchase starts on today and may not be left empty
// either.
TEST_F(CompraConLibro, UnaCompraConFechaVaciadaTrasUnaSinFechaSeRehusa) {
  movements::CabeceraCompra c;
  c.fecha = QDate(2024, 5, 20);
  c.sigla = "ABC";
  // A second purchase without lines, dated later. Together with the update below there is one
  // purchase without a date in row 0 and one with a date in row 1.
  movements::GrabaCompra(c, {}, false, false, {});
  bd.execute("UPDATE T_GRUPOS_COMPRA SET FechaCompra = NULL WHERE A_Grupos_Compra = ?", {compra});
  const QString antes = volcado(bd);
  auto* w = abre();
  auto* fecha = control<ui::CajaFecha>(w, "dtFechaCompra");
  // Makes the box show an empty date first, so the test proves that accepting it for one purchase
  // doesn't carry over to the next.
  EXPECT_TRUE(fecha->vacia());
  movements::PonFila(w->gridCompras(), 1);
  EXPECT_EQ(fecha->fecha(), QDate(2024, 5, 20));
  // The dated purchase is edited in the first case. In the second the row without a date is the
  // current one when btnAnadir is pressed, so the new purchase must not take over its permission
  // to be empty.
  const struct {
    int fila;
    const char* boton;
  } casos[] = {{1, "btnModificar"}, {0, "btnAnadir"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.boton);
    movements::PonFila(w->gridCompras(), c.fila);
    pulsa(w, c.boton);
    vaciaFecha(fecha);
    guion->llamadas.clear();
    QTest::mouseClick(control<QPushButton>(w, "btnGrabar"), Qt::LeftButton);
    // One message and no other: the save stops at the empty date, before any question about
    // entries.
    EXPECT_EQ(guion->textosMostrados(), QStringList{kFaltaFecha});
    EXPECT_EQ(volcado(bd), antes);
    // Escape in the date box and then btnCancelar take the window out of the editing mode, so the
    // next case can choose another row.
    QTest::keyClick(fecha, Qt::Key_Escape);
    pulsa(w, "btnCancelar");
  }
}

// The frame shows the chosen line's own values, all of them, and Aceptar
// writes what it shows; on a stored line what Aceptar does not write is
// locked.
TEST_F(VentanasCompra, ElMarcoMuestraLaLineaElegida) {
  auto* w = abre();
  pulsa(w, "btnAnadir");
  control(w, "txtSigla")->setText("ABC");
  eligeDestino(w, 0);
  auto* reproductor = w->findChild<QCheckBox*>("ckReproductor");
  // The two lines differ in every value that is checked, so a value left over from the other line
  // can't pass unnoticed.
  const struct {
    const char *id, *nombre, *documento;
    bool reproductor;
  } lineas[] = {{"ES01", "Uno", "DOC-1", true}, {"ES02", "Dos", "DOC-2", false}};
  for (const auto& l : lineas) {
    w->findChild<animals::FechaOpcional*>("dtFechaNacimiento")->ponFecha(QDate(2020, 8, 10));
    control(w, "txtNumeroId")->setText(l.id);
    control(w, "txtNombre")->setText(l.nombre);
    control(w, "txtNumero")->setText("1");
    control(w, "txtDocumSanitario")->setText(l.documento);
    reproductor->setChecked(l.reproductor);
    pulsa(w, "btnAceptar");
  }
  ASSERT_EQ(w->lineas().size(), 2);
  QTableWidget* g = w->gridToros();
  auto elige = [&](int fila) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(fila, 4)).center());
  };
  // The last line accepted was the second, so what the frame shows now can only come from the line
  // chosen.
  elige(0);
  EXPECT_EQ(control(w, "txtNombre")->text(), "Uno");
  EXPECT_EQ(control(w, "txtDocumSanitario")->text(), "DOC-1");
  EXPECT_TRUE(reproductor->isChecked());
  EXPECT_EQ(control(w, "txtDestino")->text(), "ES100");
  control(w, "txtDocumSanitario")->setText("DOC-1B");
  pulsa(w, "btnAceptar");
  // The correction goes to the chosen line and the other keeps its document.
  EXPECT_EQ(w->lineas()[0].documento, "DOC-1B");
  EXPECT_TRUE(w->lineas()[0].reproductor);
  EXPECT_EQ(w->lineas()[1].documento, "DOC-2");
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnGrabar");
  EXPECT_EQ(filas(bd, "SELECT F.Nombre || ' ' || R.NumeroGuia || ' ' || R.Reproductor FROM T_REGISTRO R "
                      "JOIN T_FICHAS F ON F.A_Fichas = R.A_Fichas ORDER BY R.A_Registro"),
            (QStringList{"Uno DOC-1B 1", "Dos DOC-2 0"}));

  // From here on the lines are stored. What identifies the animal and its documents is locked,
  // while the price can still be changed.
  pulsa(w, "btnModificar");
  elige(1);
  EXPECT_EQ(control(w, "txtDocumSanitario")->text(), "DOC-2");
  EXPECT_FALSE(reproductor->isChecked());
  for (const char* caja : {"txtNombre", "txtNumero", "txtNumeroId", "txtDocumSanitario"})
    EXPECT_TRUE(control(w, caja)->isReadOnly()) << caja;
  for (const char* otro : {"dtFechaNacimiento", "ckReproductor", "btnPadre", "cmdEjemplaresExistentes"})
    EXPECT_FALSE(w->findChild<QWidget*>(otro)->isEnabled()) << otro;
  EXPECT_FALSE(control(w, "txtEuros")->isReadOnly());
  // A message closed over the window leaves the chosen line in the frame.
  QEvent activa(QEvent::ActivationChange);
  QApplication::sendEvent(w, &activa);
  control(w, "txtEuros")->setFocus();
  control(w, "txtEuros")->selectAll();
  QTest::keyClicks(control(w, "txtEuros"), "20");
  // 20 euros are 3327,72 pesetas, shown as 3328.
  EXPECT_EQ(control(w, "txtPesetas")->text(), "3328");
  guion->llamadas.clear();
  pulsa(w, "btnAceptar");
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
  ASSERT_EQ(w->lineas().size(), 2);
  EXPECT_EQ(w->lineas()[1].euros, "20");
  pulsa(w, "btnCancelar");
  // The lock belongs to the chosen stored line and must be lifted on leaving the edit, or the next
  // new animal could not be typed in.
  EXPECT_FALSE(control(w, "txtNombre")->isReadOnly());
}

// One animal, and one identification number, once in a purchase; numbers
// are compared and stored without blanks.
TEST_F(VentanasCompra, UnEjemplarUnaVezEnLaCompra) {
  bd.insert("T_FICHAS", {{"Sigla", "OTR"}, {"Sexo", "H"}, {"Nombre", "Probeta"}, {"NumeroIdentificacion", "ES77"},
                         {"A_Ganaderias", g::idGanaderia}, {"FechaNacimiento", QDate(2022, 1, 5)}});
  // The number is stored with a blank in front, as old data may have it. The animal has left, so
  // the list of existing animals doesn't offer it, but its number still counts as taken.
  bd.insert("T_FICHAS", {{"Sigla", "OTR"}, {"Sexo", "H"}, {"Nombre", "Con blanco"},
                         {"NumeroIdentificacion", " ES0777"}, {"FechaBaja", QDate(2023, 1, 1)}});
  auto* w = abre();
  pulsa(w, "btnAnadir");
  control(w, "txtSigla")->setText("ABC");
  eligeDestino(w, 0);
  // The same animal is taken twice at different prices. The second attempt is refused, so the line
  // must keep the 300 of the first.
  for (const char* euros : {"300", "400"}) {
    forms::alAbrirModal([&](QWidget* e) { pulsa(e, "cmdAceptar"); });
    pulsa(w, "cmdEjemplaresExistentes");
    control(w, "txtEuros")->setFocus();
    control(w, "txtEuros")->selectAll();
    QTest::keyClicks(control(w, "txtEuros"), euros);
    guion->llamadas.clear();
    pulsa(w, "btnAceptar");
  }
  // The dialogs are cleared before each btnAceptar, so this holds only the texts of the second
  // attempt.
  EXPECT_EQ(guion->textosMostrados(),
            QStringList{"El ejemplar Probeta (ES77) ya está en esta compra. No se ha añadido a la compra."});
  ASSERT_EQ(w->lineas().size(), 1);
  EXPECT_EQ(w->lineas()[0].euros, "300");

  // The blank and the case are ignored on both sides. "es0777" matches the stored " ES0777" and
  // only asks, since it is an animal outside the purchase; " ES77" matches a line of this purchase
  // and is refused without a question; "ES01 " is new and makes the second line.
  const struct {
    const char* id;
    QStringList mostrado;
    int lineas;
  } casos[] = {
      {"es0777", {"El número de identificación ya existe,¿desea seguir?"}, 1},
      {" ES77", {"El número de identificación ES77 ya está en esta compra (Probeta (ES77)). No se ha añadido a la "
                 "compra."}, 1},
      {"ES01 ", {}, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    w->findChild<animals::FechaOpcional*>("dtFechaNacimiento")->ponFecha(QDate(2020, 8, 10));
    control(w, "txtNombre")->setText("Nueva");
    control(w, "txtNumero")->setText("3");
    control(w, "txtNumeroId")->setText(c.id);
    guion->llamadas.clear();
    // The No answers the question of the first case, which is why its line isn't added. The second
    // case shows only a message and the third nothing.
    guion->respuestas = {dlg::Respuesta::No};
    pulsa(w, "btnAceptar");
    EXPECT_EQ(guion->textosMostrados(), c.mostrado);
    EXPECT_EQ(w->lineas().size(), c.lineas);
  }
  guion->respuestas = {dlg::Respuesta::No};
  pulsa(w, "btnGrabar");
  // The brackets make a blank at either end visible: "ES01 " was typed and ES01 is stored. The
  // single row also shows that the two refused attempts created no animal.
  EXPECT_EQ(filas(bd, "SELECT '[' || NumeroIdentificacion || ']' FROM T_FICHAS WHERE Nombre = 'Nueva'"),
            QStringList{"[ES01]"});
}

}  // namespace
