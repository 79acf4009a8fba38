// The bull forms and the list of bulls without bullfight.

#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include "bullfights/Apoyo.h"
#include "bullfights/FormToro.h"
#include "bullfights/Ventanas.h"
#include "bullfights/frmLidias2.h"
#include "bullfights/frmTorosSinLidia.h"
#include "core/Puntuaciones.h"
#include "lookup/Lista.h"
#include "lookup/Ventanas.h"
#include "platform/ModeloTabla.h"

namespace prueba {
namespace {

namespace bf = bullfights;

// Shared ground for the tests below: one bullfight, l, dated 2024-05-01, with the windows of both
// modules registered. Prompts do not wait for a user: a test pushes its answers into
// guion->respuestas beforehand and reads the texts shown through guion->ultimo() or textos().
class FormToros : public Lidias {
 protected:
  const QDate fecha{2024, 5, 1};
  qint64 l = 0;
  // The registrations have to come before any forms::crea, because the tests ask for their windows
  // by name.
  void SetUp() override {
    Lidias::SetUp();
    bf::RegistraVentanas();
    lookup::RegistraVentanas();
    l = lidia(fecha);
  }
  // Every test here that opens a bull form calls this first. None of them uses the returned
  // pointer; what matters is that the window is created and shown.
  frmLidias2* navegador() {
    auto* w = dynamic_cast<frmLidias2*>(forms::crea("frmLidias2"));
    w->show();
    return w;
  }
  // The mode goes in as a property before show(), so it is already set when the form is shown. The
  // edit tests follow the same order with ficha and opcion on frmLidiasGrandes3.
  bf::FormToro* formAlta() {
    auto* w = dynamic_cast<bf::FormToro*>(forms::crea("frmLidiasGrandes2"));
    w->setProperty("opcion", "Alta");
    w->show();
    return w;
  }
  // Imitates typing a number and leaving the box. QLineEdit::setText emits neither textEdited nor
  // editingFinished, so both are emitted by hand; without them the form would not react as it does
  // to a user. Callers read w->ficha right after this returns.
  void teclea(QWidget* w, const QString& numero) {
    auto* c = control<QLineEdit>(w, "txtNumero");
    c->setText(numero);
    emit c->textEdited(numero);
    emit c->editingFinished();
  }
  // Writes the score row straight into the table, without A_Puntuaciones_Lidia and without going
  // through GuardaNotaLidia, so the animal's PuntuaTemp summary is not refreshed.
  void nota(qint32 ficha) {
    inserta("T_NOTAS_LIDIA", {{"A_Fichas", ficha}, {"Puntuacion", "B"}, {"A_Ganaderias", g::idGanaderia}});
  }
};

TEST_F(FormToros, AltaPorNumeroGuardaYAjustaElPrecio) {
  const qint32 f = animal("7");
  // The bullfight starts with a price of 5 so the final check means something: after one bull at
  // 300.5 it must read 300.5, neither the old 5 nor 305.5.
  bd().execute("UPDATE T_LIDIAS SET PrecioEuros = 5 WHERE A_Lidias = ?", {l});
  navegador();
  auto* w = formAlta();
  // The animal is stored as "7" and typed as "007": leading zeros must not prevent the match.
  teclea(w, "007");
  EXPECT_EQ(w->ficha, f);
  EXPECT_EQ(control<QLineEdit>(w, "txtNombre")->text(), "TORO 7");
  // Typed with a decimal comma; the check below expects it stored as the number 300.5.
  control<QLineEdit>(w, "txtEuros")->setText("300,5");
  // Answers are queued before the click, in the order of the questions, because cmdAceptar asks
  // them while pulsa is still running.
  guion->respuestas.push_back(dlg::Respuesta::Si);  // register data incomplete
  guion->respuestas.push_back(dlg::Respuesta::Si);  // no destination
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Fichas = ? AND A_Lidias = ?", {f, l}).toInt(), 1);
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), 300.5);
  // Saving a bull also writes the cause "L" on the animal's own record. The edit test below covers
  // the exception, when chIndultado is checked.
  EXPECT_EQ(campoFicha(f, "CausaBaja").toString(), "L");
  EXPECT_EQ(w->codTorero, "-1");
  EXPECT_EQ(g::idDestinoSel, -1);
}

TEST_F(FormToros, OtroNumeroOlvidaElAnimal) {
  animal("7");
  navegador();
  auto* w = formAlta();
  teclea(w, "7");
  // Without a first match, the -1 expected after typing 99 would prove nothing.
  ASSERT_GT(w->ficha, 0);
  teclea(w, "99");
  EXPECT_EQ(guion->ultimo(), "No se ha encontrado ningún registro con ese número");
  EXPECT_EQ(w->ficha, -1);
  EXPECT_TRUE(control<QLineEdit>(w, "txtNombre")->text().isEmpty());
  pulsa(w, "cmdAceptar");  // nothing to save
  EXPECT_EQ(cuenta("T_TOROS_LIDIA"), 0);
}

