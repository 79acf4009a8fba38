// Farms: the two editors, the default mark, numbers in Spanish form, the
// farm lists and the farm pickers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>

#include "core/Globales.h"
#include "herds/Ayudas.h"
#include "herds/Explotaciones.h"
#include "herds/frmAnadirExplotacion.h"
#include "herds/frmAyudaExplotaciones.h"
#include "herds/frmExplotaciones.h"
#include "herds/frmModifExplotacion.h"
#include "herds/frmSelectExplotacion.h"
#include "herds/frmSelectGanaderia.h"
#include "herds/frmTodasExplotaciones.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace {

using prueba::Carpeta;
using prueba::columna;
using prueba::control;
using prueba::GuionDialogos;
using prueba::pulsa;

// Returns a copy of the text, so a test can compare it after the widget has changed. The name must
// be the object name of a text box inside w.
QString texto(QWidget* w, const char* caja) { return control(w, caja)->text(); }
// Collects the row texts from top to bottom, so comparing the result with a list checks the sort
// order as well as the contents.
QStringList entradas(QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
  return r;
}

TEST(LeeNumero, FormaEspanolaYPunto) {
  struct Caso {
    const char* texto;
    bool ok;
    double valor;
  };
  // A comma is the decimal mark, and points before it only group digits: "1.234,5" gives 1234.5. A
  // lone point followed by one digit is a decimal point, so "12.5" gives 12.5. Blanks around the
  // number are accepted, but a unit after it, a second comma or an empty text is refused.
  const Caso casos[] = {{"12,5", true, 12.5}, {"1.234,5", true, 1234.5}, {"12.345,5", true, 12345.5},
                        {"12.5", true, 12.5}, {" 7 ", true, 7},          {"-3,25", true, -3.25},
                        {"", false, 0},       {"12,5 ha", false, 0},     {"doce", false, 0},
                        {"1,2,3", false, 0}};
  for (const Caso& c : casos) {
    // Starts as the opposite of the expected result, so a LeeNumero that never wrote to ok would
    // fail every case.
    bool ok = !c.ok;
    const double v = herds::LeeNumero(QString::fromUtf8(c.texto), &ok);
    EXPECT_EQ(ok, c.ok) << c.texto;
    // The returned value is checked only for accepted texts; what LeeNumero returns along with a
    // refusal is left open.
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    }
  }
  // The way back: a decimal comma for a number, and an empty text for a Null column instead of
  // "0".
  EXPECT_EQ(herds::MuestraNumero(12.5), "12,5");
  EXPECT_EQ(herds::MuestraNumero(QVariant()), "");
}

// Every test starts with two herds, a known set of places and one farm, which belongs to the other
// herd and holds the default mark. Row numbers, farm counts and the names found in the lists below
// all depend on this data, so a row added in SetUp changes the expectations of many tests.
class Explotaciones : public ::testing::Test {
 protected:
  void SetUp() override {
    db::Database& bd = carpeta_.bd();
    propia_ = prueba::anadeGanaderia(bd, "ABC", "PROPIA");
    otra_ = prueba::anadeGanaderia(bd, "OTR", "DE OTRO", "");
    g::idGanaderia = propia_;
    // The places already in the database are removed, so that the lists hold known rows: ÁVILA is
    // row 0 and BADAJOZ row 1.
    bd.execute("DELETE FROM T_LOCALIDADES");
    bd.execute("DELETE FROM T_PROVINCIAS");
    // BADAJOZ goes in before ÁVILA, and ZAFRA before MÉRIDA, so key order and alphabetical order
    // differ. A list sorted by key would therefore offer the wrong first row and fail the tests.
    badajoz_ = static_cast<qint32>(bd.insert("T_PROVINCIAS", {{"Provincia", "BADAJOZ"}}));
    bd.insert("T_PROVINCIAS", {{"Provincia", "ÁVILA"}});
    bd.insert("T_LOCALIDADES", {{"Localidad", "ZAFRA"}, {"A_Provincias", badajoz_}});
    merida_ = static_cast<qint32>(bd.insert("T_LOCALIDADES", {{"Localidad", "MÉRIDA"}, {"A_Provincias", badajoz_}}));
    // The default farm belongs to the other herd on purpose: a test can then see that the mark is
    // unique over the whole table, not one per herd.
    defecto_ = finca("OTRA FINCA", otra_, false, merida_);
    // finca() does not write the defecto column, so the mark is set by a statement of its own.
    bd.execute("UPDATE T_EXPLOTACIONES SET defecto = 1 WHERE A_Explotaciones = ?", {defecto_});
  }
  // The tests create most windows with new and do not delete them. googletest calls TearDown
  // before it destroys the fixture's members, so the windows are closed while the database and the
  // dialogue script still exist.
  void TearDown() override { prueba::cierraVentanas(); }
  // Inserts a farm straight into the table, past the editors and their checks, and returns its
  // key. The number is "ES" plus the first three letters of the name, so "MIA" gets "ESMIA".
  // Columns not listed here, such as HECTAREAS, dni or defecto, get no value from it.
  qint32 finca(const QString& nombre, qint32 herd, bool propia, qint32 localidad = 0) {
    return static_cast<qint32>(carpeta_.bd().insert("T_EXPLOTACIONES", {{"Nombre", nombre},
                                                                        {"NumExplotacion", "ES" + nombre.left(3)},
                                                                        {"Sigla", herd == propia_ ? "ABC" : "OTR"},
                                                                        {"A_Ganaderias", herd},
                                                                        {"Propia", propia},
                                                                        {"A_Localidades", localidad}}));
  }
  // A column name cannot be a bound parameter, so it is put into the text of the statement, while
  // the key is bound. Pass only column names written in the tests.
  QVariant columnaDe(qint32 id, const char* col) {
    return carpeta_.bd().scalar(QStringLiteral("SELECT %1 FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?").arg(col),
                                {id});
  }
  // The condition is joined to the statement as it stands, so quotes and values must already be
  // valid SQL. The default "1" is true for every row and counts the whole table.
  int cuenta(const QString& donde = "1") {
    return carpeta_.bd().scalar("SELECT count(*) FROM T_EXPLOTACIONES WHERE " + donde).toInt();
  }
  // Badajoz (the first province by name after Ávila) and its first town.
  void eligeLugar(EditorExplotacion& f) {
    // Opening the province list already chooses its row 0, so going to row 1 is a real change of
    // row, which the editor takes as a new choice. The towns must be opened after that, because
    // they depend on the province chosen.
    f.cmdMuestraProvincia_Click();
    auto* lista = control<QListWidget>(&f, "lstProvincias");
    lista->setCurrentRow(1);
    f.cmdMuestraMunicipio_Click();
  }

