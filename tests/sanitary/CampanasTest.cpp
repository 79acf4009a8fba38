// Sanitary campaigns: creation and additions, results, the animal list and
// its summary, finders and editors, the printed campaign, the guarismo
// dialogs and the per-disease screens.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "Apoyo.h"
#include "sanitary/Campanas.h"
#include "sanitary/EditoresCampana.h"
#include "sanitary/InformeCampana.h"
#include "sanitary/ListaCampanas.h"
#include "sanitary/MarcadoCampana.h"
#include "sanitary/MenuCampanas.h"
#include "sanitary/ResultadosCampana.h"
#include "sanitary/SelecGuarismo.h"

using namespace sanitary;
using prueba::Animal;
using prueba::columnaGrid;
using prueba::control;
using prueba::pulsa;

namespace {

// Takes the first table found among the children, which suits windows with a single grid.
QTableView* grid(QWidget* w) { return w->findChild<QTableView*>(); }

// Returns the pointer with its own type, so that a test can create, show and keep a window in one
// expression and still call its specific methods.
template <class T>
T* muestra(T* w) {
  w->show();
  return w;
}

class Campanas : public prueba::Sanidad {
 protected:
  // positivos may be shorter than animales: the missing entries count as negative, so {true} with
  // four animals marks just the first. An omitted producto is a null string and is stored as NULL,
  // whereas an empty one stays as blank text.
  qint32 campana(const QString& tipo, const QDate& fecha, const QVector<qint32>& animales = {},
                 const QVector<bool>& positivos = {}, const QString& producto = {}) {
    const auto id = static_cast<qint32>(bd().insert(
        "T_CampanaSaneamiento",
        {{"Tipo", tipo}, {"FechaP", fecha}, {"Producto", producto.isNull() ? db::nulo() : QVariant(producto)}}));
    for (int i = 0; i < animales.size(); ++i)
      bd().insert("T_Ejem_Campana_Saneamiento", {{"Id_CamapanaSaneamiento", id},
                                                 {"Id_Ficha", animales[i]},
                                                 {"Positivo", positivos.value(i) ? 1 : 0}});
    return id;
  }
  // The inner join leaves out links whose animal record is gone. Names are sorted, so the order in
  // which animals were added does not matter.
  QStringList animalesDe(qint32 c) {
    QStringList r;
    db::Snapshot s = bd().snapshot(
        "SELECT f.Nombre FROM T_Ejem_Campana_Saneamiento e JOIN T_FICHAS f ON f.A_Fichas = e.Id_Ficha "
        "WHERE e.Id_CamapanaSaneamiento = ? ORDER BY f.Nombre",
        {c});
    for (s.moveFirst(); !s.eof(); s.moveNext()) r << s.campo("Nombre").toString();
    return r;
  }
  // Kinds in order of key, that is, of creation.
  QStringList tipos() {
    QStringList r;
    db::Snapshot s = bd().snapshot("SELECT Tipo FROM T_CampanaSaneamiento ORDER BY Id_CampanaSaneamiento");
    for (s.moveFirst(); !s.eof(); s.moveNext()) r << s.campo("Tipo").toString();
    return r;
  }
  // Opens the generic marking window as the guarismo dialog would.
  frmTuberculosisMultiple* marcado(int ini, int fin, int sexo, const QDate& fecha) {
    // The properties must be in place before the window is shown, since its list is read on
    // opening. A sexo of 1 means males, 2 females and 3 both.
    auto* w = new frmTuberculosisMultiple;
    w->setProperty("GuarismoIni", ini);
    w->setProperty("GuarismoFin", fin);
    w->setProperty("sexo", sexo);
    w->setProperty("fecha", fecha);
    return muestra(w);
  }
};

// One percentage everywhere: half to even, two decimals, decimal comma.
TEST_F(Campanas, PorcentajeDePositivos) {
  // The ties show the rounding: 1 of 800 is 0.125 and goes down to 0,12, while 3 of 800 is 0.375
  // and goes up to 0,38. Trailing zeros are dropped, as in 12,5, and 0 of 0 gives 0 instead of a
  // division error.
  const struct {
    int positivos, animales;
    const char* texto;
  } casos[] = {{1, 3, "33,33"}, {1, 8, "12,5"}, {1, 800, "0,12"}, {3, 800, "0,38"}, {0, 3, "0"},
               {3, 3, "100"},   {1, 2, "50"},   {0, 0, "0"},      {2, 3, "66,67"}, {1, 4, "25"}};
  // The figure is worked out once in C++ and once in SQL. Both run through the same cases because
  // grids use one and summaries the other, and they must agree to the last digit.
  for (const auto& c : casos) {
    EXPECT_EQ(TextoPorcentaje(c.positivos, c.animales), c.texto) << c.positivos << "/" << c.animales;
    EXPECT_EQ(valor("SELECT " + SqlPorcentaje(QString::number(c.positivos), QString::number(c.animales))).toString(),
              c.texto)
        << c.positivos << "/" << c.animales;
  }
}

TEST_F(Campanas, FiltrosDeLaLista) {
  const QDate dia{2014, 5, 1};
  animal({"Vaca2012", "H", {2012, 3, 1}, {}, "4"});
  // Born in September 2009, he belongs to breeding year 2010, as his name says: a birth late in
  // the year counts for the following one.
  animal({"Toro2010", "M", {2009, 9, 1}, {}, "2"});
  animal({"SinFecha", "H", {}, {}, "1"});
  // An animal that leaves on the campaign's day is out, and one that leaves a day later is still
  // in.
  animal({"BajaEseDia", "M", {2012, 3, 1}, dia});
  animal({"BajaDespues", "M", {2012, 3, 1}, dia.addDays(1), "9"});
  animal({"Ajena", "H"}, otra);
  // Bounds of 0 and 0 mean no range and let in the animal without a birth date, which any real
  // range leaves out. A range of 2010 to 0 is taken literally and matches nobody. A sexo of 7
  // behaves like 3. Females are listed before males.
  const struct {
    int ini, fin, sexo;
    QStringList nombres;
  } casos[] = {
      {0, 0, 3, {"SinFecha", "Vaca2012", "Toro2010", "BajaDespues"}},
      {2010, 0, 3, {}},
      {2010, 2010, 3, {"Toro2010"}},
      {2010, 2012, 2, {"Vaca2012"}},
      {0, 0, 1, {"Toro2010", "BajaDespues"}},
      {0, 0, 7, {"SinFecha", "Vaca2012", "Toro2010", "BajaDespues"}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(columna(ConsultaCandidatosCampana({c.ini, c.fin, c.sexo, dia}, herd), "Nombre"), c.nombres)
        << c.ini << "-" << c.fin << " sexo " << c.sexo;
}

TEST_F(Campanas, CreaUnaCampanaPorCasilla) {
  for (const char* n : {"A", "B", "C"}) animal({n});
  const qint32 ajena = animal({"Ajena"}, otra);
  marca(ajena);  // another herd's leftover mark
  const qint32 vieja = campana("LEUCOSIS", {2013, 1, 1});
  // The old campaign starts out flagged as being edited, so that the end of the test can see the
  // flag removed.
  bd().execute("UPDATE T_CampanaSaneamiento SET Editando = 1");

  auto* w = marcado(0, 0, 3, {2014, 5, 1});
  // Opening the window clears old marks, even those of another herd, so that they cannot slip into
  // the new campaign.
  EXPECT_EQ(valor("SELECT MarcaDes FROM T_FICHAS WHERE A_Fichas = ?", {ajena}).toInt(), 0);
  // The checks come in a fixed order: first an animal, then a kind of campaign, then a description
  // for the free one. Here nothing is marked yet, so the first one stops it.
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->textosMostrados(), QStringList({"Debe seleccionar al menos un ejemplar para dar de alta una campaña"}));
  pulsa(w, "cmdMarcar");
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar al menos una campaña");
  control<QCheckBox>(w, "ckLeucosis")->setChecked(true);
  control<QCheckBox>(w, "chkOtras")->setChecked(true);
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe especificar una descripción de la campaña");
  // Leucosis was ticked and valid, yet the missing description stops all the kinds: still only the
  // old campaign.
  EXPECT_EQ(tipos(), QStringList({"LEUCOSIS"}));
  control<QCheckBox>(w, "ckTuberculosis")->setChecked(true);
  control<QCheckBox>(w, "ckBrucelosis")->setChecked(true);
  control(w, "txtOtras")->setText("fiebre aftosa ñ");
  pulsa(w, "cmdAceptar");
  EXPECT_FALSE(w->isVisible());
  // The campaigns are created in a fixed order, not in that of ticking, which was leucosis,
  // others, tuberculosis, brucelosis. The free text is put in capitals, including the ñ.
  EXPECT_EQ(tipos(), QStringList({"LEUCOSIS", "BRUCELOSIS", "LEUCOSIS", "TUBERCULOSIS", "FIEBRE AFTOSA Ñ"}));
  db::Snapshot s = bd().snapshot(
      "SELECT Id_CampanaSaneamiento, FechaP, Editando FROM T_CampanaSaneamiento WHERE Id_CampanaSaneamiento > ? "
      "ORDER BY Id_CampanaSaneamiento",
      {vieja});
  QStringList editando;
  for (s.moveFirst(); !s.eof(); s.moveNext()) {
    EXPECT_EQ(s.campo("FechaP").toDate(), QDate(2014, 5, 1));
    EXPECT_EQ(animalesDe(s.campo("Id_CampanaSaneamiento").toInt()), QStringList({"A", "B", "C"}));
    editando << s.campo("Editando").toString();
  }
  // Only the last campaign created keeps the editing flag, so that at most one has it; the old one
  // loses it.
  EXPECT_EQ(editando, QStringList({"0", "0", "0", "1"}));
  EXPECT_EQ(valor("SELECT Editando FROM T_CampanaSaneamiento WHERE Id_CampanaSaneamiento = ?", {vieja}).toInt(), 0);
}

TEST_F(Campanas, CrearYAnadirSonTodoONada) {
  // No window is opened here: the functions find the animals by the marks in the table, so marking
  // them is enough.
  for (const char* n : {"A", "B"}) marca(animal({n}));
  // The flag on an existing campaign gives the creation something to reset as well as rows to
  // insert, so that a half-finished run would also show in this row.
  bd().insert("T_CampanaSaneamiento", {{"Tipo", "LEUCOSIS"}, {"Editando", 1}});
  EXPECT_GT(prueba::compruebaAtomicidad(bd(), [&] {
              CreaCampanas({"BRUCELOSIS", "TUBERCULOSIS"}, {2014, 5, 1}, herd);
            }),
            3);
  const qint32 c = campana("TUBERCULOSIS", {2014, 5, 1});
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { AnadeEjemplaresCampana(c, herd); }), 1);
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { CreaCampanaSinTipo(herd); }), 3);
}

