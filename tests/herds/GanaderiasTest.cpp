// The herd editor, other breeders' herds, the new-herd window and the herd
// pickers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "core/Globales.h"
#include "herds/Ayudas.h"
#include "herds/Ganaderias.h"
#include "herds/Ventanas.h"
#include "herds/frmAnadirExplotacion.h"
#include "herds/frmAyudaGanaderias.h"
#include "herds/frmEditarGanaderias.h"
#include "herds/frmModifGanaderia.h"
#include "herds/frmNuevaGanaderiaGeneral.h"
#include "herds/frmSeleccionaGanaderias.h"
#include "herds/frmSelectGanaderia.h"
#include "lookup/frmAuxiliares.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "ui/Apariencia.h"

namespace {

using prueba::Carpeta;
using prueba::columna;
using prueba::control;
using prueba::GuionDialogos;
using prueba::pulsa;

// Each test starts with four herds: the own one, another breeder's, one whose type is empty, and
// the private breeder. The lists treat these kinds differently, and the expected rows below depend
// on that.
class Ganaderias : public ::testing::Test {
 protected:
  void SetUp() override {
    db::Database& bd = carpeta_.bd();
    propia_ = prueba::anadeGanaderia(bd, "ABC", "PROPIA", "U", "ANA");
    otra_ = prueba::anadeGanaderia(bd, "OTR", "OTRO GANADERO", "");
    vacia_ = prueba::anadeGanaderia(bd, "VAC", "TIPO VACÍO", "");
    // The type is set to an empty text by an update; some pickers show this herd and others leave
    // it out.
    bd.execute("UPDATE T_GANADERIAS SET TIPOGANADERIA = '' WHERE A_Ganaderias = ?", {vacia_});
    // The private breeder may already be in a new database. If the query finds none, toInt gives 0
    // and the herd is added, so particular_ is a real key either way.
    particular_ =
        bd.scalar("SELECT A_Ganaderias FROM T_GANADERIAS WHERE NOMBRE = ?", {herds::kGanaderoParticular}).toInt();
    if (particular_ == 0) particular_ = prueba::anadeGanaderia(bd, "PAR", herds::kGanaderoParticular, "");
    // Gives the own herd values that the editor must show: a representative type stored in lower
    // case, a number of months and a text in a multi-line box.
    bd.execute(
        "UPDATE T_GANADERIAS SET TIPOREPRESENTANTE = 'p', MESESTIENTA = 24, OREJA = 'HENDIDA' WHERE "
        "A_Ganaderias = ?",
        {propia_});
  }
  // Closes the windows while the database and the dialogue script still exist, since the fixture's
  // members are destroyed only afterwards.
  void TearDown() override { prueba::cierraVentanas(); }
  // The column name becomes part of the statement because it cannot be bound; only the key is a
  // parameter.
  QVariant columnaDe(qint32 id, const char* col) {
    return carpeta_.bd().scalar(QStringLiteral("SELECT %1 FROM T_GANADERIAS WHERE A_Ganaderias = ?").arg(col), {id});
  }