  // Declared before guion_, and so destroyed after it: members go in reverse order of declaration.
  Carpeta carpeta_;
  GuionDialogos guion_;
  qint32 propia_ = 0, otra_ = 0, badajoz_ = 0, merida_ = 0, defecto_ = 0;
};

TEST_F(Explotaciones, AltaPropiaConNumerosEspanolesYLaMarcaPorDefecto) {
  auto& f = *new frmAnadirExplotacion;
  EXPECT_EQ(texto(&f, "txtSigla"), "ABC");
  EXPECT_EQ(texto(&f, "txtNombreGanaderia"), "PROPIA");
  EXPECT_TRUE(control<QCheckBox>(&f, "chkPropia")->isChecked());
  EXPECT_TRUE(control<QCheckBox>(&f, "chkDefecto")->isChecked());
  // isVisibleTo tells whether the button would show if the window did. The window is not shown in
  // this test, so isVisible would be false for every control and prove nothing.
  EXPECT_FALSE(control<QPushButton>(&f, "cmdGanaderia")->isVisibleTo(&f));

  f.cmdMuestraProvincia_Click();
  EXPECT_EQ(texto(&f, "txtProvincia"), "ÁVILA");  // the first, at once
  eligeLugar(f);
  EXPECT_EQ(texto(&f, "txtProvincia"), "BADAJOZ");
  EXPECT_EQ(texto(&f, "txtMunicipio"), "MÉRIDA");  // alphabetical
  control(&f, "txtNumExplotacion")->setText("ES060001");
  control(&f, "txtNombre")->setText("LA DEHESA");
  control(&f, "txtHectareas")->setText("12,5");
  control(&f, "txtUGM")->setText("3,25");
  // The apostrophe would end the string early in a statement joined from pieces, so finding it
  // intact in the row shows that the text reaches the table unharmed.
  control(&f, "txtDni")->setText("0000'X");
  // The answer must be queued before the click, because the question is asked and answered while
  // pulsa is still running.
  guion_->respuestas.push_back(dlg::Respuesta::Si);  // another one
  pulsa(&f, "cmdAceptar");
  EXPECT_EQ(guion_->ultimo(), "¿Desea añadir otra explotacion?");

  // The farm just added is the one with the highest key; the window itself is not asked for it.
  const qint32 id = carpeta_.bd().scalar("SELECT max(A_Explotaciones) FROM T_EXPLOTACIONES").toInt();
  EXPECT_DOUBLE_EQ(columnaDe(id, "HECTAREAS").toDouble(), 12.5);
  EXPECT_DOUBLE_EQ(columnaDe(id, "UGM").toDouble(), 3.25);
  EXPECT_EQ(columnaDe(id, "A_Localidades").toInt(), merida_);
  EXPECT_EQ(columnaDe(id, "A_Ganaderias").toInt(), propia_);
  EXPECT_EQ(columnaDe(id, "Sigla").toString(), "ABC");
  EXPECT_EQ(columnaDe(id, "dni").toString(), "0000'X");
  EXPECT_EQ(columnaDe(id, "razonsocial").toString(), "");
  EXPECT_EQ(columnaDe(id, "Propia").toInt(), 1);
  // Two farms exist now and only one is marked. Together with the next check, this shows that the
  // mark passed from defecto_ to the new farm.
  EXPECT_EQ(cuenta("defecto <> 0"), 1);  // the other herd's default went
  EXPECT_EQ(columnaDe(id, "defecto").toInt(), 1);

  // Yes: number, herd and marks stay; the rest is emptied; the place must be
  // chosen again.
  EXPECT_EQ(texto(&f, "txtNumExplotacion"), "ES060001");
  EXPECT_EQ(texto(&f, "txtNombre"), "");
  EXPECT_EQ(texto(&f, "txtMunicipio"), "");
  // The hectares must be typed again because they are checked before the place. Left empty, they
  // would bring up their own message and hide the one about the locality.
  control(&f, "txtHectareas")->setText("3");
  pulsa(&f, "cmdAceptar");
  EXPECT_EQ(guion_->ultimo(), herds::kSinLocalidad);
  // The farm from SetUp plus the first one saved; the refused second attempt added nothing.
  EXPECT_EQ(cuenta(), 2);
}