// "Ejemplares" and "Ver Estadisticas": animals added to the campaign, with
// an explicit filter, and the list behind brought up to date.
TEST_F(Campanas, AnadirEjemplaresDesdeLaLista) {
  const QDate dia{2014, 5, 1};
  const qint32 a = animal({"A", "H", {2012, 3, 1}, {}, "1"});
  animal({"B", "M", {2005, 3, 1}, {}, "2"});
  // She left on the campaign's own day, so she must not be offered for adding.
  animal({"SeFue", "H", {2012, 3, 1}, dia});
  const qint32 c = campana("TUBERCULOSIS", dia, {a}, {true});
  // The last new-campaign opening asked for females of 2012 only.
  marcado(2012, 2012, 2, {2020, 1, 1})->close();

  auto* campanas = muestra(new frmNuevaCampSanea);
  forms::alAbrirModal([&](QWidget* lista) {
    EXPECT_EQ(lista->objectName(), "frmListaEjemTuberculosis");
    // A is the only animal and she is positive, so 1 of 1 gives 100.
    EXPECT_EQ(control(lista, "txtNumAnimales")->text(), "1");
    EXPECT_EQ(control(lista, "txtPorcentaje")->text(), "100");
    forms::alAbrirModal([&](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), "Añadir Nuevo Ejemplar");
      EXPECT_FALSE(control<QCheckBox>(w, "ckTuberculosis")->isVisible());
      // A is already in the campaign and SeFue has left, which leaves B. The sexes and years are
      // not restricted in this mode.
      EXPECT_EQ(columnaGrid(grid(w), "Nombre"), QStringList({"B"}));
      pulsa(w, "cmdMarcar");
      pulsa(w, "cmdAceptar");
      EXPECT_EQ(guion->ultimo(), "Se han añadido 1 ejemplar/es");
      // Once added, B is no longer a candidate, so the grid empties while the window stays open.
      EXPECT_EQ(grid(w)->model()->rowCount(), 0);
      // The list behind is brought up to date before this window closes: two animals, one of them
      // positive, hence 50.
      EXPECT_EQ(columnaGrid(grid(lista), "Nombre"), QStringList({"A", "B"}));
      EXPECT_EQ(control(lista, "txtNumAnimales")->text(), "2");
      EXPECT_EQ(control(lista, "txtPorcentaje")->text(), "50");
    });
    pulsa(lista, "cmdVerEstadisticas");
  });
  pulsa(campanas, "cmdEjemplares");
  EXPECT_EQ(animalesDe(c), QStringList({"A", "B"}));
  // Editing depends on what the caller sets, so a window built on its own is in creation mode.
  EXPECT_FALSE(frmTuberculosisMultiple().editar());
}

