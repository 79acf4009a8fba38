// The bull window of the older bullfight list, its save and the torero
// finder.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "bullfights/Apoyo.h"
#include "bullfights/ToroLidia.h"
#include "bullfights/ToroLista.h"
#include "bullfights/Ventanas.h"
#include "bullfights/frmAnadirToroLidia.h"
#include "bullfights/frmLidias.h"
#include "core/Mensajes.h"
#include "lookup/Ventanas.h"
#include "movements/Ventanas.h"
#include "movements/frmSelProcedenciaDestino.h"
#include "register/ApuntesRegistro.h"

namespace prueba {
namespace {

namespace bf = bullfights;

// Drives the window that adds or changes a bullfight's bull, the save behind it and its pickers,
// against a test database. The fixture registers the windows and stores one bullfight and one
// farm; novillo adds animals for the window to offer, and the tests open the list with lista
// before the bull window with ventana. They fill controls by name, press buttons, then read
// T_TOROS_LIDIA, T_FICHAS and T_REGISTRO to see what the save wrote. Where a save must be refused,
// a dump of the database taken before it has to equal one taken after.
class ToroLista : public Lidias {
 protected:
  const QDate fecha{2024, 5, 1};
  qint64 l = 0;
  qint32 finca = 0;
  void SetUp() override {
    Lidias::SetUp();
    // Windows are made by name through forms::crea, so the three modules have to register theirs
    // before a test opens one.
    bf::RegistraVentanas();
    lookup::RegistraVentanas();
    movements::RegistraVentanas();
    l = lidia(fecha);
    finca = static_cast<qint32>(inserta("T_EXPLOTACIONES", {{"NumExplotacion", "ES123"}, {"Nombre", "Dehesa"},
                                                            {"Propia", true}, {"Sigla", "ABC"},
                                                            {"A_Ganaderias", g::idGanaderia}}));
  }
  // A living numbered male of the herd, with a farm and destino 0.
  qint32 novillo(const QString& numero, QVariant explotacion = {}) {
    const qint32 f = animal(numero);
    // An omitted farm arrives as an invalid QVariant and falls back to finca. A 0 is a valid
    // QVariant and is stored as it is, which is how a test gets an animal with no farm.
    bd().execute("UPDATE T_FICHAS SET A_Destinos = 0, A_Explotaciones = ? WHERE A_Fichas = ?",
                 {explotacion.isValid() ? explotacion : QVariant(finca), f});
    return f;
  }
  frmLidias* lista() {
    auto* w = dynamic_cast<frmLidias*>(forms::crea("frmLidias"));
    w->show();
    return w;
  }
  // With both keys at -1 the window adds a bull; with the key of a bull row and its animal it
  // changes that row. They are set between crea and show, so the window already has them when it
  // appears.
  frmAnadirToroLidia* ventana(qint64 toroLidia = -1, qint64 ficha = -1) {
    auto* w = dynamic_cast<frmAnadirToroLidia*>(forms::crea("frmAnadirToroLidia"));
    w->VL_A_Toros_Lidia = toroLidia;
    w->idFicha = ficha;
    w->show();
    return w;
  }
  // A column name cannot be bound as a parameter, so campo goes into the SQL text and callers pass
  // literals. The row is looked up by animal, so a test that reads through here keeps one bull row
  // per animal.
  QVariant fila(const char* campo, qint32 ficha) {
    return valor(QStringLiteral("SELECT %1 FROM T_TOROS_LIDIA WHERE A_Fichas = ?").arg(QLatin1String(campo)),
                 {ficha});
  }
  int apuntes(qint32 ficha) { return valor("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {ficha}).toInt(); }
  // The data of a plain save for GuardaToro, for tests that call it without going through the
  // window. It names the fixture's bullfight, so lidia must have run, and leaves price and destino
  // to the caller.
  bf::DatosToro alta(qint32 ficha) {
    bf::DatosToro d;
    d.ventanaLista = true;
    d.ficha = ficha;
    d.idLidia = l;
    d.codTorero = "-1";
    d.codTrofeoToro = d.codTrofeoTorero = "-1";
    d.documSanitario = "G-1";
    d.explotDestino = "PL9";
    return d;
  }
};

// Adding a fought and a pardoned bull through the window, with the pickers
// handing back torero and trophy.
TEST_F(ToroLista, AltaLidiadoEIndultado) {
  const qint64 trofeo = inserta("T_TROFEOS_TORO", {{"CODTROFEOSTORO", "VU"}, {"DESCRIPCION", "Vuelta"}});
  const qint64 torero = inserta("T_TOREROS", {{"Nombre", "Paco Ojeda"}});
  struct Caso {
    bool indultado;
  };
  // Both passes share one database, so the second starts with the first bull already fought and
  // dismissed.
  for (const Caso c : {Caso{false}, Caso{true}}) {
    SCOPED_TRACE(c.indultado ? "indultado" : "lidiado");
    const qint32 f = novillo(c.indultado ? "21" : "20");
    lista();
    auto* w = ventana();
    // One candidate in each pass: by the second, bull 20 has its fought row and is no longer
    // offered, which leaves 21 alone.
    ASSERT_EQ(w->lista()->cuenta(), 1);
    EXPECT_EQ(control<QLabel>(w, "lblNumero")->text(), c.indultado ? "21" : "20");
    // The handler is queued before the click because the picker is modal: the click returns once
    // the picker has closed, too late to press anything in it.
    forms::alAbrirModal([](QWidget* p) { pulsa(p, "cmdAceptar"); });
    pulsa(w, "cmdSelecToro");
    EXPECT_EQ(control(w, "txtTrofeoToro")->text(), "Vuelta");
    forms::alAbrirModal([](QWidget* p) { pulsa(p, "cmdSeleccionar"); });
    pulsa(w, "btnTorero");
    EXPECT_EQ(control<QLabel>(w, "lblTorero")->text(), "Paco Ojeda");
    control(w, "txtDocumSanitario")->setText("G-5");
    control(w, "txtDestino")->setText("PL9");
    control<QCheckBox>(w, "chIndultado")->setChecked(c.indultado);
    // A QPointer turns null if closing deletes the window, so the check after the save accepts a
    // window that was deleted as well as one merely hidden.
    QPointer<QWidget> abierta = w;
    pulsa(w, "cmdAceptar");
    EXPECT_TRUE(!abierta || !abierta->isVisible());

    EXPECT_EQ(fila("A_Lidias", f).toLongLong(), l);
    EXPECT_EQ(fila("A_Toreros", f).toLongLong(), torero);
    EXPECT_EQ(fila("a_trofeos_toro", f).toLongLong(), trofeo);
    EXPECT_EQ(fila("TrofeoToro", f).toString(), "VU");
    // Just the bull's trophy was picked, so the matador's stays Null rather than taking a
    // placeholder code.
    EXPECT_TRUE(fila("TrofeoMatador", f).isNull());
    EXPECT_EQ(fila("Indultado", f).toBool(), c.indultado);
    EXPECT_EQ(fila("A_Ganaderias", f).toInt(), g::idGanaderia);
    // Boxes nobody filled must reach the table as Null, not as 0 or an empty text.
    for (const char* vacio : {"PrecioEuros", "PesoVivo", "PesoCanal", "OrdenSalida", "ObservacionesA",
                              "ObservacionesT", "cVideo"})
      EXPECT_TRUE(fila(vacio, f).isNull()) << vacio;
    EXPECT_EQ(campoFicha(f, "A_Destinos").toInt(), -1);
    EXPECT_TRUE(registro::ExisteFichaExplotacion(f, finca));
    // A pardoned bull gets its bull row and its farm link but stays in the herd, with no exit and
    // no register entry. A fought one leaves on the bullfight's date with cause L, and its single
    // register entry carries the guide and destination typed in the window.
    if (c.indultado) {
      EXPECT_TRUE(campoFicha(f, "FechaBaja").isNull());
      EXPECT_EQ(apuntes(f), 0);
    } else {
      EXPECT_EQ(campoFicha(f, "CausaBaja").toString(), "L");
      EXPECT_EQ(campoFicha(f, "A_CausaBaja").toInt(), 10);
      EXPECT_EQ(campoFicha(f, "FechaBaja").toDate(), fecha);
      auto rs = bd().snapshot("SELECT * FROM T_REGISTRO WHERE A_Fichas = ?", {f});
      ASSERT_EQ(rs.recordCount(), 1);
      EXPECT_EQ(rs.campo("Causa").toString(), "LIDIA");
      EXPECT_EQ(rs.campo("AltaBaja").toString(), "BAJA");
      EXPECT_EQ(rs.campo("NumeroGuia").toString(), "G-5");
      EXPECT_EQ(rs.campo("CodigoProcenDest").toString(), "PL9");
      EXPECT_EQ(rs.campo("FechaAltaBaja").toDate(), fecha);
    }
    // Closes this pass's list and bull window so that the next pass opens its own and loads the
    // candidates again.
    cierraVentanas();
  }
}

// An animal with a fought row is not offered again, and a save for it
// writes nothing; a reserve bull is.
TEST_F(ToroLista, NoHaySegundaFilaLidiada) {
  const qint32 indultado = novillo("5");
  toro(lidia(QDate(2023, 6, 1)), indultado);
  // There is no WHERE, so this has to run while the pardoned animal's row is the one to mark. Run
  // after the reserve's row is added, it would pardon that bull too.
  bd().execute("UPDATE T_TOROS_LIDIA SET Indultado = 1");
  const qint32 sobrero = novillo("6");
  const qint64 otra = lidia(QDate(2023, 7, 1));
  toro(otra, sobrero);
  bd().execute("UPDATE T_TOROS_LIDIA SET sobrero = 1 WHERE A_Fichas = ?", {sobrero});
  lista();
  auto* w = ventana();
  EXPECT_EQ(columna(*w->lista(), "A_Fichas"), QStringList({QString::number(sobrero)}));
  const QString antes = volcado(bd());
  // Called directly because the window does not offer this animal. The save has to make the check
  // itself and answer Rechazado, whatever list the animal came from.
  EXPECT_EQ(bf::GuardaToro(alta(indultado)), bf::ResultadoToro::Rechazado);
  EXPECT_EQ(volcado(bd()), antes);
}

TEST_F(ToroLista, SinExplotacionPreguntaYSinListaAvisa) {
  // The 0 is stored as the animal's farm, and that is what brings up the question below.
  const qint32 f = novillo("8", 0);
  lista();
  auto* w = ventana();
  const QString antes = volcado(bd());
  // No answer is queued, so the script replies No: nothing is written and the window stays open
  // for a second try.
  pulsa(w, "cmdAceptar");  // No
  EXPECT_EQ(guion->ultimo(),
            "El ejemplar seleccionado para su traslado no tiene una explotación asignada.¿Desea seguir adelante "
            "con el proceso o anularlo?");
  EXPECT_EQ(volcado(bd()), antes);
  EXPECT_TRUE(w->isVisible());
  guion->respuestas.push_back(dlg::Respuesta::Si);
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(fila("A_Lidias", f).toLongLong(), l);
  EXPECT_EQ(campoFicha(f, "CausaBaja").toString(), "L");
  // After the Yes the bull row and the exit are written, but without a farm there is neither a
  // register entry nor a farm link.
  EXPECT_EQ(apuntes(f), 0);
  EXPECT_EQ(cuenta("T_FICHAS_EXPLOTACIONES"), 0);
  // Now nothing is left to list.
  cierraVentanas();
  lista();
  w = ventana();
  // Bull 8 has just been fought, so the list is empty and accepting has no animal to work on.
  EXPECT_EQ(w->lista()->cuenta(), 0);
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Seleccione un toro para añadir a la lidia");
  EXPECT_TRUE(w->isVisible());
}

// Changing a bull of older data (trophies by code only, one no longer in the
// catalogue; torero since deleted):
// it is shown, and a save that picks nothing keeps the trophy.
TEST_F(ToroLista, CambioCargaYConservaLosTrofeos) {
  const qint64 trofeo = inserta("T_TROFEOS_TOREROS", {{"CODTROFEOSTOREROS", "2O"}, {"DESCRIPCION", "Dos orejas"}});
  const qint32 f = novillo("12");
  bd().execute("UPDATE T_FICHAS SET A_Destinos = 5 WHERE A_Fichas = ?", {f});
  const qint64 t = toro(l, f, 250);
  // The trophies are given by code alone, with no catalogue key, and no torero has key 99. The
  // save has to cope with each of these without the user choosing anything.
  bd().execute("UPDATE T_TOROS_LIDIA SET TrofeoMatador = '2O', TrofeoToro = 'XX', A_Toreros = 99, "
               "ObservacionesA = 'bravo', "
               "Indultado = 1, OrdenSalida = '3' WHERE A_Toros_Lidia = ?",
               {t});
  salida(f, QDate(2020, 1, 1), 3, "V");  // sold since: the pardon keeps the sale
  auto* b = lista();
  // btnModificarToro works on the list's current bull, so the test first makes sure that it is
  // this one.
  ASSERT_EQ(b->toros()->clave(), t);
  // Set inside the handler and checked after the click. Without it, a window that failed to open
  // would skip every check in the handler and the test would still pass.
  bool abierta = false;
  forms::alAbrirModal([&](QWidget* p) {
    auto* w = dynamic_cast<frmAnadirToroLidia*>(p);
    abierta = true;
    EXPECT_EQ(control<QLabel>(w, "lblTorolidia")->text(), "Modificar Toro de una Lidia");
    ASSERT_TRUE(w->modificando());
    EXPECT_EQ(w->lista()->cuenta(), 1);  // the animal, although it left the herd
    EXPECT_EQ(control(w, "txtTrofeoMatador")->text(), "Dos orejas");
    EXPECT_EQ(control<QLabel>(w, "lblTorero")->text(), "");
    // Key 99 finds no torero, so the window holds 0 and shows no name; the save then stores that 0
    // in place of 99.
    EXPECT_EQ(w->VL_A_Toreros, 0);
    EXPECT_EQ(control<QLabel>(w, "lblDestino")->text(), "Lidia calle");
    EXPECT_EQ(control<QLabel>(w, "lblCodDestino")->text(), "C");
    EXPECT_EQ(control(w, "txtEuros")->text(), "250");
    EXPECT_EQ(control(w, "txtOrden")->text(), "3");
    EXPECT_TRUE(control<QCheckBox>(w, "chIndultado")->isChecked());
    // One field emptied and one changed, to tell them from those left alone: the remark must
    // become Null and the price go from 250 to 300.5.
    control<QPlainTextEdit>(w, "txtObservacionesToro")->clear();
    control(w, "txtEuros")->setText("300.5");
    g::idDestinoSel = -1;  // no destino held: the animal keeps its own
    pulsa(w, "cmdAceptar");
  });
  pulsa(b, "btnModificarToro");
  ASSERT_TRUE(abierta);
  EXPECT_EQ(fila("TrofeoMatador", f).toString(), "2O");
  // The row held just the code 2O. The save looks it up in the catalogue and fills in the key
  // beside it, while XX, which is not there, keeps its text.
  EXPECT_EQ(fila("a_trofeos_torero", f).toLongLong(), trofeo);
  EXPECT_EQ(fila("TrofeoToro", f).toString(), "XX");  // no trophy of that code: kept as stored
  EXPECT_EQ(fila("A_Toreros", f).toInt(), 0);
  EXPECT_TRUE(fila("ObservacionesA", f).isNull());
  EXPECT_DOUBLE_EQ(fila("PrecioEuros", f).toDouble(), 300.5);
  EXPECT_EQ(campoFicha(f, "A_Destinos").toInt(), 5);
  EXPECT_EQ(campoFicha(f, "CausaBaja").toString(), "V");
  EXPECT_EQ(cuenta("T_TOROS_LIDIA"), 1);
  // Unpardoned: it would leave on the bullfight's date, but it has left by
  // its sale already; the save is refused and the sale stays.
  auto* w = ventana(t, f);
  control<QCheckBox>(w, "chIndultado")->setChecked(false);
  const QString antes = volcado(bd());
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "El ejemplar TORO 12 ya no está en la ganadería: fue dado de baja el 01/01/2020. No se "
                             "ha grabado nada.");
  EXPECT_EQ(volcado(bd()), antes);
  // Back in the herd, it leaves on the bullfight's date.
  bd().execute("UPDATE T_FICHAS SET FechaBaja = NULL, CausaBaja = NULL, A_CausaBaja = NULL WHERE A_Fichas = ?", {f});
  // The same window is pressed again after the refusal. It now succeeds, so the save reads the
  // animal's exit from the database each time and not from what was loaded on opening.
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(campoFicha(f, "FechaBaja").toDate(), fecha);
  EXPECT_EQ(apuntes(f), 0);  // a change writes no entry
}

TEST_F(ToroLista, PrecioConLetrasNoEscribeNada) {
  const qint32 f = novillo("9");
  lista();
  auto* w = ventana();
  // In Qt, setText is not held back by a validator as typed keys can be, so the letters reach the
  // save's own check.
  control(w, "txtEuros")->setText("mil");
  const QString antes = volcado(bd());
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe escribir números para el precio");
  EXPECT_EQ(volcado(bd()), antes);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(campoFicha(f, "FechaBaja").isNull());
}

// A bull's pesetas are its euros: the read-only box follows the euros typed
// and the save writes both; an emptied price empties both; a negative one
// is refused as every price is. An old price known only in pesetas stays.
TEST_F(ToroLista, LasPesetasSonLosEurosTecleados) {
  const qint32 f = novillo("12");
  const qint64 t = toro(l, f);
  // Pesetas without euros, as in older rows. The pardon keeps the animal in the herd, so the
  // window can save the same bull several times without giving it an exit.
  bd().execute("UPDATE T_TOROS_LIDIA SET PrecioPesetas = 41597, Indultado = 1 WHERE A_Toros_Lidia = ?", {t});
  lista();
  {
    auto* w = ventana(t, f);
    EXPECT_EQ(control(w, "txtPesetas")->text(), "41597");
    EXPECT_EQ(control(w, "txtEuros")->text(), "");
    // The euros box was empty on opening and is left so: the save must not take that for a price
    // removed, and the 41597 stays.
    pulsa(w, "cmdAceptar");
    EXPECT_TRUE(fila("PrecioEuros", f).isNull());
    EXPECT_DOUBLE_EQ(fila("PrecioPesetas", f).toDouble(), 41597);
  }
  // In 1.500 the point marks thousands: 1500 euros at 166.386 make 249579 pesetas. The second pass
  // opens with 1500 in the box and deletes it, which does count as removing the price and clears
  // both columns.
  for (const auto& [tecleado, pesetas] : {std::pair{"1.500", "249579"}, std::pair{"", ""}}) {
    SCOPED_TRACE(tecleado);
    auto* w = ventana(t, f);
    QLineEdit* e = control(w, "txtEuros");
    // Real keys are used because QLineEdit reports textEdited for the user's edits and not for
    // setText. Selecting everything first makes the typed text replace what was there.
    e->selectAll();
    if (*tecleado)
      QTest::keyClicks(e, tecleado);
    else
      QTest::keyClick(e, Qt::Key_Delete);
    EXPECT_EQ(control(w, "txtPesetas")->text(), pesetas);
    pulsa(w, "cmdAceptar");
    EXPECT_EQ(core::TextoDeValor(fila("PrecioEuros", f)), *tecleado ? "1500" : "");
    EXPECT_EQ(core::TextoDeValor(fila("PrecioPesetas", f)), pesetas);
  }
  auto* w = ventana(t, f);
  control(w, "txtEuros")->setText("-3");
  const QString antes = volcado(bd());
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Revise el precio: no puede ser un número negativo.");
  EXPECT_EQ(volcado(bd()), antes);
}

TEST_F(ToroLista, UnFalloAMitadNoDejaNada) {
  const qint32 f = novillo("7");
  auto d = alta(f);
  // alta sets no destino; giving one adds that update to the writes the check has to cover.
  d.idDestino = 4;
  d.euros = "100";
  // The exception of a failed save is swallowed here because the test is about the state of the
  // database, not about how the failure is reported.
  const int n = compruebaAtomicidad(bd(), [&] {
    try {
      bf::GuardaToro(d);
    } catch (const std::exception&) {
    }
  });
  EXPECT_GE(n, 5);  // link, entry, exit, bull row, destino
}

// The destination chooser hands farm and slaughterhouse back to this window.
TEST_F(ToroLista, ElegirDestinoYMatadero) {
  inserta("T_MATADEROS", {{"NOMBRE", "Matadero Sur"}, {"NUMEXPLOTACION", "MT1"}});
  novillo("7");
  lista();
  auto* w = ventana();
  // Returns a handler that clicks the first row of the grid asked for and leaves by Salir, which
  // hands the choice back. The name is captured by value because the handler runs after elige has
  // returned, and it is compared as std::string so that text, not addresses, is matched.
  const auto elige = [](const char* grid) {
    return [grid](QWidget* p) {
      auto* s = qobject_cast<frmSelProcedenciaDestino*>(p);
      QTableView* g = std::string(grid) == "mataderos" ? s->gridMataderos() : s->gridExplotaciones();
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 0)).center());
      s->cmdSalir_Click();
    };
  };
  forms::alAbrirModal(elige("mataderos"));
  pulsa(w, "cmdMatadero");
  EXPECT_EQ(control(w, "txtMatadero")->text(), "MT1");
  forms::alAbrirModal(elige("explotaciones"));
  pulsa(w, "cmdSelecExplotacion");
  // ES123 and Dehesa are the farm that SetUp stored; the number goes to the box and the name to a
  // member of the window.
  EXPECT_EQ(control(w, "txtDestino")->text(), "ES123");
  EXPECT_EQ(w->nombreExplotacion, "Dehesa");
}

