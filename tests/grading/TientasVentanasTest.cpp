// The tienta windows: the browser's messages and deletion, the entry window's
// lookup, save, continuation and cancel, the lists' hand-over, and the
// single-animal window.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include "Apoyo.h"
#include "core/Puntuaciones.h"
#include "grading/Tientas.h"
#include "grading/Ventanas.h"
#include "grading/frmLstSinTienta.h"
#include "grading/frmTientas.h"
#include "grading/frmTientasGrande.h"
#include "grading/frmTientasGrandes.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "platform/LectorImagen.h"
#include "support/Fotos.h"
#include "support/Ventanas.h"
#include "ui/ReglaTeclado.h"

using prueba::Abierta;
using prueba::control;
using prueba::pulsa;

namespace {

// Drives the tienta windows as a user would, with handlers, keys and clicks, and checks messages,
// focus and stored rows. The browser opens the entry windows, and these look up an animal by sex
// and number or take it from the list of untested ones. A modal window blocks its caller, so what
// happens inside it is registered with alAbrir before the call that opens it. SetUp registers the
// windows and creates a ganadería; TearDown closes what is left open. Keyboard tests first make
// the window active, because focus and key presses depend on it.
class TientasVentanas : public prueba::Grading {
 protected:
  qint32 gan = 0;
  void SetUp() override {
    gan = prueba::anadeGanaderia(bd(), "TTT", "Tientas");
    g::idGanaderia = gan;
    grading::RegistraVentanas();
    forms::cierraModalesSinAccion(true);
  }
  // Turns off again the handling of modal windows set in SetUp, so that it does not reach other
  // tests, and closes the windows still open.
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    prueba::cierraVentanas();
  }
  // The birth date is fixed at 1 August 2020, which one of the tests relies on for the guarismo.
  // codDestino is written afterwards, and only when given, so other animals keep whatever ficha()
  // stores.
  qint32 animal(const QString& sexo, const QVariant& numero, const QString& nombre, const QString& codDestino = {}) {
    prueba::Ficha f;
    f.sexo = sexo;
    f.numero = numero;
    f.nombre = nombre;
    f.nacimiento = QDate(2020, 8, 1);
    f.ganaderia = gan;
    const qint32 k = ficha(f);
    if (!codDestino.isEmpty()) bd().execute("UPDATE T_FICHAS SET codDestino = ? WHERE A_Fichas = ?", {codDestino, k});
    return k;
  }
  QVariant col(const char* c, const char* tabla, qint32 f) {
    return valor(QStringLiteral("SELECT %1 FROM %2 WHERE A_Fichas = ?").arg(QLatin1String(c), QLatin1String(tabla)), {f});
  }
  // Types the number and leaves the box.
  void teclea(grading::frmTientasGrandes* w, const QString& sexo, const QString& numero) {
    // The sex goes first because the handler called at the end searches with both. Calling that
    // handler directly runs the search even when the window does not have the focus.
    control<QComboBox>(w, "cmbSexo")->setCurrentText(sexo);
    control(w, "txtNumero")->setText(numero);
    w->txtNumero_LostFocus();
  }
};

// With no rows, changing and deleting just give their message. Adding opens the entry window with
// no animal, -1, and with H as sex.
TEST_F(TientasVentanas, NavegadorVacioAvisaYAltaAbreLaEntrada) {
  Abierta<grading::frmTientas> w;
  w->cmdModifApartadoLidia_Click();
  w->cmdBajaApartadoLidia_Click();
  // The name is kept outside the action and compared after the call, which also proves that the
  // action ran.
  QString abierta;
  prueba::alAbrir<grading::frmTientasGrandes>([&](grading::frmTientasGrandes* e) {
    abierta = e->objectName();
    EXPECT_EQ(e->ficha, -1);
    EXPECT_EQ(control<QComboBox>(e, "cmbSexo")->currentText(), "H");
  });
  w->cmdAltaApartadoLidia_Click();
  EXPECT_EQ(textos(), (QStringList{"No ha introducido ninguna tienta", "No hay ninguna tienta a eliminar"}));
  EXPECT_EQ(abierta, "frmTientasGrandes2");
}

TEST_F(TientasVentanas, BajaDesdeElNavegadorPreguntaYBorra) {
  const qint32 f = animal("H", "7", "PALOMA");
  inserta("T_TIENTAS", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"FechaTienta", "2024-01-01"}});
  bd().execute("UPDATE T_FICHAS SET Tentado = 1 WHERE A_Fichas = ?", {f});
  Abierta<grading::frmTientas> w;
  ASSERT_EQ(w->lista().recordCount(), 1);
  // Nothing is queued, so the question is answered No and the row must stay. The second attempt
  // has a Yes queued and deletes the tienta, the animal's mark and the row in the list.
  w->cmdBajaApartadoLidia_Click();  // answered No
  EXPECT_EQ(cuenta("T_TIENTAS"), 1);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  w->cmdBajaApartadoLidia_Click();
  EXPECT_EQ(textos(), (QStringList{"¿Esta seguro que desea eliminar la tienta de PALOMA?",
                                   "¿Esta seguro que desea eliminar la tienta de PALOMA?",
                                   "Puntuaciones escritas correctamente"}));
  EXPECT_EQ(cuenta("T_TIENTAS"), 0);
  EXPECT_EQ(col("Tentado", "T_FICHAS", f).toInt(), 0);
  EXPECT_EQ(w->lista().recordCount(), 0);
}

