// Transfers between farms: the checks, the execution with its links and
// entries, and the window.
#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "Apoyo.h"
#include "movements/Traslados.h"
#include "movements/Ventanas.h"
#include "movements/frmAnadirTraslado.h"
#include "movements/frmSelProcedenciaDestino.h"
#include "platform/Formularios.h"
#include "register/ApuntesRegistro.h"

using namespace prueba;
using movements::AnimalTraslado;

namespace {

// Fixture for the transfer tests. gtest builds a new object for each test, so each one starts from
// its own Carpeta, with three farms and four animals, and the two animals held in toro and vaca
// begin on sinPueblo. traslado() builds a request from the candidates as they stand at that
// moment, and apuntes() and vinculos() read back what EjecutaTraslado() wrote. The window tests go
// through forms::crea() instead and use guion for the answers to the questions and the texts
// shown.
class Traslados : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  // Bound to carpeta, so it must stay declared after it: members are initialised in the order of
  // declaration.
  db::Database& bd = carpeta.bd();
  qint32 sinPueblo = 0, conPueblo = 0, ajena = 0;
  qint32 toro = 0, vaca = 0;
  void SetUp() override {
    movements::RegistraVentanas();
    formatoSpanish();
    // Set before the calls to ficha() below, which store it as the herd of the animal; activa()
    // also uses it to find the row it updates.
    g::idGanaderia = anadeGanaderia(bd, "ABC", "Mia");
    sinPueblo = anadeExplotacion(bd, "ES001", "Dehesa", true);
    // This farm has a municipality and sinPueblo has none, which is why the ALTA entries of a
    // transfer out of sinPueblo are expected with the municipality and province fields empty.
    conPueblo = anadeExplotacion(bd, "ES002", "Monte", true, anadeLocalidad(bd, "Villa", "41"));
    ajena = anadeExplotacion(bd, "ES003", "Ajena", false);
    toro = ficha("Bravo", "M", "7", "ES0000000001", sinPueblo);
    vaca = ficha("Linda", "H", "12", "ES0000000002", sinPueblo);
    // This animal and the next must not be offered for transfer: one has no identification number,
    // the other no farm. The tests therefore expect two candidates out of four animals.
    ficha("Sin crotal", "M", "9", "", sinPueblo);
    ficha("Sin finca", "M", "8", "ES9", 0);
    // Only vaca is marked, so the Reproductor field of the entries reads 1 for her and 0 for toro,
    // and a value taken from the wrong animal would show.
    bd.execute("UPDATE T_FICHAS SET Reproductor = 1 WHERE A_Fichas = ?", {vaca});
  }
  // TearDown() runs before the members of the fixture are destroyed, so the windows are closed
  // while the database still exists.
  void TearDown() override { cierraVentanas(); }
  qint32 ficha(const QString& nombre, const QString& sexo, const QString& numero, const QString& id, qint32 expl) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"Nombre", nombre},
                                                      {"Sexo", sexo},
                                                      {"Numero", numero},
                                                      {"NumeroIdentificacion", id},
                                                      {"A_Ganaderias", g::idGanaderia},
                                                      {"A_Explotaciones", expl}}));
  }
  // Takes a QVariant so that a test can also store null. The tests use three states: a past date,
  // no date at all, and a date still to come.
  void activa(const QVariant& fecha) {
    bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = ? WHERE A_Ganaderias = ?", {fecha, g::idGanaderia});
  }
  // Keeps the candidates whose key is in fichas, in name order whatever the order of the list, so
  // Bravo comes before Linda. A key that is not a candidate is left out without notice. The
  // candidates are read again on each call, so an animal already moved in the same test carries
  // its current farm as the origin.
  movements::Traslado traslado(qint32 destino, QList<qint32> fichas) {
    const auto c = movements::CandidatosTraslado(movements::OrdenTraslado::Nombre);
    movements::Traslado t;
    t.destino = destino;
    // Deliberately different from the name and municipality stored for the farms (Monte, Villa),
    // so the entries show whether they took the texts of the request or those of the database.
    t.nombreExplotacion = "Dest";
    t.municipioExplotacion = "Pueblo";
    t.idProvincia = "28";
    t.fecha = QDate(2024, 3, 5);
    t.numeroGuia = "G1";
    t.declarado = true;
    for (int i = 0; i < c.recordCount(); ++i) {
      const AnimalTraslado a = movements::AnimalDeCandidato(c, i);
      if (fichas.contains(a.idFicha)) t.animales << a;
    }
    return t;
  }
  // Gives each register entry as one comma-separated text in the order of writing, so a test can
  // compare values and order at once. An empty field leaves two commas together, and dates read
  // like 05/03/2024.
  QStringList apuntes() {
    QStringList r;
    const auto s = bd.snapshot(
        "SELECT A_Fichas, A_Explotaciones, AltaBaja, Causa, CodigoProcenDest, nombreexplotacion, "
        "municipioexplotacion, idprovincia, Numeroguia, Declarado, Reproductor, FechaAltaBaja FROM T_REGISTRO "
        "ORDER BY A_Registro");
    for (const auto& f : s.filas()) {
      QStringList c;
      for (const QVariant& v : f) c << core::TextoDeValor(v);
      r << c.join(',');
    }
    return r;
  }
  int vinculos() { return bd.scalar("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES").toInt(); }
};