  Carpeta carpeta_;
  GuionDialogos guion_;
  qint32 propia_ = 0, otra_ = 0, vacia_ = 0, particular_ = 0;
};

TEST_F(Ganaderias, GuardarGanaderiaEsTodoONada) {
  herds::DatosGanaderia d;
  d.sigla = "ABD";
  d.nombre = "CAMBIADA";
  d.propietario = "Propietario";
  d.mesesTienta = "12";
  prueba::compruebaAtomicidad(carpeta_.bd(), [&] { herds::GuardaGanaderia(propia_, d); });
  // A different sigla for the add, so that it cannot clash with the one used in the edit above.
  d.sigla = "NUE";
  prueba::compruebaAtomicidad(carpeta_.bd(), [&] { herds::AnadeGanaderiaOtra(d); });
}

// Opened from the chooser: the own herd's data, the sigla locked; a save
// re-reads the chooser's list.
TEST_F(Ganaderias, EditorDesdeElSelectorGuardaYRefrescaLaLista) {
  frmSelectGanaderia selector;
  bool abierto = false;
  // The action runs inside the click on cmdModificar below, while the editor is open as a modal
  // window. It therefore holds both the checks of what the editor shows and the user's typing.
  forms::alAbrirModal([&](QWidget* w) {
    abierto = true;
    EXPECT_EQ(w->objectName(), "frmModifGanaderia");
    EXPECT_FALSE(control(w, "txtSigla")->isEnabled());
    EXPECT_EQ(control(w, "txtSigla")->text(), "ABC");
    EXPECT_EQ(control<QComboBox>(w, "cmbPropietario")->currentText(), "Propietario");  // stored 'p'
    EXPECT_EQ(control(w, "txtMesesTienta")->text(), "24");
    EXPECT_EQ(control<QPlainTextEdit>(w, "txtOreja")->toPlainText(), "HENDIDA");
    control(w, "txtDenominacion")->setText("NUEVO NOMBRE");
    control(w, "txtMesesTienta")->clear();
    control<QPlainTextEdit>(w, "txtOreja")->setPlainText("  PUNTA  ");
    control<QPlainTextEdit>(w, "txtObservaciones")->setPlainText(" NOTA ");
    // Typed with blanks around it, as the two multi-line boxes above are. Those are stored
    // trimmed, but this one keeps its blanks, as the checks below show.
    control(w, "txtCartilla")->setText(" C 1 ");
    // Any text that differs from "Propietario", even by its case, counts as the other choice and
    // is stored as "R".
    control<QComboBox>(w, "cmbPropietario")->setEditText("propietario");  // not exactly "Propietario"
    pulsa(w, "cmdAceptar");
    EXPECT_FALSE(w->isVisible());
  });
  pulsa(&selector, "cmdModificar");
  // Had no editor opened, the checks inside the action would never have run; this flag makes that
  // a failure.
  ASSERT_TRUE(abierto);
  EXPECT_EQ(g::idGanaderia, propia_);
  EXPECT_EQ(columnaDe(propia_, "NOMBRE").toString(), "NUEVO NOMBRE");
  // An emptied months box is stored as Null, whereas an empty telephone becomes an empty text.
  EXPECT_TRUE(columnaDe(propia_, "MESESTIENTA").isNull());
  EXPECT_EQ(columnaDe(propia_, "OREJA").toString(), "PUNTA");
  EXPECT_EQ(columnaDe(propia_, "OBSERVACIONES").toString(), "NOTA");
  EXPECT_EQ(columnaDe(propia_, "CARTILLA").toString(), " C 1 ");
  EXPECT_EQ(columnaDe(propia_, "TIPOREPRESENTANTE").toString(), "R");
  EXPECT_EQ(columnaDe(propia_, "TELEFONO1").toString(), "");  // empty text, not Null
  EXPECT_FALSE(columnaDe(propia_, "TELEFONO1").isNull());
  EXPECT_EQ(columnaDe(propia_, "TIPOGANADERIA").toString(), "U");
  // The chooser stayed open behind the editor and must show the new name without being opened
  // again.
  EXPECT_EQ(columna(selector.findChild<QTableView*>("gridSelecInformes"), 1), QStringList{"NUEVO NOMBRE"});
}

// By keys alone: the editor opens on its first box, not on a "Salir"; Enter
// walks every box and button, a multi-line box getting its line break on the
// way, without opening or closing a window; Space on "Aceptar" saves.
TEST_F(Ganaderias, EditorPorTecladoEnterPasaPorTodoYEspacioGuarda) {
  frmSelectGanaderia selector;
  forms::cierraModalesSinAccion(true);
  QStringList vistos, abiertas;
  bool cerrada = false;
  forms::alAbrirModal([&](QWidget* w) {
    // An ASSERT inside this lambda leaves only the lambda; the test itself goes on after the
    // click.
    ASSERT_TRUE(prueba::activa(w));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), control(w, "txtDenominacion"));
    // The typed text goes after the existing name, so "PROPIA" becomes "PROPIA 2". If the whole
    // name were selected on opening, it would be replaced by the typing.
    QTest::keyClicks(QApplication::focusWidget(), " 2");
    // The editor itself has just been recorded as an opened window. Forgetting it here leaves only
    // windows opened by the walk for the later check.
    forms::olvidaModales();
    // Thirty steps bound the walk, so a focus order that never reaches the accept button still
    // ends.
    for (int i = 0; i < 30 && QApplication::focusWidget() != control<QPushButton>(w, "cmdAceptar"); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QApplication::processEvents();
      // If Enter closed the window or left no control with the focus, the next line that uses the
      // focused control would fail on a null pointer. The flag reports this outside the action.
      if (!w->isVisible() || !QApplication::focusWidget()) {
        cerrada = true;
        return;
      }
      vistos << QApplication::focusWidget()->objectName();
    }
    abiertas = forms::modalesAbiertas();
    // The walk ends on cmdAceptar, and Space presses the button that has the focus, which is the
    // save without a mouse.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QApplication::processEvents();
  });
  pulsa(&selector, "cmdModificar");
  forms::cierraModalesSinAccion(false);
  EXPECT_FALSE(cerrada);
  EXPECT_EQ(abiertas, QStringList{});
  for (const char* c : {"txtTelefono1", "txtFax", "txtOreja", "txtObservaciones", "cmdModificarHierro",
                        "cmdDatosAcceso", "cmdAceptar"})
    EXPECT_TRUE(vistos.contains(c)) << c << ": " << vistos.join(' ').toStdString();
  EXPECT_EQ(columnaDe(propia_, "NOMBRE").toString(), "PROPIA 2");
  EXPECT_EQ(columnaDe(propia_, "OREJA").toString(), "HENDIDA");  // its line break trimmed
}