// Numbers are searched by value: "007" finds 7, and 12, which nobody has, stops at 15, the next
// one up, rather than at the nearer 10. The name search ignores case and stops at ROS, not at
// ROSA.
TEST_F(TientasVentanas, BusquedasDelNavegador) {
  for (auto [n, nombre] : {std::pair{"10", "ROSA"}, {"15", "ROS"}, {"7", "ALBA"}}) {
    const qint32 f = animal("M", n, nombre);
    inserta("T_TIENTAS", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"FechaTienta", "2024-01-01"}});
  }
  Abierta<grading::frmTientas> w;
  control(w.get(), "txtBusSexo")->setText("M");
  control(w.get(), "txtBuscaNumero")->setText("12");
  w->btnBuscaNumero_Click();
  EXPECT_EQ(w->lista().filas()[w->filaActual()][w->lista().columnas().indice("NOMBRE")].toString(), "ROS");
  control(w.get(), "txtBusSexo")->setText("M");
  control(w.get(), "txtBuscaNumero")->setText("007");
  w->btnBuscaNumero_Click();
  EXPECT_EQ(w->lista().filas()[w->filaActual()][w->lista().columnas().indice("NOMBRE")].toString(), "ALBA");
  control(w.get(), "txtBuscaNombre")->setText("ros");
  w->btnBuscaNombre_Click();
  EXPECT_EQ(w->lista().filas()[w->filaActual()][w->lista().columnas().indice("NOMBRE")].toString(), "ROS");
  EXPECT_TRUE(control(w.get(), "txtBuscaNombre")->text().isEmpty());
  control(w.get(), "txtBusSexo")->setText("x");
  w->txtBusSexo_Change();
  EXPECT_EQ(guion->ultimo(), "El sexo debe ser H o M.");
}

// Enter moves on from every control, its buttons too, and a search box
// still searches on it.
TEST_F(TientasVentanas, EnterPasaDeLosBotonesYLaCajaBusca) {
  const qint32 f = animal("H", "7", "PALOMA");
  inserta("T_TIENTAS", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"FechaTienta", "2024-01-01"}});
  Abierta<grading::frmTientas> w;
  // The keyboard rule is installed by hand because the test creates the window itself.
  ui::ReglaTeclado(w.get());  // as every window of the program has it
  ASSERT_TRUE(prueba::activa(w.get()));
  // Focuses the control, presses Enter and returns the control, so that the caller can check that
  // the focus has left it.
  const auto enter = [](const char* nombre, QWidget* v) {
    QWidget* c = control<QWidget>(v, nombre);
    c->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c, Qt::Key_Return);
    QApplication::processEvents();
    return c;
  };
  // Enter must not press any of these buttons: the window stays open, no modal window appears, no
  // question is asked and the tienta is still stored.
  for (const char* boton : {"cmdBajaApartadoLidia", "cmdAltaApartadoLidia", "cmdExit"}) {
    SCOPED_TRACE(boton);
    QWidget* b = enter(boton, w.get());
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(QApplication::focusWidget(), b);
    EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  }
  EXPECT_EQ(textos(), QStringList());
  EXPECT_EQ(cuenta("T_TIENTAS"), 1);
  control(w.get(), "txtBuscaNombre")->setText("pal");
  QWidget* caja = enter("txtBuscaNombre", w.get());
  // The emptied box is the sign that the search ran, since the handler clears it when it finishes.
  EXPECT_TRUE(control(w.get(), "txtBuscaNombre")->text().isEmpty());
  EXPECT_NE(QApplication::focusWidget(), caja);
}

// Enter in the empty name box still searches: the list is in name order,
// on the first animal that has a name, and the focus moves on.
TEST_F(TientasVentanas, EnterEnElNombreVacioOrdenaPorNombre) {
  for (auto [fecha, nombre] : {std::pair{"2024-05-01", "ZOE"}, {"2024-04-01", ""}, {"2024-01-01", "ALBA"}}) {
    const qint32 f = animal("H", "3", nombre);
    // The name is made NULL rather than empty text; it sorts before the others and reads as an
    // empty string in the list.
    if (QString(nombre).isEmpty()) bd().execute("UPDATE T_FICHAS SET Nombre = NULL WHERE A_Fichas = ?", {f});
    inserta("T_TIENTAS", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"FechaTienta", fecha}});
  }
  Abierta<grading::frmTientas> w;
  ui::ReglaTeclado(w.get());
  ASSERT_TRUE(prueba::activa(w.get()));
  const auto nombres = [&] {
    QStringList r;
    for (const auto& f : w->lista().filas()) r << f[w->lista().columnas().indice("NOMBRE")].toString();
    return r;
  };
  // The list starts with the latest tienta first. This order differs from that by name, so the
  // check after Enter really shows a new sort.
  ASSERT_EQ(nombres(), (QStringList{"ZOE", "", "ALBA"}));
  QWidget* caja = control(w.get(), "txtBuscaNombre");
  caja->setFocus(Qt::TabFocusReason);
  QTest::keyClick(caja, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(nombres(), (QStringList{"", "ALBA", "ZOE"}));
  // Row 0 is the animal without a name, so the current row has to be 1, ALBA.
  EXPECT_EQ(w->filaActual(), 1);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "btnBuscaNombre");
}

// Follows an addition from the typed number to the stored tienta. "007" finds the cow stored with
// 7, her code X9 brings the destination's description, and saving writes that destination's key to
// the animal.
TEST_F(TientasVentanas, AltaBuscaGuardaYPreguntaSiSeguir) {
  const qint64 dest = inserta("T_DESTINOS", {{"Descripcion", "VIENTRE"}, {"codDestino", "X9"}});
  const qint32 f = animal("H", "7", "PALOMA", "X9");
  Abierta<grading::frmTientasGrandes2> w(nullptr);
  w.previa()->opcion = "Alta";
  teclea(w.get(), "H", "007");
  EXPECT_EQ(w->ficha, f);
  EXPECT_EQ(control(w.get(), "txtNombre")->text(), "PALOMA");
  EXPECT_EQ(control(w.get(), "txtGuarismo")->text(), "021");
  EXPECT_EQ(control(w.get(), "txtDestino")->text(), "VIENTRE");
  control(w.get(), "txtLugarTienta")->setText("CERRADO");
  // The Yes leaves continuarTientas set and the sex in sexoTientas, where the next entry can pick
  // them up.
  guion->respuestas.push_back(dlg::Respuesta::Si);
  w->cmdAceptar_Click();
  EXPECT_EQ(textos(), (QStringList{"¿Desea continuar realizando tientas de animales?"}));
  EXPECT_TRUE(grading::tientas::continuarTientas);
  EXPECT_EQ(grading::tientas::sexoTientas, "H");
  EXPECT_EQ(col("Lugar", "T_TIENTAS", f).toString(), "CERRADO");
  EXPECT_EQ(col("Tentado", "T_FICHAS", f).toInt(), 1);
  EXPECT_EQ(col("A_Destinos", "T_FICHAS", f).toLongLong(), dest);
  // This flag is global and would otherwise stay on for the tests that follow.
  grading::tientas::continuarTientas = false;
}