TEST_F(Campanas, ListaDeEjemplaresYResumen) {
  // The numbers 5, 10, 2 and 1 are chosen so that sorting them as text, sorting them as numbers
  // and ignoring the sex would each give a different order.
  const qint32 sin = animal({"SinFecha", "H", {}, {}, "5"});
  const qint32 diez = animal({"Diez", "H", {2012, 3, 1}, {}, "10"});
  const qint32 dos = animal({"Dos", "H", {2012, 3, 1}, {}, "2"});
  const qint32 toro = animal({"Toro", "M", {2011, 9, 1}, {}, "1", "ES0123456789"});
  const qint32 borrado = animal({"Borrado"});
  const qint32 c = campana("TUBERCULOSIS", {2014, 5, 1}, {toro, diez, sin, dos, borrado}, {true, false, false, false, false});
  // Only the animal record is removed; its link to the campaign stays. The list must cope with a
  // row that has no animal behind it.
  bd().execute("DELETE FROM T_FICHAS WHERE A_Fichas = ?", {borrado});
  bd().execute("UPDATE T_CampanaSaneamiento SET FechaComp = '2014-05-04', Observaciones = 'Todo bien'");
  auto* w = new frmListaEjemTuberculosis;
  w->setProperty("IdCampana", c);
  muestra(w);
  // The row without an animal comes first, then females, then males. Among the females, the one
  // without a birth date leads, and 2 comes before 10 because numbers are compared as numbers.
  // Toro is last in spite of his number 1.
  EXPECT_EQ(columnaGrid(grid(w), "Nombre"), QStringList({"", "SinFecha", "Dos", "Diez", "Toro"}));
  // Toro was born in September 2011, so he shows 012 like the cows of March 2012.
  EXPECT_EQ(columnaGrid(grid(w), "GMO."), QStringList({"", "", "012", "012", "012"}));
  EXPECT_EQ(columnaGrid(grid(w), "Nº Identifiación").last(), "ES0123456789");
  // The deleted animal still counts, so 1 positive of 5 gives 20.
  EXPECT_EQ(control(w, "txtNumAnimales")->text(), "5");
  EXPECT_EQ(control(w, "txtPositivos")->text(), "1");
  EXPECT_EQ(control(w, "txtPorcentaje")->text(), "20");
  EXPECT_EQ(control(w, "lblFechaP")->text(), "01/05/2014");
  EXPECT_EQ(control(w, "lblFechaC")->text(), "04/05/2014");
  EXPECT_EQ(control<QPlainTextEdit>(w, "txtObservaciones")->toPlainText(), "Todo bien");

  // A campaign without animals shows 0, 0, 0.
  auto* vacia = new frmListaEjemLeucosis;
  vacia->setProperty("IdCampana", campana("LEUCOSIS", {2014, 1, 1}));
  muestra(vacia);
  EXPECT_TRUE(vacia->isVisible());
  EXPECT_EQ(control(vacia, "txtNumAnimales")->text() + control(vacia, "txtPositivos")->text() +
                control(vacia, "txtPorcentaje")->text(),
            "000");
  // The leucosis list offers no button to add animals, unlike the tuberculosis one.
  EXPECT_EQ(vacia->findChild<QPushButton*>("cmdVerEstadisticas"), nullptr);
}

// A campaign stored with no test date shows none and is saved with none.
TEST_F(Campanas, UnaCampanaSinFechaSeGuardaSinFecha) {
  const qint32 c = campana("TUBERCULOSIS", {2014, 5, 1}, {animal({"A", "H", {2012, 3, 1}, {}, "1", "ES1"})});
  bd().execute("UPDATE T_CampanaSaneamiento SET FechaP = NULL");
  auto* w = new frmTuberculosisAcc;
  // The results window reads its key from IdCamapana, while the animal lists read IdCampana.
  // setProperty accepts any name, so a mix-up would go unnoticed until the window opened without
  // its campaign.
  w->setProperty("IdCamapana", c);
  muestra(w);
  EXPECT_TRUE(control<QDateEdit>(w, "cmbFechaP")->text().trimmed().isEmpty());
  control(w, "txtObservaciones")->setText("Revisada");
  pulsa(w, "btnAceptar");
  // NULL is printed as <null>, which tells a date that was kept empty from one saved as blank
  // text.
  EXPECT_EQ(prueba::filas(bd(), "SELECT FechaP, Observaciones FROM T_CampanaSaneamiento"),
            QStringList{"<null>|Revisada"});
}