TEST_F(Ganaderias, EditorSalirNoGuardaYNuloSeGuardaComoRepresentante) {
  carpeta_.bd().execute("UPDATE T_GANADERIAS SET TIPOREPRESENTANTE = NULL WHERE A_Ganaderias = ?", {otra_});
  {
    auto& f = *new frmModifGanaderia(2, otra_);
    EXPECT_TRUE(control(&f, "txtSigla")->isEnabled());
    // A Null type is shown as an empty choice, not as one of the two words.
    EXPECT_EQ(control<QComboBox>(&f, "cmbPropietario")->currentText(), "");
    control(&f, "txtDenominacion")->setText("CAMBIADO");
    pulsa(&f, "cmdSalir");
  }
  EXPECT_EQ(columnaDe(otra_, "NOMBRE").toString(), "OTRO GANADERO");
  auto& f = *new frmModifGanaderia(2, otra_);
  // Nothing is changed in this second window, yet saving turns the Null type into "R".
  pulsa(&f, "cmdAceptar");
  EXPECT_EQ(columnaDe(otra_, "TIPOREPRESENTANTE").toString(), "R");
  // Neither leaving with changes pending nor saving brings up a dialogue.
  EXPECT_TRUE(guion_->llamadas.empty());
}

// With the sigla editable: each refusal keeps the row as it was.
TEST_F(Ganaderias, EditorRehusaSiglasYMesesMalos) {
  struct Caso {
    QString sigla, meses, mensaje;
  };
  // Each case breaks one rule. Duplicates are found whatever the case, so "vac" meets the VAC
  // herd. A sigla of two characters is refused. In the last case OTR is the herd's own sigla,
  // which does not count as a duplicate, so the check goes on to the months and stops there.
  const Caso casos[] = {{"", "", herds::kSiglaVacia},
                        {"abc", "", herds::kSiglaDuplicada},  // the own herd's, case aside
                        {"ábc", "", herds::kSiglaInvalida},   // A-Z, Ñ and 0-9 only
                        {"vac", "", herds::kSiglaDuplicada},
                        {"../", "", herds::kSiglaInvalida},
                        {"AB", "", herds::kSiglaInvalida},
                        {"OTR", "dos", herds::kMesesNoNumero}};
  for (const Caso& c : casos) {
    auto& f = *new frmModifGanaderia(2, otra_);
    control(&f, "txtSigla")->setText(c.sigla);
    control(&f, "txtMesesTienta")->setText(c.meses);
    pulsa(&f, "cmdAceptar");
    EXPECT_EQ(guion_->ultimo(), c.mensaje) << c.sigla.toStdString();
    // After a refusal the dialogue must not end as accepted, or its caller would take the herd as
    // saved.
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(columnaDe(otra_, "SIGLA").toString(), "OTR");
  }
  EXPECT_EQ(guion_->llamadas.front().icono, dlg::Icono::Ninguno);  // the empty-sigla box is plain

  auto& f = *new frmModifGanaderia(2, otra_);
  control(&f, "txtSigla")->setText("xyz");
  pulsa(&f, "cmdAceptar");
  // The case is ignored only when looking for duplicates; the stored sigla is not turned into
  // capitals.
  EXPECT_EQ(columnaDe(otra_, "SIGLA").toString(), "xyz");  // kept as typed
}