TEST_F(TientasVentanas, NumeroCambiadoNoGuardaEnElAnimalAnterior) {
  const qint32 f = animal("H", "7", "PALOMA");
  animal("M", "8", "OTRO");
  Abierta<grading::frmTientasGrandes2> w(nullptr);
  w.previa()->opcion = "Alta";
  teclea(w.get(), "H", "7");
  ASSERT_EQ(w->ficha, f);
  // A failed search must also let go of the animal found before. If ficha kept PALOMA's key, the
  // save below would write a tienta for the wrong cow.
  teclea(w.get(), "H", "9");  // not found
  EXPECT_EQ(w->ficha, -1);
  w->cmdAceptar_Click();
  w->cmdCalificaciones_Click();
  EXPECT_EQ(textos(), (QStringList{"No se ha encontrado ningún registro con ese número", "Debe elegir primero un ejemplar",
                                   "Debe seleccionar un ejemplar para calificarlo"}));
  EXPECT_EQ(cuenta("T_TIENTAS"), 0);
  EXPECT_EQ(col("Nombre", "T_FICHAS", f).toString(), "PALOMA");
}

// Cancelling takes back what this tienta wrote, and only that: the scores
// and grades stored before the window opened stay.
TEST_F(TientasVentanas, CancelarUnaAltaDevuelveLasNotasQueHabia) {
  const qint32 f = animal("H", "7", "PALOMA");
  const qint64 item = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "BRAVURA"}, {"Orden", "1"}});
  const qint64 bravo = inserta("T_PUNTUACIONES_TIENTA",
                               {{"A_Tipos_Puntuaciones_Tienta", item}, {"CodPuntuacionTienta", "B"}, {"Valor", 5}});
  // An older score with just its text and no value key, and next to it a grade. Both have to
  // survive the cancellation exactly as they are.
  inserta("T_NOTAS_TIENTA", {{"A_Fichas", f}, {"Puntuacion", "A"}});
  inserta("T_CALIFICACIONES_TIENTA", {{"A_Fichas", f}});
  core::ActualizaPuntuacionFicha(f);
  // Takes notes, grades and summary as text. Comparing the result before and after shows at once
  // whether anything was lost, added or given another key.
  const auto estado = [&] {
    return filas({"SELECT * FROM T_NOTAS_TIENTA ORDER BY 1", "SELECT * FROM T_CALIFICACIONES_TIENTA ORDER BY 1",
                  "SELECT PuntuaTemp FROM T_FICHAS ORDER BY 1"});
  };
  const QStringList antes = estado();
  Abierta<grading::frmTientasGrandes2> w(nullptr);
  w.previa()->opcion = "Alta";
  // Finding the animal comes before the new score, so the window knows which notes were there when
  // this tienta began.
  teclea(w.get(), "H", "7");
  auto* valores = w->findChild<QListWidget*>();
  ASSERT_NE(valores, nullptr);
  ASSERT_EQ(valores->count(), 1);
  // Selecting the row and calling the click handler stores the score at once, before the tienta is
  // accepted; this is what cancelling has to undo.
  valores->setCurrentRow(0);
  w->List1_Click();
  ASSERT_EQ(valor("SELECT count(*) FROM T_NOTAS_TIENTA WHERE A_Puntuaciones_Tienta = ?", {bravo}).toInt(), 1);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  w->cmdCancelar_Click();
  EXPECT_EQ(textos(), (QStringList{"¡Si cancela esta operación perdera todos los datos de esta tienta!"}));
  EXPECT_EQ(guion->llamadas.back().conEnter(), dlg::Respuesta::No);  // Enter keeps the scores
  EXPECT_EQ(estado(), antes);
}

// "12" and "012" are the same number, so the search finds two animals and opens the list for the
// user to choose. The chosen one must arrive complete, with its number as written and its
// destination.
TEST_F(TientasVentanas, VariosCandidatosAbrenLaListaYLaEntregaConservaElDestino) {
  inserta("T_DESTINOS", {{"Descripcion", "SEMENTAL"}, {"codDestino", "Y9"}});
  animal("M", "12", "PRIMERO");
  const qint32 b = animal("M", "012", "SEGUNDO", "Y9");
  Abierta<grading::frmTientasGrandes2> w(nullptr);
  w.previa()->opcion = "Alta";
  QStringList filas;
  prueba::alAbrir<grading::frmLstSinTienta>([&](grading::frmLstSinTienta* l) {
    EXPECT_EQ(l->objectName(), "frmLstToroSinTienta");
    EXPECT_TRUE(l->opcion);
    filas << QString::number(l->filas());
    auto* grid = control<QTableView>(l, "gridToros");
    // The row is looked up by the name in column 2, so the test does not depend on the order of
    // the list.
    for (int i = 0; i < l->filas(); ++i)
      if (grid->model()->index(i, 2).data().toString() == "SEGUNDO") grid->setCurrentIndex(grid->model()->index(i, 0));
    l->cmdAceptar_Click();
  });
  teclea(w.get(), "M", "12");
  EXPECT_EQ(filas, QStringList{"2"});
  EXPECT_EQ(w->ficha, b);
  EXPECT_EQ(control(w.get(), "txtNumero")->text(), "012");
  EXPECT_EQ(control(w.get(), "txtNombre")->text(), "SEGUNDO");
  EXPECT_EQ(control(w.get(), "txtDestino")->text(), "SEMENTAL");
  // Accepting in the list must leave cancelar false; leaving the list without a choice sets it.
  EXPECT_FALSE(w->cancelar);
}