// Hectares and UGM typed as a breeder writes them are stored as meant: a
// point after a group of zeros is a decimal point.
TEST_F(Explotaciones, LasHectareasYLasUgmSeGuardanComoSeTeclean) {
  // A single point followed by three digits groups thousands unless only zeros stand before it:
  // "1.500" is 1500, but "0.500" is 0.5. With fewer digits after it, as in "1.5", the point is a
  // decimal one. Both boxes get the same text, so the two columns must follow the same rule.
  const struct {
    const char* tecleado;
    double valor;
  } casos[] = {{"0.500", 0.5},  {"0.125", 0.125},    {"0,5", 0.5}, {"1.5", 1.5},
               {"1.500", 1500}, {"1.234,5", 1234.5}, {" 12 ", 12}, {"0", 0}};
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    // A new window for each case, so nothing typed or chosen in the previous one can help a save
    // to succeed.
    auto& f = *new frmAnadirExplotacion;
    eligeLugar(f);
    // Each case gets its own farm number: ES071, ES072 and so on. Had a save been refused, the
    // highest key would still be the previous farm's, and the number check below would notice it
    // before the amounts were trusted.
    control(&f, "txtNumExplotacion")->setText(QStringLiteral("ES07%1").arg(++n));
    control(&f, "txtNombre")->setText("FINCA");
    control(&f, "txtHectareas")->setText(QString::fromUtf8(c.tecleado));
    control(&f, "txtUGM")->setText(QString::fromUtf8(c.tecleado));
    guion_->respuestas.push_back(dlg::Respuesta::No);
    pulsa(&f, "cmdAceptar");
    const qint32 id = carpeta_.bd().scalar("SELECT max(A_Explotaciones) FROM T_EXPLOTACIONES").toInt();
    EXPECT_EQ(columnaDe(id, "NumExplotacion").toString(), QStringLiteral("ES07%1").arg(n));
    EXPECT_DOUBLE_EQ(columnaDe(id, "HECTAREAS").toDouble(), c.valor);
    EXPECT_DOUBLE_EQ(columnaDe(id, "UGM").toDouble(), c.valor);
  }
}

TEST_F(Explotaciones, AltaRehusaSinGuardarNada) {
  struct Caso {
    QString hectareas, ugm, mensaje;
    bool lugar;
  };
  // The cases fix the order of the checks. The first lacks hectares and place, yet only the
  // hectares are reported. The third has a place, so the UGM message stands alone. The last leaves
  // UGM empty and gets as far as the locality, so an empty UGM is allowed where empty hectares are
  // not.
  const Caso casos[] = {{"", "", herds::kHectareasNoNumero, false},  // only the hectares message
                        {"diez", "", herds::kHectareasNoNumero, true},
                        {"10", "mucho", herds::kUgmNoNumero, true},
                        {"10", "", herds::kSinLocalidad, false}};
  for (const Caso& c : casos) {
    auto& f = *new frmAnadirExplotacion;
    // The place is chosen only where it must not be the cause of the refusal.
    if (c.lugar) eligeLugar(f);
    control(&f, "txtHectareas")->setText(c.hectareas);
    control(&f, "txtUGM")->setText(c.ugm);
    pulsa(&f, "cmdAceptar");
    EXPECT_EQ(guion_->ultimo(), c.mensaje) << c.hectareas.toStdString();
    // A refused hectares text is also removed from its box, so "diez" has to be typed again from
    // the start.
    if (c.mensaje == herds::kHectareasNoNumero) {
      EXPECT_EQ(texto(&f, "txtHectareas"), "");
    }
  }
  EXPECT_EQ(cuenta(), 1);
  // The new window has its default box ticked, so a refusal that came after the old mark was
  // cleared would show here.
  EXPECT_EQ(columnaDe(defecto_, "defecto").toInt(), 1);
}

TEST_F(Explotaciones, AltaDeOtraGanaderiaNecesitaElegirla) {
  auto& f = *new frmAnadirExplotacion;
  // click() toggles the box and emits clicked as a user's click does; setChecked would not emit
  // that signal.
  control<QCheckBox>(&f, "chkPropia")->click();
  EXPECT_EQ(texto(&f, "txtSigla"), "");
  EXPECT_TRUE(control<QPushButton>(&f, "cmdGanaderia")->isVisibleTo(&f));
  // Place and hectares are filled in so that the herd is the only thing still lacking when the
  // farm is saved.
  eligeLugar(f);
  control(&f, "txtHectareas")->setText("1");
  pulsa(&f, "cmdAceptar");
  EXPECT_EQ(guion_->ultimo(), herds::kSinGanaderiaExplotacion);
  EXPECT_EQ(cuenta(), 1);

  // Gives the editor the herd's sigla, name and key by a direct call, with no picker window
  // opened.
  f.PonGanaderiaExterna("OTR", "DE OTRO", otra_);
  control<QCheckBox>(&f, "chkDefecto")->setChecked(false);
  pulsa(&f, "cmdAceptar");
  const qint32 id = carpeta_.bd().scalar("SELECT max(A_Explotaciones) FROM T_EXPLOTACIONES").toInt();
  EXPECT_EQ(columnaDe(id, "A_Ganaderias").toInt(), otra_);
  EXPECT_EQ(columnaDe(id, "Sigla").toString(), "OTR");
  EXPECT_EQ(columnaDe(id, "Propia").toInt(), 0);
  EXPECT_EQ(columnaDe(defecto_, "defecto").toInt(), 1);  // unticked: the old default stays

  control<QCheckBox>(&f, "chkPropia")->click();  // ticked again: the current herd
  EXPECT_EQ(texto(&f, "txtSigla"), "ABC");
  // -1 stands for no outside herd; ticking the box again must drop the key set earlier, or the
  // farm could be saved under the other herd.
  EXPECT_EQ(f.GanaderiaExterna, -1);
}

