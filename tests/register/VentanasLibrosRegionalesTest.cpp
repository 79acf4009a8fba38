// The print dialog of the regional books, its flow into the sheets'
// windows, the sheets themselves and the menu of the Andalucía documents.
#include <QTest>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include "Apoyo.h"
#include "platform/Formularios.h"
#include "register/LibrosRegionales.h"
#include "register/Ventanas.h"
#include "register/VisoresRegionales.h"
#include "register/frmElegirComunidad.h"
#include "support/Ventanas.h"

using namespace prueba;
using namespace registro;

namespace {

// Drives the dialog and the sheets against one small farm. ES01, a male, enters on day 1 and
// leaves on day 3; ES02, a female, enters on day 2. The censuses, sheet numbers and row counts
// expected by the tests are worked out from these rows, so a change in SetUp shifts them.
class LibrosVentanas : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  // Bound to the database inside carpeta, so it has to stay declared after it: members are
  // initialised in order of declaration.
  db::Database& bd = carpeta.bd();
  qint32 finca = 0;

  void SetUp() override {
    registro::RegistraVentanas();
    // Some tests compare modalesAbiertas() with an exact list or expect it empty, so each one
    // starts with the list cleared.
    forms::olvidaModales();
    finca = anadeExplotacion(bd, "ES280000001");
    anadeConf(bd, finca, 3);
    // With 1 male and 2 females to begin with, the entry of ES01 gives 2 and 2, that of ES02 gives
    // 2 and 3, and the exit of ES01 leaves 1 and 3. The reproducers' book counts its sheets from
    // 8, apart from the 3 configured above.
    bd.execute("UPDATE T_REGISTROCONF SET BalanceInicialM = 1, BalanceInicialH = 2, HojaInicialReproductores = 8");
    const qint32 m = anadeFicha(bd, "ES01", "M"), h = anadeFicha(bd, "ES02", "H");
    // The values bind in order: m becomes the mother and h picks the row. Only ES02 therefore gets
    // the code data and a mother, ES01, whose number the update sheet has to show.
    bd.execute("UPDATE T_FICHAS SET Sigla = 'ABC', Numero = '7', FechaNacimiento = '2023-09-10', A_Madre = ? "
               "WHERE A_Fichas = ?",
               {m, h});
    anadeApunte(bd, m, finca, dia(1), "ALTA", "NACIMIENTO");
    anadeApunte(bd, h, finca, dia(2), "ALTA", "COMPRA");
    anadeApunte(bd, m, finca, dia(3), "BAJA", "VENTA");
    bd.execute("UPDATE T_REGISTRO SET Declarado = 1, Reproductor = 1");
  }
  // Runs before the fixture's members are destroyed, so the windows close while the database still
  // exists.
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    cierraVentanas();
  }

  // Gives a new dialog for the seeded farm. Accepting one to print hides or destroys it, so a test
  // that prints again asks for another.
  frmElegirComunidad* dialogo() {
    auto* d = qobject_cast<frmElegirComunidad*>(forms::crea("frmElegirComunidad"));
    d->idExplotacion = finca;
    return d;
  }
  // The texts of a sheet's window, page by page, as it opens from the dialog.
  QStringList imprime(frmElegirComunidad* d, QString* ventana = nullptr) {
    QStringList paginas;
    // The hook goes in before the click because the window opens during it. It writes to locals by
    // reference, so the opening has to happen before this method returns. If the click opens
    // nothing, the list comes back empty.
    forms::alAbrirModal([&](QWidget* w) {
      if (ventana) *ventana = w->objectName();
      w->show();
      auto* v = qobject_cast<VisorInforme*>(w);
      for (int i = 0; i < v->documento().cuenta(); ++i) paginas << v->documento().texto(i);
    });
    pulsa(d, "btnAceptar");
    return paginas;
  }
};