// Enter on a row of the cows without tienta takes it, as a double click does.
TEST_F(TientasVentanas, EnterEnLaListaTomaLaFila) {
  animal("M", "12", "PRIMERO");
  const qint32 b = animal("M", "012", "SEGUNDO");
  Abierta<grading::frmTientasGrandes2> w(nullptr);
  w.previa()->opcion = "Alta";
  prueba::alAbrir<grading::frmLstSinTienta>([&](grading::frmLstSinTienta* l) {
    auto* grid = control<QTableView>(l, "gridToros");
    for (int i = 0; i < l->filas(); ++i)
      if (grid->model()->index(i, 2).data().toString() == "SEGUNDO") grid->setCurrentIndex(grid->model()->index(i, 0));
    // The key goes to the grid itself, and the chosen animal must reach the entry window without
    // Aceptar being pressed.
    QTest::keyClick(grid, Qt::Key_Return);
  });
  teclea(w.get(), "M", "12");
  EXPECT_EQ(w->ficha, b);
  EXPECT_EQ(control(w.get(), "txtNombre")->text(), "SEGUNDO");
}

// Typed number, Enter, a pick in the list, then on to the next box: the
// list opens once.
TEST_F(TientasVentanas, IntroYSalirDelNumeroAbrenLaListaUnaVez) {
  animal("M", "12", "PRIMERO");
  const qint32 b = animal("M", "012", "SEGUNDO");
  Abierta<grading::frmTientasGrandes2> w(nullptr);
  w.previa()->opcion = "Alta";
  w->activateWindow();
  QApplication::setActiveWindow(w.get());
  int listas = 0;
  auto elige = [&](grading::frmLstSinTienta* l) {
    ++listas;
    auto* grid = control<QTableView>(l, "gridToros");
    for (int i = 0; i < l->filas(); ++i)
      if (grid->model()->index(i, 2).data().toString() == "SEGUNDO") grid->setCurrentIndex(grid->model()->index(i, 0));
    l->cmdAceptar_Click();
  };
  // Registered twice so that a second opening, if there were one, would also be answered and
  // counted in listas.
  prueba::alAbrir<grading::frmLstSinTienta>(elige);
  prueba::alAbrir<grading::frmLstSinTienta>(elige);
  control<QComboBox>(w.get(), "cmbSexo")->setCurrentText("M");
  auto* numero = control(w.get(), "txtNumero");
  numero->setFocus();
  EXPECT_TRUE(numero->hasFocus());
  QTest::keyClicks(numero, "12");
  QTest::keyClick(numero, Qt::Key_Return);
  QApplication::processEvents();
  // Leaving the box runs the search again. Enter has already resolved the number, so the list must
  // not open a second time and the chosen animal must stay.
  control(w.get(), "txtLugarTienta")->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(numero->hasFocus());
  EXPECT_EQ(listas, 1);
  EXPECT_EQ(w->ficha, b);
  EXPECT_EQ(control(w.get(), "txtNombre")->text(), "SEGUNDO");
}

TEST_F(TientasVentanas, SalirDeLaListaDejaSinAnimalYCancela) {
  animal("H", "5", "UNA");
  Abierta<grading::frmTientasGrandes2> w(nullptr);
  w.previa()->opcion = "Alta";
  prueba::alAbrir<grading::frmLstSinTienta>([](grading::frmLstSinTienta* l) { l->cmdExit_Click(); });
  // Leaving the list without choosing has to tell the entry window so: cancelar becomes true and
  // ficha stays at -1.
  w->cmdSelecToro_Click();
  EXPECT_TRUE(w->cancelar);
  EXPECT_EQ(w->ficha, -1);
  // Esc is Salir
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // cancelar is still true from the first round, so it is cleared here; otherwise the check after
  // Esc would prove nothing.
  w->cancelar = false;
  bool abierta = false;
  prueba::alAbrir<grading::frmLstSinTienta>([&](grading::frmLstSinTienta* l) {
    abierta = true;
    QTest::keyClick(control<QTableView>(l, "gridToros"), Qt::Key_Escape);
  });
  w->cmdSelecToro_Click();
  // Without this the test could pass with the list never having opened and Esc never pressed.
  ASSERT_TRUE(abierta);
  EXPECT_TRUE(w->cancelar);
  EXPECT_EQ(w->ficha, -1);
  // Marks all animals as tested, so the list has nobody to offer and the user gets a message
  // instead.
  bd().execute("UPDATE T_FICHAS SET Tentado = 1");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  prueba::alAbrir<grading::frmLstSinTienta>([](grading::frmLstSinTienta*) {});
  w->cmdSelecToro_Click();
  EXPECT_EQ(guion->ultimo(), "No tiene ninguna vaca pendiente de Tienta");
}