TEST_F(ToroLista, BuscarEnLaLista) {
  const QVector<QString> nombres = {"Bravío", "Cantinero", "Jaranero"};
  struct CasoNombre {
    const char* texto;
    int fila;
  };
  // The first name holding the text wins, in any case: "ner" is in both Cantinero and Jaranero and
  // gives row 1. If none holds it, the first name that sorts after it is taken, so D gives
  // Jaranero and Zz gives -1. The asterisk is plain text: were "i*" a pattern, Cantinero would
  // match, but the answer is Jaranero.
  for (const CasoNombre c : {CasoNombre{"ner", 1}, CasoNombre{"RANE", 2}, CasoNombre{"C", 1},
                             CasoNombre{"D", 2}, CasoNombre{"Zz", -1}, CasoNombre{"a*", 0}, CasoNombre{"i*", 2}})
    EXPECT_EQ(bf::FilaPorNombre(nombres, QString::fromUtf8(c.texto)), c.fila) << c.texto;

  const QVector<bf::FilaNumero> filas = {{"0012", "019"}, {"0007", "020"}, {"0070", "019"}, {"0105", "020"}};
  const QString g19 = "019", g20 = "020";
  struct CasoNumero {
    const char* texto;
    const QString* guarismo;
    int fila;
  };
  // Numbers are compared without their leading zeros, and a row matches if its digits hold those
  // typed. With no guarismo, 7 finds 0007; limited to 019 the rows left are 12 and 70, so it finds
  // 70. Limited to 020, 1 is found in 105. Text that is not a number counts as 0, which 70 is the
  // first to hold, and 200 has nothing equal or greater.
  for (const CasoNumero c : {CasoNumero{"7", nullptr, 1}, CasoNumero{"007", nullptr, 1},
                             CasoNumero{"abc", nullptr, 2},  // not a number: 0
                             CasoNumero{"50", nullptr, 2},   // none holds 50: the first greater
                             CasoNumero{"7", &g19, 2}, CasoNumero{"1", &g20, 3}, CasoNumero{"200", nullptr, -1}})
    EXPECT_EQ(bf::FilaPorNumero(filas, c.texto, c.guarismo), c.fila) << c.texto;

  // Through the window, in name order.
  for (const char* n : {"30", "31"}) novillo(n);
  bd().execute("UPDATE T_FICHAS SET Nombre = CASE Numero WHEN '30' THEN 'Zalamero' ELSE 'Arrojado' END");
  lista();
  auto* w = ventana();
  // Zalamero comes first because the window opens in number order, 30 before 31. Choosing name
  // order must bring Arrojado to the front and make it current.
  EXPECT_EQ(w->lista()->texto("Nombre"), "Zalamero");
  control<QRadioButton>(w, "O_Nombre")->click();
  EXPECT_EQ(w->lista()->texto("Nombre"), "Arrojado");
  control(w, "txtNombre")->setText("zal");
  pulsa(w, "btnBuscar");
  EXPECT_EQ(w->lista()->texto("Nombre"), "Zalamero");
  // The label must follow the row that the search made current.
  EXPECT_EQ(control<QLabel>(w, "lblNumero")->text(), "30");
}

