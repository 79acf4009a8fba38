// The tree window: opening and closing, re-rooting and "UnDo", the views,
// the strip of the card's list, the offspring grid and the commands; the
// print options and e-mail windows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "ApoyoArbol.h"
#include "animals/Ventanas.h"
#include "animals/frmFichas.h"
#include "core/Globales.h"
#include "genealogy/Arbol.h"
#include "genealogy/Ventanas.h"
#include "genealogy/frmArbol.h"
#include "genealogy/frmEnviarEmail.h"
#include "genealogy/frmInformeArbol.h"
#include "genealogy/frmimprimirarbol.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "core/Mensajes.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"

namespace {

using genealogy::fichasArbol;
using prueba::anadeAnimal;
using prueba::control;

// The card's list: animals by id, one current.
struct Lista : ListaArbol {
  // The tree walks these ids by row number. The list is shared with the open window, so a test can
  // read the row reached in fila after navigating.
  QList<qint32> ids;
  int fila = 0;
  int filas() const override { return ids.size(); }
  // An empty list has no current row and answers -1. mueve does no range check, so keeping fila
  // inside the list is left to the caller.
  int actual() const override { return ids.isEmpty() ? -1 : fila; }
  void mueve(int f) override { fila = f; }
  // The id column is answered from memory, whatever the case of its name. Any other column is read
  // from the database on each call, so edits made by a test show at once. The column name is
  // pasted into the SQL because a name cannot be bound as a parameter, while the id is bound. f
  // must be a valid row.
  QVariant campo(int f, const QString& c) const override {
    if (c.compare("t_fichas.a_fichas", Qt::CaseInsensitive) == 0) return ids[f];
    return core::bd().scalar("SELECT " + c + " FROM T_FICHAS WHERE A_Fichas = ?", {ids[f]});
  }
};

// Fixture with a small pedigree, a three-row card list and the card's hook replaced by that list.
// The ids are kept as members so that tests can name animals by their place in the family.
class VentanaArbol : public ::testing::Test {
 protected:
  void SetUp() override {
    genealogy::RegistraVentanas();
    // The box layout depends on the screen size, so it is fixed before any window is built.
    // PantallaDeOchocientos shows the different shifts on a smaller screen.
    ui::SimulaPantalla(QSize(1280, 1024));
    // A dam's family: raiz's sire "Toro" (son of "Abuelo"), dam "Vaca"
    // (daughter of "Bisabuelo" through "Madre"), and two children.
    abuelo = anadeAnimal(bd, {{"Nombre", "Abuelo"}, {"Sexo", "M"}, {"Sigla", "ABC"}, {"Numero", "1"}});
    // Abuelo sires both Toro and Vaca, so the same animal fills two boxes of Raiz's tree. With the
    // sire of box i at 2i+1 and its dam at 2i+2, Raiz is 0, Toro 1, Vaca 2, Abuelo 3 and 5, Madre
    // 6 and Bisabuelo 13. Box 4 stays empty because Toro has no dam.
    bisabuelo = anadeAnimal(bd, {{"Nombre", "Bisabuelo"}, {"Sexo", "M"}});
    abuela = anadeAnimal(bd, {{"Nombre", "Madre"}, {"Sexo", "H"}, {"A_Padre", bisabuelo}});
    toro = anadeAnimal(bd, {{"Nombre", "Toro"}, {"Sexo", "M"}, {"A_Padre", abuelo}});
    vaca = anadeAnimal(bd, {{"Nombre", "Vaca"}, {"Sexo", "H"}, {"A_Padre", abuelo}, {"A_Madre", abuela}});
    raiz = anadeAnimal(bd, {{"Nombre", "Raiz"}, {"Sexo", "H"}, {"Sigla", "ABC"}, {"Numero", "3"},
                            {"A_Padre", toro}, {"A_Madre", vaca}, {"A_Ganaderias", g::idGanaderia}});
    // Hijo is inserted before Hija but born a year later, so insertion order and birth order
    // differ. Only Hijo has a sire, which gives the offspring grid both a filled and a blank sire
    // cell.
    hijo1 = anadeAnimal(bd, {{"Nombre", "Hijo"}, {"Sexo", "M"}, {"FechaNacimiento", "2010-01-01"},
                             {"A_Madre", raiz}, {"A_Padre", toro}, {"A_Ganaderias", g::idGanaderia}});
    hijo2 = anadeAnimal(bd, {{"Nombre", "Hija"}, {"Sexo", "H"}, {"FechaNacimiento", "2009-01-01"},
                             {"A_Madre", raiz}, {"A_Ganaderias", g::idGanaderia}});
    // Raiz is placed in the middle, so both neighbours in the strip exist: Toro before her and
    // Vaca after her.
    lista->ids = {toro, raiz, vaca};
    lista->fila = 1;
    // The hook must hand over a new object on each call, since the window owns what it receives.
    // Each Vista therefore holds a shared pointer to the same Lista, and moves made by the window
    // reach the fixture.
    frmArbol::listaTarjeta = [this] {
      auto l = std::make_unique<Vista>();
      l->base = lista;
      return l;
    };
  }
  void TearDown() override {
    // The hook captures this fixture, so it has to be dropped before the fixture is destroyed. The
    // rest of the state cleared here is global as well and would otherwise carry over into the
    // next test.
    frmArbol::listaTarjeta = {};
    ui::SimulaPantalla({});
    fichasArbol.clear();
    g::historialArbol.clear();
    g::idFichaMostrar = 0;
    forms::olvidaRegistro("frmAmpliaLidia");
    forms::olvidaRegistro("frmAmpliaTienta");
    prueba::cierraVentanas();
  }
  // A window open on the card's animal, as the card's tree command leaves it.
  frmArbol* abre() {
    // The history starts with the root alone, which is the entry that undo refuses to remove. Both
    // globals are set before the window is built.
    g::historialArbol = {lista->ids[lista->fila]};
    g::idFichaRaizArbol = lista->ids[lista->fila];
    auto* w = new frmArbol;
    // Showing the window first makes llenarcampos return with it still open, so the test can drive
    // it directly. In the modal test the window is not shown beforehand, and the same call lasts
    // until it is closed.
    w->show();
    w->llenarcampos();
    return w;
  }
  // Shares the list with the window, which takes one each time.
  struct Vista : ListaArbol {
    std::shared_ptr<Lista> base;
    int filas() const override { return base->filas(); }
    int actual() const override { return base->actual(); }
    void mueve(int f) override { base->mueve(f); }
    QVariant campo(int f, const QString& c) const override { return base->campo(f, c); }
  };
  // carpeta must stay declared before bd: members are initialised in declaration order, and bd is
  // a reference taken from it.
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  prueba::GuionDialogos guion;
  std::shared_ptr<Lista> lista = std::make_shared<Lista>();
  qint32 abuelo, bisabuelo, abuela, toro, vaca, raiz, hijo1, hijo2;
};

TEST_F(VentanaArbol, SeAbreModalYAlCerrarOlvidaLasListas) {
  g::historialArbol = {raiz};
  auto* w = new frmArbol;
  QStringList vistas;
  // The checks run while the modal window is open. The ids are copied here because closing empties
  // fichasArbol, as the end of the test verifies.
  forms::alAbrirModal([&](QWidget* v) {
    vistas = fichasArbol;
    EXPECT_EQ(control<QLabel>(v, "labEjemplar_0")->text(), "Raiz");
    EXPECT_EQ(control<QLabel>(v, "labEjemplar_6")->text(), "Madre");
    // Toro and Vaca have no number, so their strip labels show the sex between blanks. The current
    // animal is shown as name and number instead.
    EXPECT_EQ(control<QLabel>(v, "lblNumeroIdentificacionAnterior")->text(), "  M    ");
    EXPECT_EQ(control<QLabel>(v, "lblEjemplarActual")->text(), "Raiz - 3");
    EXPECT_EQ(control<QLabel>(v, "lblNumeroIdentificacionSiguiente")->text(), "  H    ");
  });
  w->llenarcampos();  // returns once closed
  // Six generations from the root on: 1 + 2 + 4 + 8 + 16 + 32 = 63 positions, with empty ones
  // counted too.
  ASSERT_EQ(vistas.size(), 63);
  EXPECT_EQ(vistas[0], QString::number(raiz));
  EXPECT_TRUE(fichasArbol.isEmpty());
  EXPECT_TRUE(g::historialArbol.isEmpty());
}

// A generation count that is not a number between 2 and 5 (pasted past the
// keys' filter) gets a word; no report opens.
TEST_F(VentanaArbol, GeneracionesQueNoSonNumeroTienenSuMensaje) {
  // A report opened by mistake would wait for a user. With this switch it closes by itself and is
  // still recorded, so the test fails on modalesAbiertas instead of hanging.
  forms::cierraModalesSinAccion(true);
  frmimprimirarbol w;
  for (auto [texto, mensaje] : {std::pair{"x", "El número de generaciones debe ser un número."},
                                {"7", "El número de generaciones debe estar entre 2 y 5."}}) {
    forms::olvidaModales();
    // Signals are blocked so that the box's own handlers cannot react to the text before
    // cmdAceptar_Click sees it.
    w.Txtnumerogeneraciones->blockSignals(true);
    w.Txtnumerogeneraciones->setText(texto);
    w.Txtnumerogeneraciones->blockSignals(false);
    w.cmdAceptar_Click();
    EXPECT_EQ(guion->ultimo(), mensaje);
    EXPECT_TRUE(forms::modalesAbiertas().isEmpty()) << texto;
  }
  // TearDown does not restore this switch, so the test has to do it.
  forms::cierraModalesSinAccion(false);
}

TEST_F(VentanaArbol, ReenraizaYDeshace) {
  frmArbol* w = abre();
  w->picCuadro_MouseUp(0, Qt::LeftButton);  // the root: nothing
  w->picCuadro_MouseUp(3, Qt::RightButton);
  w->picCuadro_MouseUp(4, Qt::LeftButton);  // empty box
  // None of the three clicks was recorded: the root is already the root, the right button does not
  // re-root, and box 4 has no animal.
  EXPECT_EQ(g::historialArbol, QList<qint32>({raiz}));
  w->picCuadro_MouseUp(5, Qt::LeftButton);  // the dam's sire
  EXPECT_EQ(fichasArbol.value(0), QString::number(abuelo));
  EXPECT_EQ(g::historialArbol, QList<qint32>({raiz, abuelo}));
  EXPECT_EQ(g::idFichaRaizArbol, abuelo);
  // Undo drops the last entry and redraws from the one before it: {raiz, abuelo} becomes {raiz}.
  // The second call finds a single entry and leaves it.
  w->Btndeshacer_Click();
  EXPECT_EQ(fichasArbol.value(0), QString::number(raiz));
  EXPECT_EQ(w->datosCuadro(1).nombre, "Toro");
  w->Btndeshacer_Click();  // the first root stays
  EXPECT_EQ(fichasArbol.value(0), QString::number(raiz));
  EXPECT_EQ(g::historialArbol, QList<qint32>({raiz}));
  EXPECT_EQ(fichasArbol.size(), 63);
}

TEST_F(VentanaArbol, VistasYCuadroMadreLevantado) {
  frmArbol* w = abre();
  // Positions are saved before any view change, because the later checks measure shifts from them
  // and finally expect an exact return.
  const QRect raiz0 = w->cuadro(0), uno = w->cuadro(1), cincuenta = w->cuadro(50);
  const QLine l0 = w->linea(0), l10 = w->linea(10);
  EXPECT_TRUE(w->lineaVisible(50));
  EXPECT_FALSE(w->lineaVisible(51));
  EXPECT_FALSE(w->lineaVisible(84));

  // A right press raises the dam's box once; a background click puts it back.
  w->picCuadro_MouseDown(40, Qt::RightButton);
  // The box goes up 500 units, from 5910 to 5410, and its line moves with it. The second press
  // must leave it at 5410, not at 4910.
  EXPECT_EQ(w->cuadro(2).top(), 5410);
  EXPECT_EQ(w->linea(10), l10.translated(0, -500));
  w->picCuadro_MouseDown(40, Qt::RightButton);
  EXPECT_EQ(w->cuadro(2).top(), 5410);
  w->Form_Click();
  EXPECT_EQ(w->cuadro(2).top(), 5910);
  EXPECT_EQ(w->cuadroPulsado, 8888);

  // vistaArbol runs from -1 (offspring) through 0 (full tree) to 1 (outer generations), and both
  // ends ignore further clicks.
  w->btnAnterior_Click();
  w->btnAnterior_Click();  // once only
  EXPECT_EQ(w->vistaArbol, -1);
  // Boxes do not all move by the same amount: the root shifts 9000 and box 1 shifts 5800, so a
  // single offset for the whole view would be wrong.
  EXPECT_EQ(w->cuadro(0).left(), raiz0.left() + 9000);
  EXPECT_EQ(w->cuadro(1).left(), uno.left() + 5800);
  EXPECT_EQ(w->linea(0).x1(), l0.x1() + 5800);
  EXPECT_FALSE(w->lineaVisible(20));
  EXPECT_TRUE(w->lineaVisible(84));
  EXPECT_TRUE(control<QTableView>(w, "TDBGridhijos")->isVisible());
  EXPECT_TRUE(control<QWidget>(w, "picActual")->isVisible());
  w->picCuadro_MouseDown(40, Qt::RightButton);  // not raised here
  EXPECT_EQ(w->cuadro(2).top(), 5910);
  // Two clicks go from -1 through 0 to 1. Box 1 ends 2420 to the left of its original place and
  // the root exactly on its own, which shows that shifts do not accumulate across views.
  w->btnSiguiente_Click();
  w->btnSiguiente_Click();  // the outer view
  EXPECT_EQ(w->vistaArbol, 1);
  EXPECT_EQ(w->cuadro(1).left(), uno.left() - 2420);
  EXPECT_EQ(w->cuadro(0), raiz0);
  EXPECT_TRUE(w->lineaVisible(83));
  EXPECT_FALSE(w->lineaVisible(0));
  w->btnSiguiente_Click();  // nothing more
  EXPECT_EQ(w->vistaArbol, 1);
  w->btnAnterior_Click();
  EXPECT_EQ(w->vistaArbol, 0);
  EXPECT_EQ(w->cuadro(1), uno);
  EXPECT_EQ(w->cuadro(50), cincuenta);
  EXPECT_EQ(w->linea(0), l0);
  for (int i = 0; i < 85; ++i) EXPECT_EQ(w->lineaVisible(i), i <= 50) << i;
}

TEST_F(VentanaArbol, PantallaDeOchocientos) {
  // This replaces the size set in SetUp and must come before abre, which builds the window.
  ui::SimulaPantalla(QSize(800, 600));
  frmArbol* w = abre();
  const QRect c46 = w->cuadro(46), c47 = w->cuadro(47);
  w->btnAnterior_Click();
  // On this screen box 46 moves with the offspring view and box 47 stays, so the pair marks the
  // limit of the group that is shifted.
  EXPECT_EQ(w->cuadro(46).left(), c46.left() + 4600);
  EXPECT_EQ(w->cuadro(47), c47);
}

TEST_F(VentanaArbol, FranjaRecorreLaListaSinTocarElHistorial) {
  // Starting on the first row makes Toro the root and leaves no previous animal, which the strip
  // shows as dashes.
  lista->fila = 0;
  frmArbol* w = abre();
  auto* anterior = control<QLabel>(w, "lblNumeroIdentificacionAnterior");
  EXPECT_EQ(anterior->text(), "----");
  w->NavegaEjemplares(-1);  // first: nothing
  EXPECT_EQ(lista->fila, 0);
  EXPECT_EQ(fichasArbol.value(0), QString::number(toro));
  // From row 0 the two steps reach row 2, the last. The next step forward is ignored and the step
  // back ends on row 1, Raiz.
  w->NavegaEjemplares(1);
  w->NavegaEjemplares(1);
  EXPECT_EQ(control<QLabel>(w, "lblNumeroIdentificacionSiguiente")->text(), "----");
  w->NavegaEjemplares(1);  // last: nothing
  w->NavegaEjemplares(-1);
  EXPECT_EQ(lista->fila, 1);
  EXPECT_EQ(fichasArbol.value(0), QString::number(raiz));
  EXPECT_EQ(control<QLabel>(w, "lblEjemplarActual")->text(), "Raiz - 3");
  // The history still holds the animal the window was opened on, although the root is now Raiz.
  // Walking the list is not a re-rooting that undo could reverse.
  EXPECT_EQ(g::historialArbol, QList<qint32>({toro}));
  // The grid follows the root reached.
  EXPECT_EQ(control<QLabel>(w, "txtNumeroHijos")->text(), "2");
}

TEST_F(VentanaArbol, HijosOrdenadosReenraizanYSalirDejaLaFicha) {
  frmArbol* w = abre();
  w->btnAnterior_Click();
  auto* grid = control<QTableView>(w, "TDBGridhijos");
  EXPECT_EQ(control<QLabel>(w, "txtNumeroHijos")->text(), "2");
  // Hija precedes Hijo both by birth date and by name, so changing the order leaves the rows in
  // place. The rest of the test relies on row 0 being the female and row 1 the male.
  EXPECT_EQ(prueba::columna(grid, 2), QStringList({"Hija", "Hijo"}));
  // Sire cells begin with a blank: Hija, without a sire, shows a lone space, and Hijo shows the
  // space followed by the name.
  EXPECT_EQ(prueba::columna(grid, 5), QStringList({" ", " Toro"}));
  control<QComboBox>(w, "cbOrden")->setCurrentText("Nombre");
  EXPECT_EQ(prueba::columna(grid, 2), QStringList({"Hija", "Hijo"}));
  control<QComboBox>(w, "cbOrden")->setCurrentText("Cod. Genealógico");
  EXPECT_EQ(prueba::columna(grid, 2), QStringList({"Hija", "Hijo"}));

  // Right click on a male child: its lidia details; on a female the tienta.
  QStringList abiertas;
  // Plain dialogs are registered under both names, so the test sees which window is asked for
  // without building the real ones. TearDown removes them.
  for (const char* n : {"frmAmpliaLidia", "frmAmpliaTienta"})
    forms::registra(n, [n] {
      auto* d = new QDialog;
      d->setObjectName(n);
      return d;
    });
  forms::cierraModalesSinAccion(true);
  forms::olvidaModales();
  grid->setCurrentIndex(grid->model()->index(1, 0));
  w->TDBGridhijos_ClickDerecho();
  grid->setCurrentIndex(grid->model()->index(0, 0));
  w->TDBGridhijos_ClickDerecho();
  w->picCuadro_MouseDown(1, Qt::RightButton);
  w->picCuadro_MouseDown(4, Qt::RightButton);  // empty box: nothing opens
  // The first two entries come from the grid, male then female. The third comes from box 1, where
  // Toro is male, so boxes and grid choose the window by the same rule.
  EXPECT_EQ(forms::modalesAbiertas(), QStringList({"frmAmpliaLidia", "frmAmpliaTienta", "frmAmpliaLidia"}));
  forms::cierraModalesSinAccion(false);

  // "Salir" in the offspring view leaves the card on the chosen child.
  grid->setCurrentIndex(grid->model()->index(1, 0));
  w->btnMvbSalir_Click();
  EXPECT_EQ(g::idFichaMostrar, hijo1);
  EXPECT_TRUE(fichasArbol.isEmpty());
}

// The date, code, ear-tag and exit columns show their values whole.
TEST_F(VentanaArbol, HijosConFechasYCodigosEnteros) {
  ui::SimulaPantalla(QSize(1024, 768));
  // The formatter is shared by all table models, so it is removed again at the end. It has to be
  // set before the cells are read, since the expected 01/01/2010 depends on it.
  db::ModeloTabla::fijaFormateador([](const QVariant& v) { return core::TextoDeValor(v); });
  bd.execute("UPDATE T_FICHAS SET Sigla = 'ABC', Numero = '123', NumeroIdentificacion = 'ES0100000012345', "
             "FechaBaja = '2014-05-06' WHERE A_Fichas = ?",
             {hijo1});
  frmArbol* w = abre();
  w->btnAnterior_Click();
  auto* grid = control<QTableView>(w, "TDBGridhijos");
  EXPECT_EQ(grid->model()->index(1, 0).data().toString(), "01/01/2010");
  for (int c : {0, 1, 3, 6}) {
    const QString t = grid->model()->index(1, c).data().toString();
    // The width is compared with the text measured in the grid's own font plus 6 pixels, so the
    // check holds whatever font the machine uses.
    EXPECT_GE(grid->columnWidth(c), grid->fontMetrics().horizontalAdvance(t) + 6) << t.toStdString();
  }
  db::ModeloTabla::fijaFormateador(nullptr);
}

TEST_F(VentanaArbol, DobleClicEnUnHijoLoHaceRaiz) {
  frmArbol* w = abre();
  w->btnAnterior_Click();
  auto* grid = control<QTableView>(w, "TDBGridhijos");
  grid->setCurrentIndex(grid->model()->index(1, 0));
  w->TDBGridhijos_DblClick();
  EXPECT_EQ(fichasArbol.value(0), QString::number(hijo1));
  // Unlike a move along the strip, a double click adds to the history, so undo can return to Raiz.
  EXPECT_EQ(g::historialArbol, QList<qint32>({raiz, hijo1}));
  EXPECT_EQ(control<QLabel>(w, "txtNumeroHijos")->text(), "0");
  // An empty grid leaves the card where it was.
  g::idFichaMostrar = 0;
  // Hijo has no offspring, so no child can be chosen here. The zero set beforehand proves that
  // leaving does not write the id.
  w->btnMvbSalir_Click();
  EXPECT_EQ(g::idFichaMostrar, 0);
}

TEST_F(VentanaArbol, SalirEnElArbolCompletoDejaLaRaizElegida) {
  frmArbol* w = abre();
  // Box 3 is the sire's sire, Abuelo. In the full tree, leaving hands the card the current root,
  // whereas the offspring view hands it the selected child.
  w->picCuadro_MouseUp(3, Qt::LeftButton);
  w->btnMvbSalir_Click();
  EXPECT_EQ(g::idFichaMostrar, abuelo);
}

TEST_F(VentanaArbol, FotoSinFotografiasYPrintConQuinientasTrece) {
  frmArbol* w = abre();
  forms::registra("frmFotos", [] { return new QDialog; });
  w->btnMvbFotografia_Click();
  EXPECT_EQ(guion->ultimo(), "Este Ejemplar no tiene ninguna fotografia.");
  forms::olvidaRegistro("frmFotos");

  int entradas = 0;
  forms::alAbrirModal([&](QWidget* v) {
    EXPECT_EQ(v->objectName(), "frmimprimirarbol");
    // The size is read while the options window is open, which shows that the longer list is ready
    // before the user can accept.
    entradas = fichasArbol.size();
  });
  w->btnMvbImprimir_Click();
  EXPECT_EQ(entradas, 513);
  EXPECT_EQ(fichasArbol.value(1), QString::number(toro));
  EXPECT_EQ(fichasArbol.value(5), QString::number(abuelo));
  EXPECT_EQ(fichasArbol.value(6), QString::number(abuela));
  // The longer list keeps the same numbering: Madre is at 6, so her sire is at 2 × 6 + 1 = 13.
  EXPECT_EQ(fichasArbol.value(13), QString::number(bisabuelo));
  EXPECT_EQ(w->datosCuadro(1).nombre, "Toro");  // the boxes stay
}

TEST_F(VentanaArbol, HijosImpresosYVideoReciben) {
  frmArbol* w = abre();
  w->btnAnterior_Click();
  control<QComboBox>(w, "cbOrden")->setCurrentText("Nombre");
  for (const char* n : {"frmInfoHijos", "frmFiltroHijos", "frmvideos"})
    forms::registra(n, [n] {
      auto* d = new QDialog;
      d->setObjectName(n);
      return d;
    });
  QStringList vistas;
  // Each window is flattened into name:orden:idFichas:ficha:flag, where the flag is 1 if infoHijos
  // holds an object. A property that was not set leaves an empty field, so one comparison checks
  // both what a window receives and what it does not.
  auto mira = [&](QWidget* v) {
    vistas << v->objectName() + ":" + v->property("orden").toString() + ":" + v->property("idFichas").toString() +
                  ":" + v->property("ficha").toString() + ":" +
                  QString::number(v->property("infoHijos").value<QObject*>() != nullptr);
  };
  // One hook is queued for each window expected: the filter and the offspring report from the
  // print button, then the videos.
  forms::alAbrirModal(mira);
  forms::alAbrirModal(mira);
  forms::alAbrirModal(mira);
  w->btnImprimirHijos_Click();
  w->btnMvbVideo_Click();
  const QString r = QString::number(raiz);
  // The filter opens first and already holds the infoHijos object. The report then receives the
  // chosen order and Raiz's id, while the video window gets that id in ficha instead.
  EXPECT_EQ(vistas, QStringList({"frmFiltroHijos::::1", "frmInfoHijos:Nombre:" + r + "::0", "frmvideos:::" + r + ":0"}));
  for (const char* n : {"frmInfoHijos", "frmFiltroHijos", "frmvideos"}) forms::olvidaRegistro(n);
  // Not built yet: the user is told.
  w->btnMvbVideo_Click();
  EXPECT_FALSE(guion->ultimo().isEmpty());
}

class OpcionesArbol : public ::testing::Test {
 protected:
  void SetUp() override { genealogy::RegistraVentanas(); }
  void TearDown() override {
    fichasArbol.clear();
    prueba::cierraVentanas();
  }
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
};

TEST_F(OpcionesArbol, GeneracionesEntreDosYCinco) {
  auto* w = new frmimprimirarbol;
  w->show();
  auto* caja = w->Txtnumerogeneraciones;
  EXPECT_EQ(caja->text(), "5");
  EXPECT_TRUE(w->OptNo->isChecked());
  EXPECT_FALSE(w->chkEnviar->isChecked());
  // Each pair is a key and the text left after it. 1 is raised to 2, while 6 and 8 are lowered to
  // 5. 0, 9, letters and the minus sign are refused, leaving the box empty.
  const QList<std::pair<QString, QString>> casos{{"1", "2"}, {"6", "5"}, {"8", "5"}, {"3", "3"},
                                                 {"0", ""},  {"9", ""},  {"a", ""},  {"-", ""}};
  for (const auto& [tecla, queda] : casos) {
    caja->clear();
    caja->setFocus();
    QTest::keyClicks(caja, tecla);
    EXPECT_EQ(caja->text(), queda) << tecla.toStdString();
  }
  caja->clear();
  w->cmdAceptar_Click();
  // Exactly one message also proves that the corrected and refused keys above were handled
  // silently.
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas[0].titulo, "Pradeco 2000");
  EXPECT_EQ(guion->llamadas[0].texto, "Introduzca el número de generaciones a imprimir");
  EXPECT_EQ(guion->llamadas[0].icono, dlg::Icono::Informacion);
  // Leaving the box empty restores the minimum, 2. The event is sent directly, so the result does
  // not depend on the window really having focus.
  QFocusEvent sale(QEvent::FocusOut);
  QApplication::sendEvent(caja, &sale);
  EXPECT_EQ(caja->text(), "2");
}