TEST_F(Campanas, ResultadosDeUnaCampana) {
  QVector<qint32> v;
  // The identifications make the two orders differ. By their last four digits they go C 0007, A
  // 0012, B 1234; as whole text they go A, C, B, because AA sorts before ES and ES0000 before
  // ES0099.
  for (auto [n, id] : {std::pair{"A", "AA000000000012"}, {"B", "ES009900001234"}, {"C", "ES000000000007"}})
    v << animal({n, "H", {2012, 3, 1}, {}, "1", id});
  const qint32 c = campana("TUBERCULOSIS", {2014, 5, 1}, v, {}, "Tuberculina");
  bd().execute("UPDATE T_CampanaSaneamiento SET FechaComp = '2014-05-04'");

  auto* w = new frmTuberculosisAcc;
  w->setProperty("IdCamapana", c);
  muestra(w);
  EXPECT_EQ(control<QDateEdit>(w, "cmbFechaP")->date(), QDate(2014, 5, 1));
  EXPECT_EQ(control<QDateEdit>(w, "cmbFechaComp")->date(), QDate(2014, 5, 4));
  EXPECT_EQ(control(w, "txtProducto")->text(), "Tuberculina");
  auto* g = grid(w);
  g->setCurrentIndex(g->model()->index(0, 0));
  // A double click switches the result of the current row: 1 of 3 is 33,33. The space bar does the
  // same for row 2, giving 66,67.
  emit w->dtaTuberculosis()->dobleClic();
  EXPECT_EQ(control(w, "txtPositivos")->text(), "1");
  EXPECT_EQ(control(w, "txtPorcentaje")->text(), "33,33");
  g->setCurrentIndex(g->model()->index(2, 0));
  QTest::keyClick(g, Qt::Key_Space);
  EXPECT_EQ(control(w, "txtPositivos")->text(), "2");
  EXPECT_EQ(control(w, "txtPorcentaje")->text(), "66,67");
  QTest::keyClick(g, Qt::Key_Space);  // past the end: nothing
  // Other keys leave the results alone.
  QTest::keyClick(g, Qt::Key_A);
  EXPECT_EQ(control(w, "txtPositivos")->text(), "2");
  EXPECT_EQ(columnaGrid(g, "Positivo"), QStringList({"True", "False", "True"}));

  auto* orden = control<QComboBox>(w, "cmbOrdenar");
  orden->setCurrentText("Crotal");
  // Qt sends activated only when a user picks an entry, not when the text is set from code, so the
  // test has to emit it.
  emit orden->activated(0);
  EXPECT_EQ(columnaGrid(g, "Nombre"), QStringList({"C", "A", "B"}));
  emit w->dtaTuberculosis()->dobleClic();
  emit w->dtaTuberculosis()->dobleClic();  // twice: as it was
  orden->setCurrentText("Nº Identificación");
  emit orden->activated(1);
  EXPECT_EQ(columnaGrid(g, "Nombre"), QStringList({"A", "C", "B"}));
  // Reordering reads the rows again, and the two positives are still there because results are
  // written as they are switched.
  EXPECT_EQ(control(w, "txtPositivos")->text(), "2");

  control(w, "txtProducto")->clear();
  control(w, "txtObservaciones")->setText("Revisada");
  control<QDateEdit>(w, "cmbFechaComp")->setDate({2014, 5, 6});
  pulsa(w, "btnAceptar");
  const DatosCampana d = LeeCampana(c);
  EXPECT_EQ(d.fechaComp, QDate(2014, 5, 6));
  EXPECT_EQ(d.tipo, "TUBERCULOSIS");
  EXPECT_EQ(valor("SELECT Producto FROM T_CampanaSaneamiento").toString(), "");
  // Clearing the product saves blank text, not NULL. The empty-string comparison above would pass
  // for both, hence this second check.
  EXPECT_FALSE(valor("SELECT Producto FROM T_CampanaSaneamiento").isNull());
  EXPECT_EQ(d.observaciones, "Revisada");

  // Salir keeps the results and drops the header; no check date shows today.
  bd().execute("UPDATE T_CampanaSaneamiento SET FechaComp = NULL");
  // This local name hides the fixture's key of the second herd until the end of the test.
  auto* otra = new frmTuberculosisAcc;
  otra->setProperty("IdCamapana", c);
  muestra(otra);
  EXPECT_EQ(control<QDateEdit>(otra, "cmbFechaComp")->date(), QDate::currentDate());
  control(otra, "txtObservaciones")->setText("No se guarda");
  auto* g2 = grid(otra);
  g2->setCurrentIndex(g2->model()->index(0, 0));
  QTest::keyClick(g2, Qt::Key_Space);
  pulsa(otra, "cmdExit");
  // Row 0 was positive and Space switched it off, so one of the two positives is left even though
  // the window was left without accepting. The header is written only by btnAceptar, which is why
  // the remark is unchanged.
  EXPECT_EQ(DameResumen(c).positivos, 1);
  EXPECT_EQ(LeeCampana(c).observaciones, "Revisada");
}