// The months are read as every number the program reads.
TEST_F(Ganaderias, EditorLeeLosMesesComoTodoNumero) {
  const struct {
    // The text is read as a number first and must then be whole: "1.500" is 1500 and is stored,
    // while "0.500" is 0.5 and is refused like "1,5".
    const char* tecleado;
    int guardado;  // -1: refused, -2: stored Null
  } casos[] = {{"1.500", 1500}, {" 12 ", 12}, {"0", 0}, {"", -2}, {"1,5", -1}, {"0.500", -1}, {"abc", -1}};
  for (const auto& c : casos) {
    // Back to 24 before every case, so that a refused text can be told from one stored by the case
    // before.
    carpeta_.bd().execute("UPDATE T_GANADERIAS SET MESESTIENTA = 24 WHERE A_Ganaderias = ?", {otra_});
    auto& f = *new frmModifGanaderia(2, otra_);
    QLineEdit* caja = control(&f, "txtMesesTienta");
    caja->clear();
    // Typed key by key, so whatever the box does with single keys has its effect, which setText
    // could pass by.
    QTest::keyClicks(caja, QString::fromUtf8(c.tecleado));
    pulsa(&f, "cmdAceptar");
    const QVariant v = columnaDe(otra_, "MESESTIENTA");
    if (c.guardado == -1) {
      EXPECT_EQ(guion_->ultimo(), herds::kMesesNoNumero) << c.tecleado;
      EXPECT_EQ(v.toInt(), 24) << c.tecleado;
    } else if (c.guardado == -2) {
      EXPECT_TRUE(v.isNull()) << c.tecleado;
    } else {
      EXPECT_EQ(v.toInt(), c.guardado) << c.tecleado;
    }
  }
}

TEST_F(Ganaderias, EditorTeclasIntroAvanzaYAvPagGuarda) {
  auto& f = *new frmModifGanaderia(1, propia_);
  f.show();
  QApplication::setActiveWindow(&f);
  auto* nombre = control(&f, "txtDenominacion");
  nombre->setFocus();
  QTest::keyClick(nombre, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), control(&f, "txtRepresentante"));
  nombre->setText("POR TECLADO");
  // Saving hangs on the release of Page Down, so the release alone is enough. It is sent to the
  // name box and has to reach the window's handling from there.
  QTest::keyRelease(nombre, Qt::Key_PageDown);
  EXPECT_EQ(columnaDe(propia_, "NOMBRE").toString(), "POR TECLADO");
}

