/*
 * Drives the real window for adding calvings, through its handlers and through typed keys and
 * mouse clicks. A calf entered in the boxes becomes a row of gridToros with a provisional id,
 * under which its characteristics and history wait until the rows are saved, removed or abandoned.
 * Dialog answers come from a script and modal windows are handled by hooks, so nothing waits for a
 * user. The tests look at the grid, the boxes, the focus, the texts shown and the database.
 * Keyboard tests need the window active before keys are sent.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <cmath>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/Caracteristicas.h"
#include "core/Globales.h"
#include "movements/Ventanas.h"
#include "movements/frmSelProcedenciaDestino.h"
#include "platform/Formularios.h"
#include "reproduction/ListaPartos.h"
#include "reproduction/frmAnadirPartos.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

using namespace reproduction;

namespace {

const QString kExiste =
    QStringLiteral("El número identificativo ya existe, por favor, modifiquelo y vuelva a intentarlo");
const QString kLargo = QStringLiteral("El número de identificación no puede tener más de 14 caracteres.");
const QString kAjena = QStringLiteral(
    "Las entradas en el registro de explotaciones no se han guardado correctamente, ¿desea incluir los datos del "
    "libro de registro?, elija una opción y pulse el botón");
const QString kSalir = QStringLiteral("¿Desea salir sin declarar ningún nacimiento?");

TEST(ListaPartos, ReescribeElNumeroAlSalirDeLaCaja) {
  // Sixteen characters lose the first four and get ES in front. Twelve digits become ES, a 0, the
  // twelfth digit and then the fourth to the eleventh: 123456789012 gives ES, 0, 2, 45678901, and
  // the first three digits are dropped.
  const std::vector<std::pair<QString, QString>> casos = {
      {"ABCD123456789012", "ES123456789012"},  // 16 characters: the first four go
      {"123456789012", "ES0245678901"},         // d12, then d4 to d11
      {"es1234567890", "ES1234567890"},         // only upper-cased
      {"ab123456", "AB123456"},                 // 8 characters
      {"AB12345678", "AB12345678"},             // first two not a number
      {"", ""},
  };
  for (const auto& [entrada, salida] : casos) EXPECT_EQ(ReescribeNumeroIdentificacion(entrada), salida) << entrada.toStdString();
}

// Holds the database and the dialog script that the windows under test work with. It leaves the
// herd active since 2003, with one farm of its own, ES1, and one that is not, ES2.
class VentanaPartos : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }
  qint32 propia = 0, ajena = 0;

  void SetUp() override {
    g::idGanaderia = prueba::anadeGanaderia(bd(), "ABC", "Prueba");
    bd().execute("UPDATE T_GANADERIAS SET fechaactivacion = '2003-01-01' WHERE A_Ganaderias = ?", {g::idGanaderia});
    propia = static_cast<qint32>(bd().insert(
        "T_EXPLOTACIONES", {{"NumExplotacion", "ES1"}, {"Propia", true}, {"A_Ganaderias", g::idGanaderia}}));
    ajena = static_cast<qint32>(bd().insert(
        "T_EXPLOTACIONES", {{"NumExplotacion", "ES2"}, {"Propia", false}, {"A_Ganaderias", g::idGanaderia}}));
    // The herd id plus one puts this animal in another herd, so the rejection of ES0001 shows that
    // numbers are compared beyond the current herd.
    bd().insert("T_FICHAS", {{"Nombre", "VIEJA"}, {"Sexo", "H"}, {"NumeroIdentificacion", "ES0001"},
                             {"A_Ganaderias", g::idGanaderia + 1}});
  }
  // Runs before the members are destroyed, so windows still open are closed while the database and
  // the dialog script exist.
  void TearDown() override { prueba::cierraVentanas(); }

  // Enters one calf and adds it.
  void anade(frmAnadirPartos& w, const QString& numero, const QString& sexo = "Macho",
             const QString& finca = "ES1") {
    // Fills these three boxes and calls the handler directly, without a click. The name, the dates
    // and the parents stay as the test left them, and whether a row was added must be read from
    // filasCria().
    w.cbSexo->setCurrentText(sexo);
    w.txtNumeroId->setText(numero);
    w.txtDestino->setText(finca);
    w.btnAnadir_Click();
  }
  int cuenta(const QString& sql, const db::Params& p = {}) { return bd().scalar(sql, p).toInt(); }
  // An animal of the herd born in 2015.
  qint32 ficha(const QString& n, const QString& sx, int num, const QVariant& iden = {}) {
    // Without an identification number the column is stored as null, so the animal can be found by
    // its herd number but has no ear tag to match.
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", n},
                                                       {"Sexo", sx},
                                                       {"Sigla", "ABC"},
                                                       {"Numero", num},
                                                       {"NumeroIdentificacion", iden.isValid() ? iden : db::nulo()},
                                                       {"FechaNacimiento", "2015-03-01"},
                                                       {"A_Ganaderias", g::idGanaderia}}));
  }
};

TEST_F(VentanaPartos, AbreVaciaConLasFechasDeHoy) {
  frmAnadirPartos w;
  // Row 0 holds the captions as ordinary cells, so an empty list has one row and the first calf is
  // in row 1. filasCria() counts without it.
  EXPECT_EQ(w.gridToros->rowCount(), 1);
  EXPECT_EQ(w.gridToros->columnCount(), 26);
  // This column carries the provisional id of each calf, which the other tests read to reach the
  // data stored for it.
  EXPECT_EQ(w.gridToros->item(0, 14)->text(), "a_fichasTemp");
  EXPECT_EQ(w.gridToros->currentRow(), 0);
  EXPECT_TRUE(w.btnAnadir->isHidden());
  EXPECT_TRUE(w.lblPulsar->isHidden());
  // No sex is chosen at the start.
  EXPECT_EQ(w.cbSexo->currentIndex(), -1);
  for (QDateEdit* d : {w.dtFechaNacimiento, w.dtFechaAlta, w.dtFechaBaja}) EXPECT_EQ(d->date(), QDate::currentDate());
}

TEST_F(VentanaPartos, AnadeFilasYRechazaNumerosRepetidosOLargos) {
  frmAnadirPartos w;
  w.txtNombre->setText("LUCERO");
  w.chkReproductor->setChecked(true);
  anade(w, "ES0002");
  ASSERT_EQ(w.filasCria(), 1);
  const auto celda = [&](int f, int c) { return w.gridToros->item(f, c)->text(); };
  EXPECT_EQ(celda(1, 0), "ABC");
  EXPECT_EQ(celda(1, 2), "M");
  EXPECT_EQ(celda(1, 3), "ES0002");
  EXPECT_EQ(celda(1, 4), "LUCERO");
  EXPECT_EQ(celda(1, 9), "-1");
  // The cell keeps the id of the farm, not the number typed in the box.
  EXPECT_EQ(celda(1, 11), QString::number(propia));
  EXPECT_EQ(celda(1, 15), "-1");
  EXPECT_EQ(celda(1, 17), "1");
  EXPECT_EQ(celda(1, 18), "0");
  EXPECT_EQ(celda(1, 22), "Falso");
  // Negative, so it cannot be confused with the id of a saved animal.
  EXPECT_LT(celda(1, 14).toInt(), 0);
  // Kept for the next calf, or cleared.
  EXPECT_EQ(w.txtDestino->text(), "ES1");
  EXPECT_EQ(w.cbSexo->currentText(), "Macho");
  EXPECT_TRUE(w.chkReproductor->isChecked());
  EXPECT_TRUE(w.txtNombre->text().isEmpty());
  EXPECT_TRUE(w.txtNumeroId->text().isEmpty());

  anade(w, "ES0001");  // an animal of another herd has it
  anade(w, "ES0002");  // already listed
  // ES and thirteen digits make 15 characters, one over the limit.
  anade(w, "ES0123456789012");
  EXPECT_EQ(w.filasCria(), 1);
  EXPECT_EQ(guion->textosMostrados(), QStringList({kExiste, kExiste, kLargo}));
  // Two calves without a number are both accepted: the check for repeated numbers does not apply
  // to an empty one.
  anade(w, "");
  anade(w, "");
  anade(w, "ES012345678901");  // exactly 14
  // The first calf, the two without a number and the one with exactly 14 characters.
  EXPECT_EQ(w.filasCria(), 4);
  // Each row has its own provisional id.
  QSet<QString> ids;
  for (int f = 1; f <= 4; ++f) ids.insert(celda(f, 14));
  EXPECT_EQ(ids.size(), 4);
}

TEST_F(VentanaPartos, FincaAjenaPreguntaSalvoEnAbortos) {
  frmAnadirPartos w;
  // Yes means that the register data will be filled in first: the calf is not listed and the
  // button to go on appears. No, further down, lists the calf without them and hides the button.
  guion->respuestas = {dlg::Respuesta::Si};
  anade(w, "ES0003", "Macho", "ES2");
  EXPECT_EQ(w.filasCria(), 0);
  EXPECT_FALSE(w.cmdPulsar->isHidden());
  EXPECT_EQ(guion->ultimo(), kAjena);
  guion->respuestas = {dlg::Respuesta::No};
  anade(w, "ES0003", "Macho", "ES2");
  EXPECT_EQ(w.filasCria(), 1);
  EXPECT_TRUE(w.cmdPulsar->isHidden());
  // Remembers how many dialogs there were, to show that an abortion on the same foreign farm adds
  // none.
  const size_t preguntas = guion->llamadas.size();
  anade(w, "", "Aborto", "ES2");
  EXPECT_EQ(guion->llamadas.size(), preguntas);
  ASSERT_EQ(w.filasCria(), 2);
  EXPECT_EQ(w.gridToros->item(2, 2)->text(), "A");
  EXPECT_EQ(w.gridToros->item(2, 22)->text(), "Verdadero");
  // The tick is cleared once the row is added, although the list goes on showing Aborto.
  EXPECT_FALSE(w.chkAborto->isChecked());
}

// After a calf is added the list still reads "Aborto" and the box is clear:
// choosing "Aborto" again, with the mouse in the pop-up, with the keys or by
// typing, ticks it; any other choice clears it.
TEST_F(VentanaPartos, ElegirAbortoMarcaLaCasillaDeCualquierModo) {
  frmAnadirPartos w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Brings the window to the state under test: Aborto in the list and the box clear. Choosing
  // Aborto again does not change the current index, so code that listened just for index changes
  // would miss it. An assertion that fails in a lambda leaves the lambda and not the test.
  const auto trasAnadirAborto = [&] {
    anade(w, "", "Aborto");
    ASSERT_EQ(w.cbSexo->currentText(), "Aborto");
    ASSERT_FALSE(w.chkAborto->isChecked());
  };
  const auto conRaton = [&](const QString& texto) {
    w.cbSexo->showPopup();
    QAbstractItemView* v = w.cbSexo->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->isVisible(); }));
    const QModelIndex i = v->model()->index(w.cbSexo->findText(texto), 0);
    // The click needs the position of the entry inside the viewport of the pop-up, so it is taken
    // from the view itself. The waits before and after are there because the pop-up shows and
    // hides through the event loop.
    const QPoint p = v->visualRect(i).center();
    QTest::mouseMove(v->viewport(), p);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !v->isVisible(); }));
  };
  trasAnadirAborto();
  conRaton("Aborto");
  EXPECT_TRUE(w.chkAborto->isChecked()) << "ratón";
  conRaton("Hembra");
  EXPECT_FALSE(w.chkAborto->isChecked());

  trasAnadirAborto();
  w.cbSexo->setFocus();
  // Typing the letter picks the entry that is already current. The tick is waited for, as it need
  // not be there when the key event returns.
  QTest::keyClick(w.cbSexo, Qt::Key_A);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.chkAborto->isChecked(); }));
  QTest::keyClick(w.cbSexo, Qt::Key_Up);
  // Hembra sits just above Aborto in the list, so one key up and one down leave the entry and come
  // back to it.
  EXPECT_EQ(w.cbSexo->currentText(), "Hembra");
  EXPECT_FALSE(w.chkAborto->isChecked());
  QTest::keyClick(w.cbSexo, Qt::Key_Down);
  EXPECT_TRUE(w.chkAborto->isChecked()) << "flechas";

  // The pop-up opened with the keys, Enter on the same entry.
  trasAnadirAborto();
  w.cbSexo->showPopup();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.cbSexo->view()->isVisible(); }));
  // Goes to the view, which has the keys while the pop-up is open, and accepts the entry already
  // marked.
  QTest::keyClick(w.cbSexo->view(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.cbSexo->view()->isVisible(); }));
  EXPECT_TRUE(w.chkAborto->isChecked()) << "Intro en la lista";
}

TEST_F(VentanaPartos, FincaDesconocidaVaciaLaCaja) {
  frmAnadirPartos w;
  // Set from code and not typed, so the number is checked at once and the unknown farm is emptied.
  w.txtDestino->setText("ES9");
  EXPECT_TRUE(w.txtDestino->text().isEmpty());
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar una explotación de su propiedad");
}

// The farm comes back from the picker, or is typed whole and then checked.
TEST_F(VentanaPartos, LaFincaSeEligeOSeTeclea) {
  movements::RegistraVentanas();
  bd().execute("UPDATE T_EXPLOTACIONES SET Sigla = 'ABC', Nombre = 'Dehesa' WHERE A_Explotaciones = ?", {propia});
  frmAnadirPartos w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Set before the button is pressed, because a modal window holds the test inside that call until
  // it closes. The hook fills the list, picks the first farm and closes the picker; after that the
  // checks below can run.
  forms::alAbrirModal([](QWidget* c) {
    auto* s = qobject_cast<frmSelProcedenciaDestino*>(c);
    ASSERT_NE(s, nullptr);
    s->carga();
    QTableView* g = s->gridExplotaciones();
    // Emits the signal with the first index, as a click on that row would. Its farm is expected to
    // be ES1.
    emit g->clicked(g->model()->index(0, 0));
    s->cmdSalir_Click();
  });
  prueba::pulsa(&w, "cmdSelecExplotacion");
  EXPECT_EQ(w.txtDestino->text(), "ES1");
  EXPECT_EQ(w.nombreExplotacion, "Dehesa");

  w.activateWindow();
  // Typed keys need the focus, and the picker has just had it, so the window is made active again
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.txtDestino->clear();
  w.txtDestino->setFocus();
  QTest::keyClicks(w.txtDestino, "ES2");
  EXPECT_EQ(w.txtDestino->text(), "ES2");
  // The parts E and ES are no farm either. No dialog here means that the check waits until the
  // typing has ended.
  EXPECT_TRUE(guion->llamadas.empty());
  // Stands for leaving the box or pressing Enter.
  emit w.txtDestino->editingFinished();
  EXPECT_EQ(w.txtDestino->text(), "ES2");  // a farm of the table
  // Adds to what is there, so the box holds ES29, which no farm has.
  QTest::keyClicks(w.txtDestino, "9");
  emit w.txtDestino->editingFinished();
  EXPECT_TRUE(w.txtDestino->text().isEmpty());
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar una explotación de su propiedad");
  // A calf added while the box holds an unknown number is not listed.
  QTest::keyClicks(w.txtDestino, "ES7");
  w.cbSexo->setCurrentText("Macho");
  // The box was not left, so the check has to run from the button's handler; otherwise the calf
  // would be listed with a farm that does not exist.
  w.btnAnadir_Click();
  EXPECT_EQ(w.filasCria(), 0);
  EXPECT_TRUE(w.txtDestino->text().isEmpty());
}

// The blinking prompt keeps its room: the buttons beside it do not move.
TEST_F(VentanaPartos, ElAvisoQueParpadeaNoMueveLosBotones) {
  frmAnadirPartos w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.MuestraPulsar(true);
  QCoreApplication::processEvents();
  // Both positions are taken once the layout has settled with the prompt showing. By default a
  // hidden widget gives up its place in a Qt layout, so without reserved room these buttons would
  // jump at each blink.
  const QRect pulsar = w.cmdPulsar->geometry(), eliminar = w.btnEliminar->geometry();
  // Waits for the half of the blink in which the label is hidden, two seconds at most.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.lblPulsar->isHidden(); }, 2000));
  QCoreApplication::processEvents();
  EXPECT_EQ(w.cmdPulsar->geometry(), pulsar);
  EXPECT_EQ(w.btnEliminar->geometry(), eliminar);
  // Stopping must leave the label hidden and not caught in its visible half.
  w.MuestraPulsar(false);
  EXPECT_TRUE(w.lblPulsar->isHidden());
  EXPECT_TRUE(w.cmdPulsar->isHidden());
}

TEST_F(VentanaPartos, QuitarUnaFilaBorraSoloSusDatosProvisionales) {
  frmAnadirPartos w;
  anade(w, "ES0004");
  anade(w, "ES0005");
  // Read before the removal, since the grid is the one place where the test can learn these ids.
  const qint32 primero = w.gridToros->item(1, 14)->text().toInt();
  const qint32 segundo = w.gridToros->item(2, 14)->text().toInt();
  for (qint32 id : {primero, segundo}) {
    bd().insert("T_CARACTERISTICAS", {{"A_Fichas", id}, {"A_Apartados", 1}});
    bd().insert("T_HISTORICO", {{"a_fichas", id}});
  }
  // Row 0 is the caption row and can be the current one, so the handler must leave it alone.
  w.gridToros->setCurrentCell(0, 0);
  w.btnEliminar_Click();  // the caption row: nothing
  EXPECT_EQ(w.filasCria(), 2);
  w.gridToros->setCurrentCell(1, 0);
  w.btnEliminar_Click();
  ASSERT_EQ(w.filasCria(), 1);
  // The second calf moves up to row 1, so a row number kept from before the removal would point to
  // another calf.
  EXPECT_EQ(w.gridToros->item(1, 3)->text(), "ES0005");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Fichas = ?", {primero}), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_HISTORICO WHERE a_fichas = ?", {primero}), 0);
  // The removal goes by id: the calf still listed keeps its data.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Fichas = ?", {segundo}), 1);

  // Leaving: No keeps every row; Yes discards what the rows had stored.
  w.btnSalir_Click();
  EXPECT_EQ(guion->ultimo(), kSalir);
  EXPECT_EQ(w.filasCria(), 1);
  guion->respuestas = {dlg::Respuesta::Si};
  w.btnSalir_Click();
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Fichas = ?", {segundo}), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_HISTORICO WHERE a_fichas = ?", {segundo}), 0);
}

TEST_F(VentanaPartos, MadrePorNumeroProponeNombreYPadreDeSuLote) {
  const qint32 vaca = ficha("Paloma", "H", 12, "ES0000001234");
  const qint32 toro = ficha("BRAVO", "M", 7, "ES0000005678");
  // Open since 1 May 2023, so the birth on 10 March 2024 fits it and the one on 10 March 2022, set
  // near the end, comes before it.
  const qint32 lote = static_cast<qint32>(bd().insert(
      "T_LOTES", {{"A_Fichas", toro}, {"A_Ganaderias", g::idGanaderia}, {"FechaInicio", "2023-05-01"}}));
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", vaca}, {"A_Fichas_Semental", toro}});

  frmAnadirPartos w;
  w.dtFechaNacimiento->setDate(QDate(2024, 3, 10));
  // The sex is chosen before the dam is looked up, because the proposed name depends on it: Paloma
  // becomes PALOMO for a male.
  w.cbSexo->setCurrentText("Macho");
  w.txtNumHembra->setText("12");
  guion->respuestas = {dlg::Respuesta::Si};
  // With false the dam is looked up by the herd number in txtNumHembra, and with true by the ear
  // tag in txtCrotalHembra. A dam found also starts the search for the sire in her lots, which is
  // why an answer is queued first.
  w.BuscaMadre(false);
  w.CompruebaDatosCompletos();
  EXPECT_EQ(w.VL_A_FichasM, vaca);
  // Sigla ABC, year 015 from March 2015, H for the sex and number 12 written as 012.
  EXPECT_EQ(w.lblSiglaM->text(), "ABC015H012");
  EXPECT_EQ(w.lblIdenMadre->text(), "ES0000001234");
  EXPECT_EQ(w.txtNombre->text(), "PALOMO");
  EXPECT_TRUE(w.txtNumHembra->text().isEmpty());
  EXPECT_EQ(guion->ultimo(), "¿Desea asignar como padre a: ABC015M007, BRAVO encontrado automaticamente?");
  EXPECT_EQ(w.VL_A_FichasP, toro);
  EXPECT_EQ(w.lblNombreP->text(), "BRAVO");
  EXPECT_FALSE(w.cmdPulsar->isHidden());

  // The sire by number, refused: no sire.
  w.txtNumMacho->setText("7");
  w.BuscaPadrePorNumero();
  EXPECT_EQ(guion->ultimo(), "¿Desea asignar como padre a: ABC015M007, BRAVO?");
  // The refusal also drops the sire accepted before: the field goes back from BRAVO's id to -1 and
  // the name is cleared.
  EXPECT_EQ(w.VL_A_FichasP, -1);
  EXPECT_TRUE(w.lblNombreP->text().isEmpty());

  // A dam without a fitting lot.
  w.dtFechaNacimiento->setDate(QDate(2022, 3, 10));
  // The last four digits are enough to find ES0000001234.
  w.txtCrotalHembra->setText("1234");
  w.BuscaMadre(true);
  EXPECT_EQ(guion->ultimo(),
            "El sistema no puede hallar el padre automaticamente,debe seleccionarlo manualmente");
  EXPECT_EQ(w.txtNombre->text(), "PALOMO");  // a typed name stays
}

TEST_F(VentanaPartos, SalirConLaListaVaciaTambienPregunta) {
  frmAnadirPartos w;
  w.cmdExit_Click();
  EXPECT_EQ(guion->ultimo(), kSalir);
  // Enter on the question gives No, so a key pressed by habit does not leave the window.
  EXPECT_EQ(guion->llamadas.back().conEnter(), dlg::Respuesta::No);
}

// Esc asks what Salir asks, and Enter on that question keeps the window
// open with the calves added and not saved, from a box and from the list.
TEST_F(VentanaPartos, EscYEnterNoPierdenLasCriasSinGrabar) {
  frmAnadirPartos w;
  forms::prepara(&w);
  ASSERT_TRUE(prueba::activa(&w));
  anade(w, "ES0007");
  anade(w, "ES0008");
  ASSERT_EQ(w.gridToros->rowCount(), 3);
  // A text box and the grid are both tried, because a table handles keys of its own and Esc must
  // reach the window from there too.
  for (QWidget* desde : std::initializer_list<QWidget*>{w.txtNombre, w.gridToros}) {
    desde->setFocus(Qt::TabFocusReason);
    // Lets Enter answer the next question, which gives its default button and not a scripted
    // reply. It is set again on each pass.
    guion->enters = 1;
    QTest::keyClick(desde, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(guion->ultimo(), kSalir);
    ASSERT_TRUE(w.isVisible()) << desde->objectName().toStdString();
    // The caption row and the two calves added.
    EXPECT_EQ(w.gridToros->rowCount(), 3);
  }
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_FICHAS WHERE NumeroIdentificacion IN ('ES0007', 'ES0008')").toInt(), 0);
}

TEST_F(VentanaPartos, GrabarEscribeLasCriasYSusCaracteristicas) {
  frmAnadirPartos w;
  w.dtFechaNacimiento->setDate(QDate(2024, 3, 10));
  // The entry date follows the birth date when that is set.
  EXPECT_EQ(w.dtFechaAlta->date(), QDate(2024, 3, 10));
  w.txtNombre->setText("LUCERO");
  anade(w, "ES0006");
  anade(w, "", "Aborto");
  // Read before saving, so that the characteristic can be stored under it and then looked for
  // under the id of the saved calf.
  const qint32 provisional = w.gridToros->item(1, 14)->text().toInt();
  bd().insert("T_CARACTERISTICAS", {{"A_Fichas", provisional}, {"A_Apartados", 1}});
  w.btnGrabar_Click();
  EXPECT_EQ(guion->ultimo(), "Se han incluido 2 ejemplares.");
  const db::Snapshot c = bd().snapshot("SELECT * FROM T_FICHAS WHERE NumeroIdentificacion = 'ES0006'");
  ASSERT_EQ(c.recordCount(), 1);
  EXPECT_EQ(c.campo("Nombre").toString(), "LUCERO");
  EXPECT_EQ(db::aFecha(c.campo("FechaNacimiento")), QDate(2024, 3, 10));
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Fichas = ?", {c.campo("A_Fichas")}), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE aborto = 1"), 1);
  // The window leaves the id of the last animal written for others to show. That is the abortion,
  // inserted right after the calf, hence the calf's id plus one.
  EXPECT_EQ(g::idFichaMostrar, c.campo("A_Fichas").toInt() + 1);
  // The global outlives the test, so it is cleared for the next one.
  g::idFichaMostrar = 0;
}

TEST_F(VentanaPartos, GrabarSinFilasPreguntaSiSalir) {
  frmAnadirPartos w;
  // Counted and not assumed to be zero, because SetUp already stores one animal.
  const int antes = cuenta("SELECT count(*) FROM T_FICHAS");
  w.btnGrabar_Click();
  EXPECT_EQ(guion->ultimo(), "No ha incluido ningún ejemplar, ¿desea salir?");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS"), antes);
}

// The preview shows what the save will copy: the dam's characteristics in
// apartados inherited from the dam, or the sire's in those from the sire.
TEST_F(VentanaPartos, VistaPreviaDeLasCaracteristicasHeredables) {
  const auto animal = [&](const QString& nombre, const QString& sexo, const QString& numero) {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", nombre}, {"Sexo", sexo}, {"Numero", numero},
                                                        {"Sigla", "ABC"}, {"FechaNacimiento", "2010-03-01"},
                                                        {"A_Ganaderias", g::idGanaderia}}));
  };
  const qint32 vaca = animal("PALOMA", "H", "12"), toro = animal("LUCERO", "M", "40");
  // apartado, Hereda, whose characteristic
  const std::vector<std::tuple<QString, QString, qint32>> catalogo = {
      {"Encaste", "M", vaca}, {"Capa", "M", vaca},     {"Hocico", "P", vaca},     {"Carácter", "", vaca},
      {"Pezuña", "m", vaca},  {"Cuerna", "P", toro},  {"Bravura", "M", toro}};
  // Inside this loop ficha is the id of the animal and hides the fixture's method of that name.
  for (const auto& [apartado, hereda, ficha] : catalogo) {
    const auto a = bd().insert("T_APARTADOS", {{"Descripcion", apartado}, {"Hereda", hereda}});
    const auto t = bd().insert("T_TIPOS_CARACTERISTICAS",
                               {{"A_Apartados", a}, {"Descripcion", ""}, {"DescripcionH", apartado + " H"},
                                {"CodCaracteristica", apartado.left(2).toUpper()}});
    bd().insert("T_CARACTERISTICAS", {{"A_Fichas", ficha}, {"A_Apartados", a}, {"A_Tipos_Caracteristicas", t}});
  }
  frmAnadirPartos w;
  const auto vista = [&](int col = 0) { return prueba::columna(w.gridCaracteristicas, col); };
  EXPECT_TRUE(w.opMadre->isChecked());
  EXPECT_EQ(vista(), QStringList());
  w.dtFechaNacimiento->setDate(QDate(2020, 3, 1));
  w.cbSexo->setCurrentText("Hembra");
  w.txtNumHembra->setText("12");
  // Enter in the box runs the lookup here, where other tests call BuscaMadre themselves.
  QTest::keyClick(w.txtNumHembra, Qt::Key_Return);
  ASSERT_EQ(w.VL_A_FichasM, vaca);
  EXPECT_EQ(vista(), QStringList({"Capa", "Encaste"}));
  EXPECT_EQ(vista(2), QStringList({"Capa H", "Encaste H"}));  // no male wording: the female one
  EXPECT_EQ(vista(3), QStringList({"CA", "EN"}));
  // No sire yet: the dam's stay.
  w.opPadre->click();
  EXPECT_EQ(vista(), QStringList({"Capa", "Encaste"}));
  // Answers the question that asks whether to assign the sire, which comes when his number is
  // found.
  guion->respuestas = {dlg::Respuesta::Si};
  w.txtNumMacho->setText("40");
  QTest::keyClick(w.txtNumMacho, Qt::Key_Return);
  ASSERT_EQ(w.VL_A_FichasP, toro);
  EXPECT_EQ(vista(), QStringList({"Cuerna"}));
  w.opMadre->click();
  EXPECT_EQ(vista(), QStringList({"Capa", "Encaste"}));
  // Once the calf is listed the next one starts with no parents: nothing shown.
  anade(w, "ES0099", "Hembra");
  ASSERT_EQ(w.filasCria(), 1);
  EXPECT_EQ(vista(), QStringList());

  // The save copies exactly these.
  const auto cria = bd().insert("T_FICHAS", {{"A_Madre", vaca}, {"A_Padre", toro}});
  core::HeredaCaracteristicas(static_cast<qint32>(cria));
  QStringList copiadas;
  db::Snapshot s = bd().snapshot("SELECT a.Descripcion FROM T_CARACTERISTICAS c JOIN T_APARTADOS a "
                                 "ON a.A_Apartados = c.A_Apartados WHERE c.A_Fichas = ? ORDER BY a.Descripcion",
                                 {cria});
  for (s.moveFirst(); !s.eof(); s.moveNext()) copiadas << s.campo(0).toString();
  // The copy takes from both parents at once: the two of the dam and the one of the sire, which
  // the preview shows one parent at a time.
  EXPECT_EQ(copiadas, QStringList({"Capa", "Cuerna", "Encaste"}));
}

// The register boxes are drawn on the colour their text was chosen against.
TEST_F(VentanaPartos, LasCasillasDelRegistroSeLeen) {
  frmAnadirPartos w;
  // Relative luminance as WCAG defines it: each channel is made linear and then weighted, with
  // green counting most. White gives 1 and black 0.
  const auto luz = [](const QColor& c) {
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
  };
  for (QCheckBox* c : {w.chkReproductor, w.ckDeclarado}) {
    const double fondo = luz(c->palette().color(c->backgroundRole()));
    const double texto = luz(c->palette().color(c->foregroundRole()));
    // Without its own fill the box would show whatever lies behind it, and the ratio worked out
    // from its palette would say nothing about the screen.
    EXPECT_TRUE(c->autoFillBackground());
    // The larger value goes on top, so it does not matter which of text and background is the
    // lighter. Black on white gives 1.05 / 0.05 = 21; 4.5 is the WCAG AA minimum for normal text.
    EXPECT_GE((std::max(fondo, texto) + 0.05) / (std::min(fondo, texto) + 0.05), 4.5) << c->objectName().toStdString();
  }
  // The abortion box has no colour of its own: no pale band behind its caption.
  EXPECT_FALSE(w.chkAborto->autoFillBackground());
}

}  // namespace

namespace {

// The calving date typed key by key into the real box, the calf added and
// the calving saved with the mouse.
TEST_F(VentanaPartos, LaFechaTecleadaEsLaQueSeGraba) {
  const QString kAbril = QStringLiteral(
      "La fecha 31/04/2024 no existe: abril de 2024 tiene 30 días.\n\nCorríjala, o pulse Esc para volver a la fecha "
      "anterior.");
  // The impossible date goes first and in the same database. Had it saved a calf, the second pass
  // would find two rows with ES0006 and not the single date it expects.
  for (const char* fecha : {"31/04/2024", "10/03/2021"}) {
    frmAnadirPartos w;
    ASSERT_TRUE(prueba::activa(&w));
    w.txtNombre->setText("LUCERO");
    w.cbSexo->setCurrentText("Macho");
    w.txtNumeroId->setText("ES0006");
    w.txtDestino->setText("ES1");
    // The script is shared by both passes, so earlier dialogs are dropped before the typing whose
    // messages are compared.
    guion->llamadas.clear();
    prueba::tecleaFecha(w.dtFechaNacimiento, fecha);
    // With the wrong date in the box, each of these two clicks brings the message and adds or
    // saves nothing, which is why it is expected twice. The focus stays in the date box for the
    // correction.
    QTest::mouseClick(w.btnAnadir, Qt::LeftButton);
    QTest::mouseClick(w.btnGrabar, Qt::LeftButton);
    const QStringList filas =
        prueba::filas(bd(), "SELECT FechaNacimiento FROM T_FICHAS WHERE NumeroIdentificacion = 'ES0006'");
    if (QString(fecha) == "10/03/2021") {
      EXPECT_EQ(filas, QStringList{"2021-03-10"});
      EXPECT_EQ(guion->ultimo(), "Se han incluido 1 ejemplares.");
    } else {
      EXPECT_TRUE(filas.isEmpty());
      EXPECT_EQ(w.filasCria(), 0);
      EXPECT_EQ(guion->textosMostrados(), (QStringList{kAbril, kAbril}));
      EXPECT_TRUE(w.dtFechaNacimiento->hasFocus());
    }
  }
}

}  // namespace

namespace {

// Two calves typed and added with Ctrl+A, the calving saved with Ctrl+G:
// the former tag and the Extremadura number typed for the first are the
// first's alone, and the second calf starts with empty boxes.
TEST_F(VentanaPartos, UnaCriaNuevaEmpiezaSinLosNumerosDeLaAnterior) {
  frmAnadirPartos w;
  ASSERT_TRUE(prueba::activa(&w));
  w.cbSexo->setCurrentText("Macho");
  w.txtDestino->setText("ES1");
  // Sends real key events after giving the box the focus, as a user with the Tab key would, and
  // not a setText from code.
  const auto teclea = [](QLineEdit* c, const QString& t) {
    c->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(c, t);
  };
  const auto ctrl = [](Qt::Key k) {
    // Sent to whatever has the focus, so the shortcut has to work from inside a text box, where
    // Ctrl+A would otherwise select the text.
    QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier);
    QApplication::processEvents();
  };
  teclea(w.txtNumeroId, "ES0007");
  teclea(w.txtCrotalAnt, "4321");
  teclea(w.txtNumeroExtremadura, "77");
  ctrl(Qt::Key_A);
  ASSERT_EQ(w.filasCria(), 1);
  EXPECT_EQ(w.txtCrotalAnt->text(), "");
  EXPECT_EQ(w.txtNumeroExtremadura->text(), "");
  EXPECT_EQ(w.txtDestino->text(), "ES1");  // kept for the next calf
  teclea(w.txtNumeroId, "ES0008");
  ctrl(Qt::Key_A);
  ASSERT_EQ(w.filasCria(), 2);
  ctrl(Qt::Key_G);
  EXPECT_EQ(guion->ultimo(), "Se han incluido 2 ejemplares.");
  // In SQL, joining a null with || makes the whole text null, so ifnull keeps the row readable. A
  // calf without the two numbers then reads ES0008 followed by two colons.
  EXPECT_EQ(prueba::filas(bd(), "SELECT NumeroIdentificacion || ':' || ifnull(NumeroCrotal, '') || ':' || "
                                "ifnull(numeroextremadura, '') FROM T_FICHAS "
                                "WHERE NumeroIdentificacion IN ('ES0007', 'ES0008') ORDER BY 1"),
            (QStringList{"ES0007:4321:77", "ES0008::"}));
}

// Enter moves on from the farm number through its "..." and the tick boxes
// to the destino and the coat boxes: no picker opens, no box is ticked.
TEST_F(VentanaPartos, EnterPasaPorLosBotonesSinAbrirNada) {
  // A picker opened by mistake is closed at once and noted, and so cannot block the test. The
  // record is cleared first, so that the check for an empty list covers this test alone, and the
  // setting is turned off again at the end.
  forms::cierraModalesSinAccion(true);
  forms::olvidaModales();
  frmAnadirPartos w;
  forms::prepara(&w);
  ASSERT_TRUE(prueba::activa(&w));
  w.txtDestino->setFocus(Qt::TabFocusReason);
  QStringList vistos;
  for (int i = 0; i < 8; ++i) {
    // Goes to the widget that has the focus at that moment, so the loop follows the path the
    // window chooses.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(w.isVisible());
    vistos << QApplication::focusWidget()->objectName();
  }
  forms::cierraModalesSinAccion(false);
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{});
  // Checks that these stops are among the eight and not their exact place, so the list is printed
  // when one is missing.
  EXPECT_TRUE(vistos.contains("cmdSelecExplotacion")) << vistos.join(' ').toStdString();
  EXPECT_TRUE(vistos.contains("btnDestino")) << vistos.join(' ').toStdString();
  EXPECT_TRUE(vistos.contains("txtP1")) << vistos.join(' ').toStdString();
  EXPECT_FALSE(w.chkReproductor->isChecked());
  EXPECT_FALSE(w.ckDeclarado->isChecked());
}

}  // namespace

namespace {

// From the birth date Enter walks the dam's boxes and on: an empty box
// looks nothing up (the ear tag opens no picker), a typed number finds the
// dam and moves on all the same; the sire's number is passed too.
TEST_F(VentanaPartos, EnterPasaLasCajasDeLaMadre) {
  // two cows without an identification number: an empty ear tag would match both
  const qint32 paloma = ficha("PALOMA", "H", 12);
  ficha("ROSA", "H", 13);
  forms::cierraModalesSinAccion(true);
  forms::olvidaModales();
  frmAnadirPartos w;
  forms::prepara(&w);
  ASSERT_TRUE(prueba::activa(&w));
  w.dtFechaNacimiento->setDate(QDate(2024, 3, 10));
  w.dtFechaNacimiento->setFocus(Qt::TabFocusReason);
  const auto enter = [] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    // The focus can be nowhere, for instance if the window has closed; an empty name then fails
    // the comparison and does not crash.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  };
  QStringList vistos;
  // The limit of 40 ends the loop if the box is not on the path. On the first pass the list is
  // empty, and value() with index -1 gives an empty string where last() would not be allowed.
  for (int i = 0; i < 40 && vistos.value(vistos.size() - 1) != "txtNumHembra"; ++i) vistos << enter();
  ASSERT_EQ(vistos.last(), "txtNumHembra") << vistos.join(' ').toStdString();
  EXPECT_EQ(enter(), "txtCrotalHembra");
  const QString trasCrotal = enter();
  // The next stop is left open; what counts is that the empty box lets the focus go.
  EXPECT_NE(trasCrotal, "txtCrotalHembra");
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{});
  EXPECT_EQ(w.VL_A_FichasM, -1);
  // a typed number: the dam is found and the focus moves on from the box
  w.txtNumHembra->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(w.txtNumHembra, "12");
  // One Enter does two things here, finding the dam and moving on, so the lookup must not hold the
  // focus.
  EXPECT_EQ(enter(), "txtCrotalHembra");
  EXPECT_EQ(w.VL_A_FichasM, paloma);
  EXPECT_EQ(w.lblNombreM->text(), "PALOMA");
  // on past the sire's number
  vistos.clear();
  for (int i = 0; i < 20 && vistos.value(vistos.size() - 1) != "txtNumMacho"; ++i) vistos << enter();
  ASSERT_EQ(vistos.last(), "txtNumMacho") << vistos.join(' ').toStdString();
  EXPECT_NE(enter(), "txtNumMacho");
  forms::cierraModalesSinAccion(false);
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{});
  // A single notice, from the lookup of PALOMA's sire. The empty boxes that Enter passed, the
  // sire's number among them, added no message.
  EXPECT_EQ(guion->textosMostrados(),
            QStringList{"El sistema no puede hallar el padre automaticamente,debe seleccionarlo manualmente"});
}

}  // namespace