TEST_F(Campanas, LocalizarEnLaListaDeCampanas) {
  campana("TUBERCULOSIS", {2013, 3, 5});
  campana("LEUCOSIS", {2014, 3, 5});
  campana("TUBERCULOSIS", {2014, 5, 3});
  campana("OTRA", {2014, 3, 5});
  auto* lista = muestra(new frmNuevaCampSanea);
  auto* dta = lista->dtaTuberculosis();
  ASSERT_EQ(dta->cuenta(), 4);  // newest first, then by kind
  // The boxes exclude one another, so ticking leucosis and then tuberculosis searches for the
  // second alone and finds its newest campaign. By date alone, 2014-03-05 matches two campaigns,
  // and LEUCOSIS wins because it sorts before OTRA.
  const struct {
    const char* enfermedades;  // boxes ticked in order
    QDate fecha;
    QString tipo, fechaP;
  } casos[] = {
      {"ckLeucosis ckTuberculosis", {}, "TUBERCULOSIS", "2014-05-03"},
      {"ckTuberculosis", {2013, 3, 5}, "TUBERCULOSIS", "2013-03-05"},
      {"", {2014, 3, 5}, "LEUCOSIS", "2014-03-05"},
  };
  for (const auto& c : casos) {
    forms::alAbrirModal([&](QWidget* w) {
      // click is used because it sends the clicked signal as a user would; setChecked sends only
      // toggled.
      for (const QString& n : QString(c.enfermedades).split(' ', Qt::SkipEmptyParts))
        control<QCheckBox>(w, n.toLatin1())->click();
      if (c.fecha.isValid()) {
        control<QCheckBox>(w, "ckFecha")->setChecked(true);
        control<QDateEdit>(w, "cmbFecha")->setDate(c.fecha);
      }
      if (QString(c.enfermedades).contains("ckLeucosis")) {
        EXPECT_FALSE(control<QCheckBox>(w, "ckLeucosis")->isChecked());
        EXPECT_EQ(control(w, "txtTipo")->text(), "TUBERCULOSIS");
      }
      pulsa(w, "btnAceptar");
    });
    pulsa(lista, "cmdLocalizar");
    EXPECT_EQ(dta->texto("Tipo"), c.tipo);
    EXPECT_EQ(dta->valor("FechaP").toDate(), QDate::fromString(c.fechaP, Qt::ISODate)) << c.tipo.toStdString();
  }
  // Nothing ticked: the message, and the list stays where it was.
  forms::alAbrirModal([&](QWidget* w) { pulsa(w, "btnAceptar"); });
  pulsa(lista, "cmdLocalizar");
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar al menos un filtro.");
  EXPECT_EQ(dta->texto("Tipo"), "LEUCOSIS");
  // Salir: the list is read again from its first row.
  forms::alAbrirModal([&](QWidget* w) { pulsa(w, "cmdExit"); });
  pulsa(lista, "cmdLocalizar");
  // The previous search left the list on its second row, so row 0 shows that it was read again.
  EXPECT_EQ(dta->fila(), 0);
}

TEST_F(Campanas, LocalizarPorProducto) {
  // The percent sign and the apostrophe have a meaning of their own in SQL, so this product shows
  // whether the text typed is searched literally.
  campana("LEUCOSIS", {2014, 3, 5}, {}, {}, "Suero 10% O'Brien");
  campana("LEUCOSIS", {2014, 5, 3}, {}, {}, "Suero 10x");
  campana("LEUCOSIS", {2014, 6, 1});
  campana("BRUCELOSIS", {2014, 5, 3}, {}, {}, "suero 10x");
  auto* lista = new frmLeucosis;
  muestra(lista);
  auto* dta = lista->dtaTuberculosis();
  // Oldest first here, unlike the general campaigns list, and the brucelosis campaign with a
  // similar product is not shown.
  EXPECT_EQ(columnaGrid(grid(lista), "Fecha Prueba"), QStringList({"05/03/2014", "03/05/2014", "01/06/2014"}));
  forms::alAbrirModal([&](QWidget* w) {
    control<QCheckBox>(w, "ckTipo")->setChecked(true);
    // The text matches any part of the product, without regard to case. An underscore taken as a
    // wildcard would find 10% or 10x, but as a plain character it finds nothing, hence -1. Empty
    // text matches the first row.
    const struct {
      const char* texto;
      int fila;
    } casos[] = {{"10%", 0}, {"0x", 1}, {"10_", -1}, {"o'brien", 0}, {"", 0}};
    for (const auto& c : casos) {
      // Each case starts from the last row. Finding rows 0 and 1 from there shows that the search
      // begins at the top, and a failed one leaves the cursor on row 2.
      dta->irA(2);
      control(w, "txtTipo")->setText(c.texto);
      pulsa(w, "btnAceptar");
      EXPECT_EQ(dta->fila(), c.fila < 0 ? 2 : c.fila) << c.texto;
    }
    control<QCheckBox>(w, "ckTipo")->setChecked(false);
    control<QCheckBox>(w, "ckFecha")->setChecked(true);
    control<QDateEdit>(w, "cmbFecha")->setDate({2014, 5, 3});
    pulsa(w, "btnAceptar");
    EXPECT_EQ(dta->fila(), 1);
    control<QDateEdit>(w, "cmbFecha")->setDate({2014, 5, 4});
    pulsa(w, "btnAceptar");
    // When no campaign has that date, the message is just the date, without an icon, and the
    // finder stays open for another try.
    EXPECT_EQ(guion->ultimo(), "04/05/2014");
    EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Ninguno);
    EXPECT_TRUE(w->isVisible());
  });
  pulsa(lista, "cmdLocalizar");

  // The brucelosis copy matches the whole product.
  auto* bruc = muestra(new frmBrucelosis);
  forms::alAbrirModal([&](QWidget* w) {
    control<QCheckBox>(w, "ckTipo")->setChecked(true);
    control(w, "txtTipo")->setText("Suero");
    pulsa(w, "btnAceptar");
    pulsa(w, "btnAceptar");
    // Suero is only part of the stored product, so the whole-product search fails both times, and
    // silently: the one message so far is the date from the earlier finder.
    EXPECT_EQ(guion->textosMostrados(), QStringList({"04/05/2014"}));
    control<QCheckBox>(w, "ckTipo")->setChecked(false);
    pulsa(w, "btnAceptar");
    EXPECT_EQ(guion->ultimo(), "Debe seleccionar al menos un filtro.");
  });
  pulsa(bruc, "cmdLocalizar");
}