TEST_F(Ganaderias, NuevaGanaderiaMensajesYGuardado) {
  struct Caso {
    QString sigla, nombre, mensaje;
  };
  // Missing fields are reported first, whichever of the two is empty. A short sigla gets a message
  // of its own here, while the editor calls it invalid.
  const Caso casos[] = {{"", "NOMBRE", herds::kObligatorios},
                        {"NEW", "", herds::kObligatorios},
                        {"NE", "NOMBRE", herds::kLongitudSigla},
                        {"abc", "NOMBRE", herds::kSiglaDuplicada},  // an own herd's sigla
                        {"N/W", "NOMBRE", herds::kSiglaInvalida}};
  const int antes = carpeta_.bd().scalar("SELECT count(*) FROM T_GANADERIAS").toInt();
  for (const Caso& c : casos) {
    auto& f = *new frmNuevaGanaderiaGeneral;
    control(&f, "txtSigla")->setText(c.sigla);
    control(&f, "txtDenominacion")->setText(c.nombre);
    pulsa(&f, "cmdAceptar");
    EXPECT_EQ(guion_->ultimo(), c.mensaje);
    // A duplicate sigla is emptied from its box, so that another one has to be typed.
    if (c.mensaje == herds::kSiglaDuplicada) {
      EXPECT_EQ(control(&f, "txtSigla")->text(), "");
    }
  }
  EXPECT_EQ(carpeta_.bd().scalar("SELECT count(*) FROM T_GANADERIAS").toInt(), antes);

  auto& f = *new frmNuevaGanaderiaGeneral;
  control(&f, "txtSiglaUnion")->setText("new");
  // Called directly because setText moves no focus. Leaving the union sigla copies it in capitals
  // to the sigla, "new" becoming "NEW".
  f.txtSiglaUnion_LostFocus();
  EXPECT_EQ(control(&f, "txtSigla")->text(), "NEW");
  control(&f, "txtDenominacion")->setText("D'ARTAGNAN");
  control<QComboBox>(&f, "cmbPropietario")->setCurrentText("Representante");
  // The message comes as soon as the text changes, before any attempt to save, and the box is
  // emptied. The save further down therefore runs with no months.
  control(&f, "txtMesesTienta")->setText("x");
  EXPECT_EQ(guion_->ultimo(), herds::kMesesNoNumero);
  EXPECT_EQ(control(&f, "txtMesesTienta")->text(), "");
  pulsa(&f, "cmdAceptar");
  const qint32 id = f.nueva();
  ASSERT_GT(id, 0);
  EXPECT_EQ(columnaDe(id, "NOMBRE").toString(), "D'ARTAGNAN");
  EXPECT_EQ(columnaDe(id, "SIGLA_UNION").toString(), "NEW");
  // Empty months are stored as 0 by this window, while the herd editor stores Null for them.
  EXPECT_EQ(columnaDe(id, "MESESTIENTA").toInt(), 0);
  EXPECT_EQ(columnaDe(id, "TIPOREPRESENTANTE").toString(), "R");
  // A herd added here gets no type at all, which is not the same as the empty type of the VAC
  // herd.
  EXPECT_TRUE(columnaDe(id, "TIPOGANADERIA").isNull());
  EXPECT_EQ(columnaDe(id, "CARTILLA").toString(), "");
}

TEST_F(Ganaderias, NuevaGanaderiaAvisaTelefonoYFaxQueNoSonNumeros) {
  auto& f = *new frmNuevaGanaderiaGeneral;
  // The blank makes this text fail as a number, although people write telephone numbers that way.
  control(&f, "txtTelefono1")->setText("924 11");
  f.txtTelefono1_LostFocus();
  EXPECT_EQ(guion_->ultimo(), "El telefono debe de ser un numero");
  control(&f, "txtFax")->setText("924111");
  f.txtFax_LostFocus();
  // Still only the telephone message: a fax made of digits passes in silence.
  EXPECT_EQ(guion_->textosMostrados().size(), 1);
  control(&f, "txtFax")->setText("fax");
  f.txtFax_LostFocus();
  EXPECT_EQ(guion_->ultimo(), "El fax debe de ser un numero");
  // The warning does not empty the box, unlike the months box of the same window.
  EXPECT_EQ(control(&f, "txtFax")->text(), "fax");
}