TEST_F(LibrosVentanas, CadaComunidadMuestraSusOpciones) {
  auto* d = dialogo();
  // The order of this list fixes the meaning of each position in the strings below. "X.XX..XXX"
  // shows fTipoHoja, fReproductores, fmCodigo, frVivos, frFechaMovimiento and Shape1, and hides
  // frSexo, fraOrden and fraOrdenMadrid.
  const QStringList marcos{"fTipoHoja", "frSexo",  "fReproductores", "fmCodigo", "fraOrden",
                           "fraOrdenMadrid", "frVivos", "frFechaMovimiento", "Shape1"};
  auto visibles = [&] {
    QString r;
    // isHidden() tells whether the frame itself was hidden. The dialog is never shown here, so
    // isVisible() would be false for every frame.
    for (const QString& m : marcos) r += d->findChild<QWidget*>(m)->isHidden() ? '.' : 'X';
    return r;
  };
  auto elige = [&](const char* opcion) { control<QRadioButton>(d, opcion)->click(); };
  EXPECT_EQ(visibles(), "........X") << "al abrir";
  struct Caso {
    const char* opcion;
    const char* visibles;
  };
  // The rows run in order on one dialog and build on each other: opBalance is tried under
  // Andalucía, opActualizacion under Madrid and opHembras under Castilla y León. Reordering them
  // changes what is expected.
  const Caso casos[] = {{"opAndalucia", "X.XX..XXX"},  {"opBalance", "X.XX....X"},
                        {"opMadrid", "X........"},       {"opActualizacion", "X........"},
                        {"opCastillaLeon", ".X......X"},  {"opHembras", ".XX.....X"},
                        {"opCastillaMancha", "X.X.....X"}, {"OpExtremadura", "X...X...X"},
                        {"opMurcia", "........X"},       {"opPortugal", "........X"}};
  for (const Caso& c : casos) {
    elige(c.opcion);
    EXPECT_EQ(visibles(), QString(c.visibles)) << c.opcion;
  }
  // Madrid (2012) chosen while the balance is already selected keeps its
  // order frame hidden; choosing the balance again shows it.
  elige("opBalance");
  elige("opMadrid");
  EXPECT_TRUE(d->findChild<QWidget*>("fraOrdenMadrid")->isHidden());
  // Takes the selection away from opBalance, so that the next click on it is a change again;
  // clicking a radio button already checked would not toggle it.
  elige("opActualizacion");
  elige("opBalance");
  EXPECT_FALSE(d->findChild<QWidget*>("fraOrdenMadrid")->isHidden());
}

TEST_F(LibrosVentanas, AlAceptarImprimeElLibroDeMadridAnterior) {
  auto* d = dialogo();
  // Turns null if the dialog is destroyed, which lets the last check accept a deleted dialog as
  // well as a hidden one.
  QPointer<QWidget> vivo(d);
  d->show();
  QString ventana;
  const QStringList paginas = imprime(d, &ventana);
  EXPECT_EQ(ventana, "frmMadridAnterior");
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_TRUE(paginas[0].contains("LIBRO DE REGISTRO DE LA EXPLOTACIÓN"));
  EXPECT_TRUE(paginas[0].contains("ES280000001"));
  // The configuration holds sheet 3, so the first page printed is sheet 4.
  EXPECT_TRUE(paginas[0].contains("HOJA Nº\n4\n"));
  // The census along the sheet, from the configured figures.
  EXPECT_TRUE(paginas[0].contains("ES01\nM\n2\n2")) << paginas[0].toStdString();
  // The exit of ES01 on day 3: one male fewer than the 2 reached on day 1, with the females at 3
  // since ES02 came in.
  EXPECT_TRUE(paginas[0].contains("ES01\nM\n1\n3"));
  // The lines were renumbered on the way.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTRO WHERE numero_madrid = 1 AND Hoja = 4").toInt(), 2);
  QApplication::processEvents();
  EXPECT_TRUE(vivo.isNull() || vivo->isHidden());
}