// Checks the rules without writing anything: an empty text means accepted, any other is the
// message for the user. The request is changed step by step so that two rules are broken at once,
// which fixes the order in which they are reported.
TEST_F(Traslados, CandidatosYComprobaciones) {
  const auto c = movements::CandidatosTraslado(movements::OrdenTraslado::Nombre);
  ASSERT_EQ(c.recordCount(), 2);
  const AnimalTraslado a = movements::AnimalDeCandidato(c, 0);
  EXPECT_EQ(a.nombre, "Bravo");
  // Stored as "7": the candidate gives the number filled with zeros to three digits.
  EXPECT_EQ(a.numero, "007");
  AnimalTraslado otra = movements::AnimalDeCandidato(c, 1);
  EXPECT_EQ(movements::CompruebaToroTraslado({a}, a),
            "El toro con el número identificativo: ES0000000001, nombre: Bravo, ya está seleccionado para realizar "
            "el traslado");
  EXPECT_EQ(movements::CompruebaToroTraslado({a}, otra), "");
  // Changed only in memory. The animal already taken is on sinPueblo, so this is enough to make
  // the two origins differ.
  otra.idExplotacion = conPueblo;
  EXPECT_EQ(movements::CompruebaToroTraslado({a}, otra),
            "No puede trasladar toros de distintas explotaciones en la misma operación");

  movements::Traslado t = traslado(sinPueblo, {toro});
  // The destination is also the animals' own farm here, but with false, no farm chosen, that is
  // the message that comes first.
  EXPECT_EQ(movements::CompruebaTraslado(t, false),
            "Tiene que escoger obligatoriamente una explotación para realizar un traslado.");
  EXPECT_EQ(movements::CompruebaTraslado(t, true),
            "No puede trasladar un toro de una explotación a la misma explotación.");
  t.animales.clear();
  EXPECT_EQ(movements::CompruebaTraslado(t, true), "Tiene que escoger obligatoriamente los toros a trasladar.");
  // The list of animals is still empty, so this shows that the date is checked before the animals.
  t.fecha = {};
  EXPECT_EQ(movements::CompruebaTraslado(t, true),
            "Tiene que escoger obligatoriamente una fecha de realización de traslado para realizar el mismo.");
}

TEST_F(Traslados, DesdeExplotacionSinPuebloEscribeVinculosYApuntes) {
  activa(QDate(2020, 1, 1));
  movements::EjecutaTraslado(traslado(conPueblo, {toro, vaca}), registro::CompruebaFechaActivacion());
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE A_Explotaciones = ?", {conPueblo}).toInt(), 2);
  // Two animals with two farms each. The fixture inserts the animals without links, so the
  // transfer has to write the link with the origin as well as the one with the destination.
  EXPECT_EQ(vinculos(), 4);
  const QString t = QString::number(toro), v = QString::number(vaca);
  const QString o = QString::number(sinPueblo), d = QString::number(conPueblo);
  // The order is animal by animal, BAJA at the origin and then ALTA at the destination. Each entry
  // names the other farm: the BAJA carries ES002 with the texts of the request, the ALTA carries
  // ES001 and Dehesa as stored.
  EXPECT_EQ(apuntes(), QStringList({t + "," + o + ",BAJA,BAJA TRASLADO,ES002,Dest,Pueblo,28,G1,1,0,05/03/2024",
                                    t + "," + d + ",ALTA,ALTA TRASLADO,ES001,Dehesa,,,G1,1,0,05/03/2024",
                                    v + "," + o + ",BAJA,BAJA TRASLADO,ES002,Dest,Pueblo,28,G1,1,1,05/03/2024",
                                    v + "," + d + ",ALTA,ALTA TRASLADO,ES001,Dehesa,,,G1,1,1,05/03/2024"}));
}