TEST_F(Ganaderias, ListaDeOtrasGanaderias) {
  auto& f = *new frmEditarGanaderias;
  // The choose button is for callers that want a herd back; opened on its own, the list does not
  // offer it.
  EXPECT_FALSE(control<QPushButton>(&f, "cmdSeleccionar")->isVisibleTo(&f));
  auto* grid = control<QTableView>(&f, "tdbExplotaciones");
  EXPECT_EQ(columna(grid, 0), (QStringList{"OTR", "VAC"}));  // no own herd, no private breeder

  // Modificar: the editor in mode 2; the list stands on the edited herd.
  grid->setCurrentIndex(grid->model()->index(1, 0));
  forms::alAbrirModal([&](QWidget* w) {
    auto* ed = qobject_cast<frmModifGanaderia*>(w);
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->opcion(), 2);
    EXPECT_EQ(ed->ganaderia(), vacia_);
    control(w, "txtDenominacion")->setText("AAA PRIMERA");
    pulsa(w, "cmdAceptar");
  });
  pulsa(&f, "cmdModificar");
  // Renamed to "AAA PRIMERA", the herd stays in row 1, so the list is not sorted by name and its
  // place survives the save.
  EXPECT_EQ(grid->currentIndex().row(), 1);
  EXPECT_EQ(grid->model()->index(1, 1).data().toString(), "AAA PRIMERA");

  // Anadir: the new herd shows at once; the list stands on its first row.
  forms::alAbrirModal([&](QWidget* w) {
    control(w, "txtSigla")->setText("NEW");
    control(w, "txtDenominacion")->setText("NUEVA");
    pulsa(w, "cmdAceptar");
  });
  pulsa(&f, "cmdAnadir");
  // The new herd comes last although NEW would sort before OTR, so the list does not follow the
  // sigla either.
  EXPECT_EQ(columna(grid, 0), (QStringList{"OTR", "VAC", "NEW"}));
  EXPECT_EQ(grid->currentIndex().row(), 0);
}

TEST_F(Ganaderias, SiglaEnteraConLaFuenteDeLaVentana) {
  prueba::anadeGanaderia(carpeta_.bd(), "WMW", "DE SIGLA ANCHA", "");
  // A big screen gives the list a bigger font than the one it was filled with.
  ui::SimulaPantalla(QSize(1920, 1080));
  auto& f = *new frmEditarGanaderias;
  ui::SimulaPantalla({});
  auto* grid = control<QTableView>(&f, "tdbExplotaciones");
  // The text with the margins the style leaves on each side of a cell.
  const int margenes = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
  const QFontMetrics fm(grid->font());
  for (const QString& sigla : columna(grid, 0))
    EXPECT_GE(grid->columnWidth(0), fm.horizontalAdvance(sigla) + margenes) << sigla.toStdString();
}

TEST_F(Ganaderias, ObservacionesYMenuDeTablas) {
  carpeta_.bd().execute("UPDATE T_GANADERIAS SET Observaciones = 'VENDE ERALES' WHERE A_Ganaderias = ?", {otra_});
  auto& f = *new frmEditarGanaderias;
  QString visto;
  forms::alAbrirModal([&](QWidget* w) {
    // The title is compared letter by letter, in the spelling the window shows.
    EXPECT_EQ(w->windowTitle(), "Obsevaciones Gandería");
    visto = control<QPlainTextEdit>(w, "txtTexto")->toPlainText();
  });
  pulsa(&f, "cmdObservaciones");
  EXPECT_EQ(visto, "VENDE ERALES");

  // The lookup-tables menu opens the other herds and every farm.
  herds::RegistraVentanas();
  auto& menu = *new frmAuxiliares;
  // Drops the windows recorded so far, the notes window among them, so the final list holds just
  // the two opened from the menu.
  forms::olvidaModales();
  menu.cmdGanaderias_Click();
  menu.cmdExplotaciones_Click();
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmEditarGanaderias", "frmTodasExplotaciones"}));
}