TEST_F(Explotaciones, MunicipiosSinProvinciaElegida) {
  auto& alta = *new frmAnadirExplotacion;
  alta.cmdMuestraMunicipio_Click();
  EXPECT_EQ(guion_->ultimo(), herds::kSinProvincia);
  // The locality key -1 matches no row, so the editor opens with an empty province box.
  const qint32 sinLugar = finca("SIN LUGAR", propia_, true, -1);
  auto& modif = *new frmModifExplotacion(sinLugar);
  EXPECT_EQ(texto(&modif, "txtProvincia"), "");
  modif.cmdMuestraMunicipio_Click();
  // One message from each window: opening the edit window on a farm without a place is silent, and
  // only asking for the towns brings up the message.
  EXPECT_EQ(guion_->textosMostrados().size(), 2);
  EXPECT_EQ(guion_->ultimo(), herds::kSinProvincia);
  pulsa(&modif, "cmdAceptar");
  // The row held -1 before. Saved with no place chosen, it comes back as 0, and the edit window
  // does not insist on a locality as the add window does.
  EXPECT_EQ(columnaDe(sinLugar, "A_Localidades").toInt(), 0);
}

// A province without localities (a new office has none): the list says so,
// the first locality is added there and chosen, and the farm is saved with it.
TEST_F(Explotaciones, PrimeraLocalidadDesdeLaListaDeMunicipios) {
  auto& f = *new frmAnadirExplotacion;
  f.cmdMuestraProvincia_Click();
  ASSERT_EQ(texto(&f, "txtProvincia"), "ÁVILA");
  const QString pregunta = "La provincia ÁVILA no tiene todavía ninguna localidad. ¿Desea añadirla ahora?";
  // Assigning the list replaces any answers left in it, where push_back would add to them.
  guion_->respuestas = {dlg::Respuesta::No};
  f.cmdMuestraMunicipio_Click();
  EXPECT_EQ(guion_->ultimo(), pregunta);
  EXPECT_EQ(control<QListWidget>(&f, "lstMunicipios")->count(), 0);

  guion_->respuestas = {dlg::Respuesta::Si};
  bool abierta = false;
  // The action must be registered before the click, since the modal window opens and closes inside
  // cmdMuestraMunicipio_Click. It plays the user: it types the name and presses the save button.
  forms::alAbrirModal([&](QWidget* w) {
    // Kept in a flag because the action would simply not run if no window opened, and a check
    // placed only in here would then pass unnoticed.
    abierta = w->objectName() == "frmAltaLocalidades";
    control(w, "txtNombre")->setText("PIEDRAHÍTA");
    pulsa(w, "btnGrabar");
  });
  f.cmdMuestraMunicipio_Click();
  EXPECT_TRUE(abierta);
  EXPECT_EQ(guion_->ultimo(), pregunta);
  EXPECT_EQ(texto(&f, "txtMunicipio"), "PIEDRAHÍTA");
  EXPECT_TRUE(control<QListWidget>(&f, "lstMunicipios")->isVisibleTo(&f));
  const QVariant nueva = carpeta_.bd().scalar("SELECT A_Localidades FROM T_LOCALIDADES WHERE Localidad = 'PIEDRAHÍTA'");
  // The new locality must carry the key of ÁVILA, the province shown, which the user never typed
  // in the small window.
  EXPECT_EQ(carpeta_.bd().scalar("SELECT A_Provincias FROM T_LOCALIDADES WHERE A_Localidades = ?", {nueva}).toInt(),
            carpeta_.bd().scalar("SELECT A_Provincias FROM T_PROVINCIAS WHERE Provincia = 'ÁVILA'").toInt());
  control(&f, "txtNombre")->setText("EL ROBLE");
  control(&f, "txtHectareas")->setText("10");
  guion_->respuestas = {dlg::Respuesta::No};
  pulsa(&f, "cmdAceptar");
  EXPECT_EQ(cuenta("Nombre = 'EL ROBLE' AND A_Localidades = " + nueva.toString()), 1);

  // The province has a locality now: no question.
  auto& otra = *new frmAnadirExplotacion;
  otra.cmdMuestraProvincia_Click();
  // Forgets the earlier dialogues, so the empty list checked below speaks only of the next call.
  guion_->llamadas.clear();
  otra.cmdMuestraMunicipio_Click();
  EXPECT_TRUE(guion_->textosMostrados().isEmpty());
  EXPECT_EQ(texto(&otra, "txtMunicipio"), "PIEDRAHÍTA");
}