TEST_F(LibrosVentanas, CadaComunidadAbreSuLibro) {
  struct Caso {
    QStringList opciones;
    const char* ventana;
  };
  // The options are clicked from left to right, the community before its kind of sheet. Clicking
  // opMadrid opens frmMadrid, while a dialog accepted untouched opens frmMadridAnterior, as the
  // test above shows.
  const Caso casos[] = {
      {{"opAndalucia", "opBalance"}, "frmBalanceAndalucia"},
      {{"opCastillaLeon", "opHembras"}, "frmRegistroCastillaLeon"},
      {{"opMadrid"}, "frmMadrid"},
      {{"opMadrid", "opBalance"}, "frmBalanceMadrid"},
      {{"opMurcia"}, "frmRegistroMurcia"},
      {{"opCastillaMancha"}, "frmEjemplaresCastillaMancha"},
      {{"opCastillaMancha", "opBalance"}, "frmBalanceCastillaMancha"},
      {{"opPortugal"}, "frmRegistroPortugal"},
      {{"OpExtremadura"}, "frmExtremadura"},
      {{"OpExtremadura", "opBalance"}, "frmBalanceExtremadura"},
  };
  for (const Caso& c : casos) {
    auto* d = dialogo();
    for (const QString& o : c.opciones) control<QRadioButton>(d, o.toLatin1().constData())->click();
    QString ventana;
    int hojas = 0;
    forms::alAbrirModal([&](QWidget* w) {
      ventana = w->objectName();
      w->show();
      hojas = qobject_cast<VisorInforme*>(w)->documento().cuenta();
    });
    pulsa(d, "btnAceptar");
    EXPECT_EQ(ventana, c.ventana);
    EXPECT_GE(hojas, 1) << c.ventana;
  }
  // None of the books may have raised a message on its way to the window.
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
}

TEST_F(LibrosVentanas, HojaDeActualizacionDeAndalucia) {
  auto* d = dialogo();
  control<QRadioButton>(d, "opAndalucia")->click();
  control<QRadioButton>(d, "opReproductores")->click();
  control<QCheckBox>(d, "ckCodigo")->setChecked(true);
  QStringList paginas = imprime(d);
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_TRUE(paginas[0].contains("HOJA DE ACTUALIZACIÓN DE ANIMALES REPRODUCTORES Y RECRÍA DE NOVILLAS"));
  // Reproducers are numbered from their own setting: 8 gives sheet 9 here, not the 4 that the
  // general figure would give.
  EXPECT_TRUE(paginas[0].contains("HOJA Nº\n9\n"));
  EXPECT_TRUE(paginas[0].contains("ABC024H 007"));
  EXPECT_TRUE(paginas[0].contains("ES01")) << "la madre";

  // Without the code, and the other book, empty.
  d = dialogo();
  control<QRadioButton>(d, "opAndalucia")->click();
  paginas = imprime(d);
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_TRUE(paginas[0].contains("HOJA DE ACTUALIZACIÓN DE ANIMALES NO REPRODUCTORES"));
  // SetUp marks all the movements as reproducers, so the book of the others has a page but no
  // animal.
  EXPECT_FALSE(paginas[0].contains("ES02"));
  // Now the movements belong to the book of non-reproducers. With ckCodigo left unticked, the code
  // must still stay off the page.
  bd.execute("UPDATE T_REGISTRO SET Reproductor = 0");
  d = dialogo();
  control<QRadioButton>(d, "opAndalucia")->click();
  EXPECT_FALSE(imprime(d)[0].contains("ABC024H"));
}

TEST_F(LibrosVentanas, BalanceDeMadridPorHoja) {
  auto* d = dialogo();
  control<QRadioButton>(d, "opMadrid")->click();
  control<QRadioButton>(d, "opBalance")->click();
  control<QRadioButton>(d, "opHoja")->click();
  QVariant orden;
  // The order is copied while the window exists; the sheet is not shown, as only the property
  // matters.
  forms::alAbrirModal([&](QWidget* w) { orden = w->property("orden"); });
  pulsa(d, "btnAceptar");
  EXPECT_EQ(orden.value<Orden>().clave, ClaveOrden::BalanceHojaFecha);
  // The auxiliary table ends with one row for each of the three movements.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTROAUX").toInt(), 3);
}

TEST_F(LibrosVentanas, MadridSinLineasNoSeImprime) {
  // With the two entries turned into exits, no movement is an entry any more, and the Madrid book
  // has no line to print.
  bd.execute("UPDATE T_REGISTRO SET AltaBaja = 'BAJA'");
  auto* d = dialogo();
  QPointer<QWidget> vivo(d);
  control<QRadioButton>(d, "opMadrid")->click();
  pulsa(d, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), TextoSinLineasMadrid());
  EXPECT_EQ(guion->llamadas.back().titulo, "");
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  // The dialog survives the refusal, so another book can be chosen in it.
  EXPECT_FALSE(vivo.isNull());
}