TEST_F(Traslados, DestinoAjenoYSinActivacion) {
  activa(QDate(2020, 1, 1));
  movements::EjecutaTraslado(traslado(ajena, {toro}), registro::CompruebaFechaActivacion());
  // A farm that is not the user's own gets no ALTA, so only the BAJA at the origin is written.
  ASSERT_EQ(apuntes().size(), 1);
  EXPECT_TRUE(apuntes()[0].contains("BAJA TRASLADO"));

  activa(db::nulo());
  // With no activation date the check itself shows the message, and its result makes the transfer
  // write the links but no entries.
  const auto act = registro::CompruebaFechaActivacion();
  EXPECT_EQ(guion->ultimo(), registro::TextoSinFechaActivacion());
  movements::EjecutaTraslado(traslado(conPueblo, {vaca}), act);
  EXPECT_EQ(apuntes().size(), 1);
  EXPECT_EQ(vinculos(), 4);  // toro: origin and ajena; vaca: both farms

  activa(QDate::currentDate().addDays(5));  // not active yet: moved, nothing else
  movements::EjecutaTraslado(traslado(sinPueblo, {vaca}), registro::CompruebaFechaActivacion());
  // The animal is back on its first farm even though neither the links nor the entries grew.
  EXPECT_EQ(bd.scalar("SELECT A_Explotaciones FROM T_FICHAS WHERE A_Fichas = ?", {vaca}).toInt(), sinPueblo);
  EXPECT_EQ(vinculos(), 4);
  EXPECT_EQ(apuntes().size(), 1);
}

TEST_F(Traslados, FalloEnMedioNoCambiaNada) {
  activa(QDate(2020, 1, 1));
  const auto act = registro::CompruebaFechaActivacion();
  const auto t = traslado(conPueblo, {toro, vaca});
  // The request and the activation result are worked out beforehand, so the lambda holds the
  // transfer alone. Two animals moved, four links and four entries make ten rows, well over the 6
  // that the result has to exceed.
  EXPECT_GT(compruebaAtomicidad(bd, [&] { movements::EjecutaTraslado(t, act); }), 6);
}

TEST_F(Traslados, VentanaEligeDestinoYTraslada) {
  activa(QDate(2020, 1, 1));
  auto* w = qobject_cast<frmAnadirTraslado*>(forms::crea("frmAnadirTraslado"));
  ASSERT_NE(w, nullptr);
  // Set before show(), so the window already has its mode when it first appears.
  w->setProperty("TrasladoBaja", true);
  w->show();
  EXPECT_EQ(columna(w->gridCompras(), 1), QStringList({"Bravo", "Linda"}));
  pulsa(w, "btnAceptar");
  // No animal has been taken yet either: the missing farm is reported before the empty list.
  EXPECT_EQ(guion->ultimo(), "Tiene que escoger obligatoriamente una explotación para realizar un traslado.");

  // Must be set before the button is pressed, since the press is what opens the chooser. Row 1 of
  // its farms is ES002, which the window has to take over on cmdSalir as code, key and name.
  forms::alAbrirModal([&](QWidget* c) {
    auto* chooser = qobject_cast<frmSelProcedenciaDestino*>(c);
    EXPECT_FALSE(chooser->gridPlazas()->isVisible());
    chooser->gridExplotaciones()->setCurrentIndex(chooser->gridExplotaciones()->model()->index(1, 0));
    pulsa(c, "cmdSalir");
  });
  pulsa(w, "cmdfrmSelecProcedencia");
  EXPECT_EQ(control(w, "Combo_EXPLOTA")->text(), "ES002");
  EXPECT_EQ(w->nExplotacion, conPueblo);
  EXPECT_EQ(w->nombreExplotacion, "Monte");

  // Double-click on the first candidate twice: the second is refused.
  emit w->gridCompras()->doubleClicked(w->gridCompras()->model()->index(0, 0));
  // The double click before this had no scripted answer, so the question about the empty document
  // got No, which takes Bravo. This call on the same row is then stopped by the duplicate check.
  w->gridCompras_DblClick();
  EXPECT_EQ(guion->ultimo().left(40), "El toro con el número identificativo: ES");
  EXPECT_EQ(w->gridToros()->rowCount(), 1);
  // The second animal with no document number: the question; Yes adds nothing.
  w->gridCompras()->setCurrentIndex(w->gridCompras()->model()->index(1, 0));
  guion->respuestas = {dlg::Respuesta::Si};
  w->gridCompras_DblClick();
  EXPECT_EQ(guion->llamadas.back().titulo, "Información Ferrumba");
  EXPECT_EQ(w->findChild<QLabel*>("lblNToros")->text(), "1");
  guion->respuestas = {dlg::Respuesta::No};
  w->gridCompras_DblClick();
  EXPECT_EQ(w->findChild<QLabel*>("lblNToros")->text(), "2");

  // A failing write: the message, the list kept, nothing written.
  const QString antes = volcado(bd);
  {
    // Lives only in this inner block, so the failure reaches this press of Aceptar and not the one
    // made later with Ctrl+A.
    FalloEscritura f(3);
    pulsa(w, "btnAceptar");
  }
  EXPECT_EQ(guion->ultimo(), "Se ha producido un error en la Base de Datos, por favor, consulte con su distribuidor");
  EXPECT_EQ(volcado(bd), antes);
  EXPECT_EQ(w->gridToros()->rowCount(), 2);

  w->gridToros()->setFocus();
  // Ctrl+A does the same as btnAceptar, even with the focus in a table, where the key would
  // usually select all rows.
  QTest::keyClick(w->gridToros(), Qt::Key_A, Qt::ControlModifier);
  const QChar cr(13);
  const QString estrellas(43, '*');
  EXPECT_EQ(guion->ultimo(), estrellas + cr + "Toros seleccionados para trasladar: " + cr + estrellas + cr +
                                 "ES0000000001,  Bravo" + cr + "ES0000000002,  Linda" + cr);
  EXPECT_EQ(w->gridToros()->rowCount(), 0);
  EXPECT_EQ(w->findChild<QLabel*>("lblNToros")->text(), "0");
  // The candidates are read again after the transfer: both animals are still offered, now with
  // ES002 as their farm.
  EXPECT_EQ(columna(w->gridCompras(), 4), QStringList({"ES002", "ES002"}));
  EXPECT_EQ(apuntes().size(), 4);
}