// Opening a list moves neither the boxes nor their "..." buttons, so a
// second click lands where the first did.
TEST_F(Explotaciones, LosBotonesNoSeMuevenAlAbrirUnaLista) {
  // Add and edit windows share the EditorExplotacion base, and both are checked. The casts give
  // the list a single element type, which the compiler needs to deduce it.
  for (EditorExplotacion* f : {static_cast<EditorExplotacion*>(new frmAnadirExplotacion),
                               static_cast<EditorExplotacion*>(new frmModifExplotacion(defecto_))}) {
    // A fixed size, showing the window and running the pending events make the layout settle;
    // before that the controls have no final position to compare.
    f->resize(1024, 600);
    f->show();
    QApplication::processEvents();
    const auto lugares = [f] {
      QList<QRect> r;
      for (const char* n : {"cmdMuestraProvincia", "cmdMuestraMunicipio", "txtProvincia", "txtMunicipio"}) {
        auto* w = control<QWidget>(f, n);
        // Positions are taken relative to the window, not to the direct parent, so a box that
        // stays put inside a container that moves is noticed too.
        r << QRect(w->mapTo(f, QPoint(0, 0)), w->size());
      }
      return r;
    };
    const QList<QRect> antes = lugares();
    f->cmdMuestraProvincia_Click();
    QApplication::processEvents();
    EXPECT_EQ(lugares(), antes) << f->objectName().toStdString();
    control<QListWidget>(f, "lstProvincias")->setCurrentRow(1);
    f->cmdMuestraMunicipio_Click();
    QApplication::processEvents();
    EXPECT_EQ(lugares(), antes) << f->objectName().toStdString();
    f->close();
  }
}