TEST_F(Campanas, ComentariosYProducto) {
  const qint32 c = campana("BRUCELOSIS", {2014, 3, 5}, {}, {}, "Viejo");
  auto* lista = muestra(new frmBrucelosis);
  // The handler only reads the box. Closing the editor still saves it, so the remark goes from
  // NULL to blank text, as checked below.
  forms::alAbrirModal([&](QWidget* w) { EXPECT_EQ(control<QPlainTextEdit>(w, "txtTexto")->toPlainText(), ""); });
  pulsa(lista, "cmdComentarios");
  EXPECT_EQ(valor("SELECT Observaciones FROM T_CampanaSaneamiento").toString(), "");
  EXPECT_FALSE(valor("SELECT Observaciones FROM T_CampanaSaneamiento").isNull());

  auto* campanas = muestra(new frmNuevaCampSanea);
  forms::alAbrirModal([&](QWidget* w) {
    control<QPlainTextEdit>(w, "txtTexto")->setPlainText("Línea 1\nLínea 2");
    // Leaving with cmdExit saves the text, line break included.
    pulsa(w, "cmdExit");
  });
  pulsa(campanas, "cmdComentarios");
  EXPECT_EQ(LeeCampana(c).observaciones, "Línea 1\nLínea 2");

  // Product: an empty box keeps it; the close box saves like Salir.
  forms::alAbrirModal([&](QWidget* w) { EXPECT_EQ(control<QLabel>(w, "lblProductoActual")->text(), "Viejo"); });
  pulsa(campanas, "cmdProducto");
  // An empty box means no change, so the old product survives.
  EXPECT_EQ(LeeCampana(c).producto, "Viejo");
  forms::alAbrirModal([&](QWidget* w) { control(w, "txtNuevoProducto")->setText("Nuevo"); });
  pulsa(campanas, "cmdProducto");
  EXPECT_EQ(LeeCampana(c).producto, "Nuevo");
  EXPECT_EQ(columnaGrid(grid(campanas), "Campaña"), QStringList({"BRUCELOSIS"}));

  // The brucelosis copy: Cancelar discards, the list shows a saved product.
  forms::alAbrirModal([&](QWidget* w) {
    control(w, "txtNuevoProducto")->setText("Descartado");
    pulsa(w, "btnCancelar");
  });
  pulsa(lista, "cmdProducto");
  EXPECT_EQ(LeeCampana(c).producto, "Nuevo");
  forms::alAbrirModal([&](QWidget* w) { control(w, "txtNuevoProducto")->setText("Otro"); });
  pulsa(lista, "cmdProducto");
  // The list shows the new product without being reopened, since it is read again once the editor
  // closes.
  EXPECT_EQ(columnaGrid(grid(lista), "Producto"), QStringList({"Otro"}));
}

TEST_F(Campanas, ListasPorEnfermedad) {
  QVector<qint32> v;
  for (const char* n : {"A", "B", "C", "D"}) v << animal({n});
  // One positive of four gives 25; the next campaign has three animals with the second positive,
  // which gives 33,33.
  const qint32 c = campana("BRUCELOSIS", {2014, 3, 5}, v, {true});
  campana("BRUCELOSIS", {2014, 4, 5}, v.mid(0, 3), {false, true});
  campana("BRUCELOSIS", {2014, 6, 5});
  campana("LEUCOSIS", {2014, 3, 5}, v);
  const qint32 ajena = animal({"Ajena"}, otra);
  // This campaign holds only an animal of the other herd. The list is not limited to the current
  // one, so it appears as the fourth row, with 1 animal and 0 positives.
  campana("BRUCELOSIS", {2014, 7, 5}, {ajena}, {false});
  auto* lista = muestra(new frmBrucelosis);
  EXPECT_EQ(control<QLabel>(lista, "Label1")->text(), "BRUCELOSIS");
  EXPECT_EQ(control<QPushButton>(lista, "cmdDesMultiple")->text(), "DesMultiple");
  EXPECT_EQ(columnaGrid(grid(lista), "Nº Ejemplares"), QStringList({"4", "3", "0", "1"}));
  EXPECT_EQ(columnaGrid(grid(lista), "Nº Positivos"), QStringList({"1", "1", "0", "0"}));
  EXPECT_EQ(columnaGrid(grid(lista), "%"), QStringList({"25", "33,33", "0", "0"}));

  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmListaEjemplaresBrucelosis");
    // This list shows the breeding year in two digits, while the tuberculosis one uses three, as
    // in 012.
    EXPECT_EQ(columnaGrid(grid(w), "GMO."), QStringList({"12", "12", "12", "12"}));
  });
  pulsa(lista, "cmdEjemplares");
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(lista, "cmdAnular");
  EXPECT_EQ(guion->ultimo(), "¿Desea realmente eliminar la campaña de saneamiento seleccionada?");
  // The first row is the campaign with four animals. Deleting it must take its links too, or they
  // would point to nothing.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_Ejem_Campana_Saneamiento WHERE Id_CamapanaSaneamiento = ?", {c}), 0);
  EXPECT_EQ(grid(lista)->model()->rowCount(), 3);

  // The menu opens the four lists.
  forms::cierraModalesSinAccion(true);
  auto* menu = muestra(new frmCampanaSanitaria);
  for (const char* b : {"cmdTubercolosis", "cmdBrucelosis", "cmdPerineumonia", "cmdLeucosis"}) pulsa(menu, b);
  // The record covers the whole test, so it begins with the animal list opened earlier.
  EXPECT_EQ(forms::modalesAbiertas(),
            QStringList({"frmListaEjemplaresBrucelosis", "frmTubercolosis", "frmBrucelosis", "frmPerineumonia",
                         "frmLeucosis"}));
}

// The per-disease new campaign: marked animals, then its results window;
// leaving that window without accepting removes the campaign.
TEST_F(Campanas, NuevaCampanaPorEnfermedad) {
  animal({"Vaca", "H", {2012, 3, 1}});
  const qint32 toro = animal({"Toro", "M", {2012, 3, 1}});
  animal({"Otro", "M", {2012, 3, 1}});
  const qint32 ajena = animal({"Ajena", "M"}, otra);
  marca(ajena);

  // In this window a sexo of 0 means males, whereas the generic one uses 1. An upper bound of 0
  // switches the range off, so the 2010 below excludes nobody.
  auto abreMultiple = [&] {
    auto* w = new frmBrucelosisMultiple;
    w->setProperty("sexo", 0);  // males
    w->setProperty("GuarismoIni", 2010);
    w->setProperty("GuarismoFin", 0);  // no range
    w->setProperty("fecha", QDate(2014, 1, 1));
    return muestra(w);
  };
  auto* w = abreMultiple();
  EXPECT_EQ(columnaGrid(grid(w), "Nombre"), QStringList({"Toro", "Otro"}));
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar al menos un ejemplar para poder realizar un Camapaña de Saneamiento");
  auto* g = grid(w);
  g->setCurrentIndex(g->model()->index(0, 0));
  for (int i = 0; i < 2; ++i) emit w->lista()->dobleClic();  // never unmarks
  EXPECT_EQ(valor("SELECT MarcaDes FROM T_FICHAS WHERE A_Fichas = ?", {toro}).toInt(), 1);
  forms::alAbrirModal([&](QWidget* acc) {
    EXPECT_EQ(acc->objectName(), "frmBrucelosisAcc");
    // The mark on the other herd's animal, set before the window opened, does not bring it into
    // the campaign.
    EXPECT_EQ(columnaGrid(grid(acc), "Nombre"), QStringList({"Toro"}));
    pulsa(acc, "cmdSalir");
  });
  pulsa(w, "cmdAceptar");
  // The campaign is stored before its results window opens, so leaving that window has to delete
  // both the header and the links.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CampanaSaneamiento"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_Ejem_Campana_Saneamiento"), 0);

  w = abreMultiple();
  g = grid(w);
  g->setCurrentIndex(g->model()->index(0, 0));
  QTest::keyClick(g, Qt::Key_Space);
  forms::alAbrirModal([&](QWidget* acc) {
    control<QDateEdit>(acc, "cmbFechaP")->setDate({2014, 2, 2});
    control(acc, "txtProducto")->setText("Rosa de Bengala");
    pulsa(acc, "btnAceptar");
  });
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(tipos(), QStringList({"BRUCELOSIS"}));
  const qint32 c = valor("SELECT Id_CampanaSaneamiento FROM T_CampanaSaneamiento").toInt();
  EXPECT_EQ(animalesDe(c), QStringList({"Toro"}));
  // The date accepted in the results window replaces the one given when the animals were marked,
  // 2014-01-01.
  EXPECT_EQ(LeeCampana(c).fechaP, QDate(2014, 2, 2));
}