TEST_F(LibrosVentanas, FechaIncorrectaYLibrosNoDisponibles) {
  const QString antes = volcado(bd);
  auto* d = dialogo();
  control<QRadioButton>(d, "opAndalucia")->click();
  control(d, "txtFechaMovimiento")->setText("31/02/2012");
  pulsa(d, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "La fecha de movimiento no es correcta.");
  // The next refusal carries the same text, so only the count of messages can prove that it was
  // shown a second time.
  const size_t mensajes = guion->llamadas.size();
  control(d, "txtFechaMovimiento")->setText("01/02/____");  // half typed
  pulsa(d, "btnAceptar");
  EXPECT_EQ(guion->llamadas.size(), mensajes + 1);
  EXPECT_EQ(guion->ultimo(), "La fecha de movimiento no es correcta.");
  control<QRadioButton>(d, "opMurcia")->click();
  // read as every typed date: a two-digit year
  control(d, "txtFechaMovimiento")->clear();
  control(d, "txtFechaMovimiento")->setCursorPosition(0);
  // Typed key by key from the first position, the six digits fill the date as 01/02/12. The
  // message expected below is no longer the one about the date, which shows that it was accepted.
  QTest::keyClicks(control(d, "txtFechaMovimiento"), "010212");
  // Leaves the dialog with no window to open for Murcia. SetUp registers the windows again for the
  // next test.
  forms::olvidaRegistro("frmRegistroMurcia");
  pulsa(d, "btnAceptar");
  EXPECT_EQ(guion->ultimo(),
            "La opción \"Libro de registro de Murcia\" todavía no está disponible en esta versión del programa.");
  EXPECT_EQ(volcado(bd), antes);
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
}

// A failure in the renumbering or in the preparation leaves the database
// as it was and opens no sheet.
TEST_F(LibrosVentanas, FallosSinCambiosNiVisor) {
  const QString antes = volcado(bd);
  {
    // The braces limit the write failure to the click, so it has ended before the database is
    // dumped and compared.
    FalloEscritura fallo(2);
    pulsa(dialogo(), "btnAceptar");
  }
  EXPECT_EQ(guion->textosMostrados().last(), TextoReparacionFallida(finca));
  EXPECT_EQ(volcado(bd), antes);
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  // "Sí" prints all the same, with the numbers as they were.
  {
    FalloEscritura fallo(2);
    // The answer is queued ahead of the click because the question is asked during it. The block
    // above queued none, and no sheet was opened.
    guion->respuestas.push_back(dlg::Respuesta::Si);
    forms::alAbrirModal([](QWidget*) {});
    pulsa(dialogo(), "btnAceptar");
  }
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmMadridAnterior"});
  forms::olvidaModales();

  // Numbering the lines beforehand gets that step out of the way, so the failure below falls in
  // the preparation of the sheet. The dump to compare with is taken after these changes.
  ASSERT_TRUE(ReparaNumeracionMadrid(finca));
  bd.execute("UPDATE T_REGISTRO SET BalanceM = NULL, BalanceH = NULL");
  const QString numerada = volcado(bd);
  {
    FalloEscritura fallo(2);
    pulsa(dialogo(), "btnAceptar");
  }
  EXPECT_TRUE(guion->ultimo().contains(", "));
  EXPECT_EQ(guion->llamadas.back().titulo, "");
  EXPECT_EQ(volcado(bd), numerada);
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
}

TEST_F(LibrosVentanas, HojasDelMenuDeRegistroUnaPorHoja) {
  bd.execute("UPDATE T_REGISTRO SET Hoja = 2, Numero = A_Registro");
  bd.execute("UPDATE T_REGISTRO SET Hoja = 5 WHERE FechaAltaBaja = ?", {dia(3)});
  auto* v = VisorLibroRegional::crea("frmInformeRegistro");
  v->Explotacion = QString::number(finca);
  // Printing starts at sheet 2. Days 1 and 2 are on it and day 3 is on sheet 5, so there are two
  // pages, and the unused numbers 3 and 4 give none.
  v->numpag = 2;
  v->show();
  ASSERT_EQ(v->documento().cuenta(), 2) << guion->ultimo().toStdString();
  EXPECT_TRUE(v->documento().texto(0).contains("HOJA Nº\n2\n"));
  EXPECT_TRUE(v->documento().texto(1).contains("HOJA Nº\n5\n"));
  EXPECT_EQ(v->findChild<QWidget*>("cmdImprimeHoja"), nullptr);
  v = VisorLibroRegional::crea("frmInformeRegistro");
  v->Explotacion = QString::number(finca);
  // Sheet 6 lies past the last one used: a single page comes out, without animals.
  v->numpag = 6;
  v->show();
  ASSERT_EQ(v->documento().cuenta(), 1);
  EXPECT_FALSE(v->documento().texto(0).contains("ES01"));
}