// Covers taking animals out of the list and the searches among the candidates. With no scripted
// answer a question gets No, which is why the first btnEliminar below leaves the animal in.
TEST_F(Traslados, VentanaQuitaYBusca) {
  auto* w = qobject_cast<frmAnadirTraslado*>(forms::crea("frmAnadirTraslado"));
  w->show();
  w->gridCompras_DblClick();
  pulsa(w, "btnBaja");  // the only animal: removed without asking
  EXPECT_EQ(w->gridToros()->rowCount(), 0);
  w->gridCompras_DblClick();
  pulsa(w, "btnEliminar");
  EXPECT_EQ(guion->ultimo(), "¿Desea no trasladar al toro: Bravo, ES0000000001?");
  EXPECT_EQ(w->gridToros()->rowCount(), 1);  // No
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnEliminar");
  EXPECT_EQ(w->gridToros()->rowCount(), 0);
  // of two taken and none chosen in the list, Baja and Eliminar take out nothing; the row chosen is the one asked about
  w->gridCompras_DblClick();
  movements::PonFila(w->gridCompras(), static_cast<int>(columna(w->gridCompras(), 1).indexOf("Linda")));
  w->gridCompras_DblClick();
  ASSERT_EQ(w->gridToros()->rowCount(), 2);
  // The number of dialogs so far. It must not change after the two presses, which proves that
  // neither button even asks when no row is chosen.
  const auto preguntas = guion->llamadas.size();
  pulsa(w, "btnBaja");
  pulsa(w, "btnEliminar");
  EXPECT_EQ(guion->llamadas.size(), preguntas);
  ASSERT_EQ(w->gridToros()->rowCount(), 2);
  w->gridToros()->selectRow(1);
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnEliminar");
  EXPECT_EQ(guion->ultimo(), "¿Desea no trasladar al toro: Linda, ES0000000002?");
  ASSERT_EQ(w->gridToros()->rowCount(), 1);
  EXPECT_EQ(w->gridToros()->item(0, 1)->text(), "Bravo");
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnEliminar");
  EXPECT_EQ(w->gridToros()->rowCount(), 0);
  // Back to Bravo, so that the search for Linda that follows has to move the row to pass.
  movements::PonFila(w->gridCompras(), 0);

  // The last four digits are enough: ES0000000002 ends in 0002 and is in row 1.
  control(w, "txtBuscaCrotal")->setText("0002");
  pulsa(w, "btnBuscaCrotal");
  EXPECT_EQ(w->gridCompras()->currentIndex().row(), 1);
  control(w, "txtBusSexo")->setText("m");
  EXPECT_EQ(control(w, "txtBusSexo")->text(), "M");
  // Looked up together with the sex M typed just before, which leads to Bravo, male with number 7,
  // in row 0.
  control(w, "txtBuscaNumero")->setText("7");
  pulsa(w, "btnBuscaNumero");
  EXPECT_EQ(w->gridCompras()->currentIndex().row(), 0);
  // The start of the name in lower case finds Linda, and the box is emptied after the search.
  control(w, "txtNombre")->setText("li");
  pulsa(w, "btnBuscar");
  EXPECT_EQ(w->gridCompras()->currentIndex().row(), 1);
  EXPECT_EQ(control(w, "txtNombre")->text(), "");
}

}  // namespace