TEST_F(Campanas, DialogosDeGuarismo) {
  // Defaults handed on, and the caption.
  auto* d = muestra(new frmSelecGuarismo);
  d->setProperty("origen", "Nueva Campaña");
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmTuberculosisMultiple");
    // Untouched, the dialog passes on 0 and 0 as bounds, 3 for both sexes and today's date.
    EXPECT_EQ(w->property("GuarismoIni").toInt(), 0);
    EXPECT_EQ(w->property("GuarismoFin").toInt(), 0);
    EXPECT_EQ(w->property("sexo").toInt(), 3);
    EXPECT_EQ(w->property("fecha").toDate(), QDate::currentDate());
    EXPECT_EQ(w->windowTitle(), "Nueva Campaña de Saneamiento");
  });
  pulsa(d, "cmdAceptar");
  EXPECT_FALSE(d->isVisible());

  // Entering a box selects its text.
  auto* f = muestra(new frmSelecGuarismo2);
  f->activateWindow();
  control(f, "txtGuarismofin")->setFocus();
  // The selection follows the focus event, which a loaded machine may deliver late.
  (void)QTest::qWaitFor([&] { return !control(f, "txtGuarismofin")->selectedText().isEmpty(); }, 2000);
  EXPECT_EQ(control(f, "txtGuarismofin")->selectedText(), "0");
  f->close();

  // Bad bounds keep the dialog open.
  for (const char* malo : {"", "20x0", "12345"}) {
    auto* e = muestra(new frmSelecGuarismo2);
    control(e, "txtGuarismofin")->setText(malo);
    // The box holds at most four characters, so 12345 is cut to 1234. That is a valid number,
    // which is why the message is expected only for the other two texts.
    EXPECT_EQ(control(e, "txtGuarismofin")->text(), QString(malo).left(4));
    control(e, "txtGuarismofin")->setText(malo);
    pulsa(e, "cmdAceptar");
    if (QString(malo).length() <= 4) {
      EXPECT_EQ(guion->ultimo(), "Los guarismos deben de ser numeros de 4 digitos");
      EXPECT_TRUE(e->isVisible());
    }
    e->close();
  }

  // The controls' dialog: sex and reversed bounds handed on unchanged.
  auto* e = muestra(new frmSelecGuarismo2);
  control(e, "txtGuarismoIni")->setText("2012");
  control(e, "txtGuarismofin")->setText("2010");
  control<QRadioButton>(e, "opHembras")->setChecked(true);
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmOpcCtrlSanitario");
    EXPECT_EQ(w->property("GuarismoIni").toInt(), 2012);
    EXPECT_EQ(w->property("GuarismoFin").toInt(), 2010);
    EXPECT_EQ(w->property("sexo").toInt(), 2);
    EXPECT_EQ(w->windowTitle(), "Nuevo Control Sanitario");
    EXPECT_EQ(control<QLabel>(w, "Label1")->text(), "Nuevo Control Sanitario");
  });
  pulsa(e, "cmdAceptar");

  // A word alone leads to that disease's or treatment's marking window.
  forms::olvidaModales();
  forms::cierraModalesSinAccion(true);
  // Four words but three windows: an unknown word opens nothing, and the dialog closes all the
  // same.
  for (const char* palabra : {"Brucelosis", "Tuberculosis", "Curas", "Nada"}) {
    auto* s = muestra(new frmSelecGuarismo);
    s->setProperty("campana", palabra);
    control<QRadioButton>(s, "opMachos")->setChecked(true);
    pulsa(s, "cmdAceptar");
    EXPECT_FALSE(s->isVisible());
  }
  EXPECT_EQ(forms::modalesAbiertas(),
            QStringList({"frmBrucelosisMultiple", "frmTuberculosisMultiple", "frmCurasMultiple"}));
}