TEST_F(OpcionesArbol, AceptarAbreElInformeODirectoOTrasElCorreo) {
  db::Database& bd = carpeta.bd();
  const qint32 padre = anadeAnimal(bd, {{"Nombre", "Padre"}, {"Sexo", "M"}});
  const qint32 hija = anadeAnimal(bd, {{"Nombre", "Hija"}, {"Sexo", "H"}, {"A_Padre", padre}});
  // Padre is both Raiz's sire and the sire of Raiz's dam. The path between the parents has two
  // animals, Padre and Hija, so the inbreeding is (1/2)² = 0.25, shown as 25,00%.
  const qint32 raiz = anadeAnimal(bd, {{"Nombre", "Raiz"}, {"Sexo", "M"}, {"A_Padre", padre}, {"A_Madre", hija}});
  // No tree window is open in this test, so the positions that the report reads are filled in
  // directly.
  fichasArbol = genealogy::PosicionesArbol(bd, QString::number(raiz));
  auto* w = new frmimprimirarbol;
  w->show();
  w->Txtnumerogeneraciones->setText("3");
  w->OptSi->setChecked(true);
  QMap<QString, QString> raizInforme;
  int zoom = 0;
  forms::alAbrirModal([&](QWidget* v) {
    ASSERT_EQ(v->objectName(), "frmInformeArbol");
    raizInforme = static_cast<frmInformeArbol*>(v)->raiz;
    zoom = static_cast<frmInformeArbol*>(v)->zoomActual();
  });
  w->cmdAceptar_Click();
  EXPECT_EQ(raizInforme.value("codigoejemplar1"), "Raiz");
  EXPECT_EQ(raizInforme.value("consanguinidad"), "25,00%");  // its sire is its dam's sire
  EXPECT_EQ(zoom, 65);

  // With e-mail: the e-mail window first, which checks before the report.
  w->chkEnviar->setChecked(true);
  QStringList abiertas;
  // The hook acts as the user inside the modal window. The first accept and the Return in the
  // subject both fail for lack of an address. The two-line address is then refused, and after that
  // the empty subject.
  forms::alAbrirModal([&](QWidget* v) {
    abiertas << v->objectName();
    auto* e = static_cast<frmEnviarEmail*>(v);
    e->cmdAceptar_Click();
    e->txtAsunto->setText("Árbol");
    QTest::keyClick(e->txtAsunto, Qt::Key_Return);
    e->txtCorreo->setText("a@b.es\nBcc: c@d.es");
    e->cmdAceptar_Click();
    e->txtCorreo->setText("comprador@ejemplo.es");
    e->txtAsunto->clear();
    e->cmdAceptar_Click();
    // The report opens while this hook is still running, so its own hook must be queued before the
    // Return that finally accepts.
    forms::alAbrirModal([&](QWidget* informe) { abiertas << informe->objectName(); });
    e->txtAsunto->setText("Árbol");
    QTest::keyClick(e->txtCuerpo, Qt::Key_Return);  // Enter accepts
  });
  w->cmdAceptar_Click();
  EXPECT_EQ(abiertas, QStringList({"frmEnviarEmail", "frmInformeArbol"}));
  QStringList textos;
  for (const auto& l : guion->llamadas) textos << l.titulo + ": " + l.texto;
  // These are the first four messages in order, one per failed attempt. The address is checked
  // before the subject, which is why the second attempt repeats the first message although a
  // subject was already typed.
  EXPECT_EQ(textos.mid(0, 4),
            QStringList({"Pradeco 2000: Introduzca la dirección de correo a la que desea enviar el árbol genealógico",
                         "Pradeco 2000: Introduzca la dirección de correo a la que desea enviar el árbol genealógico",
                         "Pradeco 2000: La dirección de correo no es válida: escriba una sola dirección, como "
                         "nombre@dominio.es",
                         "Pradeco 2000: Introduzca el asunto del mesanje que desea enviar"}));
  // No server configured: told so, the report is shown all the same.
  EXPECT_EQ(guion->ultimo(),
            "Falta configurar el servidor de correo y la dirección del remitente en la configuración del programa.");
}

}  // namespace

