// The encierro windows and the bullfighting report windows, driven from
// their callers.

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "bullfights/Apoyo.h"
#include "core/Comprobaciones.h"
#include "bullfights/Encierros.h"
#include "bullfights/Ventanas.h"
#include "bullfights/frmEncierroEjemplares.h"
#include "bullfights/frmEncierros.h"
#include "bullfights/frmInformeToreros.h"
#include "bullfights/MarcaToreros.h"
#include "lookup/Ventanas.h"
#include "movements/Ventanas.h"
#include "platform/Numeros.h"
#include "register/Apoyo.h"
#include "support/Documentos.h"
#include "ui/Apariencia.h"

namespace prueba {
namespace {

// Drives the encierro windows and the bullfighting report pickers and viewers from the buttons
// that open them, then checks the database and the saved files. The fixture registers the windows
// and makes a new herd the current one, with a farm for the animals that animalEnFinca adds. Modal
// windows are handled by callbacks queued in the order in which they will open, since the click
// that opens one returns after it closes. Questions are answered from a script: si queues one Yes,
// and with nothing queued the answer is No.
class VentanasEncierros : public Lidias {
 protected:
  void SetUp() override {
    Lidias::SetUp();
    bullfights::RegistraVentanas();
    lookup::RegistraVentanas();
    movements::RegistraVentanas();
    // The new herd becomes the current one before any animal or encierro is added, and later rows
    // and queries take their herd from g::idGanaderia.
    g::idGanaderia = anadeGanaderia(bd(), QStringLiteral("ABC"), QStringLiteral("Los Llanos"));
    bd().execute(QStringLiteral("UPDATE T_GANADERIAS SET fechaactivacion = '2020-01-01'"));
    finca = anadeExplotacion(bd(), QStringLiteral("ES001"));
  }
  frmEncierros* navegador() {
    auto* w = dynamic_cast<frmEncierros*>(forms::crea("frmEncierros"));
    w->show();
    return w;
  }
  qint32 animalEnFinca(const QString& numero) {
    const qint32 f = animal(numero);
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET A_Explotaciones = ? WHERE A_Fichas = ?"), {finca, f});
    return f;
  }
  // Makes the candidate of that animal current.
  static void candidato(frmEncierroEjemplares* w, qint32 ficha) {
    auto* grid = control<QTableView>(w, "gridEncierros");
    // The query is run again with the order the window starts with, so that row i of the snapshot
    // is row i of the grid. If the grid were sorted another way this would pick the wrong animal;
    // if the animal is no candidate, the current row stays as it was.
    const db::Snapshot s = bullfights::CandidatosEncierro(g::idGanaderia, bullfights::OrdenCandidatos::Ninguno);
    for (int i = 0; i < s.recordCount(); ++i)
      if (s.filas()[i][s.columnas().indice("A_Fichas")].toInt() == ficha) grid->setCurrentIndex(grid->model()->index(i, 0));
  }
  // One Yes answers one question, so call it just before each press that asks.
  void si() { guion->respuestas.push_back(dlg::Respuesta::Si); }
  qint32 finca = 0;
};

TEST_F(VentanasEncierros, AnadirConEjemplaresDesdeElNavegador) {
  const qint32 a = animalEnFinca("1"), b = animalEnFinca("2");
  auto* nav = navegador();
  EXPECT_EQ(control<QTableView>(nav, "gridEncierros")->model()->rowCount(), 0);
  // Two handlers are queued: this one takes the editor, and the next takes the animals window that
  // the editor opens while it is still up.
  forms::alAbrirModal([&](QWidget* ed) {
    EXPECT_EQ(control<QDateEdit>(ed, "dtEncierro")->date(), QDate::currentDate());
    control<QDateEdit>(ed, "dtEncierro")->setDate(QDate(2024, 7, 7));
    auto* precio = control(ed, "mskPrecioTotal");
    QTest::keyClicks(precio, "1500.5");
    EXPECT_EQ(precio->text(), "1500.5");  // as typed: the reader takes the point
    pulsa(ed, "cmdEjemplares");
  });
  forms::alAbrirModal([&](QWidget* w) {
    auto* e = dynamic_cast<frmEncierroEjemplares*>(w);
    ASSERT_NE(e, nullptr);
    // The editor hands over its mode, the date as year-month-day text and the key of the encierro.
    EXPECT_EQ(e->situacion, "ALTA");
    EXPECT_EQ(e->fechaencierro, "2024-07-07");
    EXPECT_EQ(e->idEncierro, nav->encierroActual());  // already in the list
    EXPECT_TRUE(control<QCheckBox>(e, "ckDeclarado")->isVisible());
    // Salir is hidden while adding and shown while editing, and the declared box is the other way
    // round; the editing half is checked further down.
    EXPECT_FALSE(control<QPushButton>(e, "cmdSalir")->isVisible());
    candidato(e, a);
    pulsa(e, "cmdPasar");
    pulsa(e, "cmdPasar");  // the same animal again: refused
    EXPECT_EQ(textos(), QStringList{"El ejemplar ya está incluido en el encierro"});
    // The place picker writes the three values, then the number.
    e->setProperty("nombreExplotacion", "Plaza de Pamplona");
    e->setProperty("municipioExplotacion", "Pamplona");
    e->setProperty("idProvincia", "31");
    control(e, "txtDestino")->setText("PL-09");
    // These values belong to the row of the animal just added, which is the current one. Adding
    // the second animal starts a row of its own.
    control(e, "txtDocumSanitario")->setText("G-1");
    candidato(e, b);
    pulsa(e, "cmdPasar");
    control(e, "txtObservaciones")->setText("Segundo");
    e->SeleccionaFila(0);  // selecting rows moves nothing between them
    EXPECT_EQ(control(e, "txtDestino")->text(), "PL-09");
    e->SeleccionaFila(1);
    EXPECT_EQ(control(e, "txtDestino")->text(), "");
    EXPECT_EQ(control(e, "txtObservaciones")->text(), "Segundo");
    ASSERT_EQ(e->elegidos().size(), 2);
    EXPECT_EQ(e->elegidos()[0].nombreExplotacion, "Plaza de Pamplona");
    // The chosen list pads the code with zeros, ABC019M001, while the viewer opened later writes
    // the same animal as ABC19M1.
    EXPECT_EQ(control<QTableWidget>(e, "gridMover")->item(0, 1)->text(), "ABC019M001");
    pulsa(e, "btnGrabar");
  });
  pulsa(nav, "cmdAnadir");
  // The key of T_ENCIERROS is called A_Tientas.
  const qint64 id = valor("SELECT A_Tientas FROM T_ENCIERROS").toLongLong();
  EXPECT_EQ(valor("SELECT PrecioEuros FROM T_ENCIERROS").toDouble(), 1500.5);
  // Animals of an encierro share T_TOROS_LIDIA with fought bulls. A_Lidias then holds the
  // encierro's key, and Encierro = 1 tells the two apart; without that condition a bullfight with
  // the same key would be counted too.
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE Encierro = 1 AND A_Lidias = ?", {id}).toInt(), 2);
  // The place was typed for the first animal, yet the second one's register entry carries it as
  // well.
  EXPECT_EQ(valor("SELECT nombreexplotacion FROM T_REGISTRO WHERE A_Fichas = ?", {b}).toString(),
            "Plaza de Pamplona");
  EXPECT_EQ(valor("SELECT ObservacionesA FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {b}).toString(), "Segundo");
  EXPECT_EQ(campoFicha(a, "A_CausaBaja").toInt(), 13);
  // The list shows whole euros with a point for thousands, so 1500.5 reads 1.501€ although the
  // stored price keeps its half.
  EXPECT_EQ(control<QTableView>(nav, "gridEncierros")->model()->index(0, 3).data().toString(), "1.501€");

  // The viewer lists both animals.
  forms::alAbrirModal([&](QWidget* v) {
    EXPECT_EQ(columna(control<QTableView>(v, "gridEncierros"), 0), (QStringList{"ABC19M1", "ABC19M2"}));
    EXPECT_EQ(control<QLabel>(v, "lblObservaciones")->text(), "");
  });
  pulsa(nav, "cmdEjemplares");

  // Modificar: the editor shows the stored encierro; the animals window
  // opens in editing mode with both animals. Baja on a stored animal asks,
  // and takes it out only when the encierro is saved: Salir changes nothing,
  // No keeps it, Grabar gives it back to the herd with every mark undone.
  const auto ejemplares = [&](const std::function<void(frmEncierroEjemplares*)>& haz) {
    // Captures haz by reference, which holds because both handlers run before the pulsa at the end
    // of this lambda returns.
    forms::alAbrirModal([&](QWidget* ed) {
      // Typed with a point and stored as 1500.5, the price comes back with a decimal comma.
      EXPECT_EQ(control(ed, "mskPrecioTotal")->text(), "1500,5");
      pulsa(ed, "cmdEjemplares");
    });
    forms::alAbrirModal([&](QWidget* w) {
      auto* e = dynamic_cast<frmEncierroEjemplares*>(w);
      EXPECT_FALSE(control<QCheckBox>(e, "ckDeclarado")->isVisible());
      EXPECT_TRUE(control<QPushButton>(e, "cmdSalir")->isVisible());
      ASSERT_EQ(e->elegidos().size(), 2);
      haz(e);
    });
    pulsa(nav, "cmdModificar");
  };
  // Taken after the first save; leaving by Salir has to bring the database back to exactly this.
  const QString guardado = volcado(bd());
  const QString pregunta =
      "¿Desea quitar este ejemplar del encierro?\r\nAl grabar, " + core::NombreEjemplar(a) +
      " vuelve a la ganadería como ejemplar vivo (se anula su baja por encierro); su apunte de baja en el libro de "
      "registro se conserva, como al borrar el encierro entero.";
  ejemplares([&](frmEncierroEjemplares* e) {
    e->SeleccionaFila(0);
    pulsa(e, "cmdBaja");  // No
    EXPECT_EQ(guion->ultimo(), pregunta);
    EXPECT_EQ(e->elegidos().size(), 2);
    si();
    pulsa(e, "cmdBaja");
    // The animal has left the window's own list, but its rows in the database are still there
    // until Grabar.
    EXPECT_EQ(e->elegidos().size(), 1);
    pulsa(e, "btnSalir");
  });
  EXPECT_EQ(volcado(bd()), guardado);
  ejemplares([&](frmEncierroEjemplares* e) {
    e->SeleccionaFila(0);
    si();
    pulsa(e, "cmdBaja");
    pulsa(e, "btnGrabar");
  });
  EXPECT_TRUE(campoFicha(a, "FechaBaja").isNull());
  EXPECT_TRUE(campoFicha(a, "A_CausaBaja").isNull());
  // The mark set by the encierro is cleared for the animal taken out and kept for the one that
  // stays.
  EXPECT_EQ(campoFicha(a, "fichacorvino").toInt(), 0);
  EXPECT_EQ(campoFicha(b, "fichacorvino").toInt(), 1);
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE Encierro = 1").toInt(), 1);
  // The exit entry outlives the removal, as the question told the user it would.
  EXPECT_EQ(valor("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ? AND Causa = 'ENCIERRO'", {a}).toInt(), 1);

  // Eliminar, after Yes.
  si();
  pulsa(nav, "cmdEliminar");
  EXPECT_EQ(cuenta("T_ENCIERROS"), 0);
  // Deleting the encierro undoes the exit of the animal still in it, as taking one out does.
  EXPECT_TRUE(campoFicha(b, "FechaBaja").isNull());
  EXPECT_EQ(control<QTableView>(nav, "gridEncierros")->model()->rowCount(), 0);
}

// On a 1024x768 screen the chosen list shows each animal's whole code and
// birth date.
TEST_F(VentanasEncierros, LaListaDeElegidosSeLeeEntera) {
  const qint64 e = inserta("T_ENCIERROS", {{"FechaTienta", QDate(2025, 7, 7)}, {"A_Ganaderias", g::idGanaderia}});
  const qint32 a = animalEnFinca("23");
  const db::Snapshot c = bullfights::CandidatosEncierro(g::idGanaderia, bullfights::OrdenCandidatos::Ninguno);
  // Candidate 0 is taken without looking for it, because animal 23 is meant to be the only
  // candidate; the assertion on its exit cause confirms that it was the one saved.
  bullfights::GrabaEjemplaresEncierro(e, QDate(2025, 7, 7), {bullfights::EjemplarDeCandidato(c, 0)}, false,
                                      g::idGanaderia);
  ASSERT_EQ(campoFicha(a, "A_CausaBaja").toInt(), 13);
  // The screen is simulated before the window is made, so that its size and columns are worked out
  // for 1024x768.
  ui::SimulaPantalla(QSize(1024, 768));
  auto* w = forms::crea("frmEncierroEjemplares");
  w->setProperty("idEncierro", e);
  w->setProperty("situacion", "EDICION");
  w->setProperty("fechaencierro", "2025-07-07");
  w->show();
  // Lets the pending layout events run, so that the widths measured are the final ones.
  QCoreApplication::processEvents();
  // The real screen is restored before the first assertion, which would leave the test on failure
  // and pass the simulated one on to later tests.
  ui::SimulaPantalla({});
  auto* grid = control<QTableWidget>(w, "gridMover");
  ASSERT_EQ(grid->rowCount(), 1);
  for (int col : {1, 2, 3}) {
    const QTableWidgetItem* item = grid->item(0, col);
    // The width in pixels of the text in the grid's own font; a narrower column would cut the code
    // or the date short.
    const int texto = QFontMetrics(grid->font()).horizontalAdvance(item->text());
    EXPECT_GE(grid->columnWidth(col), texto) << item->text().toStdString();
  }
}

TEST_F(VentanasEncierros, ListaVaciaYBusquedaPorFecha) {
  auto* nav = navegador();
  // With no encierro each button must explain itself with its own message, in this order, and open
  // nothing.
  for (const char* b : {"cmdModificar", "cmdEliminar", "cmdEjemplares"}) pulsa(nav, b);
  EXPECT_EQ(textos(), (QStringList{"No hay encierros disponibles", "No hay encierros a eliminar",
                                   "No hay ejemplares en el encierro"}));
  // The contract dates lie a year before the encierro dates, so a search for 02/02/2024 can match
  // FechaTienta alone.
  inserta("T_ENCIERROS", {{"FechaTienta", QDate(2024, 1, 1)}, {"FechaContrato", QDate(2023, 1, 1)}});
  const qint64 segundo =
      inserta("T_ENCIERROS", {{"FechaTienta", QDate(2024, 2, 2)}, {"FechaContrato", QDate(2023, 2, 2)}});
  // The rows were inserted behind the navigator's back, so it has to load them before it can
  // search.
  nav->CargaEncierros();
  auto* caja = control(nav, "txtFEncierro");
  // Just the digits are typed, as the mask supplies the slashes. After a successful search the box
  // is back to an empty mask.
  QTest::keyClicks(caja, "02022024");
  pulsa(nav, "btnBuscaFEncierro");
  EXPECT_EQ(nav->encierroActual(), segundo);
  EXPECT_EQ(caja->displayText(), "__/__/____");
  // half typed, or no date: refused aloud, the box kept for mending
  QTest::keyClicks(caja, "0202");
  pulsa(nav, "btnBuscaFEncierro");
  EXPECT_EQ(guion->ultimo(), "Fecha buscada: La fecha «02/02/____» está a medio escribir. Escríbala como "
                             "día/mes/año, por ejemplo 10/03/2021.");
  EXPECT_EQ(caja->displayText(), "02/02/____");
  // A refused date stays in the box, so it is cleared before typing another. The two-digit year is
  // completed first: 310223 is read as 31/02/2023 and refused because that day does not exist.
  caja->clear();
  QTest::keyClicks(caja, "310223");
  pulsa(nav, "btnBuscaFEncierro");
  EXPECT_EQ(guion->ultimo(), "Fecha buscada: La fecha 31/02/2023 no existe: febrero de 2023 tiene 28 días.");
  caja->clear();
  QTest::keyClicks(caja, "020224");  // a two-digit year reads as every date
  pulsa(nav, "btnBuscaFEncierro");
  EXPECT_EQ(nav->encierroActual(), segundo);
}

TEST_F(VentanasEncierros, EditorImporteErroneoYPickerSinEleccion) {
  // A choice left over from an earlier picker. Closing the picker without choosing must neither
  // change it nor copy it into the editor.
  g::idEmpresarioSel = 77;
  g::nombreEmpresarioSel = "ANTERIOR";
  auto* ed = forms::crea("frmEncierroEditar");
  ed->setProperty("situacion", "ALTA");
  ed->show();
  // Both amounts are wrong, but each press reports one: the deposit is checked first and its box
  // emptied, so the second press gets as far as the price. With both boxes empty, the last press
  // can save.
  control(ed, "mskSenal")->setText("x");
  control(ed, "mskPrecioTotal")->setText("12a");
  pulsa(ed, "btnAceptar");
  EXPECT_EQ(textos(), QStringList{"Debe indicar la señal de forma numérica"});
  EXPECT_EQ(control(ed, "mskSenal")->text(), "");
  pulsa(ed, "btnAceptar");
  EXPECT_EQ(textos().last(), "Debe indicar el precio total de forma numérica");
  EXPECT_EQ(cuenta("T_ENCIERROS"), 0);
  forms::alAbrirModal([](QWidget* p) { pulsa(p, "cmdExit"); });
  pulsa(ed, "cmdBuscaEmpresario");  // closed without a choice: nothing copied
  EXPECT_EQ(control(ed, "txtEmpresario")->text(), "");
  EXPECT_EQ(g::idEmpresarioSel, 77);
  pulsa(ed, "btnAceptar");
  // No empresario was chosen, so the 77 still held in the global must not reach the row.
  EXPECT_EQ(valor("SELECT A_Empresarios FROM T_ENCIERROS").toInt(), 0);
}

// An encierro stored with no dates opens with both boxes empty and is saved
// back with none; its animals are not chosen until it has a date.
TEST_F(VentanasEncierros, UnEncierroSinFechasSeGuardaSinFechas) {
  const qint64 id = inserta("T_ENCIERROS", {{"A_Ganaderias", g::idGanaderia}, {"Observaciones", "SIN FECHA"}});
  const QString fila = "SELECT FechaTienta, FechaContrato, Observaciones FROM T_ENCIERROS WHERE A_Tientas = ?";
  // Confirms that the row starts without dates, or the comparisons after saving would prove
  // nothing.
  ASSERT_EQ(prueba::filas(bd(), fila, {id}), QStringList{"<null>|<null>|SIN FECHA"});
  const auto abre = [&] {
    QWidget* ed = forms::crea("frmEncierroEditar");
    ed->setProperty("situacion", "EDICION");
    ed->setProperty("idEncierro", id);
    ed->show();
    return ed;
  };
  QWidget* ed = abre();
  // Trimmed, so that a box showing nothing but blanks counts as empty.
  for (const char* n : {"dtEncierro", "dtContrato"})
    EXPECT_TRUE(control<QDateEdit>(ed, n)->text().trimmed().isEmpty()) << n;
  pulsa(ed, "btnAceptar");
  // A date box put on some default day would have been saved with it; both columns must still be
  // Null.
  EXPECT_EQ(prueba::filas(bd(), fila, {id}), QStringList{"<null>|<null>|SIN FECHA"});

  ed = abre();
  // Forgets earlier calls so that textos() returns what this press alone says.
  guion->llamadas.clear();
  pulsa(ed, "cmdEjemplares");
  EXPECT_EQ(textos(), QStringList{"Indique la fecha del encierro antes de elegir sus ejemplares."});
  // The editor stays open for the date to be filled in, and the refused step has saved nothing.
  EXPECT_TRUE(ed->isVisible());
  EXPECT_EQ(prueba::filas(bd(), fila, {id}), QStringList{"<null>|<null>|SIN FECHA"});
}

// Two provinces of one name: the locality stored is the one chosen in the
// lists, by its key; an edit that chooses none keeps it.
TEST_F(VentanasEncierros, LaLocalidadElegidaSeGuardaPorSuClave) {
  // The smaller key is the installed NAVARRA and the one inserted next gets a later key. Each has
  // a different locality, so finding the province by name could lead to OLITE in place of ESTELLA.
  const qint64 instalada = valor("SELECT min(A_Provincias) FROM T_PROVINCIAS WHERE Provincia = 'NAVARRA'").toLongLong();
  const qint64 otra = inserta("T_PROVINCIAS", {{"Provincia", "NAVARRA"}});
  inserta("T_LOCALIDADES", {{"Localidad", "OLITE"}, {"A_Provincias", instalada}});
  const qint64 estella = inserta("T_LOCALIDADES", {{"Localidad", "ESTELLA"}, {"A_Provincias", otra}});
  QWidget* ed = forms::crea("frmEncierroEditar");
  ed->setProperty("situacion", "ALTA");
  ed->show();
  pulsa(ed, "cmdMuestraProvincia");
  // The second of the two, as the breeder sees them (the later key).
  auto* provincias = control<QListWidget>(ed, "lstProvincias");
  const QList<QListWidgetItem*> navarras = provincias->findItems("NAVARRA", Qt::MatchExactly);
  ASSERT_EQ(navarras.size(), 2);
  // Both items read the same, so the choice is made by position: the last is the later key, the
  // province of ESTELLA.
  provincias->setCurrentItem(navarras.last());
  EXPECT_EQ(control(ed, "txtProvincia")->text(), "NAVARRA");
  pulsa(ed, "cmdMuestraMunicipio");
  // The municipality box is filled with the one locality of the chosen province; OLITE belongs to
  // the other NAVARRA.
  EXPECT_EQ(control(ed, "txtMunicipio")->text(), "ESTELLA");
  pulsa(ed, "btnAceptar");
  const qint64 id = valor("SELECT max(A_Tientas) FROM T_ENCIERROS").toLongLong();
  EXPECT_EQ(valor("SELECT A_Localidades FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).toLongLong(), estella);

  ed = forms::crea("frmEncierroEditar");
  ed->setProperty("situacion", "EDICION");
  ed->setProperty("idEncierro", id);
  ed->show();
  EXPECT_EQ(control(ed, "txtMunicipio")->text(), "ESTELLA");
  // Saved without opening either list, so the key has to come from the stored row and not from the
  // names on show.
  pulsa(ed, "btnAceptar");
  EXPECT_EQ(valor("SELECT A_Localidades FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).toLongLong(), estella);
}

// Every amount typed into the deposit and the price is stored as meant, its
// pesetas beside it, and shown again as stored; a text that is not an amount
// is refused, the box emptied, nothing written.
TEST_F(VentanasEncierros, CadaImporteTecleadoSeGuardaComoSeQuiere) {
  // A point followed by exactly three digits marks thousands, so 1.500 is 1500, while 1.5 and
  // 1500.5 have decimals. A leading zero makes 0.500 a half. With both signs, as in 1.500,25, the
  // comma is the decimal one. When shown again the number has no thousands points.
  const struct {
    const char* tecleado;
    double euros;          // -1: Null
    const char* mostrado;  // when opened again
  } casos[] = {
      {"0", 0, "0"},
      {"0,01", 0.01, "0,01"},
      {"0.500", 0.5, "0,5"},
      {"1,5", 1.5, "1,5"},
      {"1.5", 1.5, "1,5"},
      {"1500.5", 1500.5, "1500,5"},
      {"1.500", 1500, "1500"},
      {"1.500,25", 1500.25, "1500,25"},
      {"12.345,67", 12345.67, "12345,67"},
      {"1.234.567,89", 1234567.89, "1234567,89"},
      {"9.999.999.999,99", 9999999999.99, "9999999999,99"},
      {" 12 ", 12, "12"},
      {"", -1, ""},
  };
  // The same cases run on each box, which has its own pair of columns and its own two messages:
  // one for text that is no number, one for a negative.
  const struct {
    const char *caja, *euros, *pesetas, *noNumero, *negativo;
  } cajas[] = {
      {"mskSenal", "SenalEuros", "SenalPesetas", "Debe indicar la señal de forma numérica",
       "Revise la señal: no puede ser un número negativo."},
      {"mskPrecioTotal", "PrecioEuros", "PrecioPesetas", "Debe indicar el precio total de forma numérica",
       "Revise el precio: no puede ser un número negativo."},
  };
  const auto editor = [](const char* situacion, qint64 id = 0) {
    QWidget* ed = forms::crea("frmEncierroEditar");
    ed->setProperty("situacion", situacion);
    ed->setProperty("idEncierro", id);
    ed->show();
    return ed;
  };
  for (const auto& k : cajas) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(k.caja) + " " + c.tecleado);
      // Emptied on every pass so that the one row found afterwards is the row this pass saved.
      vacia({"T_ENCIERROS"});
      QWidget* ed = editor("ALTA");
      QTest::keyClicks(control(ed, k.caja), QString::fromUtf8(c.tecleado));
      pulsa(ed, "btnAceptar");
      const db::Snapshot s = bd().snapshot(QStringLiteral("SELECT A_Tientas, %1, %2 FROM T_ENCIERROS")
                                               .arg(QLatin1String(k.euros), QLatin1String(k.pesetas)));
      ASSERT_EQ(s.recordCount(), 1);
      // The -1 is a mark of this table and not an amount: an empty box stores Null in euros and in
      // pesetas.
      if (c.euros < 0) {
        EXPECT_TRUE(s.campo(1).isNull());
        EXPECT_TRUE(s.campo(2).isNull());
      } else {
        EXPECT_DOUBLE_EQ(s.campo(1).toDouble(), c.euros);
        // Pesetas are rounded to whole ones: 0,01 euros make 1.66 and are stored as 2, and 1500.5
        // make 249662.193 and are stored as 249662.
        EXPECT_DOUBLE_EQ(s.campo(2).toDouble(), numeros::Redondea(c.euros * core::kPesetasEuro, 0));
      }
      QWidget* otra = editor("EDICION", s.campo(0).toLongLong());
      EXPECT_EQ(control(otra, k.caja)->text(), QString::fromUtf8(c.mostrado));
      otra->close();
    }
    // 1.50.000 is refused because its points do not separate groups of three digits; reading it as
    // 150000 would be a guess. The negative is a number, so it gets the other message.
    for (const auto& [tecleado, mensaje] :
         {std::pair{"-3", k.negativo}, std::pair{"abc", k.noNumero}, std::pair{"1.50.000", k.noNumero}}) {
      SCOPED_TRACE(std::string(k.caja) + " " + tecleado);
      vacia({"T_ENCIERROS"});
      QWidget* ed = editor("ALTA");
      QTest::keyClicks(control(ed, k.caja), QString::fromUtf8(tecleado));
      pulsa(ed, "btnAceptar");
      // Messages pile up over the passes, so the last one is the one to compare.
      EXPECT_EQ(textos().last(), QString::fromUtf8(mensaje));
      EXPECT_EQ(control(ed, k.caja)->text(), "");
      EXPECT_EQ(cuenta("T_ENCIERROS"), 0);
      ed->close();
    }
  }
}

// A price emptied in the editor takes its pesetas with it; an old price
// known only in pesetas stays when the editor saves without one in euros.
TEST_F(VentanasEncierros, UnPrecioVaciadoSeLlevaSusPesetas) {
  // 100 euros make 16638.6 pesetas, stored as 16639. The second row has pesetas alone, so its
  // euros box opens empty and clearing it changes nothing.
  const qint64 conEuros = inserta("T_ENCIERROS", {{"PrecioEuros", 100}, {"PrecioPesetas", 16639},
                                                  {"A_Ganaderias", g::idGanaderia}});
  const qint64 soloPesetas = inserta("T_ENCIERROS", {{"PrecioPesetas", 250000}, {"A_Ganaderias", g::idGanaderia}});
  for (const qint64 id : {conEuros, soloPesetas}) {
    QWidget* ed = forms::crea("frmEncierroEditar");
    ed->setProperty("situacion", "EDICION");
    ed->setProperty("idEncierro", id);
    ed->show();
    control(ed, "mskPrecioTotal")->clear();
    pulsa(ed, "btnAceptar");
  }
  // Joins both prices in one text, with a dash for Null. Joining turns the stored real number into
  // text with its decimal, hence 250000.0.
  const auto par = [&](qint64 id) {
    return valor("SELECT ifnull(PrecioEuros, '-') || ' ' || ifnull(PrecioPesetas, '-') FROM T_ENCIERROS "
                 "WHERE A_Tientas = ?",
                 {id})
        .toString();
  };
  EXPECT_EQ(par(conEuros), "- -");
  EXPECT_EQ(par(soloPesetas), "- 250000.0");
}

TEST_F(VentanasEncierros, PickersDeInformesYVisores) {
  // Emptied so that the pickers list exactly the rows added below and the row numbers used hold.
  vacia({"T_PLAZAS", "T_TOREROS"});
  const qint64 p1 = plaza("Pamplona");
  plaza("Sevilla");
  const qint64 juli = inserta("T_TOREROS", {{"Nombre", "Juli"}, {"sel", false}});
  const qint64 l = lidia(QDate(2024, 5, 1), p1);
  const qint64 t = toro(l, animal("1"));
  bd().execute("UPDATE T_TOROS_LIDIA SET A_Toreros = ? WHERE A_Toros_Lidia = ?", {juli, t});

  // The report menu opens first and its button opens the place picker, so their handlers are
  // queued in that order.
  forms::alAbrirModal([&](QWidget* menu) { pulsa(menu, "cmdPlaza"); });
  forms::alAbrirModal([&](QWidget* pick) {
    auto* lista = control<QTableWidget>(pick, "tdbPlazas");
    ASSERT_EQ(lista->rowCount(), 2);
    EXPECT_EQ(lista->item(0, 1)->checkState(), Qt::Checked);  // opening marks all
    lista->setCurrentCell(1, 0);
    lista->setFocus();
    // Return toggles the current row and moves on. On the last row that leaves no row current,
    // which is why the Space after it changes nothing.
    QTest::keyClick(lista, Qt::Key_Return);  // the last row: past the end
    EXPECT_EQ(lista->item(1, 1)->checkState(), Qt::Unchecked);
    QTest::keyClick(lista, Qt::Key_Space);  // nothing current: nothing changes
    // The marks are written to T_PLAZAS as they change, before accepting: Pamplona is still marked
    // and Sevilla is not.
    EXPECT_EQ(valor("SELECT count(*) FROM T_PLAZAS WHERE sel").toInt(), 1);
    // Queued here, inside the picker's handler, because the report opens from the picker's accept
    // button.
    forms::alAbrirModal([&](QWidget* inf) {
      const informe::Documento& d = dynamic_cast<VisorInforme*>(inf)->documento();
      EXPECT_TRUE(d.texto(0).contains("Los Llanos"));
      EXPECT_TRUE(d.texto(0).contains("Pamplona"));
      EXPECT_EQ(inf->findChild<QPushButton*>("cmdWord"), nullptr);
    });
    pulsa(pick, "cmdAceptar");
    // The picker is still open once the report has closed, and clearing the marks reaches the
    // table at once.
    pulsa(pick, "cmdDesmarcar");
    EXPECT_EQ(valor("SELECT count(*) FROM T_PLAZAS WHERE sel").toInt(), 0);
  });
  forms::abreModal("frmInformeToros", "Informe Espectáculos");

  // The torero picker: a range on the bullfight's own date includes it.
  auto* tp = dynamic_cast<frmTorerosEspectaculos*>(forms::crea("frmTorerosEspectaculos"));
  tp->show();
  EXPECT_TRUE(control<QRadioButton>(tp, "O_Lidia")->isChecked());
  // The torero was stored unmarked; opening the picker marks him, as it does the places.
  EXPECT_EQ(valor("SELECT sel FROM T_TOREROS").toInt(), 1);
  // Each limit counts once its box is ticked. Both are set to the day of the bullfight, so an end
  // that left out its own day would lose it.
  tp->findChild<QCheckBox*>("txtFechaDesde_chk")->setChecked(true);
  tp->findChild<QDateEdit*>("txtFechaDesde_fecha")->setDate(QDate(2024, 5, 1));
  tp->findChild<QCheckBox*>("txtFechaHasta_chk")->setChecked(true);
  tp->findChild<QDateEdit*>("txtFechaHasta_fecha")->setDate(QDate(2024, 5, 1));
  QTemporaryDir dir;
  forms::alAbrirModal([&](QWidget* inf) {
    auto* v = dynamic_cast<frmInformeToreros*>(inf);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->fechaDesde, QDate(2024, 5, 1));
    EXPECT_TRUE(v->documento().texto(0).contains("Torero: Juli"));
    auto* word = control<QPushButton>(v, "cmdWord");
    EXPECT_EQ(word->text(), "&Guardar para Word");
    // No path is queued, so the save dialog is cancelled. The last call's title shows that it was
    // asked for all the same.
    word->click();  // cancelled: nothing written
    EXPECT_EQ(guion->llamadas.back().titulo, "Salvar documento de word");
    // The name is given without an extension; the viewer adds .rtf here and .pdf for the other
    // button.
    guion->textos.push_back(dir.filePath("toreros"));
    word->click();
    EXPECT_TRUE(textoRtf(leeArchivo(dir.filePath("toreros.rtf"))).contains("Juli"));
    guion->textos.push_back(dir.filePath("toreros"));
    pulsa(v, "cmdGuardarPDF");
    EXPECT_EQ(guion->llamadas.back().titulo, "Salvar documento de pdf");
  });
  pulsa(tp, "cmdAceptar");
  // Exactly one file per completed save: the cancelled one left nothing behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"toreros.pdf", "toreros.rtf"}));
}

}  // namespace
}  // namespace prueba