// Another animal empties the torero box: the torero chosen for the first one
// is not stored, unseen, with the second.
TEST_F(FormToros, OtroAnimalOlvidaElToreroQueYaNoSeVe) {
  const qint64 torero = inserta("T_TOREROS", {{"Nombre", "Paco Ojeda"}});
  animal("7");
  const qint32 f = animal("8");
  navegador();
  auto* w = formAlta();
  teclea(w, "7");
  // The handler must be in place before the click, since the modal window opens and closes inside
  // pulsa. A failed ASSERT_TRUE here only leaves the lambda, so the checks on codTorero after the
  // click are what stop the test.
  forms::alAbrirModal([&](QWidget* p) {
    auto* t = dynamic_cast<lookup::Ventana*>(p);
    ASSERT_TRUE(t);
    // No row is chosen first: the only torero in the table is the one accepted.
    pulsa(p, "btnAceptar");
  });
  pulsa(w, "cmdMuestraProvincia");
  ASSERT_EQ(w->codTorero, QString::number(torero));
  ASSERT_EQ(control(w, "txtTorero")->text(), "Paco Ojeda");
  teclea(w, "8");
  ASSERT_EQ(w->ficha, f);
  EXPECT_EQ(control(w, "txtTorero")->text(), "");
  guion->respuestas.push_back(dlg::Respuesta::Si);  // register data incomplete
  guion->respuestas.push_back(dlg::Respuesta::Si);  // no destination
  pulsa(w, "cmdAceptar");
  // toInt() gives 0 for a null as well as for a stored 0, so this accepts either form of no torero
  // and fails if the first animal's torero id was saved.
  EXPECT_EQ(valor("SELECT A_Toreros FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {f}).toInt(), 0);
}

TEST_F(FormToros, CancelarBorraSoloLasNotasDeEstaVentana) {
  const qint32 f = animal("7");
  // This row exists before the form loads the animal and the next one is added after. Cancelling
  // has to tell them apart although both belong to the same animal: 2 rows before, 1 left.
  nota(f);  // given earlier
  navegador();
  auto* w = formAlta();
  teclea(w, "7");
  nota(f);  // given while the form was open
  guion->respuestas.push_back(dlg::Respuesta::Si);
  pulsa(w, "cmdCancelar");
  EXPECT_EQ(guion->ultimo(), "¡Si cancela esta operación perdera todos los datos de esta lidia!");
  EXPECT_EQ(guion->llamadas.back().conEnter(), dlg::Respuesta::No);  // Enter keeps the scores
  EXPECT_EQ(valor("SELECT count(*) FROM T_NOTAS_LIDIA WHERE A_Fichas = ?", {f}).toInt(), 1);
  EXPECT_EQ(cuenta("T_TOROS_LIDIA"), 0);
}

TEST_F(FormToros, EdicionCargaElToroYGuardaIndultado) {
  const qint32 f = animal("12");
  toro(l, f, 250);
  salida(f, fecha);
  navegador();
  auto* w = dynamic_cast<bf::FormToro*>(forms::crea("frmLidiasGrandes3"));
  w->setProperty("ficha", f);
  w->setProperty("opcion", "Editar");
  w->setProperty("sLlamada", "");
  w->show();
  // Numbers are shown padded to three digits, so "12" appears as "012"; the price 250 appears
  // without decimals.
  EXPECT_EQ(control<QLineEdit>(w, "txtNumero")->text(), "012");
  EXPECT_EQ(control<QLineEdit>(w, "txtEuros")->text(), "250");
  EXPECT_EQ(control<QPushButton>(w, "cmdAyuda")->text(), "Ayuda");
  control<QCheckBox>(w, "chIndultado")->setChecked(true);
  pulsa(w, "cmdAceptar");
  // The opposite of the add test, where the same button leaves "L": with chIndultado checked the
  // animal must end with no cause at all, and the mark goes to the bull's row instead.
  EXPECT_TRUE(campoFicha(f, "CausaBaja").isNull());
  EXPECT_TRUE(valor("SELECT Indultado FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {f}).toBool());
}

// Accepting the edit form unchanged keeps a price of five figures.
TEST_F(FormToros, EdicionSinCambiosConservaElPrecio) {
  navegador();
  // The price makes a round trip: number to text when the form loads, text to number when it is
  // accepted. 36000 would expose a mishandled thousands separator, and 12500.5 does the same with
  // a decimal part as well.
  for (const double precio : {36000.0, 12500.5}) {
    const qint32 f = animal(QString::number(precio));
    toro(l, f, precio);
    salida(f, fecha);
    // QPointer turns null if the window is deleted on closing, so the check after the click can
    // take either a deleted or a hidden window as closed.
    QPointer<QWidget> w = forms::crea("frmLidiasGrandes3");
    w->setProperty("ficha", f);
    w->setProperty("opcion", "Editar");
    w->show();
    pulsa(w, "cmdAceptar");
    EXPECT_TRUE(!w || !w->isVisible()) << precio;
    EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {f}).toDouble(), precio);
  }
  // Neither round may show a message or a question, not even those about the register or the
  // destination that the add form asks.
  EXPECT_TRUE(textos().isEmpty()) << textos().join("|").toStdString();
}

// A bull form that stores nothing says why and stays open.
TEST_F(FormToros, SinGuardarNadaNoSeCierra) {
  navegador();
  const qint32 lidiado = animal("9");
  // The bull belongs to a bullfight of 2023, not to l, so the refusal has to come from looking
  // beyond the current bullfight.
  toro(lidia(QDate(2023, 5, 1)), lidiado);
  auto* w = formAlta();
  // Set directly instead of through teclea, so the number search plays no part and the check made
  // on saving is the one under test.
  w->ficha = lidiado;  // already fought elsewhere
  pulsa(w, "cmdAceptar");
  EXPECT_TRUE(w->isVisible());
  // Said before any question about the register.
  EXPECT_EQ(textos(), QStringList{"Este ejemplar ya ha sido lidiado. No se ha guardado nada."});

  // The edit form of a bull whose row was deleted meanwhile.
  const qint32 f = animal("12");
  toro(l, f);
  QPointer<QWidget> e = forms::crea("frmLidiasGrandes3");
  e->setProperty("ficha", f);
  e->setProperty("opcion", "Editar");
  e->show();
  // Deleted after show(), so the form has already loaded the bull and can only notice the loss
  // when it saves.
  bd().execute("DELETE FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {f});
  pulsa(e, "cmdAceptar");
  // Stops the test before a null pointer is used, in case the form closed and was deleted.
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(guion->ultimo(), "El toro que estaba modificando ya no está en esta lidia. No se ha guardado nada.");

  // A bullfight without a date.
  bd().execute("UPDATE T_LIDIAS SET FechaLidia = NULL WHERE A_Lidias = ?", {l});
  // The row is put back so that the previous refusal cannot hide this one; the same open form is
  // used again and only the missing date is left to object to.
  toro(l, f);
  pulsa(e, "cmdAceptar");
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(guion->ultimo(), "La lidia no tiene fecha: póngasela antes de guardar sus toros. No se ha guardado nada.");
}

// The five modes of the list of bulls without bullfight.
TEST_F(FormToros, ListaDeTorosSinLidia) {
  // Two animals whose numbers match "7", both expected in the lists by number, to make the search
  // ambiguous.
  const qint32 vivo7 = animal("7");
  const qint32 otro7 = animal("007");
  const qint32 muerto = animal("8");
  salida(muerto, QDate(2023, 1, 1), 2, "M");
  // Already in a bullfight as an ordinary bull, so it appears in none of the expected lists.
  const qint32 lidiado = animal("9");
  toro(l, lidiado);
  const qint32 sobrero = animal("10");
  // It has a row in the bullfight too, but with sobrero set it still counts as a bull without
  // bullfight and stays in the unfiltered lists.
  inserta("T_TOROS_LIDIA", {{"A_Lidias", l}, {"A_Fichas", sobrero}, {"sobrero", true}});
  // Of the other sex: the queries ask for "M", so it must not show up in any case.
  animal("11", "H");
  // Its herd is -1 and its number is 5, yet the case below expects it while asking for number 7 by
  // number: the Genealogicos list applies neither the number nor the current herd.
  const qint32 genealogico = static_cast<qint32>(
      inserta("T_FICHAS", {{"Numero", "5"}, {"Sexo", "M"}, {"A_Ganaderias", -1}, {"Nombre", "GEN"}}));
  struct Caso {
    bf::ListaToros lista;
    bool porNumero;
    QList<qint32> esperado;
  };
  const Caso casos[] = {
      {bf::ListaToros::Vivos, false, {vivo7, otro7, sobrero}},
      {bf::ListaToros::Vivos, true, {vivo7, otro7}},
      {bf::ListaToros::Muertos, false, {vivo7, otro7, muerto, sobrero}},
      {bf::ListaToros::Muertos, true, {vivo7, otro7}},
      {bf::ListaToros::Genealogicos, true, {genealogico}},
  };
  for (const Caso& c : casos) {
    // Fresh parameters for each case, so that nothing bound for one query reaches the next.
    db::Params p;
    auto rs = bd().snapshot(bf::ConsultaCandidatos(c.lista, c.porNumero, "7", "M", g::idGanaderia,
                                                   bf::OrdenToros::Ninguno, p),
                            p);
    // Comparing QLists also compares order. With OrdenToros::Ninguno the expected lists follow the
    // order in which the animals were inserted above.
    QList<qint32> fichas;
    for (const auto& fila : rs.filas()) fichas << fila[rs.columnas().indice("A_Fichas")].toInt();
    EXPECT_EQ(fichas, c.esperado);
  }
  // Through the window: several animals of the typed number, then one picked.
  navegador();
  auto* w = formAlta();
  forms::alAbrirModal([&](QWidget* lista) {
    auto* t = dynamic_cast<frmTorosSinLidia*>(lista);
    ASSERT_TRUE(t);
    // Of all the animals above only "7" and "007" match the typed number. Rows count from 0, so
    // irA(1) goes to the second, "007", and the form must take over that animal's number and name
    // rather than what was typed.
    EXPECT_EQ(t->lista()->cuenta(), 2);
    t->lista()->irA(1);
    pulsa(t, "cmdAceptar");
  });
  teclea(w, "7");
  EXPECT_EQ(w->ficha, otro7);
  EXPECT_EQ(control<QLineEdit>(w, "txtNumero")->text(), "007");
  EXPECT_EQ(control<QLineEdit>(w, "txtNombre")->text(), "TORO 007");
}

TEST_F(FormToros, SelectoresDeTrofeos) {
  const qint32 f = animal("7");
  navegador();
  auto* w = formAlta();
  teclea(w, "7");
  ASSERT_EQ(w->ficha, f);
  // Empty table: the message, nothing written.
  forms::alAbrirModal([&](QWidget* p) { pulsa(p, "cmdAceptar"); });
  pulsa(w, "cmdSelecTrofeoToro");
  EXPECT_EQ(guion->ultimo(), "Aún no ha definido ningún trofeo pa el Toro. Debe hacerlo desde ficheros auxiliares.");
  EXPECT_EQ(w->codTrofeoToro, "-1");
  // Listed by description: the first row is taken.
  inserta("T_TROFEOS_TOREROS", {{"CODTROFEOSTOREROS", "ZZ"}, {"DESCRIPCION", "B"}});
  // Inserted after "B" but first by description, so the first row is this one only if the list is
  // sorted. The form keeps the row id as text, not the CODTROFEOSTOREROS value.
  const qint64 a = inserta("T_TROFEOS_TOREROS", {{"CODTROFEOSTOREROS", "ZY"}, {"DESCRIPCION", "A oreja"}});
  forms::alAbrirModal([&](QWidget* p) { pulsa(p, "cmdAceptar"); });
  pulsa(w, "cmdSelecMatador");
  EXPECT_EQ(w->codTrofeoTorero, QString::number(a));
  EXPECT_EQ(control<QLineEdit>(w, "txtTrofeoMatador")->text(), "A oreja");
  // Salir writes nothing.
  w->codTrofeoTorero = "-1";
  // The code was put back to "-1" just above, so anything written by cmdExit would show as a
  // different value.
  forms::alAbrirModal([&](QWidget* p) { pulsa(p, "cmdExit"); });
  pulsa(w, "cmdSelecMatador");
  EXPECT_EQ(w->codTrofeoTorero, "-1");
}

TEST_F(FormToros, ListaVaciaAvisaYSeCierra) {
  // This window takes its filter from globals, not from properties, so they are set before it is
  // created.
  g::opcionListaAnimales = false;
  g::sexoListaAnimales = "M";
  auto* t = dynamic_cast<frmTorosSinLidia*>(forms::crea("frmTorosSinLidia"));
  t->show();
  EXPECT_EQ(guion->ultimo(), "No tiene ningun animal sin lidia");
  // The message is already there when show() returns, but the closing may wait for the event loop,
  // so pending events run before visibility is checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(t->isVisible());
}


// The scoring panel of the bull forms and the grades and characteristics
// buttons.
class PanelToro : public FormToros {
 protected:
  // Row ids, 0 until catalogo() fills them. The values a and b belong to item9, c to item10, and
  // itemNulo has none.
  qint64 item9 = 0, item10 = 0, itemNulo = 0;
  qint64 a = 0, b = 0, c = 0;
  // Built to expose wrong sorting: Orden is text, where "10" comes before "9", and Muleta is also
  // inserted first, so only comparing the numbers puts Caballo ahead. Salida has no order. The
  // spaces in " B " serve the trimming checks.
  void catalogo() {
    item10 = inserta("T_TIPOS_PUNTUACIONES_LIDIA", {{"Descripcion", "Muleta"}, {"Orden", "10"}});
    item9 = inserta("T_TIPOS_PUNTUACIONES_LIDIA", {{"Descripcion", "Caballo"}, {"Orden", "9"}});
    itemNulo = inserta("T_TIPOS_PUNTUACIONES_LIDIA", {{"Descripcion", "Salida"}});
    a = inserta("T_PUNTUACIONES_LIDIA", {{"A_Tipos_Puntuaciones_Lidia", item9}, {"CodPuntuacionLidia", "A"}, {"Valor", 1}});
    b = inserta("T_PUNTUACIONES_LIDIA",
                {{"A_Tipos_Puntuaciones_Lidia", item9}, {"CodPuntuacionLidia", " B "}, {"Valor", 5}});
    c = inserta("T_PUNTUACIONES_LIDIA", {{"A_Tipos_Puntuaciones_Lidia", item10}, {"CodPuntuacionLidia", "C"}, {"Valor", 3}});
  }
  QTableView* grid(QWidget* w) { return control<QTableView>(w, "gridPuntuaciones"); }
  QListWidget* lista(QWidget* w) { return control<QListWidget>(w, "List1"); }
  // Clicks the grid on that row, then the list on that item.
  void puntua(bf::FormToro* w, int fila, int valor) {
    // Both arguments are row positions, not ids or values. With catalogo() the grid rows are 0
    // Salida, 1 Caballo, 2 Muleta, and the list runs from the highest Valor down: for Caballo, 0
    // is " B " (5) and 1 is "A" (1). Moving the current index is not a click, so the handlers are
    // called directly.
    grid(w)->setCurrentIndex(grid(w)->model()->index(fila, 0));
    w->gridPuntuaciones_Click();
    ASSERT_TRUE(lista(w)->isVisible());
    lista(w)->setCurrentRow(valor);
    w->List1_Click();
  }
  // One text per stored score, as code=value id, in order of A_Notas_Calificaciones. Comparing the
  // whole list checks the number of rows as well as their content.
  QStringList notas(qint32 f) {
    QStringList r;
    auto rs = bd().snapshot("SELECT Puntuacion, A_Puntuaciones_Lidia FROM T_NOTAS_LIDIA WHERE A_Fichas = ? "
                            "ORDER BY A_Notas_Calificaciones",
                            {f});
    for (const auto& fila : rs.filas()) r << fila[0].toString() + "=" + fila[1].toString();
    return r;
  }
};

TEST_F(PanelToro, SinCatalogoNiAnimal) {
  navegador();
  auto* w = formAlta();
  // There is neither a catalogue nor an animal here, and the message is about the catalogue: that
  // check comes first in both handlers.
  w->gridPuntuaciones_Click();
  w->cmdEliminaPuntua_Click();
  EXPECT_EQ(textos(), QStringList({"No ha definido puntuaciones, debe hacerlo en ficheros auxiliares",
                                   "No ha definido puntuaciones, debe hacerlo en ficheros auxiliares"}));
  // The form is opened again so that its grid is loaded with the items just added.
  cierraVentanas();
  catalogo();
  navegador();
  w = formAlta();
  // Items by the order's value, an empty order first.
  EXPECT_EQ(columna(grid(w), 0), QStringList({"Salida", "Caballo", "Muleta"}));
  grid(w)->setCurrentIndex(grid(w)->model()->index(1, 0));
  w->gridPuntuaciones_Click();
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar un ejemplar para puntuarlo");
  EXPECT_FALSE(lista(w)->isVisible());
  // No grade or characteristic types are defined either, but the message is about the animal, so
  // for these two buttons the animal is checked first.
  for (const char* boton : {"cmdCalificaciones", "cmdCaracteristicas"}) pulsa(w, boton);
  EXPECT_EQ(textos().mid(textos().size() - 2),
            QStringList({"Debe seleccionar un ejemplar para calificarlo",
                         "Debe seleccionar un ejemplar para asignarle caracteristicas"}));
}

// A choice is stored at once, one row per item; a removal deletes it.
// By keys in the bull form: Space opens the list on the score stored (the
// last of a list in descending order), an arrow only moves, Enter stores
// what it shows; Esc closes the list alone.
TEST_F(PanelToro, LaListaAbreEnLoGuardadoYLasFlechasSoloMueven) {
  const qint64 caballo = inserta("T_TIPOS_PUNTUACIONES_LIDIA", {{"Descripcion", "CABALLO"}, {"Orden", "1"}});
  QHash<QString, qint64> k;
  // Listed from the highest value down: 4, 3, 2, 1. So "1" sits in row 3, the one chosen below
  // with puntua(w, 0, 3).
  for (int v = 1; v <= 4; ++v)
    k[QString::number(v)] =
        inserta("T_PUNTUACIONES_LIDIA",
                {{"A_Tipos_Puntuaciones_Lidia", caballo}, {"CodPuntuacionLidia", QString::number(v)}, {"Valor", v}});
  const qint32 f = animal("7");
  navegador();
  auto* w = formAlta();
  teclea(w, "7");
  ASSERT_EQ(w->ficha, f);
  puntua(w, 0, 3);
  ASSERT_EQ(notas(f), QStringList({"1=" + QString::number(k["1"])}));
  // Focus and key events need an active window; without it the hasFocus() checks below could fail
  // for reasons unrelated to the form.
  ASSERT_TRUE(activa(w));
  grid(w)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(grid(w), Qt::Key_Space);
  ASSERT_TRUE(lista(w)->isVisible());
  ASSERT_NE(lista(w)->currentItem(), nullptr);
  EXPECT_EQ(lista(w)->currentItem()->text(), "1");
  // "1" is the last row, so Down has nowhere to go and Up moves to "2". The stored score must
  // still be "1" until Return is pressed.
  QTest::keyClick(lista(w), Qt::Key_Down);
  QTest::keyClick(lista(w), Qt::Key_Up);
  EXPECT_EQ(notas(f), QStringList({"1=" + QString::number(k["1"])}));
  QTest::keyClick(lista(w), Qt::Key_Return);
  EXPECT_EQ(notas(f), QStringList({"2=" + QString::number(k["2"])}));
  EXPECT_FALSE(lista(w)->isVisible());
  EXPECT_TRUE(grid(w)->hasFocus());
  QTest::keyClick(grid(w), Qt::Key_Space);
  EXPECT_EQ(lista(w)->currentItem()->text(), "2");
  // Moves from "2" to "3", and Escape then drops that move: the score stays "2" and the form
  // itself stays open.
  QTest::keyClick(lista(w), Qt::Key_Up);
  QTest::keyClick(lista(w), Qt::Key_Escape);
  EXPECT_FALSE(lista(w)->isVisible());
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(grid(w)->hasFocus());
  EXPECT_EQ(notas(f), QStringList({"2=" + QString::number(k["2"])}));
}

TEST_F(PanelToro, PuntuarYEliminar) {
  catalogo();
  const qint32 f = animal("7");
  navegador();
  auto* w = formAlta();
  teclea(w, "7");
  ASSERT_EQ(w->ficha, f);
  puntua(w, 1, 0);  // Caballo: " B " (highest value first)
  EXPECT_EQ(notas(f), QStringList({" B =" + QString::number(b)}));
  EXPECT_EQ(grid(w)->currentIndex().row(), 1);
  EXPECT_EQ(grid(w)->model()->index(1, 1).data().toString(), " B ");
  EXPECT_FALSE(lista(w)->isVisible());
  const qint32 herd = g::idGanaderia;
  // Another herd for the rewrite only, to show that scoring the same item again updates
  // A_Ganaderias in the existing row as well as the score. It is restored at once because the rest
  // of the test relies on the real herd.
  g::idGanaderia = 77;
  puntua(w, 1, 1);  // the same item again: its row is rewritten, trimmed
  g::idGanaderia = herd;
  EXPECT_EQ(notas(f), QStringList({"A=" + QString::number(a)}));
  EXPECT_EQ(valor("SELECT A_Ganaderias FROM T_NOTAS_LIDIA").toInt(), 77);
  // The same value was stored as " B " when the row was new; now that the row exists, it is
  // rewritten as "B".
  puntua(w, 1, 0);
  EXPECT_EQ(notas(f), QStringList({"B=" + QString::number(b)}));
  puntua(w, 2, 0);  // Muleta
  // The summary puts Muleta's C before Caballo's B, which is not the order of the grid.
  EXPECT_EQ(campoFicha(f, "PuntuaTemp").toString(), "C B");
  // An item without values opens an empty list.
  grid(w)->setCurrentIndex(grid(w)->model()->index(0, 0));
  w->gridPuntuaciones_Click();
  EXPECT_EQ(lista(w)->count(), 0);
  // Removing: No keeps it; Yes deletes it and rebuilds the summary.
  grid(w)->setCurrentIndex(grid(w)->model()->index(2, 0));
  // No answer is queued, so the question counts as answered No and both scores remain.
  w->cmdEliminaPuntua_Click();
  EXPECT_EQ(guion->ultimo(), "¿Esta seguro que desea eliminar la puntuación del apartado Muleta?");
  EXPECT_EQ(notas(f).size(), 2);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  w->cmdEliminaPuntua_Click();
  EXPECT_EQ(notas(f), QStringList({"B=" + QString::number(b)}));
  EXPECT_EQ(campoFicha(f, "PuntuaTemp").toString(), "B");
}

// Cancelar in the add form deletes what was given while it was open and puts
// back the scores and grades the animal had.
TEST_F(PanelToro, CancelarConservaLasPuntuacionesAnteriores) {
  catalogo();
  const qint32 f = animal("7");
  inserta("T_NOTAS_LIDIA", {{"A_Fichas", f}, {"Puntuacion", "A"}, {"A_Puntuaciones_Lidia", a}});
  const qint64 grado = inserta("T_CALIFICACIONES_LIDIA", {{"A_Fichas", f}, {"A_Tipos_Calificaciones_Lidia", 1}});
  // The earlier score was inserted directly, so the summary has to be brought up to date by hand
  // before the form opens.
  core::ActualizaPuntuacionFicha(f);
  navegador();
  auto* w = formAlta();
  teclea(w, "7");
  puntua(w, 1, 0);  // the earlier A becomes B
  puntua(w, 2, 0);  // a new one
  // The original grade is really gone at this point, so cancelling must put it back from what was
  // read earlier; deleting the newer rows would not be enough.
  bd().execute("DELETE FROM T_CALIFICACIONES_LIDIA");  // as the grades window may
  inserta("T_CALIFICACIONES_LIDIA", {{"A_Fichas", f}, {"A_Tipos_Calificaciones_Lidia", 2}});
  ASSERT_EQ(campoFicha(f, "PuntuaTemp").toString(), "C B");
  guion->respuestas.push_back(dlg::Respuesta::Si);
  pulsa(w, "cmdCancelar");
  EXPECT_EQ(notas(f), QStringList({"A=" + QString::number(a)}));
  // Checks two things at once: with two grades group_concat gives a text with a comma, which
  // toLongLong() turns into 0, so equality needs exactly one row, and that row must have its
  // original id.
  EXPECT_EQ(valor("SELECT group_concat(A_Calificaciones_Lidia) FROM T_CALIFICACIONES_LIDIA").toLongLong(), grado);
  EXPECT_EQ(campoFicha(f, "PuntuaTemp").toString(), "A");
  EXPECT_EQ(cuenta("T_TOROS_LIDIA"), 0);
}

TEST_F(PanelToro, EdicionCancelarTrasCambiarPuntuaciones) {
  catalogo();
  const qint32 f = animal("12");
  toro(l, f);
  navegador();
  auto* w = dynamic_cast<bf::FormToro*>(forms::crea("frmLidiasGrandes3"));
  w->setProperty("ficha", f);
  w->setProperty("opcion", "Editar");
  w->show();
  // A removal alone does not count as a change.
  guion->respuestas.push_back(dlg::Respuesta::Si);
  w->cmdEliminaPuntua_Click();
  QPointer<QWidget> abierta = w;
  puntua(w, 1, 1);
  EXPECT_EQ(notas(f), QStringList({"A=" + QString::number(a)}));
  // With no answer queued this counts as No: the form stays open and only reminds the user that
  // the earlier scores must be entered again by hand.
  pulsa(w, "cmdCancelar");  // No
  EXPECT_EQ(guion->ultimo(), "Debe volver a introducir manualmente las notas anteriores");
  EXPECT_TRUE(abierta && abierta->isVisible());
  // Yes closes the form and the new score stays. Unlike the add form, cancelling an edit does not
  // bring the earlier scores back.
  guion->respuestas.push_back(dlg::Respuesta::Si);
  pulsa(w, "cmdCancelar");
  EXPECT_EQ(textos().at(textos().size() - 1),
            "¡Ha cambiado las puntuaciones!,¿está seguro de guardar estas puntuaciones?");
  EXPECT_TRUE(!abierta || !abierta->isVisible());
  EXPECT_EQ(notas(f).size(), 1);
}

// The restore of Cancelar is all or nothing.
TEST_F(PanelToro, RestaurarEsAtomico) {
  catalogo();
  const qint32 f = animal("7");
  inserta("T_NOTAS_LIDIA", {{"A_Fichas", f}, {"Puntuacion", "A"}, {"A_Puntuaciones_Lidia", a}});
  // Both are taken before anything changes: marca is for telling later rows from earlier ones, and
  // antes holds the animal's earlier data. The steps below then add a score, alter the old one and
  // add a grade, so the restore has to undo all three kinds of change.
  const bf::MarcaNotas marca = bf::MarcaNotasLidia();
  const bf::NotasPrevias antes = bf::LeeNotasLidia(f);
  bf::GuardaNotaLidia(f, item10, c, "C");
  bd().execute("UPDATE T_NOTAS_LIDIA SET Puntuacion = 'X' WHERE A_Puntuaciones_Lidia = ?", {a});
  inserta("T_CALIFICACIONES_LIDIA", {{"A_Fichas", f}, {"A_Tipos_Calificaciones_Lidia", 2}});
  EXPECT_GE(compruebaAtomicidad(bd(),
                                [&] {
                                  try {
                                    bf::RestauraNotasLidia(f, marca, antes);
                                  } catch (const std::exception&) {
                                  }
                                }),
            3);
  // Run again without interruption: the same marca and antes must still lead to the full earlier
  // state.
  bf::RestauraNotasLidia(f, marca, antes);
  EXPECT_EQ(notas(f), QStringList({"A=" + QString::number(a)}));
  EXPECT_EQ(cuenta("T_CALIFICACIONES_LIDIA"), 0);
}

// Each score change writes the score and the animal's summary together.
TEST_F(PanelToro, LasNotasDelPanelSonTodoONada) {
  catalogo();
  const qint32 f = animal("7");
  EXPECT_GE(compruebaAtomicidad(bd(), [&] { bf::GuardaNotaLidia(f, item10, c, "C"); }), 2);
  // A plain call, so that a score for item9 really exists and the next check exercises the rewrite
  // instead of an insert.
  bf::GuardaNotaLidia(f, item9, a, "A");
  EXPECT_GE(compruebaAtomicidad(bd(), [&] { bf::GuardaNotaLidia(f, item9, b, " B "); }), 2);  // rewrite
  EXPECT_GE(compruebaAtomicidad(bd(), [&] { bf::BorraNotaLidia(f, a); }), 2);
  EXPECT_EQ(notas(f).size(), 1);
}

// The grades and characteristics windows get the animal, its name and code.
TEST_F(PanelToro, CalificacionesYCaracteristicas) {
  QVariantMap recibido;
  // Plain dialogs stand in for the two windows, since only the properties the form hands over
  // matter. The registrations are removed at the end so they do not reach other tests.
  for (const char* n : {"frmCalificacionesLidiaAnimal", "frmCaracteristicasTientaAnimal"})
    forms::registra(n, [] { return new QDialog; });
  const qint32 f = animal("7");
  navegador();
  auto* w = formAlta();
  teclea(w, "7");
  // An animal is loaded but no grade types exist yet, so this time the message is about the
  // catalogue.
  pulsa(w, "cmdCalificaciones");
  EXPECT_EQ(guion->ultimo(), "Debe definir calificaciones en ficheros auxiliares");
  inserta("T_TIPOS_CALIFICACIONES_LIDIA", {{"Descripcion", "Bravo"}});
  inserta("T_TIPOS_CARACTERISTICAS", {{"Descripcion", "Astifino"}});
  for (const char* boton : {"cmdCalificaciones", "cmdCaracteristicas"}) {
    // The properties are copied while the dialog is open, because it may no longer exist once
    // pulsa returns.
    forms::alAbrirModal([&](QWidget* p) {
      recibido = {{"ventana", p->objectName()}, {"ficha", p->property("ficha")}, {"Nombre", p->property("Nombre")},
                  {"CodGenealogico", p->property("CodGenealogico")}};
    });
    pulsa(w, boton);
    EXPECT_EQ(recibido.value("ficha").toInt(), f) << boton;
    EXPECT_EQ(recibido.value("Nombre").toString(), "TORO 7");
    EXPECT_EQ(recibido.value("CodGenealogico").toString(), "ABC019M7");
  }
  // The number box emptied: the message of each form.
  control<QLineEdit>(w, "txtNumero")->clear();
  // The animal is set again so that the empty number box is the only thing missing.
  w->ficha = f;
  pulsa(w, "cmdCaracteristicas");
  EXPECT_EQ(guion->ultimo(), "Debe elegir primero un ejemplar");
  toro(l, f);
  auto* e = dynamic_cast<bf::FormToro*>(forms::crea("frmLidiasGrandes3"));
  e->setProperty("ficha", f);
  e->setProperty("opcion", "Editar");
  e->show();
  control<QLineEdit>(e, "txtNumero")->clear();
  pulsa(e, "cmdCalificaciones");
  EXPECT_EQ(guion->ultimo(), "El ejemplar no tiene número asignado. Debe elegir primero un ejemplar");
  for (const char* n : {"frmCalificacionesLidiaAnimal", "frmCaracteristicasTientaAnimal"}) forms::olvidaRegistro(n);
}


// The Ctrl keys the help lists do what it says, wherever the focus stands:
// in a box, the remarks, the sex list, the scores.
TEST_F(PanelToro, LasTeclasCtrlDeLaAyudaHacenLoQueDice) {
  catalogo();
  inserta("T_TIPOS_CALIFICACIONES_LIDIA", {{"Descripcion", "Bravo"}});
  inserta("T_TIPOS_CARACTERISTICAS", {{"Descripcion", "Astifino"}});
  for (const char* n : {"frmCalificacionesLidiaAnimal", "frmCaracteristicasTientaAnimal"})
    forms::registra(n, [n] {
      auto* d = new QDialog;
      d->setObjectName(n);
      return d;
    });
  const qint32 f = animal("7");
  navegador();
  auto* w = formAlta();
  ASSERT_TRUE(activa(w));
  teclea(w, "7");
  ASSERT_EQ(w->ficha, f);
  // Sends the key to the child that has the focus, not to the form, so the shortcut must work even
  // where that widget handles keys itself. Pending events then run in case the action was queued.
  const auto ctrl = [&](const char* foco, Qt::Key k) {
    QWidget* c = control<QWidget>(w, foco);
    c->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c, k, Qt::ControlModifier);
    QApplication::processEvents();
  };
  const std::pair<const char*, const char*> abren[] = {
      {"txtEuros", "frmCaracteristicasTientaAnimal"}, {"txtObserAnimal", "frmCalificacionesLidiaAnimal"},
      {"cmbSexo", "frmCaracteristicasTientaAnimal"}, {"gridPuntuaciones", "frmCalificacionesLidiaAnimal"}};
  for (const auto& [foco, ventana] : abren) {
    // Clears the record of opened windows, so each round must find exactly one, its own.
    forms::olvidaModales();
    ctrl(foco, QString(ventana).contains("Caracteristicas") ? Qt::Key_R : Qt::Key_F);
    EXPECT_EQ(forms::modalesAbiertas(), QStringList{ventana}) << foco;
  }
  // Ctrl+E removes the current item's score, after asking
  puntua(w, 1, 0);
  ASSERT_EQ(notas(f).size(), 1);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  ctrl("gridPuntuaciones", Qt::Key_E);
  EXPECT_EQ(guion->ultimo(), "¿Esta seguro que desea eliminar la puntuación del apartado Caballo?");
  EXPECT_TRUE(notas(f).isEmpty());
  // Ctrl+A saves the price typed, from its own box
  control(w, "txtEuros")->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(control(w, "txtEuros"), "300");
  guion->respuestas.push_back(dlg::Respuesta::Si);  // register data incomplete
  guion->respuestas.push_back(dlg::Respuesta::Si);  // no destination
  QPointer<QWidget> abierta = w;
  // Ctrl+A in a line edit normally selects all its text, so the form has to get the key before the
  // box does. Saving from here also shows that a price still being typed is not lost.
  ctrl("txtEuros", Qt::Key_A);
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {f}).toDouble(), 300);
  EXPECT_TRUE(!abierta || !abierta->isVisible());
  // Ctrl+C cancels a new one: the question, and the form closes
  const qint32 otro = animal("8");
  w = formAlta();
  ASSERT_TRUE(activa(w));
  teclea(w, "8");
  ASSERT_EQ(w->ficha, otro);
  abierta = w;
  // No answer is queued for this question and the form closes all the same: the answer only
  // decides what happens to the scores, and no bull row is written.
  ctrl("cmbSexo", Qt::Key_C);
  EXPECT_EQ(guion->ultimo(), "¡Si cancela esta operación perdera todos los datos de esta lidia!");
  EXPECT_TRUE(!abierta || !abierta->isVisible());
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {otro}).toInt(), 0);
  for (const char* n : {"frmCalificacionesLidiaAnimal", "frmCaracteristicasTientaAnimal"}) forms::olvidaRegistro(n);
}

}  // namespace
}  // namespace prueba