// A failure while saving never leaves the table without its default farm.
TEST_F(Explotaciones, LaMarcaPorDefectoYElGuardadoVanJuntos) {
  // The trigger makes each insert of a farm fail inside the database, after all checks of the form
  // have passed. Updates still work, so clearing the old default mark would succeed if it were
  // done on its own.
  carpeta_.bd().execute(
      "CREATE TRIGGER falla BEFORE INSERT ON T_EXPLOTACIONES BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
  auto& f = *new frmAnadirExplotacion;
  eligeLugar(f);
  control(&f, "txtHectareas")->setText("1");
  pulsa(&f, "cmdAceptar");
  EXPECT_TRUE(guion_->ultimo().startsWith("No se pudo guardar la explotación")) << guion_->ultimo().toStdString();
  // The old mark survives only if clearing it and inserting the farm are undone together.
  EXPECT_EQ(columnaDe(defecto_, "defecto").toInt(), 1);
  EXPECT_EQ(cuenta(), 1);
}

TEST_F(Explotaciones, AltaYModificacionSonTodoONada) {
  herds::DatosExplotacion d;
  d.numExplotacion = "ES999";
  d.sigla = "ABC";
  d.nombre = "NUEVA";
  d.aGanaderias = propia_;
  d.aLocalidades = merida_;
  d.defecto = true;
  // Adding a farm as the default changes two things, the mark of the old default and the new row,
  // hence the lower bound of 2.
  EXPECT_GE(prueba::compruebaAtomicidad(carpeta_.bd(), [&] { herds::AnadeExplotacion(d); }), 2);
  d.nombre = "CAMBIADA";
  // The farm edited here already holds the default mark, and no lower bound is asked of the
  // result.
  prueba::compruebaAtomicidad(carpeta_.bd(), [&] { herds::ModificaExplotacion(defecto_, d); });
}

TEST_F(Explotaciones, ModificarMuestraYGuarda) {
  carpeta_.bd().execute("UPDATE T_EXPLOTACIONES SET HECTAREAS = 1234.5, UGM = 7 WHERE A_Explotaciones = ?", {defecto_});
  auto& f = *new frmModifExplotacion(defecto_);
  EXPECT_EQ(texto(&f, "txtProvincia"), "BADAJOZ");
  EXPECT_EQ(texto(&f, "txtMunicipio"), "MÉRIDA");
  // The box shows the decimal comma but no point for the thousands: 1234.5 appears as "1234,5".
  EXPECT_EQ(texto(&f, "txtHectareas"), "1234,5");
  EXPECT_EQ(texto(&f, "txtNombreGanaderia"), "DE OTRO");  // the farm's own herd
  EXPECT_TRUE(control<QCheckBox>(&f, "chkDefecto")->isChecked());

  control(&f, "txtHectareas")->setText("1 ha");
  pulsa(&f, "cmdAceptar");
  EXPECT_EQ(guion_->ultimo(), herds::kHectareasNoNumero);
  EXPECT_DOUBLE_EQ(columnaDe(defecto_, "HECTAREAS").toDouble(), 1234.5);

  // Empty hectares are accepted when editing and stored as Null, as checked below, although the
  // add window refuses them. An emptied farm number becomes an empty text.
  control(&f, "txtHectareas")->clear();
  control(&f, "txtNumExplotacion")->clear();
  control(&f, "txtNombre")->setText("D'ONOFRIO");
  // Key events and focus need a shown, active window; without these three steps Enter might not
  // reach the name box as it does for a user.
  f.show();
  QApplication::setActiveWindow(&f);
  control(&f, "txtNombre")->setFocus();
  QTest::keyClick(control(&f, "txtNombre"), Qt::Key_Return);  // Enter saves
  EXPECT_TRUE(columnaDe(defecto_, "HECTAREAS").isNull());
  EXPECT_EQ(columnaDe(defecto_, "NumExplotacion").toString(), "");
  EXPECT_EQ(columnaDe(defecto_, "Nombre").toString(), "D'ONOFRIO");
  // Place and herd were not touched in the window, and must come through the save unchanged.
  EXPECT_EQ(columnaDe(defecto_, "A_Localidades").toInt(), merida_);
  EXPECT_EQ(columnaDe(defecto_, "A_Ganaderias").toInt(), otra_);
}

// Two provinces of one name (two countries): both windows keep the keys of
// the place they show or the breeder chose, never find it again by name;
// what the breeder left untouched is written back as it was.
TEST_F(Explotaciones, ElLugarSeGuardaPorSuClaveConProvinciasDelMismoNombre) {
  db::Database& bd = carpeta_.bd();
  const QVariant pais = bd.insert("T_PAISES", {{"Pais", "PORTUGAL"}});
  // Badajoz again, in another country, with a later key and a town of its own.
  const qint32 otraBadajoz =
      static_cast<qint32>(bd.insert("T_PROVINCIAS", {{"Provincia", "BADAJOZ"}, {"A_Paises", pais}}));
  const qint32 elvas =
      static_cast<qint32>(bd.insert("T_LOCALIDADES", {{"Localidad", "ELVAS"}, {"A_Provincias", otraBadajoz}}));
  // The local variable has the name of the fixture's method and hides it from here on, so the
  // calls need this->.
  const qint32 finca = this->finca("LA RAYA", propia_, true, elvas);
  bd.execute("UPDATE T_EXPLOTACIONES SET HECTAREAS = 40, UGM = 3 WHERE A_Explotaciones = ?", {finca});
  // A locality whose province has gone: shown as none, kept untouched.
  const qint32 huerfana =
      static_cast<qint32>(bd.insert("T_LOCALIDADES", {{"Localidad", "SIN PROVINCIA"}, {"A_Provincias", 999}}));
  // No province has the key 999, so this farm points to a locality that exists but cannot be
  // placed in a province.
  const qint32 sinProvincia = this->finca("PERDIDA", propia_, true, huerfana);

  // Untouched, then with the hectares typed: the municipality stays.
  for (const char* hectareas : {"", "55,5"}) {
    // The first pass saves without typing anything and the second changes only the hectares. A
    // save that looked up the town again by the name BADAJOZ could take the first province of that
    // name, whose towns are MÉRIDA and ZAFRA.
    SCOPED_TRACE(hectareas);
    auto& f = *new frmModifExplotacion(finca);
    EXPECT_EQ(texto(&f, "txtProvincia"), "BADAJOZ");
    EXPECT_EQ(texto(&f, "txtMunicipio"), "ELVAS");
    // Looks at the first character, so the empty text of the first pass leaves the box alone
    // instead of clearing the stored 40 hectares.
    if (*hectareas) control(&f, "txtHectareas")->setText(hectareas);
    pulsa(&f, "cmdAceptar");
    EXPECT_EQ(columnaDe(finca, "A_Localidades").toInt(), elvas);
  }
  EXPECT_DOUBLE_EQ(columnaDe(finca, "HECTAREAS").toDouble(), 55.5);
  // Texts it never had stay Null.
  EXPECT_TRUE(columnaDe(finca, "razonsocial").isNull());
  EXPECT_TRUE(columnaDe(finca, "dni").isNull());
  EXPECT_EQ(columnaDe(finca, "Nombre").toString(), "LA RAYA");
  auto& perdida = *new frmModifExplotacion(sinProvincia);
  EXPECT_EQ(texto(&perdida, "txtMunicipio"), "");
  pulsa(&perdida, "cmdAceptar");
  // The window showed no municipality, yet the stored key is kept: an empty box that was not
  // touched does not mean that the place was removed.
  EXPECT_EQ(columnaDe(sinProvincia, "A_Localidades").toInt(), huerfana);

  // The municipality list shows the towns of the province shown.
  auto& m = *new frmModifExplotacion(finca);
  m.cmdMuestraMunicipio_Click();
  // Filtering by province name would bring MÉRIDA and ZAFRA here too, since both provinces are
  // called BADAJOZ.
  EXPECT_EQ(entradas(control<QListWidget>(&m, "lstMunicipios")), QStringList{"ELVAS"});
  pulsa(&m, "cmdAceptar");
  EXPECT_EQ(columnaDe(finca, "A_Localidades").toInt(), elvas);

  // The add window: the second Badajoz of the list and its town.
  auto& f = *new frmAnadirExplotacion;
  f.cmdMuestraProvincia_Click();
  auto* provincias = control<QListWidget>(&f, "lstProvincias");
  ASSERT_EQ(entradas(provincias), (QStringList{"ÁVILA", "BADAJOZ", "BADAJOZ"}));
  // The two BADAJOZ rows look alike, so only the row can tell them apart. Row 2 is the one added
  // in this test, and its only town is ELVAS.
  provincias->setCurrentRow(2);
  f.cmdMuestraMunicipio_Click();
  EXPECT_EQ(texto(&f, "txtMunicipio"), "ELVAS");
  control(&f, "txtNombre")->setText("NUEVA");
  control(&f, "txtHectareas")->setText("1");
  guion_->respuestas.push_back(dlg::Respuesta::No);
  pulsa(&f, "cmdAceptar");
  EXPECT_EQ(cuenta("Nombre = 'NUEVA' AND A_Localidades = " + QString::number(elvas)), 1);
}

TEST_F(Explotaciones, TodasBuscaYEliminaConLaPalabra) {
  const qint32 dehesa = finca("LA DEHESA DE ARRIBA", propia_, true, merida_);
  finca("CORTIJO", propia_, true);
  auto& f = *new frmTodasExplotaciones;
  auto* grid = control<QTableView>(&f, "tdbExplotaciones");
  ASSERT_EQ(grid->model()->rowCount(), 3);
  // Lower case and only a piece of the name are enough to find "LA DEHESA DE ARRIBA".
  control(&f, "txtBuscaExplotacion")->setText("dehesa");
  pulsa(&f, "btnBuscarCrotal");
  EXPECT_EQ(grid->model()->index(grid->currentIndex().row(), 1).data().toString(), "LA DEHESA DE ARRIBA");
  EXPECT_EQ(control<QLabel>(&f, "lblNomMuni")->text(), "MÉRIDA");
  EXPECT_EQ(control<QLabel>(&f, "lblNomProvi")->text(), "BADAJOZ");

  // Register entries keep their farm.
  carpeta_.bd().insert("T_REGISTRO", {{"A_Fichas", 5}, {"A_Explotaciones", dehesa}});
  guion_->textos.push_back(QStringLiteral("continuar"));
  pulsa(&f, "cmdEliminar");
  // The first dialogue is the one asking for the word, with the farm's name in its title; the
  // refusal comes after it and is the last one.
  EXPECT_EQ(guion_->llamadas.front().titulo, "Va a eliminar la explotación LA DEHESA DE ARRIBA");
  EXPECT_TRUE(guion_->ultimo().startsWith("No se puede eliminar la explotación porque tiene 1 apuntes"));
  EXPECT_EQ(cuenta(), 3);

  carpeta_.bd().execute("DELETE FROM T_REGISTRO");
  // Searching again puts the list back on the same farm, so the second removal does not depend on
  // where the refused one left the current row.
  pulsa(&f, "btnBuscarCrotal");
  guion_->textos.push_back(QStringLiteral("continuar"));
  pulsa(&f, "cmdEliminar");
  EXPECT_EQ(cuenta(), 2);
  EXPECT_EQ(grid->model()->rowCount(), 2);
  EXPECT_EQ(control<QLabel>(&f, "lblNomMuni")->text(), "");
}

TEST_F(Explotaciones, ElSelectorAbreLasExplotaciones) {
  frmSelectGanaderia selector;
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmTodasExplotaciones");
    // Opened from the herd chooser, the list serves to look after the farms and not to pick one,
    // so its accept button is hidden.
    EXPECT_FALSE(control<QPushButton>(w, "btnAceptar")->isVisibleTo(w));
  });
  pulsa(&selector, "cmdExplotaciones");
  EXPECT_TRUE(forms::modalesAbiertas().contains("frmTodasExplotaciones"));
}