TEST_F(Ganaderias, EliminarOtraGanaderia) {
  auto& f = *new frmEditarGanaderias;
  auto* grid = control<QTableView>(&f, "tdbExplotaciones");
  // Word first, then the question; lower case confirms, a trailing blank does not.
  guion_->textos.push_back(QStringLiteral("continuar "));
  pulsa(&f, "cmdEliminar");
  EXPECT_EQ(guion_->llamadas.back().titulo, "Va a eliminar la ganadería seleccionada");
  guion_->textos.push_back(QStringLiteral("continuar"));
  guion_->respuestas.push_back(dlg::Respuesta::No);
  pulsa(&f, "cmdEliminar");
  EXPECT_EQ(guion_->ultimo(), "¿Esta seguro de querer eleiminar la ganadería seleccionada?");
  EXPECT_EQ(grid->model()->rowCount(), 2);

  // A herd that animals still belong to stays.
  carpeta_.bd().insert("T_FICHAS", {{"A_Ganaderias", otra_}, {"Sigla", "OTR"}});
  guion_->textos.push_back(QStringLiteral("CONTINUAR"));
  guion_->respuestas.push_back(dlg::Respuesta::Si);
  pulsa(&f, "cmdEliminar");
  EXPECT_TRUE(guion_->ultimo().startsWith("No se puede eliminar la ganadería porque tiene 1 ejemplares"));
  EXPECT_EQ(grid->model()->rowCount(), 2);

  // Moves to the VAC herd, which no animal belongs to, so the same word and answer now remove it.
  grid->setCurrentIndex(grid->model()->index(1, 0));
  guion_->textos.push_back(QStringLiteral("CONTINUAR"));
  guion_->respuestas.push_back(dlg::Respuesta::Si);
  pulsa(&f, "cmdEliminar");
  EXPECT_EQ(columna(grid, 0), QStringList{"OTR"});
}

TEST_F(Ganaderias, ListaVaciaAvisa) {
  // The own herd and the private breeder remain in the table, but this list shows neither, so it
  // is empty all the same.
  carpeta_.bd().execute("DELETE FROM T_GANADERIAS WHERE A_Ganaderias IN (?, ?)", {otra_, vacia_});
  auto& f = *new frmEditarGanaderias;
  pulsa(&f, "cmdModificar");
  EXPECT_EQ(guion_->ultimo(), "No ha definido ninguna ganadería");
  pulsa(&f, "cmdEliminar");
  EXPECT_EQ(guion_->ultimo(), "No tiente ganaderías definidas");
}

// The farm editor's "..." picks the herd of a farm that is not own.
TEST_F(Ganaderias, SeleccionarDaLaGanaderiaALaExplotacion) {
  // This fixture does not set the current herd in SetUp, and the farm editor starts from it.
  g::idGanaderia = propia_;
  auto& alta = *new frmAnadirExplotacion;
  alta.show();
  // Unticking the own mark is what makes the "..." button for the herd available.
  control<QCheckBox>(&alta, "chkPropia")->click();
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_TRUE(control<QPushButton>(w, "cmdSeleccionar")->isVisibleTo(w));
    auto* grid = control<QTableView>(w, "tdbExplotaciones");
    // Row 1 is the VAC herd; row 0 would be the one a list offers without any choice, so picking
    // the second proves that the choice is passed on.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    pulsa(w, "cmdSeleccionar");
  });
  pulsa(&alta, "cmdGanaderia");
  EXPECT_EQ(alta.GanaderiaExterna, vacia_);
  EXPECT_EQ(control(&alta, "txtSigla")->text(), "VAC");
  EXPECT_EQ(control(&alta, "txtNombreGanaderia")->text(), "TIPO VACÍO");
}