// Loading turns stored data into what is shown: 7 becomes "007", the spaces around PLAZA go, and
// the torero's key becomes a name. Saving must store the new name and keep torero and date, which
// nobody touched.
TEST_F(TientasVentanas, EdicionCargaLaTiendaYGuardaElNombre) {
  const qint32 f = animal("M", "7", "VIEJO");
  const qint64 tor = inserta("T_TOREROS", {{"Nombre", "EL JULI"}});
  inserta("T_TIENTAS", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"FechaTienta", "2024-02-03"}, {"Lugar", " PLAZA "},
                        {"A_Toreros", tor}});
  Abierta<grading::frmTientasGrandes3> w(nullptr);
  w.previa()->opcion = "Modificar";
  w.previa()->ficha = f;
  EXPECT_EQ(control(w.get(), "txtNumero")->text(), "007");
  EXPECT_EQ(control(w.get(), "txtLugarTienta")->text(), "PLAZA");
  EXPECT_EQ(control(w.get(), "txtTorero")->text(), "EL JULI");
  EXPECT_EQ(control(w.get(), "txtNombre")->text(), "VIEJO");
  control(w.get(), "txtNombre")->setText("NUEVO");
  w->cmdAceptar_Click();
  EXPECT_EQ(col("Nombre", "T_FICHAS", f).toString(), "NUEVO");
  EXPECT_EQ(col("A_Toreros", "T_TIENTAS", f).toLongLong(), tor);
  EXPECT_EQ(col("FechaTienta", "T_TIENTAS", f).toString(), "2024-02-03");
}

// A tienta stored with no date, changed in either entry window: the date box
// is empty and the tienta keeps no date.
TEST_F(TientasVentanas, UnaTientaSinFechaSeGuardaSinFecha) {
  // A generic lambda because the two windows have different types. nombre serves both as the
  // animal's name and as the trace that says which window failed.
  const auto revisa = [&](auto& w, const char* nombre) {
    SCOPED_TRACE(nombre);
    const qint32 f = animal("M", "8", nombre);
    inserta("T_TIENTAS", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"FechaTienta", db::nulo()}, {"Lugar", "PLAZA"}});
    w.previa()->opcion = "Modificar";
    w.previa()->ficha = f;
    EXPECT_TRUE(control<QDateEdit>(w.get(), "dtTienta")->text().trimmed().isEmpty());
    control<QPlainTextEdit>(w.get(), "txtObserAnimal")->setPlainText("REVISADA");
    w->cmdAceptar_Click();
    // A date box that fell back on some date of its own would store it here; the NULL has to come
    // back as it was.
    EXPECT_EQ(prueba::filas(bd(), "SELECT FechaTienta, ObserAnimal FROM T_TIENTAS WHERE A_Fichas = ?", {f}),
              QStringList{"<null>|REVISADA"});
  };
  {
    Abierta<grading::frmTientasGrandes3> w(nullptr);
    revisa(w, "GRANDES");
  }
  {
    Abierta<grading::frmTientasGrande> w(nullptr);
    revisa(w, "SIMPLE");
  }
}

// The animal's 48-megapixel photo shows in the window, and large, at no more
// than a screen's size, in the full-screen window.
TEST_F(TientasVentanas, LaFotoGrandeDelEjemplarSeMuestra) {
  const qint32 f = animal("M", "7", "VIEJO");
  inserta("T_TIENTAS", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"FechaTienta", "2024-02-03"}});
  ASSERT_TRUE(prueba::escribeFotoGrande(archivos::ruta("fotos/movil.jpg")));
  // The table keeps the file name alone; the photo itself was written to the fotos folder just
  // above.
  inserta("T_FOTOS", {{"A_FICHAS", f}, {"archivo", "movil.jpg"}, {"predeterminada", 1}});
  Abierta<grading::frmTientasGrandes3> w(nullptr);
  w.previa()->opcion = "Modificar";
  w.previa()->ficha = f;
  auto* imagen = control<QLabel>(w.get(), "Imagen");
  ASSERT_FALSE(imagen->pixmap().isNull());
  EXPECT_LE(imagen->pixmap().width(), imagen->width());
  EXPECT_TRUE(control<QLabel>(w.get(), "Label21")->isHidden());
  // Stands in for the full-screen window with a dialog that has just the label the button fills,
  // so the test can read the size of the picture it is given.
  forms::registra("frmFotoSolo", [] {
    auto* d = new QDialog;
    d->setObjectName("frmFotoSolo");
    d->setAttribute(Qt::WA_DeleteOnClose);
    (new QLabel(d))->setObjectName("fotosolo");
    return d;
  });
  QSize grande;
  // The size is read while the window is open, since it deletes itself on closing.
  forms::alAbrirModal([&](QWidget* v) { grande = v->findChild<QLabel*>("fotosolo")->pixmap().size(); });
  pulsa(w.get(), "cmdPanatalla");
  // The action holds a reference to the local variable grande, so it is removed before the test
  // ends.
  forms::alAbrirModal({});
  forms::olvidaRegistro("frmFotoSolo");
  EXPECT_EQ(grande, imagen::kPantallaCompleta);
}

TEST_F(TientasVentanas, VentanaSimpleAltaConLaLista) {
  const qint32 f = animal("H", "5", "UNA");
  Abierta<grading::frmTientasGrande> w;
  w.previa()->opcion = "Alta";
  EXPECT_EQ(w->ficha, -1);
  w->cmdAceptar_Click();
  // Two actions without an animal and a single message: only one of the two speaks, and neither
  // may store anything.
  w->txtAltaPuntuacionTienta_Click();
  EXPECT_EQ(textos(), QStringList{"Debe seleccionar un ejemplar"});
  // The cow is the one row in the list, so accepting takes her without selecting anything first.
  prueba::alAbrir<grading::frmLstSinTienta>([](grading::frmLstSinTienta* l) { l->cmdAceptar_Click(); });
  w->cmdSelecToro_Click();
  EXPECT_EQ(w->ficha, f);
  EXPECT_EQ(control(w.get(), "txtNombre")->text(), "UNA");
  control<QPlainTextEdit>(w.get(), "txtObserAnimal")->setPlainText("con \"casta\"");
  w->cmdAceptar_Click();
  EXPECT_EQ(col("ObserAnimal", "T_TIENTAS", f).toString(), "con \"casta\"");
  // No torero was chosen, and this window then stores NULL.
  EXPECT_TRUE(col("A_Toreros", "T_TIENTAS", f).isNull());
  EXPECT_EQ(col("Tentado", "T_FICHAS", f).toInt(), 1);
}

}  // namespace