TEST_F(Explotaciones, PropiasEligeYAvisaSinFilas) {
  // The only farm so far belongs to the other herd and is not marked as own, so this list of own
  // farms opens empty.
  auto& f = *new frmExplotaciones(true);
  EXPECT_EQ(g::idExplotacionSel, -1);
  pulsa(&f, "btnAceptar");
  EXPECT_EQ(guion_->ultimo(), "Debe seleccionar una explotación o cancelar");

  const qint32 id = finca("MIA", propia_, true);
  // The farm went straight into the table after the window had read its rows, so the list must be
  // read again to show it.
  f.Requery();
  pulsa(&f, "btnAceptar");
  // The choice is handed over in three globals, for the key, the name and the number, and not as a
  // result of the window.
  EXPECT_EQ(g::idExplotacionSel, id);
  EXPECT_EQ(g::nombreExplotacionSel, "MIA");
  EXPECT_EQ(g::numExplotacionSel, "ESMIA");
}

TEST_F(Explotaciones, ListaVaciaOfreceDarDeAlta) {
  guion_->respuestas = {dlg::Respuesta::Si};  // OK boxes take no answer
  auto* f = new frmTodasExplotaciones;
  // The farm is deleted after the window was built, so the two messages can only come from showing
  // it, not from its constructor.
  carpeta_.bd().execute("DELETE FROM T_EXPLOTACIONES");
  // Actions are used up one for each window, in the order of opening. This empty one is for the
  // list, so that the next one meets the add window.
  forms::alAbrirModal([](QWidget*) {});  // the list itself
  forms::alAbrirModal([](QWidget* w) { EXPECT_EQ(w->objectName(), "frmAnadirExplotacion"); });
  forms::muestraModal(f);
  EXPECT_EQ(guion_->textosMostrados(),
            (QStringList{"No hay ninguna explotacion definida", "¿Desea dar de alta alguna Explotacion?"}));
  EXPECT_TRUE(forms::modalesAbiertas().contains("frmAnadirExplotacion"));
  EXPECT_EQ(g::idExplotacionSel, -1);
}