namespace {

// From the animal card: the tree opens on its animal, walks its list and
// leaves it on the animal reached.
TEST(ArbolDesdeLaFicha, RecorreYVuelve) {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  animals::RegistraVentanas();
  genealogy::RegistraVentanas();
  const qint32 padre = anadeAnimal(bd, {{"Nombre", "SEMENTAL"}, {"Sexo", "M"}, {"Numero", "1"},
                                        {"A_Ganaderias", g::idGanaderia}});
  // UNO has a sire so that boxes 0 and 1 both have a name to check, and DOS, added after it, is
  // the next animal in the card's list.
  const qint32 uno = anadeAnimal(bd, {{"Nombre", "UNO"}, {"Sexo", "M"}, {"Numero", "2"}, {"A_Padre", padre},
                                      {"A_Ganaderias", g::idGanaderia}});
  anadeAnimal(bd, {{"Nombre", "DOS"}, {"Sexo", "M"}, {"Numero", "3"}, {"A_Ganaderias", g::idGanaderia}});
  auto* f = new frmFichas;
  f->show();
  ASSERT_TRUE(f->posiciona(uno));
  QString raizAbierta, siguiente;
  // The hook is set before the button is pressed because that press does not return until the tree
  // closes.
  forms::alAbrirModal([&](QWidget* v) {
    auto* a = static_cast<frmArbol*>(v);
    raizAbierta = a->datosCuadro(0).nombre + "/" + a->datosCuadro(1).nombre;
    a->btnAnterior_Click();
    a->NavegaEjemplares(1);
    siguiente = a->datosCuadro(0).nombre;
    // The window goes back to the full tree before leaving, so the card receives the root reached,
    // DOS, and not a child selected in the grid.
    a->btnSiguiente_Click();
    a->btnMvbSalir_Click();
  });
  prueba::pulsa(f, "btnArbol");
  EXPECT_EQ(raizAbierta, "UNO/SEMENTAL");
  EXPECT_EQ(siguiente, "DOS");
  EXPECT_EQ(f->campoActual("Nombre").toString(), "DOS");
  EXPECT_TRUE(g::historialArbol.isEmpty());
  EXPECT_TRUE(genealogy::fichasArbol.isEmpty());
  // This test has no fixture, so it closes its own windows, the card included.
  prueba::cierraVentanas();
}

}  // namespace