namespace {

// Enter on a candidate only moves on and takes nothing; a double click on
// it takes it, and so does Space, each with its question on an empty
// document. Only the animal taken moves, with the document typed.
TEST_F(Traslados, EnterEnLosCandidatosSoloPasaYElDobleClicToma) {
  activa(QDate(2020, 1, 1));
  auto* w = qobject_cast<frmAnadirTraslado*>(forms::crea("frmAnadirTraslado"));
  ASSERT_NE(w, nullptr);
  w->setProperty("TrasladoBaja", true);
  // Qualified because the fixture has its own activa(), which would hide this one. The window must
  // be active for the keys below to reach the focused widget.
  ASSERT_TRUE(prueba::activa(w));
  // Sends the key to whatever has the focus at that moment, not to a fixed control, and lets
  // pending events run so that a change of focus has happened before the next check.
  const auto pulsaTecla = [](Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
    QApplication::processEvents();
  };
  control(w, "txtNombre")->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(QApplication::focusWidget(), "li");
  pulsaTecla(Qt::Key_Return);
  w->gridCompras()->setFocus(Qt::TabFocusReason);
  // The row left by the name search. Enter must leave it as it is while the focus goes to another
  // control.
  const int fila = w->gridCompras()->currentIndex().row();
  pulsaTecla(Qt::Key_Return);
  EXPECT_TRUE(w->elegidos().isEmpty());
  EXPECT_NE(QApplication::focusWidget(), w->gridCompras());
  EXPECT_EQ(w->gridCompras()->currentIndex().row(), fila);
  const QRect celda = w->gridCompras()->visualRect(w->gridCompras()->model()->index(fila, 1));
  // a double click comes after the click that chose the row
  QTest::mouseClick(w->gridCompras()->viewport(), Qt::LeftButton, {}, celda.center());
  QTest::mouseDClick(w->gridCompras()->viewport(), Qt::LeftButton, {}, celda.center());
  QApplication::processEvents();
  ASSERT_EQ(w->elegidos().size(), 1);
  EXPECT_EQ(w->elegidos()[0].idFicha, vaca);
  // Space on the other: the question of the empty document; Yes takes nothing
  w->gridCompras()->setFocus(Qt::TabFocusReason);
  // From Linda in row 1 up to Bravo in row 0, the animal not yet taken.
  pulsaTecla(Qt::Key_Up);
  guion->respuestas = {dlg::Respuesta::Si};
  guion->llamadas.clear();
  pulsaTecla(Qt::Key_Space);
  EXPECT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas.back().titulo, "Información Ferrumba");
  EXPECT_EQ(w->elegidos().size(), 1);
  control(w, "txtDocumSanitario")->setFocus(Qt::TabFocusReason);
  // Typed after Linda was taken, yet her entries carry it: the document is read when the transfer
  // is accepted, not when the animal is chosen.
  QTest::keyClicks(QApplication::focusWidget(), "G7");
  forms::alAbrirModal([&](QWidget* c) {
    auto* chooser = qobject_cast<frmSelProcedenciaDestino*>(c);
    chooser->gridExplotaciones()->setCurrentIndex(chooser->gridExplotaciones()->model()->index(1, 0));
    pulsa(c, "cmdSalir");
  });
  pulsa(w, "cmdfrmSelecProcedencia");
  QTest::keyClick(control(w, "txtDocumSanitario"), Qt::Key_A, Qt::ControlModifier);
  // Each row joins animal, farm, movement and document. Two rows, both of vaca, show that Bravo
  // was left out after the Yes.
  EXPECT_EQ(prueba::filas(bd, "SELECT A_Fichas || A_Explotaciones || AltaBaja || Numeroguia FROM T_REGISTRO "
                              "ORDER BY A_Registro"),
            (QStringList{QString::number(vaca) + QString::number(sinPueblo) + "BAJAG7",
                         QString::number(vaca) + QString::number(conPueblo) + "ALTAG7"}));
  EXPECT_EQ(bd.scalar("SELECT A_Explotaciones FROM T_FICHAS WHERE A_Fichas = ?", {toro}).toInt(), sinPueblo);
}

}  // namespace