TEST_F(Explotaciones, AyudaMarcaYEscribeLaElegida) {
  const qint32 una = finca("UNA", propia_, true), dos = finca("DOS", propia_, true);
  // The mark lives in the table and can outlast a window. With all farms marked beforehand, the
  // check after opening proves that the picker starts by clearing them.
  carpeta_.bd().execute("UPDATE T_EXPLOTACIONES SET sel = 1");  // left by an earlier use
  QWidget llamador;
  // The picker finds its caller and the box by object name, so both names must be spelled exactly
  // as they are here.
  llamador.setObjectName("frmAsiganrExlotacion");
  auto* caja = new QLineEdit(&llamador);
  caja->setObjectName("txtExplotacion");
  llamador.show();

  auto& f = *new frmAyudaExplotaciones(QStringLiteral("Destino"));
  EXPECT_EQ(cuenta("sel <> 0"), 0);
  auto* grid = control<QTableView>(&f, "gridTientas");
  // Finds the row by the farm's name in column 1, makes it current and calls the handler directly.
  // A key other than una is taken as DOS.
  auto dobleClic = [&](qint32 id) {
    for (int i = 0; i < grid->model()->rowCount(); ++i)
      if (grid->model()->index(i, 1).data().toString() == (id == una ? "UNA" : "DOS"))
        grid->setCurrentIndex(grid->model()->index(i, 0));
    f.gridTientas_DblClick();
  };
  dobleClic(una);
  // A second double click on the same farm must not switch the mark off; only choosing another
  // farm moves it.
  dobleClic(una);  // stays marked
  EXPECT_EQ(columnaDe(una, "sel").toInt(), 1);
  dobleClic(dos);  // the mark moves
  EXPECT_EQ(cuenta("sel <> 0"), 1);
  f.btnAceptar_Click();
  EXPECT_EQ(caja->text(), "DOS");
  // The box gets only the name; the key goes into a dynamic property of the calling window.
  EXPECT_EQ(llamador.property("codExplotacion").toInt(), dos);

  // Opening the picker again clears the mark left on DOS, so accepting at once finds nothing
  // chosen. The variable is not called g because that would hide the namespace of the globals.
  auto& g2 = *new frmAyudaExplotaciones(QStringLiteral("InformeSacrificios"));
  g2.btnAceptar_Click();
  EXPECT_EQ(guion_->ultimo(), "No ha seleccionado ninguna explotación,¿quiere seleccionarla ahora?");
}

TEST_F(Explotaciones, SelectExplotacionEscribeElNumero) {
  finca("UNA", propia_, true);
  QWidget tienta;
  tienta.setObjectName("frmTientasGrandes2");
  auto* caja = new QLineEdit(&tienta);
  caja->setObjectName("txtNumExplotacion");
  tienta.show();
  auto& f = *new frmSelectExplotacion(QStringLiteral("TientaAlta"));
  f.gridTientas_DblClick();
  EXPECT_EQ(caja->text(), "ESUNA");
  // With another origin text the same double click must leave this box empty: the origin decides
  // which window is written to, not merely which ones are open.
  auto& otra = *new frmSelectExplotacion(QStringLiteral("LidiaAlta"));
  caja->clear();
  otra.gridTientas_DblClick();
  EXPECT_EQ(caja->text(), "");
}

// The add window by Enter alone, its name typed (an empty one is refused on
// leaving it): it walks every control to the last, its buttons too, without
// saving, opening or closing a window.
TEST_F(Explotaciones, AltaPorEnterPasaDeControlEnControl) {
  // The whole database is kept as text, so that any write made on the way shows in the final
  // comparison, whatever table it hits.
  const QString antes = prueba::volcado(carpeta_.bd());
  // This setting belongs to the program and not to the window, so it is switched off again after
  // the walk, before other tests run.
  forms::cierraModalesSinAccion(true);
  forms::olvidaModales();
  auto& f = *new frmAnadirExplotacion;
  forms::prepara(&f);
  ASSERT_TRUE(prueba::activa(&f));
  control(&f, "txtNombre")->setText("LA DEHESA");
  const QList<QWidget*> todos = prueba::controlesDeTab(&f, true);
  ASSERT_GT(todos.size(), 5);
  todos.first()->setFocus(Qt::TabFocusReason);
  QList<QWidget*> vistos{todos.first()};
  // Twice the number of controls bounds the walk, so an order that goes round without reaching the
  // last control ends in a failure instead of an endless loop.
  for (int i = 0; i < todos.size() * 2 && vistos.last() != todos.last(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(f.isVisible());
    // Each Enter must move the focus. A button that took the key as a press, or a box that held on
    // to it, is named in the message.
    ASSERT_NE(QApplication::focusWidget(), vistos.last()) << prueba::nombreControl(vistos.last()).toStdString();
    vistos << QApplication::focusWidget();
  }
  forms::cierraModalesSinAccion(false);
  EXPECT_EQ(vistos.last(), todos.last());
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{});
  EXPECT_EQ(prueba::volcado(carpeta_.bd()), antes);
}

}  // namespace