namespace {

// Sends the key to whichever widget has the focus, as a keyboard does, so a focus that went to the
// wrong place makes the following checks fail. Pending events are processed before returning.
void tecla(Qt::Key k) {
  QTest::keyClick(QApplication::focusWidget(), k);
  QApplication::processEvents();
}

}  // namespace

// A score given from the keyboard in both entry windows: Tab to the scores,
// an arrow to the item, Space opens its values, an arrow moves in them, and
// Enter or the code typed chooses one. Each choice is stored at once as the
// animal's note and in its summary, and writes what a click writes, once.
TEST_F(TientasVentanas, LaPuntuacionSeDaConLasTeclas) {
  // BRAVURA comes first and has one value, so the tests have to move down to NOBLEZA, whose three
  // values leave room for the arrows.
  const qint64 bravura = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "BRAVURA"}, {"Orden", "1"}});
  inserta("T_PUNTUACIONES_TIENTA", {{"A_Tipos_Puntuaciones_Tienta", bravura}, {"CodPuntuacionTienta", "X"}, {"Valor", 1}});
  const qint64 nobleza = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "NOBLEZA"}, {"Orden", "2"}});
  for (const auto& [cod, val] : {std::pair{"A", 1}, std::pair{"B", 2}, std::pair{"C", 3}})
    inserta("T_PUNTUACIONES_TIENTA", {{"A_Tipos_Puntuaciones_Tienta", nobleza}, {"CodPuntuacionTienta", cod}, {"Valor", val}});
  // Runs the same steps on either entry window through their common base class. It returns
  // nothing, as ASSERT_ macros need.
  const auto puntua = [&](grading::frmTientasGrandes* w, qint32 f) {
    ASSERT_TRUE(prueba::activa(w));
    auto* grid = control<QTableView>(w, "gridPuntuaciones");
    auto* lista = control<QListWidget>(w, "List1");
    // group_concat joins the codes of all the notes of this item. If a choice added a note instead
    // of replacing the old one, the result would be "B,A" or the like and the comparison would
    // fail.
    const auto nota = [&] {
      return valor("SELECT group_concat(P.CodPuntuacionTienta) FROM T_NOTAS_TIENTA N JOIN T_PUNTUACIONES_TIENTA P "
                   "ON N.A_Puntuaciones_Tienta = P.A_Puntuaciones_Tienta "
                   "WHERE N.A_Fichas = ? AND P.A_Tipos_Puntuaciones_Tienta = ?",
                   {f, nobleza})
          .toString();
    };
    // SQLite counts the rows changed since the connection was opened, so the difference between
    // two readings is what one action wrote.
    const auto cambios = [&] { return valor("SELECT total_changes()").toLongLong(); };
    grid->setFocus(Qt::TabFocusReason);
    tecla(Qt::Key_Down);
    ASSERT_EQ(grid->currentIndex().row(), 1);
    tecla(Qt::Key_Space);
    ASSERT_TRUE(lista->isVisible());
    ASSERT_TRUE(lista->hasFocus());
    EXPECT_EQ(nota(), "");  // opening chooses nothing
    tecla(Qt::Key_Down);
    EXPECT_EQ(nota(), "");  // the arrow only moves
    ASSERT_TRUE(lista->isVisible());
    qint64 antes = cambios();
    tecla(Qt::Key_Return);
    // Kept as the measure for the click further down.
    const qint64 porTecla = cambios() - antes;
    EXPECT_EQ(nota(), "B");
    EXPECT_TRUE(col("PuntuaTemp", "T_FICHAS", f).toString().contains('B')) << col("PuntuaTemp", "T_FICHAS", f).toString().toStdString();
    EXPECT_FALSE(lista->isVisible());
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->currentIndex().row(), 1);
    // opened again on B; Space takes the entry shown current
    tecla(Qt::Key_Space);
    ASSERT_TRUE(lista->isVisible());
    // The list opens on the stored B, so one step up is A, and Space stores it.
    tecla(Qt::Key_Up);
    tecla(Qt::Key_Space);
    EXPECT_EQ(nota(), "A");
    // the code typed
    tecla(Qt::Key_Space);
    QTest::keyClicks(lista, "C");
    QApplication::processEvents();
    EXPECT_EQ(nota(), "C");
    EXPECT_TRUE(col("PuntuaTemp", "T_FICHAS", f).toString().contains('C'));
    // a click that moves the current entry writes once, as a key does
    tecla(Qt::Key_Space);
    ASSERT_TRUE(lista->isVisible());
    antes = cambios();
    // The list is open on C, so the click both moves the current entry and chooses it. If the two
    // events each stored the score, the count of changes would be higher than with Enter. The
    // rectangle is in viewport coordinates, which is why the click goes there.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
    QApplication::processEvents();
    EXPECT_EQ(nota(), "B");
    EXPECT_EQ(cambios() - antes, porTecla);
  };
  {
    SCOPED_TRACE("frmTientasGrandes2");
    const qint32 f = animal("H", "7", "PALOMA");
    Abierta<grading::frmTientasGrandes2> w(nullptr);
    w.previa()->opcion = "Alta";
    teclea(w.get(), "H", "7");
    puntua(w.get(), f);
  }
  {
    SCOPED_TRACE("frmTientasGrandes3");
    const qint32 f = animal("H", "8", "LUNA");
    // The edit window works on an existing tienta, so one is stored first.
    inserta("T_TIENTAS", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"FechaTienta", "2024-02-03"}});
    Abierta<grading::frmTientasGrandes3> w(nullptr);
    w.previa()->opcion = "Modificar";
    w.previa()->ficha = f;
    puntua(w.get(), f);
  }
}