TEST_F(Ganaderias, AyudaGanaderiasFilasSegunOrigenYEscrituraEnElLlamador) {
  // Checked first because the picker leaves this herd out by its key. With another key the later
  // check on PAR would fail for a reason that has nothing to do with the picker.
  ASSERT_EQ(particular_, 33);  // the private breeder the installation ships
  {
    auto& f = *new frmAyudaGanaderias(QStringLiteral("Ventas"));
    f.show();
    const QStringList siglas = columna(control<QTableView>(&f, "tbgGanaderias"), 0);
    EXPECT_TRUE(siglas.contains("ABC"));
    EXPECT_TRUE(siglas.contains("VAC"));
    EXPECT_TRUE(siglas.contains("OTR"));
    EXPECT_FALSE(siglas.contains("PAR"));  // key 33
  }
  // The bulk herd assignment gets the name and the key.
  QWidget llamador;
  llamador.setObjectName("frmAsignarGanaderia");
  auto* destino = new QLineEdit(&llamador);
  destino->setObjectName("txtGanaderiaDestino");
  llamador.show();
  // The origin text sets both the rows offered and the window written to: with this one only the
  // own herd is listed, where "Ventas" also offered the other breeders.
  auto& f = *new frmAyudaGanaderias(QStringLiteral("TraspasoGanaderiaDestino"));
  f.show();
  auto* grid = control<QTableView>(&f, "tbgGanaderias");
  EXPECT_EQ(columna(grid, 0), QStringList{"ABC"});
  f.tbgGanaderias_DblClick();
  EXPECT_EQ(destino->text(), "PROPIA");
  // The box gets the name, and the key goes into a dynamic property that the calling window can
  // read later.
  EXPECT_EQ(llamador.property("codGanaderiaDestino").toInt(), propia_);
}

TEST_F(Ganaderias, SeleccionaGanaderiasVendedoras) {
  QWidget compra;
  compra.setObjectName("frmAnadirCompra");
  auto* sigla = new QLineEdit(&compra);
  sigla->setObjectName("txtSigla");
  auto* nombre = new QLabel(&compra);
  nombre->setObjectName("lblGanaderia");
  compra.show();
  auto& f = *new frmSeleccionaGanaderias(QStringLiteral("AnadirCompra"));
  auto* grid = control<QTableView>(&f, "tdbExplotaciones");
  const QStringList siglas = columna(grid, 0);
  ASSERT_FALSE(siglas.isEmpty());
  EXPECT_EQ(siglas.first(), "PAR");
  EXPECT_FALSE(siglas.contains("ABC"));  // own
  EXPECT_FALSE(siglas.contains("VAC"));  // empty type
  // The row is looked up by its sigla, since the position of OTR depends on which other sellers
  // are listed.
  grid->setCurrentIndex(grid->model()->index(siglas.indexOf("OTR"), 0));
  // Making a row current emits no click, so the handler is called directly. Leaving by cmdSalir
  // afterwards does not take back what was chosen.
  f.tdbExplotaciones_Click();
  pulsa(&f, "cmdSalir");
  EXPECT_EQ(sigla->text(), "OTR");
  EXPECT_EQ(nombre->text(), "OTRO GANADERO");
}

// By keys: Down to a seller and Enter on the list is "Aceptar"; Esc is
// "Salir", writing nothing.
TEST_F(Ganaderias, SeleccionaGanaderiasConEnterYEsc) {
  QWidget compra;
  compra.setObjectName("frmAnadirCompra");
  auto* sigla = new QLineEdit(&compra);
  sigla->setObjectName("txtSigla");
  compra.show();
  // Esc goes first, while the caller's box is still empty. After Enter it would hold "OTR", and
  // the check that Esc writes nothing could not pass.
  for (const Qt::Key tecla : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(tecla == Qt::Key_Return ? "Enter" : "Esc");
    // The pointer becomes null if the window deletes itself on closing, so the checks below can
    // ask whether it still exists. Deleting a null pointer at the end is harmless.
    QPointer<QWidget> f = new frmSeleccionaGanaderias(QStringLiteral("AnadirCompra"));
    forms::prepara(f);
    ASSERT_TRUE(prueba::activa(f));
    auto* grid = control<QTableView>(f, "tdbExplotaciones");
    grid->setFocus(Qt::TabFocusReason);
    // The private breeder is in row 0 and OTR in row 1, so a single Down from the top lands on
    // OTR.
    ASSERT_EQ(columna(grid, 0).value(1), "OTR");
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, tecla);
    QApplication::processEvents();
    EXPECT_TRUE(!f || !f->isVisible());
    EXPECT_EQ(sigla->text(), tecla == Qt::Key_Return ? "OTR" : "");
    delete f;
  }
}

}  // namespace