// Page n of a book prints its last configured sheet + n.
TEST_F(LibrosVentanas, LasHojasSiguenLaNumeracion) {
  // With the three seeded movements this makes 48 lines, which take three pages: sheets 4, 5 and
  // 6. The new lines are marked as declared afterwards, since the update in SetUp ran before they
  // existed.
  for (int i = 0; i < 45; ++i) anadeApunte(bd, anadeFicha(bd, "X", "H"), finca, dia(5), "ALTA", "COMPRA");
  bd.execute("UPDATE T_REGISTRO SET Declarado = 1");
  auto* v = VisorLibroRegional::crea("frmMadridAnterior");
  v->idExplotacion = finca;
  v->show();
  ASSERT_EQ(v->documento().cuenta(), 3);
  EXPECT_TRUE(v->documento().texto(1).contains("HOJA Nº\n5\n"));
  EXPECT_TRUE(v->documento().texto(2).contains("HOJA Nº\n6\n"));
}

TEST_F(LibrosVentanas, ImprimeLaHojaActual) {
  QTemporaryDir dir;
  auto* v = VisorLibroRegional::crea("frmBalanceMadrid");
  v->idExplotacion = finca;
  v->show();
  const QString pdf = dir.filePath("hoja.pdf");
  informe::fijaImpresoraArchivo(pdf);
  pulsa(v, "cmdImprimeHoja");
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(guion->llamadas.empty());
  // The folder does not exist, so the file cannot be written and the printing fails.
  informe::fijaImpresoraArchivo(dir.filePath("no/existe/hoja.pdf"));
  pulsa(v, "cmdImprimeHoja");
  // The printer setting outlives the window, so it is put back before the test ends.
  informe::fijaImpresoraArchivo({});
  EXPECT_EQ(guion->ultimo(), "No se ha podido imprimir el documento.");
}

// Each click of the menu opens the blank sheet afresh, which prints its
// page 1 once and shows nothing.
TEST_F(LibrosVentanas, MenuDeDocumentosDeAndalucia) {
  QTemporaryDir dir;
  auto* menu = forms::crea("frmDocumLibroAndalucia");
  ASSERT_NE(menu, nullptr);
  int vacias = 0;
  // One hook for each of the two clicks below, as a hook serves a single opening. Both count
  // windows whose document has no pages.
  for (int i = 0; i < 2; ++i)
    forms::alAbrirModal([&](QWidget* w) {
      w->show();
      if (qobject_cast<VisorInforme*>(w)->documento().cuenta() == 0) ++vacias;
    });
  informe::fijaImpresoraArchivo(dir.filePath("censo.pdf"));
  pulsa(menu, "cmdCensoMarzo");
  EXPECT_TRUE(QFile::exists(dir.filePath("censo.pdf")));
  // Without removing the first file, the check after the second click would pass even if nothing
  // had been printed again.
  QFile::remove(dir.filePath("censo.pdf"));
  pulsa(menu, "cmdCensoMarzo");
  EXPECT_TRUE(QFile::exists(dir.filePath("censo.pdf")));
  EXPECT_EQ(forms::modalesAbiertas(), QStringList(2, "frmInformeCensoMarzo"));
  EXPECT_EQ(vacias, 2);
  EXPECT_TRUE(guion->llamadas.empty());
  // A printer that fails is told.
  informe::fijaImpresoraArchivo(dir.filePath("no/existe.pdf"));
  pulsa(menu, "cmdCodigoExplotacion");
  informe::fijaImpresoraArchivo({});
  EXPECT_EQ(guion->ultimo(), "No se ha podido imprimir el documento.");
}

}  // namespace