// Enter moves on from the date box once the date is read, as from any box; a
// refused date keeps the focus.
TEST_F(TientasVentanas, EnterPasaDeLaFechaAlSiguienteControl) {
  // The lambda shares its name with the namespace. This compiles because a name before :: is
  // looked up among namespaces and types, so prueba::activa still means the namespace.
  const auto prueba = [&](QDialog* w, const char* siguiente) {
    ASSERT_TRUE(prueba::activa(w));
    auto* fecha = control<QDateEdit>(w, "dtTienta");
    // April has 30 days, so the date is refused with one message and the focus stays. The second
    // date is day first: 10/03/2021 is 10 March.
    prueba::tecleaFecha(fecha, "31/04/2024");
    tecla(Qt::Key_Return);
    EXPECT_TRUE(fecha->hasFocus());
    EXPECT_EQ(textos().size(), 1);
    prueba::tecleaFecha(fecha, "10/03/2021");
    tecla(Qt::Key_Return);
    EXPECT_EQ(fecha->date(), QDate(2021, 3, 10));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The second window passes no name, and there it is enough that the focus has left the date.
    if (siguiente) {
      EXPECT_EQ(QApplication::focusWidget()->objectName(), siguiente);
    } else {
      EXPECT_NE(QApplication::focusWidget(), fecha);
    }
    // The next window again expects exactly one message, so those of this one are dropped.
    guion->llamadas.clear();
  };
  {
    Abierta<grading::frmTientasGrandes2> w(nullptr);
    w.previa()->opcion = "Alta";
    prueba(w.get(), "txtLugarTienta");
    // and from the list of sexes
    control<QComboBox>(w.get(), "cmbSexo")->setFocus(Qt::TabFocusReason);
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtNumero");
  }
  {
    Abierta<grading::frmTientasGrande> w(nullptr);
    w.previa()->opcion = "Alta";
    prueba(w.get(), nullptr);
  }
}

// The list of values of a tienta, by keys on the window as the program makes
// it: it opens on the score stored, an arrow only moves (every entry can be
// reached), Enter or Space stores what it shows, Esc closes the list alone,
// and a code typed is chosen, the highlighted one too.
TEST_F(TientasVentanas, LaListaAbreEnLoGuardadoYNadaSeGuardaHastaElegir) {
  const qint32 f = animal("H", "8", "LUNA");
  inserta("T_TIENTAS", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"FechaTienta", "2024-02-03"}});
  QHash<QString, qint64> bravura, nobleza;
  const qint64 b = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "BRAVURA"}, {"Orden", "1"}});
  const qint64 n = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "NOBLEZA"}, {"Orden", "2"}});
  // BRAVURA gets the values 1 to 5 and NOBLEZA 1 to 10. The 10 matters: its code starts like that
  // of 1, which the typing checks below need.
  for (int v = 1; v <= 10; ++v) {
    const QString cod = QString::number(v);
    if (v <= 5)
      bravura[cod] = inserta("T_PUNTUACIONES_TIENTA",
                             {{"A_Tipos_Puntuaciones_Tienta", b}, {"CodPuntuacionTienta", cod}, {"Valor", v}});
    nobleza[cod] = inserta("T_PUNTUACIONES_TIENTA",
                           {{"A_Tipos_Puntuaciones_Tienta", n}, {"CodPuntuacionTienta", cod}, {"Valor", v}});
  }
  inserta("T_NOTAS_TIENTA", {{"A_Fichas", f}, {"Puntuacion", "3"}, {"A_Puntuaciones_Tienta", bravura["3"]}});
  inserta("T_NOTAS_TIENTA", {{"A_Fichas", f}, {"Puntuacion", "5"}, {"A_Puntuaciones_Tienta", nobleza["5"]}});
  const auto nota = [&](qint64 item) {
    return valor(
               "SELECT P.CodPuntuacionTienta FROM T_NOTAS_TIENTA N JOIN T_PUNTUACIONES_TIENTA P "
               "ON N.A_Puntuaciones_Tienta = P.A_Puntuaciones_Tienta "
               "WHERE N.A_Fichas = ? AND P.A_Tipos_Puntuaciones_Tienta = ?",
               {f, item})
        .toString();
  };
  // The window is created by its registered name, so it comes as the program builds it, keyboard
  // rule included. Nobody else deletes it, hence the delete at the end.
  auto* w = dynamic_cast<grading::frmTientasGrandes*>(forms::crea("frmTientasGrandes3"));
  ASSERT_NE(w, nullptr);
  w->opcion = "Modificar";
  w->ficha = f;
  ASSERT_TRUE(prueba::activa(w));
  auto* grid = control<QTableView>(w, "gridPuntuaciones");
  auto* lista = control<QListWidget>(w, "List1");
  // Gives the code of the highlighted entry, the text before its first space, or an empty text if
  // there is none.
  const auto actual = [&] {
    return lista->currentItem() ? lista->currentItem()->text().section(QLatin1Char(' '), 0, 0) : QString();
  };
  grid->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(grid->currentIndex().row(), 0);

  // BRAVURA 3: Space, Down, then Space stores 4
  tecla(Qt::Key_Space);
  ASSERT_TRUE(lista->isVisible());
  EXPECT_EQ(actual(), "3");
  tecla(Qt::Key_Down);
  // Moving to 4 has stored nothing yet; Space does.
  EXPECT_EQ(nota(b), "3");
  tecla(Qt::Key_Space);
  EXPECT_EQ(nota(b), "4");
  EXPECT_FALSE(lista->isVisible());
  EXPECT_TRUE(grid->hasFocus());
  // Esc closes the list, not the window, and stores nothing
  control<QPlainTextEdit>(w, "txtObserAnimal")->setPlainText("escrito");
  grid->setFocus(Qt::TabFocusReason);
  tecla(Qt::Key_Space);
  EXPECT_EQ(actual(), "4");
  tecla(Qt::Key_Up);
  // The highlight was moved to 3 before Esc, so a stored 4 shows that leaving the list discards
  // the move. The remark typed earlier shows that the window was not reloaded.
  tecla(Qt::Key_Escape);
  EXPECT_FALSE(lista->isVisible());
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(grid->hasFocus());
  EXPECT_EQ(nota(b), "4");
  EXPECT_EQ(control<QPlainTextEdit>(w, "txtObserAnimal")->toPlainText(), "escrito");

  // NOBLEZA 5 on 1..10: every entry by the arrows, Enter stores
  tecla(Qt::Key_Down);
  ASSERT_EQ(grid->currentIndex().row(), 1);
  tecla(Qt::Key_Space);
  EXPECT_EQ(actual(), "5");
  QStringList vistos;
  // Four steps up go from 5 to 1. The loop then notes each entry before moving down, and its last
  // step, already on 10, stays there, so Enter stores 10.
  for (int i = 0; i < 4; ++i) tecla(Qt::Key_Up);
  for (int i = 0; i < 10; ++i) {
    vistos << actual();
    tecla(Qt::Key_Down);
  }
  EXPECT_EQ(vistos, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(nota(n), "5");
  tecla(Qt::Key_Return);
  EXPECT_EQ(nota(n), "10");
  // "1" typed: 1 after a pause (10 starts with it); "10" at once
  tecla(Qt::Key_Space);
  QTest::keyClicks(lista, "1");
  EXPECT_EQ(actual(), "1");
  // "1" could still become "10", so the entry is highlighted but not stored. It is stored when no
  // other key follows within a short time, which the next line waits for.
  EXPECT_EQ(nota(n), "10");
  (void)QTest::qWaitFor([&] { return nota(n) == "1"; }, 3000);
  EXPECT_EQ(nota(n), "1");
  tecla(Qt::Key_Space);
  // No other code starts with "10", so there is nothing to wait for and it is stored at once.
  QTest::keyClicks(lista, "10");
  QApplication::processEvents();
  EXPECT_EQ(nota(n), "10");
  // the code of the highlighted entry chooses it
  tecla(Qt::Key_Space);
  EXPECT_EQ(actual(), "10");
  // Typing the code of the entry already highlighted does not move the highlight, but it must
  // still count as a choice and close the list.
  QTest::keyClicks(lista, "10");
  QApplication::processEvents();
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(nota(n), "10");
  delete w;
}