// The torero finder: the first name that begins with the text, taken as typed.
TEST_F(ToroLista, BuscadorDeToreros) {
  for (const char* n : {"Ortega", "O'Hara", "Ojeda", "Ordóñez", "Morante"}) inserta("T_TOREROS", {{"Nombre", n}});
  lista();
  auto* w = ventana();
  auto* t = dynamic_cast<frmAyudaToreros*>(forms::crea("frmAyudaToreros"));
  t->show();
  EXPECT_EQ(t->lista()->texto("Nombre"), "Morante");
  struct Caso {
    const char *texto, *nombre;
  };
  // nullptr: nothing found, the row stays where it was (the last).
  for (const Caso c : {Caso{"or", "Ordóñez"}, Caso{"O'", "O'Hara"}, Caso{"o%", nullptr}, Caso{"o*", nullptr},
                       Caso{"", "Morante"}}) {
    // Each case starts from the last row, so a search that finds nothing can be told from one that
    // moves.
    t->lista()->irA(4);
    const QString antes = t->lista()->texto("Nombre");
    control(t, "txtNombre")->setText(QString::fromUtf8(c.texto));
    pulsa(t, "btnBuscar");
    EXPECT_EQ(t->lista()->texto("Nombre"), c.nombre ? QString::fromUtf8(c.nombre) : antes) << c.texto;
  }
  // Leaving without choosing must not touch the bull window, although the searches had moved the
  // finder's current row.
  pulsa(t, "cmdExit");
  EXPECT_EQ(control<QLabel>(w, "lblTorero")->text(), "");
  EXPECT_EQ(w->VL_A_Toreros, -1);
  t = dynamic_cast<frmAyudaToreros*>(forms::crea("frmAyudaToreros"));
  t->show();
  control(t, "txtNombre")->setText("Oj");
  pulsa(t, "btnBuscar");
  pulsa(t, "cmdSeleccionar");
  EXPECT_EQ(control<QLabel>(w, "lblTorero")->text(), "Ojeda");
  EXPECT_EQ(w->VL_A_Toreros, valor("SELECT A_Toreros FROM T_TOREROS WHERE Nombre = 'Ojeda'").toLongLong());
}

}  // namespace
}  // namespace prueba
