// The characteristics windows: what their commands write and tell the user.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "animals/CaracteristicasPrueba.h"
#include "animals/FichaActual.h"
#include "animals/Ventanas.h"
#include "animals/frmCaracteristicas.h"
#include "animals/frmCaracteristicasTientaAnimal.h"
#include "animals/frmFichas.h"
#include "animals/frmFiltroCaracteristicas.h"
#include "animals/frmHistoricoCaracteristicas.h"
#include "platform/Formularios.h"
#include "support/Ventanas.h"

namespace {

using prueba::control;
using prueba::pulsa;

// Fixture for the windows of this area. The window registry, the record of modal windows and the
// current card live outside the fixture, in free functions, so they are prepared and cleared
// around each test here. Tests open windows with abre() and talk to their dialogs through the
// script in dlg.
class Ventanas : public prueba::CatalogoPrueba {
 protected:
  void SetUp() override {
    // The base set-up runs first; then the windows are registered, which abre() depends on because
    // it creates them by name through forms::crea.
    CatalogoPrueba::SetUp();
    animals::RegistraVentanas();
    forms::olvidaModales();
  }
  void TearDown() override {
    forms::olvidaModales();
    // Some tests register a CardPrueba that is local to the test body and is gone by now. The
    // pointer is cleared before the windows are closed, so nothing that runs while they close can
    // reach it.
    animals::fijaFichaActual(nullptr);
    prueba::cierraVentanas();
  }
  // Creates a window through the registry and casts it with qobject_cast, so a name registered for
  // another class gives null. The check is an EXPECT because the function returns a value, and
  // gtest's ASSERT macros need a function returning void.
  template <class T>
  T* abre(const char* nombre) {
    auto* w = qobject_cast<T*>(forms::crea(QString::fromLatin1(nombre)));
    EXPECT_NE(w, nullptr) << nombre;
    return w;
  }
  // Answers are queued in textos and respuestas before the action that asks; llamadas keeps what
  // was shown. The member shares its name with the namespace dlg, but dlg::Icono still resolves
  // because a name before :: is looked up among namespaces and types, not among objects.
  prueba::GuionDialogos dlg;
};

// A card that counts its refreshes.
class CardPrueba : public animals::FichaActual {
 public:
  int refrescos = 0;
  // A female card. The history editor tests depend on this letter: with it the editor offers
  // "Negra" where the catalogue list reads "Negro".
  QString sexo = QStringLiteral("H");
  void RefrescaCaracteristicas() override { ++refrescos; }
  QString SexoMostrado() const override { return sexo; }
  // An id that belongs to no animal of these tests. The refresh after giving a characteristic to
  // toro is still counted, so it does not hang on the card showing the same animal.
  qint32 IdFichaMostrada() const override { return -1; }
};

TEST_F(Ventanas, CatalogoVacio) {
  // Emptied from the dependent lists up to T_APARTADOS, so that no delete leaves rows that point
  // at an apartado already gone.
  bd().execute("DELETE FROM T_TIPOS_CARACTERISTICAS");
  bd().execute("DELETE FROM T_SUBAPARTADOS");
  bd().execute("DELETE FROM T_APARTADOS");
  auto* w = abre<frmCaracteristicas>("frmCaracteristicas");
  w->carga();
  EXPECT_EQ(w->apartados()->cuenta() + w->subapartados()->cuenta() + w->tipos()->cuenta(), 0);
  EXPECT_EQ(control<QLineEdit>(w, "txtDescripcion")->text(), "");
  // Eight presses, eight messages, in this order. cmdAnadir_A is not among them because an
  // apartado needs no parent, while adding a subapartado or a tipo needs a current apartado and
  // both complain with the same text.
  for (const char* b : {"cmdAnadir_S", "cmdAnadir_TC", "cmdModificar_A", "cmdModificar_S", "cmdModificar_TC",
                        "cmdEliminar_A", "cmdEliminar_S", "cmdEliminar_TC"})
    pulsa(w, b);
  // The whole list is compared, so a message too many, missing or out of order also fails. The
  // wording is matched letter for letter: a text changed in the window has to be changed here too.
  EXPECT_EQ(dlg->textosMostrados(),
            QStringList({"Seleccione un apartado antes de asignarle un subapartado",
                         "Seleccione un apartado antes de asignarle un subapartado", "No existen apartados a Modificar.",
                         "No existe un subaparatdo a Modificar.", "No existe una caracteristica a Modificar.",
                         "No existen aparatados a Eliminar.", "No existe un subaparatdo a Eliminar.",
                         "No existe una caracteristica a Eliminar."}));
}

TEST_F(Ventanas, CatalogoMuestraYAnadeEnSerie) {
  auto* w = abre<frmCaracteristicas>("frmCaracteristicas");
  w->carga();
  EXPECT_EQ(prueba::columna(w->apartados()->grid(), 0), QStringList({"Pelo", "Encornadura"}));
  EXPECT_EQ(prueba::columna(w->subapartados()->grid(), 0), QStringList({"BRA", "LUC"}));
  EXPECT_EQ(prueba::columna(w->tipos()->grid(), 1), QStringList({"Cardeno", "Colorado", "Negro"}));
  EXPECT_EQ(control<QLineEdit>(w, "txtOrdenA")->text(), "01");
  EXPECT_EQ(control<QComboBox>(w, "cmbHereda")->currentText(), "No Heredable");
  // Two tipos one after the other; the order proposed is the greatest.
  pulsa(w, "cmdAnadir_TC");
  EXPECT_EQ(w->modoTipo, "Alta");
  EXPECT_EQ(control<QLineEdit>(w, "txtOrdenTC")->text(), "1");
  control<QLineEdit>(w, "txtCodigoTC")->setText("JAB");
  auto* macho = control<QLineEdit>(w, "txtDescripcionTC_M");
  // Filled beforehand, so that the later check shows the male description replacing a text already
  // there and not merely filling an empty box.
  control<QLineEdit>(w, "txtDescripcionTC_H")->setText("otra");
  macho->setText("Jabonero");
  // QLineEdit::setText does not emit editingFinished; that comes with Enter or the loss of focus.
  // The test emits it by hand to set off the copy.
  emit macho->editingFinished();
  EXPECT_EQ(control<QLineEdit>(w, "txtDescripcionTC_H")->text(), "Jabonero");
  pulsa(w, "cmdOkCarac");
  EXPECT_TRUE(dlg->textosMostrados().isEmpty());
  // After a good save the entry stays open for the next tipo: the code box is still enabled and
  // keeps "JAB", while the description is cleared. That is why the next press of OK, with new
  // descriptions, is refused for a repeated code.
  EXPECT_TRUE(control<QLineEdit>(w, "txtCodigoTC")->isEnabled());
  EXPECT_EQ(control<QLineEdit>(w, "txtCodigoTC")->text(), "JAB");
  EXPECT_EQ(control<QLineEdit>(w, "txtDescripcionTC_M")->text(), "");
  control<QLineEdit>(w, "txtDescripcionTC_M")->setText("Ensabanado");
  control<QLineEdit>(w, "txtDescripcionTC_H")->setText("Ensabanada");
  pulsa(w, "cmdOkCarac");
  EXPECT_EQ(dlg->ultimo(), QString::fromUtf8("El código está repetido."));
  EXPECT_EQ(dlg->llamadas.back().icono, dlg::Icono::Informacion);
  pulsa(w, "cmdCancelarCara");
  EXPECT_FALSE(control<QLineEdit>(w, "txtCodigoTC")->isEnabled());
  // The proposed order was never touched, and it is what got stored.
  EXPECT_EQ(bd().scalar("SELECT Orden FROM T_TIPOS_CARACTERISTICAS WHERE CodCaracteristica = 'JAB'").toInt(), 1);
  // The order check speaks without icon.
  pulsa(w, "cmdAnadir_A");
  // The rule is about length, not value: "7" has one character and is refused, "07" has two and
  // passes. The entry survives the refusal, so the description need not be typed again before the
  // second OK.
  control<QLineEdit>(w, "txtOrdenA")->setText("7");
  control<QLineEdit>(w, "txtDescripcion")->setText("Trapío");
  pulsa(w, "cmdOK");
  EXPECT_EQ(dlg->ultimo(), "El tamaño del dato introducido en el campo orden debe tener 2 caracteres");
  EXPECT_EQ(dlg->llamadas.back().icono, dlg::Icono::Ninguno);
  control<QLineEdit>(w, "txtOrdenA")->setText("07");
  pulsa(w, "cmdOK");
  EXPECT_EQ(prueba::columna(w->apartados()->grid(), 0), QStringList({"Pelo", "Encornadura", "Trapío"}));
  EXPECT_EQ(w->apartados()->texto("Descripcion"), "Trapío");
}

TEST_F(Ventanas, CatalogoModifica) {
  auto* w = abre<frmCaracteristicas>("frmCaracteristicas");
  w->carga();
  // Rows count from 0 and the list reads BRA, LUC, so row 1 is the one for lucero.
  w->subapartados()->irA(1);
  pulsa(w, "cmdModificar_S");
  EXPECT_EQ(w->idSubapartadoEditado, lucero);
  EXPECT_EQ(control<QLineEdit>(w, "txtDescripcionM")->text(), "Lucero");
  // With the grid disabled the user cannot move to another row while idSubapartadoEditado holds
  // the one being edited.
  EXPECT_FALSE(w->subapartados()->grid()->isEnabled());
  control<QLineEdit>(w, "txtDescripcionH")->setText("Lucerita");
  pulsa(w, "cmdOkSub");
  EXPECT_TRUE(w->subapartados()->grid()->isEnabled());
  EXPECT_EQ(w->subapartados()->clave(), lucero);
  EXPECT_EQ(bd().scalar("SELECT DescripcionHembra FROM T_SUBAPARTADOS WHERE A_SubAPartados = ?", {lucero}),
            "Lucerita");
}

TEST_F(Ventanas, CatalogoEliminaConLaPalabra) {
  // Two animals carry negro, which gives the "2 ejemplares" that the warning must announce.
  da(toro, pelo, 0, negro);
  da(vaca, pelo, 0, negro);
  auto* w = abre<frmCaracteristicas>("frmCaracteristicas");
  w->carga();
  w->tipos()->posicionaClave(negro);
  // One text is queued for each press. Neither "CONTINUA", one letter short, nor an empty answer
  // deletes anything. The third press finds the queue empty, which counts as cancelling.
  for (const char* respuesta : {"CONTINUA", ""}) {
    dlg->textos.push_back(QString::fromLatin1(respuesta));
    pulsa(w, "cmdEliminar_TC");
  }
  pulsa(w, "cmdEliminar_TC");  // cancelled
  EXPECT_EQ(de(toro).size(), 1);
  EXPECT_EQ(dlg->llamadas.back().titulo, "Va a eliminar el tipo de caracteristica Negro del apartado Pelo");
  EXPECT_TRUE(dlg->llamadas.back().texto.contains("se verán afectados 2 ejemplares"));
  // Lower case is accepted here, unlike in the history window, where "continuar" is refused and
  // "Continuar" passes. Deleting the tipo also takes it away from the animals that had it.
  dlg->textos.push_back(QStringLiteral("continuar"));
  pulsa(w, "cmdEliminar_TC");
  EXPECT_TRUE(de(toro).isEmpty());
  EXPECT_EQ(prueba::columna(w->tipos()->grid(), 1), QStringList({"Cardeno", "Colorado"}));
}

TEST_F(Ventanas, CatalogoNoEliminaSubapartadoDeOtrasGanaderias) {
  const qint32 otra = prueba::anadeGanaderia(bd(), "OTR", "Otra");
  // Two rows of another herd use bragado, one without a tipo and one with negro; both count, hence
  // the 2 in the message. BRA is the first row, so it is the one the delete button acts on after
  // loading.
  da(anadeFicha("M", otra), pelo, bragado, 0, otra);
  da(anadeFicha("M", otra), pelo, bragado, negro, otra);
  auto* w = abre<frmCaracteristicas>("frmCaracteristicas");
  w->carga();
  // The right word is queued, so the refusal comes from the other herd's rows and not from a wrong
  // answer.
  dlg->textos.push_back(QStringLiteral("CONTINUAR"));
  pulsa(w, "cmdEliminar_S");
  EXPECT_EQ(dlg->ultimo(), QString::fromUtf8("No se puede eliminar este subapartado: 2 características de ejemplares "
                                             "de otras ganaderías lo tienen asignado. Quíteselo primero desde esas "
                                             "ganaderías."));
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_SUBAPARTADOS").toInt(), 2);
}

class VentanaAnimal : public Ventanas {
 protected:
  frmCaracteristicasTientaAnimal* abreAnimal(qint32 f) {
    auto* w = abre<frmCaracteristicasTientaAnimal>("frmCaracteristicasTientaAnimal");
    // The properties are set before carga(), so the window loads for that animal. setProperty with
    // a name the class does not declare merely adds a dynamic property, without an error, so the
    // names must match exactly. The fixed name and code come back in the questions as
    // "Bravío(ABC-1)".
    w->setProperty("ficha", f);
    w->setProperty("Nombre", "Bravío");
    w->setProperty("CodGenealogico", "ABC-1");
    w->carga();
    return w;
  }
  CardPrueba card;
};

TEST_F(VentanaAnimal, DaYQuitaCaracteristicasConDobleClic) {
  animals::fijaFichaActual(&card);
  da(toro, pelo, bragado, 0);
  auto* w = abreAnimal(toro);
  EXPECT_EQ(control<QLabel>(w, "lblNombre")->text(), "Bravío");
  EXPECT_EQ(w->trabajandoCon, "Apartado");
  EXPECT_TRUE(control<QLabel>(w, "lblApartados")->isVisibleTo(w));
  EXPECT_FALSE(control<QLabel>(w, "lblSubapartados")->isVisibleTo(w));
  // Datos is the mark of what the animal already has: bragado marks both its own row and the
  // apartado above it.
  EXPECT_EQ(w->apartados()->valor("Datos").toInt(), 1);
  EXPECT_EQ(w->subapartados()->valor("Datos").toInt(), 1);
  // No: nothing written.
  w->caracteristicas()->posicionaClave(colorado);
  dlg->respuestas.push_back(dlg::Respuesta::No);
  w->gridCaracteristicas_DblClick();
  EXPECT_EQ(de(toro).size(), 1);
  // The question lists the subapartados the animal already has in the apartado, although in this
  // mode the new row is written without one.
  EXPECT_EQ(dlg->ultimo(), QString::fromUtf8("VA A DAR UN ALTA una CARACTERISTICA en el animal Bravío(ABC-1)\n\n"
                                             "Apartado: Pelo\nSubapartados: \n   Bragado\nCaracteristica: Colorado\n\n"
                                             "¿Está seguro?"));
  EXPECT_EQ(dlg->llamadas.back().icono, dlg::Icono::Informacion);
  // Yes: given without subapartado, marked, and the next row current.
  dlg->respuestas.push_back(dlg::Respuesta::Si);
  w->gridCaracteristicas_DblClick();
  EXPECT_EQ(de(toro), QStringList({"pelo/bragado/0/7", "pelo/0/colorado/7"}));
  // Row 1 is read directly because the current row has already moved on to Negro.
  EXPECT_EQ(w->caracteristicas()->valorEn(1, "Datos").toInt(), 1);
  EXPECT_EQ(w->caracteristicas()->texto("Descripcion"), "Negro");
  // One refresh after a No and a Yes: a declined question does not touch the card.
  EXPECT_EQ(card.refrescos, 1);
  // The space bar on the last row: given, and past the end nothing is current.
  dlg->respuestas.push_back(dlg::Respuesta::Si);
  w->caracteristicas()->grid()->setFocus();
  QTest::keyClick(w->caracteristicas()->grid(), Qt::Key_Space);
  EXPECT_EQ(de(toro).last(), "pelo/0/negro/7");
  EXPECT_FALSE(w->caracteristicas()->hayFila());
  // Subapartado mode: a click on the list, then a give replaces nothing yet.
  w->subapartados()->irA(0);
  w->gridSubapartados_Click();
  EXPECT_EQ(w->trabajandoCon, "SubApartado");
  EXPECT_TRUE(control<QLabel>(w, "lblSubapartados")->isVisibleTo(w));
  w->caracteristicas()->posicionaClave(cardeno);
  dlg->respuestas.push_back(dlg::Respuesta::Si);
  w->gridCaracteristicas_DblClick();
  // The row that read pelo/bragado/0/7 now carries cardeno. Taking cardeno away further down turns
  // it back to 0 and leaves the subapartado in place.
  EXPECT_EQ(de(toro).first(), "pelo/bragado/cardeno/7");
  // Removing in subapartado mode stays on the row.
  w->caracteristicas()->posicionaClave(cardeno);
  dlg->respuestas.push_back(dlg::Respuesta::Si);
  w->gridCaracteristicas_DblClick();
  EXPECT_EQ(de(toro).first(), "pelo/bragado/0/7");
  EXPECT_EQ(w->caracteristicas()->clave(), cardeno);
  // Four entries: colorado, negro and cardeno given, cardeno removed. The answer No wrote none,
  // and neither did the row that da() put in directly.
  EXPECT_EQ(historial(toro).size(), 4);
  // Set to false first, so that the check after close() shows the window turning it back on.
  animals::TiCalificaciones = false;
  w->close();
  EXPECT_TRUE(animals::TiCalificaciones);
}

TEST_F(VentanaAnimal, DaYQuitaSubapartados) {
  auto* w = abreAnimal(vaca);
  w->subapartados()->posicionaClave(lucero);
  dlg->respuestas.push_back(dlg::Respuesta::Si);
  w->gridSubapartados_DblClick();
  EXPECT_EQ(de(vaca), QStringList{"pelo/lucero/0/7"});
  // Giving a subapartado keeps its row current, so the next double click acts on the same one and
  // removes it.
  EXPECT_EQ(w->subapartados()->clave(), lucero);
  EXPECT_EQ(w->subapartados()->valor("Datos").toInt(), 1);
  dlg->respuestas.push_back(dlg::Respuesta::Si);
  w->gridSubapartados_DblClick();
  EXPECT_TRUE(de(vaca).isEmpty());
  EXPECT_EQ(dlg->ultimo(), QString::fromUtf8("VA A DAR UNA BAJA de un SUBAPARTADO en el animal Bravío(ABC-1)\n\n"
                                             "Apartado: Pelo\nSubapartado: Lucero\n\n¿Está seguro?"));
  // An animal 0 (a calving row without animal) gets nothing.
  auto* cero = abreAnimal(0);
  // No answer is queued for animal 0, and the number of dialogs must not change: it is turned away
  // before any question is asked.
  const int preguntas = static_cast<int>(dlg->llamadas.size());
  cero->gridSubapartados_DblClick();
  cero->gridCaracteristicas_DblClick();
  EXPECT_EQ(static_cast<int>(dlg->llamadas.size()), preguntas);
}

TEST_F(VentanaAnimal, BuscaYOrdena) {
  auto* w = abreAnimal(toro);
  auto* caja = control<QLineEdit>(w, "txtCaracteristica");
  // Lower case finds "Colorado", and the search empties its box, so the next text starts clean.
  caja->setText("colorado");
  pulsa(w, "btnBuscarCaract");
  EXPECT_EQ(w->caracteristicas()->clave(), colorado);
  EXPECT_EQ(caja->text(), "");
  caja->setText("Mm");  // no equal: the first greater
  pulsa(w, "btnBuscarCaract");
  EXPECT_EQ(w->caracteristicas()->clave(), negro);
  caja->setText("Zz'");  // after every row: the first row
  pulsa(w, "btnBuscarCaract");
  EXPECT_EQ(w->caracteristicas()->fila(), 0);
  control<QRadioButton>(w, "O_Caracteristica")->click();
  EXPECT_EQ(prueba::columna(w->caracteristicas()->grid(), 1), QStringList({"Cardeno", "Colorado", "Negro"}));
  control<QLineEdit>(w, "txtCodigoS")->setText("luc");
  pulsa(w, "btnCodigoS");
  EXPECT_EQ(w->subapartados()->clave(), lucero);
}

TEST_F(VentanaAnimal, HistoricoDesdeLaVentanaRecargaAlCerrar) {
  da(toro, pelo, 0, negro);
  const qint64 h = historia(toro, "2024-01-01", "Pelo", "", "Negro", "ALTA");
  auto* w = abreAnimal(toro);
  // Set inside the callback. Without it the test would pass even if the window never opened,
  // because the checks in the callback would simply not run.
  bool visto = false;
  // The callback is registered before the press, since the button does not return until the modal
  // window has closed. An ASSERT inside it leaves the lambda, not the test.
  forms::alAbrirModal([&](QWidget* v) {
    auto* hist = qobject_cast<frmHistoricoCaracteristicas*>(v);
    ASSERT_NE(hist, nullptr);
    EXPECT_EQ(hist->idFicha, toro);
    EXPECT_EQ(hist->lista()->clave(), h);
    // Deleting the latest entry takes a Yes and also removes the characteristic from the animal.
    // An older entry takes a typed word and removes the history line alone, as
    // EliminarUnaEntradaAntigua shows.
    dlg->respuestas.push_back(dlg::Respuesta::Si);
    hist->cmdEliminar_Click();
    visto = true;
  });
  pulsa(w, "cmdHistorico");
  EXPECT_TRUE(visto);
  EXPECT_TRUE(de(toro).isEmpty());
  EXPECT_EQ(w->apartados()->valor("Datos").toInt(), 0);
}

TEST_F(VentanaAnimal, Ayuda) {
  auto* w = abreAnimal(toro);
  QStringList lineas;
  forms::alAbrirModal([&](QWidget* v) {
    EXPECT_EQ(v->objectName(), "frmAyuda");
    // The labels are read while the help window is open. The 22 lines run from Ayuda_0 to
    // Ayuda_21, so the last check, from 17 on, covers the five that must be blank.
    for (int i = 0; i < 22; ++i) lineas << control<QLabel>(v, QStringLiteral("Ayuda_%1").arg(i).toLatin1())->text();
  });
  pulsa(w, "cmdAyuda");
  ASSERT_EQ(lineas.size(), 22);
  EXPECT_EQ(lineas[0], QString::fromUtf8("Dar de Alta o Baja una Característica"));
  EXPECT_EQ(lineas[1], "");
  EXPECT_EQ(lineas[16], QString::fromUtf8("         Si ya existía lo dará de baja y si no existía lo dará de alta en "
                                          "el animal."));
  EXPECT_EQ(lineas.mid(17).join(""), "");
}

TEST_F(VentanaAnimal, LaFichaAbiertaSeRefresca) {
  // Creating the card is enough to make it the current one. It is deleted by hand at the end so
  // that the test can see the pointer cleared.
  auto* card = new frmFichas;
  EXPECT_EQ(animals::fichaActual(), card);
  ASSERT_TRUE(card->posiciona(vaca));
  EXPECT_EQ(card->SexoMostrado(), "H");
  EXPECT_EQ(card->IdFichaMostrada(), vaca);
  auto* grid = control<QTableView>(card, "gridCaracteristicas");
  const int antes = grid->model()->rowCount();
  auto* w = abreAnimal(vaca);
  w->caracteristicas()->posicionaClave(negro);
  dlg->respuestas.push_back(dlg::Respuesta::Si);
  w->gridCaracteristicas_DblClick();
  EXPECT_EQ(grid->model()->rowCount(), antes + 1);
  delete card;
  EXPECT_EQ(animals::fichaActual(), nullptr);
}

class VentanaHistorico : public Ventanas {
 protected:
  frmHistoricoCaracteristicas* abreHistorico(qint32 f) {
    auto* w = abre<frmHistoricoCaracteristicas>("frmHistoricoCaracteristicas");
    w->setProperty("idFicha", f);
    w->carga();
    return w;
  }
};

TEST_F(VentanaHistorico, EliminarUnaEntradaAntigua) {
  // Entered first and with the earlier date, so Colorado is the latest entry and this one counts
  // as old.
  const qint64 vieja = historia(toro, "2024-01-01", "Pelo", "", "Negro", "ALTA");
  historia(toro, "2024-01-02", "Pelo", "", "Colorado", "ALTA");
  da(toro, pelo, 0, negro);
  auto* w = abreHistorico(toro);
  control<QRadioButton>(w, "O_Caracteristica")->click();
  EXPECT_EQ(prueba::columna(w->lista()->grid(), 3), QStringList({"Colorado", "Negro"}));
  w->lista()->posicionaClave(vieja);
  dlg->textos.push_back(QStringLiteral("continuar"));
  w->cmdEliminar_Click();
  EXPECT_EQ(dlg->llamadas.front().titulo, "ADVERTENCIA !!!");
  EXPECT_EQ(dlg->ultimo(), "No se eliminará ningún registro del histórico. Contacte con Soporte Técnico.");
  EXPECT_EQ(historial(toro).size(), 2);
  dlg->textos.push_back(QStringLiteral("Continuar"));
  w->cmdEliminar_Click();
  EXPECT_EQ(historial(toro).size(), 1);
  EXPECT_EQ(de(toro).size(), 1);  // the journal line alone
  EXPECT_TRUE(dlg->ultimo().startsWith("Solo se eliminó el histórico, pero puede haber incoherencia de datos"));
}

// An entry stored with no date opens with the date box empty and is saved
// back with none.
TEST_F(VentanaHistorico, UnaEntradaSinFechaSeGuardaSinFecha) {
  const qint64 h = historia(toro, "2024-01-01", "Pelo", "", "Negro", "ALTA");
  // The row is created with a date and then blanked with SQL, to reproduce an entry stored without
  // one.
  bd().execute("UPDATE T_HISTORICO SET Fecha = NULL WHERE a_historico = ?", {h});
  auto* w = abreHistorico(toro);
  CardPrueba card;
  animals::fijaFichaActual(&card);
  bool abierto = false;
  forms::alAbrirModal([&](QWidget* v) {
    auto* e = qobject_cast<frmHistoricoEditar*>(v);
    ASSERT_NE(e, nullptr);
    e->carga();
    abierto = true;
    // QDateEdit has no empty date of its own, so a blank display may be made of spaces; the text
    // is trimmed before the check.
    EXPECT_TRUE(control<QDateEdit>(e, "dtaFecha")->text().trimmed().isEmpty());
    e->cmdAceptar_Click();
  });
  w->cmdModificar_Click();
  EXPECT_TRUE(abierto);
  EXPECT_EQ(prueba::filas(bd(), "SELECT Fecha, Caracteristica FROM T_HISTORICO WHERE a_historico = ?", {h}),
            QStringList{"<null>|Negro"});
}

TEST_F(VentanaHistorico, ModificarYAnadirConElEditor) {
  auto* w = abreHistorico(toro);
  // With an empty history there is nothing to edit: a message appears and no editor opens.
  w->cmdModificar_Click();
  EXPECT_EQ(dlg->ultimo(), "No tiene ninguna caracteristica en el histórico.");
  CardPrueba card;  // a female on the card: female descriptions
  animals::fijaFichaActual(&card);
  forms::alAbrirModal([&](QWidget* v) {
    auto* e = qobject_cast<frmHistoricoEditar*>(v);
    ASSERT_NE(e, nullptr);
    e->carga();
    EXPECT_EQ(e->estado, "NUEVO");
    auto* ap = control<QComboBox>(e, "cmbApartados");
    EXPECT_EQ(ap->count(), 2);
    ap->setCurrentIndex(0);
    // QComboBox emits activated for a choice made by the user, not for setCurrentIndex, so the
    // test emits it to have the dependent lists filled.
    emit ap->activated(0);
    auto* car = control<QComboBox>(e, "cmbCaracteristicas");
    EXPECT_EQ(car->count(), 3);
    EXPECT_EQ(car->itemText(0), "Negra");
    car->setCurrentIndex(0);
    control<QDateEdit>(e, "dtaFecha")->setDate(QDate(2024, 3, 4));
    e->cmdAceptar_Click();
  });
  w->cmdAnadir_Click();
  // The sex comes from the card and not from the animal: toro gets "Negra" because the card says
  // "H". The empty field between the bars is the subapartado nobody chose.
  EXPECT_EQ(historial(toro), QStringList{"2024-03-04|Pelo||Negra|"});
  EXPECT_EQ(w->lista()->cuenta(), 1);
  // Editing keeps the texts of an apartado chosen later until new picks.
  forms::alAbrirModal([&](QWidget* v) {
    auto* e = qobject_cast<frmHistoricoEditar*>(v);
    e->carga();
    EXPECT_EQ(control<QComboBox>(e, "cmbCaracteristicas")->currentText(), "Negra");
    auto* ap = control<QComboBox>(e, "cmbApartados");
    ap->setCurrentIndex(1);
    emit ap->activated(1);
    EXPECT_EQ(control<QComboBox>(e, "cmbCaracteristicas")->currentText(), "Negra");
    e->cmdAceptar_Click();
  });
  w->cmdModificar_Click();
  EXPECT_EQ(historial(toro), QStringList{"2024-03-04|Encornadura||Negra|"});
}

TEST_F(Ventanas, FiltroMarcaYSelecciona) {
  da(toro, pelo, 0, negro);
  da(vaca, pelo, bragado, negro);
  // Leftovers of an earlier filter are planted, all animals selected and all apartados marked, so
  // the empty results after carga() show that opening clears them.
  bd().execute("INSERT INTO T_FILTRO_CARACTERISTICAS SELECT A_Fichas FROM T_FICHAS");
  bd().execute("UPDATE T_APARTADOS SET Datos = 1");
  auto* w = abre<frmFiltroCaracteristicas>("frmFiltroCaracteristicas");
  w->carga();
  EXPECT_TRUE(seleccionados().isEmpty());
  EXPECT_TRUE(marcados("T_APARTADOS").isEmpty());
  EXPECT_EQ(prueba::columna(w->caracteristicas()->grid(), 1), QStringList({"Cardeno", "Colorado", "Negro"}));
  w->caracteristicas()->posicionaClave(negro);
  emit w->caracteristicas()->dobleClic();
  EXPECT_EQ(w->caracteristicas()->valor("Datos").toInt(), 1);
  EXPECT_EQ(w->caracteristicas()->clave(), negro);
  pulsa(w, "cmdQueFiltro");
  // A tipo marked with no subapartado asks for "Ninguno", not for any. So toro, with negro alone,
  // passes, and vaca, with negro under bragado, does not.
  EXPECT_EQ(control<QPlainTextEdit>(w, "txtFiltro")->toPlainText(),
            "Apartado: Pelo Subapartado: Ninguno Caracteristica: Negro\n");
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(seleccionados(), QStringList{QString::number(toro)});
  EXPECT_EQ(marcados("T_TIPOS_CARACTERISTICAS"), QStringList{"Negro"});
  // Opening again clears the marks; leaving selects nobody.
  auto* otra = abre<frmFiltroCaracteristicas>("frmFiltroCaracteristicas");
  otra->carga();
  EXPECT_TRUE(seleccionados().isEmpty());
  EXPECT_TRUE(marcados("T_TIPOS_CARACTERISTICAS").isEmpty());
  // Moving to another apartado shows its lists.
  otra->apartados()->irA(1);
  EXPECT_EQ(prueba::columna(otra->caracteristicas()->grid(), 1), QStringList{"Cornalon"});
  EXPECT_EQ(otra->subapartados()->cuenta(), 0);
}

}  // namespace