TEST_F(Campanas, InformeDeLaCampana) {
  // Breeding years begin in July: 2007-07-01 counts as 2008, 2009-03-01 as 2009 and 2010-07-01 as
  // 2011. The fourth animal has no birth date and so no year.
  const qint32 a = animal({"Vieja", "H", {2007, 7, 1}, {}, "3", "ES000000000012"});
  const qint32 b = animal({"Toro", "M", {2009, 3, 1}, {}, "10", "ES990000000007"});
  const qint32 c = animal({"Joven", "M", {2010, 7, 1}, {}, "2", "ES000000001111"});
  const qint32 d = animal({"Becerra", "H", {}, {}, "", "ES123"});
  const qint32 id = campana("TUBERCULOSIS", {2014, 5, 1}, {a, b, c, d}, {false, true}, "PPD");
  auto nombres = [&](const FiltroInforme& f) { return columna(ConsultaInformeCampana(id, f), "nombre"); };
  EXPECT_EQ(nombres({0, 0, 3, OrdenCampana::Guarismo}), QStringList({"Becerra", "Vieja", "Toro", "Joven"}));
  // Here an upper bound of 0 switches the range off even with a lower one of 2008, unlike the
  // query for campaign candidates, where it matches nobody.
  EXPECT_EQ(nombres({2008, 0, 3, OrdenCampana::Guarismo}).size(), 4);
  // Joven's year is 2011, one past the bound, and Becerra has none, so both drop out.
  EXPECT_EQ(nombres({2008, 2010, 3, OrdenCampana::Guarismo}), QStringList({"Vieja", "Toro"}));
  EXPECT_EQ(nombres({2008, 2010, 1, OrdenCampana::Guarismo}), QStringList({"Toro"}));
  // By the last four digits the order is 0007, 0012, 1111; the short identification ES123 goes
  // last.
  EXPECT_EQ(nombres({0, 0, 3, OrdenCampana::Crotal}), QStringList({"Toro", "Vieja", "Joven", "Becerra"}));
  EXPECT_EQ(nombres({0, 0, 2, OrdenCampana::Identificacion}), QStringList({"Vieja", "Becerra"}));
  // Brand, breeding year, sex and number without padding: ABC, 011, M and 2.
  EXPECT_EQ(columna(ConsultaInformeCampana(id, {2011, 2011, 1, OrdenCampana::Guarismo}), "CodGen"),
            QStringList({"ABC011M2"}));

  // A filter that leaves nobody still gives the whole campaign's figures.
  const QString texto = InformeCampana(id, {2020, 2020, 3, OrdenCampana::Guarismo}, "Casa").texto(0);
  for (const char* t : {"Casa", "TUBERCULOSIS", "PPD", "Número de Animales\n4", "Número de Positivos\n1",
                        "% Positivos\n25"})
    EXPECT_TRUE(texto.contains(t)) << t << "\n" << texto.toStdString();
  EXPECT_FALSE(texto.contains("Vieja"));

  // Through the windows: a bad bound, then the viewer and its PDF.
  auto* p = new frmParametrosCampana;
  p->setProperty("IdCampana", id);
  muestra(p);
  EXPECT_EQ(p->windowTitle(), "Filtros Campaña Saneamiento");
  control(p, "txtGuarismoFin")->setText("");
  pulsa(p, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Los guarismos deben de ser numeros de 4 digitos");
  control(p, "txtGuarismoIni")->setText("2008");
  control(p, "txtGuarismoFin")->setText("2010");
  control<QRadioButton>(p, "opMachos")->setChecked(true);
  const QString pdf = carpeta.ruta() + "/campana.pdf";
  forms::alAbrirModal([&](QWidget* w) {
    // The cast is checked so that a different window stops the handler with a failed assertion
    // instead of being used as a viewer.
    auto* visor = dynamic_cast<frmInformeCampana*>(w);
    ASSERT_NE(visor, nullptr);
    const QString t = visor->documento().texto(0);
    EXPECT_TRUE(t.contains("Toro"));
    EXPECT_FALSE(t.contains("Vieja"));
    EXPECT_EQ(visor->zoomActual(), 100);
    // No value stands for a cancelled save dialog, so the first press must write nothing; the
    // second gets a real path.
    guion->textos = {std::nullopt};
    pulsa(w, "cmdGuardarPDF");
    guion->textos = {pdf};
    pulsa(w, "cmdGuardarPDF");
  });
  pulsa(p, "cmdAceptar");
  EXPECT_EQ(guion->llamadas.back().titulo, "Salvar documento de pdf");
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5).startsWith("%PDF"));
  // The program folder must hold no working files under these names once the PDF has been saved.
  EXPECT_EQ(QDir(carpeta.ruta()).entryList({"Informe", "Informe.pdf"}, QDir::Files), QStringList());
  EXPECT_TRUE(p->isVisible());
}

// The road from the campaigns list: "Múltiple" through the guarismo dialog
// to the new campaign, then "Editar" on it.
TEST_F(Campanas, DesdeLaListaDeCampanas) {
  animal({"A", "H", {2012, 3, 1}});
  animal({"B", "M", {2012, 3, 1}});
  auto* lista = muestra(new frmNuevaCampSanea);
  forms::alAbrirModal([&](QWidget* d) {
    EXPECT_EQ(d->objectName(), "frmSelecGuarismo");
    control<QRadioButton>(d, "opHembras")->setChecked(true);
    control<QDateEdit>(d, "dtFecha")->setDate({2014, 5, 1});
    forms::alAbrirModal([&](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), "Nueva Campaña de Saneamiento");
      // Only females were asked for in the dialog, so B is missing. This shows that the choice
      // travels from one window to the next.
      EXPECT_EQ(columnaGrid(grid(w), "Nombre"), QStringList({"A"}));
      pulsa(w, "cmdMarcar");
      control<QCheckBox>(w, "ckLeucosis")->setChecked(true);
      pulsa(w, "cmdAceptar");
    });
    pulsa(d, "cmdAceptar");
  });
  pulsa(lista, "cmdDesMultiple");
  EXPECT_EQ(columnaGrid(grid(lista), "Campaña"), QStringList({"LEUCOSIS"}));
  EXPECT_EQ(columnaGrid(grid(lista), "Nº Ejemplares"), QStringList({"1"}));
  forms::alAbrirModal([&](QWidget* w) {
    // The same results window edits campaigns of other kinds: this one is for leucosis.
    EXPECT_EQ(w->objectName(), "frmTuberculosisAcc");
    EXPECT_EQ(control<QDateEdit>(w, "cmbFechaP")->date(), QDate(2014, 5, 1));
    EXPECT_EQ(control(w, "txtNumAnimales")->text(), "1");
    control(w, "txtProducto")->setText("Elisa");
    pulsa(w, "btnAceptar");
  });
  pulsa(lista, "cmdEditar");
  // The editor changed the product in the table, and the list has read its rows again after it
  // closed.
  EXPECT_EQ(lista->dtaTuberculosis()->texto("producto"), "Elisa");
}

}  // namespace