// Tab moves on from an observation box without typing a tab into it;
// Ctrl+Tab types one.
TEST_F(TientasVentanas, TabSaleDeLasObservaciones) {
  auto* w = dynamic_cast<grading::frmTientasGrandes*>(forms::crea("frmTientasGrandes2"));
  ASSERT_NE(w, nullptr);
  w->opcion = "Alta";
  ASSERT_TRUE(prueba::activa(w));
  auto* animal = control<QPlainTextEdit>(w, "txtObserAnimal");
  auto* torero = control<QPlainTextEdit>(w, "txtObservTorero");
  animal->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(animal, "uno");
  tecla(Qt::Key_Tab);
  EXPECT_TRUE(torero->hasFocus());
  // Typed into whichever widget has the focus, so "dos" in the second box confirms where Tab went.
  QTest::keyClicks(QApplication::focusWidget(), "dos");
  EXPECT_EQ(animal->toPlainText(), "uno");
  EXPECT_EQ(torero->toPlainText(), "dos");
  tecla(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), torero);
  EXPECT_EQ(torero->toPlainText(), "dos");
  torero->setFocus(Qt::TabFocusReason);
  // The caret is put at the end so that the tab lands after "dos".
  torero->moveCursor(QTextCursor::End);
  QTest::keyClick(torero, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(torero->toPlainText(), "dos\t");
  EXPECT_TRUE(torero->hasFocus());
  delete w;
}

namespace {

// Enter in a remarks box gives it one line break and moves on; at the start
// of a line (an empty box, a line just ended) it only moves on, so walking
// through the boxes by Enter stores no blank line.
TEST_F(TientasVentanas, EnterEnLasObservacionesDejaUnSaltoYPasa) {
  const qint32 f = animal("H", "7", "PALOMA");
  Abierta<grading::frmTientasGrandes2> w(nullptr);
  w.previa()->opcion = "Alta";
  // A tienta needs an animal to be saved, and the last lines check what the remarks become in the
  // database.
  teclea(w.get(), "H", "007");
  ASSERT_EQ(w->ficha, f);
  ASSERT_TRUE(prueba::activa(w.get()));
  auto* animal = control<QPlainTextEdit>(w.get(), "txtObserAnimal");
  auto* torero = control<QPlainTextEdit>(w.get(), "txtObservTorero");
  animal->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(animal, "Buena");
  tecla(Qt::Key_Return);
  EXPECT_EQ(animal->toPlainText(), "Buena\n");
  EXPECT_NE(QApplication::focusWidget(), animal);
  torero->setFocus(Qt::TabFocusReason);
  tecla(Qt::Key_Return);
  // The box was empty, so Enter moved on without leaving a line break in it.
  EXPECT_EQ(torero->toPlainText(), "");
  EXPECT_NE(QApplication::focusWidget(), torero);
  // back in the box, the caret after its line break
  animal->setFocus(Qt::TabFocusReason);
  tecla(Qt::Key_Return);
  EXPECT_NE(QApplication::focusWidget(), animal);
  // A second pass through the same box: the caret is again after the line break, and the text must
  // not grow.
  animal->setFocus(Qt::TabFocusReason);
  tecla(Qt::Key_Return);
  EXPECT_EQ(animal->toPlainText(), "Buena\n");
  guion->respuestas.push_back(dlg::Respuesta::No);  // no further tienta
  w->cmdAceptar_Click();
  // The single line break is stored with the remark, and the box that was merely passed through
  // stores an empty text.
  EXPECT_EQ(col("ObserAnimal", "T_TIENTAS", f).toString(), "Buena\n");
  EXPECT_EQ(col("ObserTorero", "T_TIENTAS", f).toString(), "");
}

}  // namespace
