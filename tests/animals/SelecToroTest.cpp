// The sire and dam picker: who is listed, the questions on acceptance and
// the searches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "animals/SelecToro.h"
#include "animals/Ventanas.h"
#include "animals/frmSelecToro.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/ReglaTeclado.h"

namespace {

using dlg::Respuesta;

// Checks the choice of a sire or dam from the conditions that build the list to the key left in
// g::idFichaSel. A condition, a scope and an order go into ListaSeleccion, and the search
// functions return a row of the resulting snapshot, or -1. The window tests put the same parts
// behind frmSelecToro, where accepting may ask questions first and a refusal leaves the selection
// as it was. Dialog answers are scripted, so they must be queued before the action that asks for
// them.
struct Selec : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 herd = 0, otra = 0, semental = 0;
  QHash<QString, qint32> id;

  void SetUp() override {
    herd = prueba::anadeGanaderia(bd, "AAA", "A");
    otra = prueba::anadeGanaderia(bd, "BBB", "B");
    g::idGanaderia = herd;
    // The selection is global and would carry over from an earlier test; -1 also makes it visible
    // that a refused choice wrote nothing.
    g::idFichaSel = -1;
    semental = static_cast<qint32>(bd.insert("T_DESTINOS", {{"Descripcion", "Semental"}, {"codDestino", "S"}}));
    animals::RegistraVentanas();
  }
  void TearDown() override { prueba::cierraVentanas(); }
  // Animals start as Tentado so that the question about an untested dam does not come up unless a
  // test clears the mark. Invalid values are stored as null, but a number left out becomes 1.
  qint32 ficha(const QString& nombre, const QString& sexo, const QVariant& nacido, qint32 ganaderia,
               const QVariant& numero = "1", const QVariant& madre = {}, const QVariant& ident = {}) {
    const auto k = static_cast<qint32>(bd.insert(
        "T_FICHAS", {{"Nombre", nombre},
                     {"Sexo", sexo},
                     {"FechaNacimiento", nacido.isValid() ? QVariant(db::fechaIso(nacido.toDate())) : db::nulo()},
                     {"A_Ganaderias", ganaderia},
                     {"Numero", numero.isValid() ? numero : db::nulo()},
                     {"A_Madre", madre.isValid() ? madre : db::nulo()},
                     {"NumeroIdentificacion", ident.isValid() ? ident : db::nulo()},
                     {"Tentado", 1}}));
    id[nombre] = k;
    return k;
  }
  // A null name comes out as an empty string, which is how the nameless animal appears in the
  // expected lists.
  QStringList nombres(const db::Snapshot& s) {
    QStringList r;
    for (const auto& f : s.filas()) r << f[s.columnas().indice("Nombre")].toString();
    return r;
  }
};

TEST_F(Selec, CompruebaUltimoPartoA289Y290Dias) {
  const QDate fecha(2024, 10, 1);
  const qint32 vaca = ficha("VACA", "H", QDate(2015, 1, 1), herd);
  EXPECT_TRUE(animals::CompruebaUltimoParto(vaca, fecha));  // no calves
  // A calf without a birth date cannot be placed in time, so it does not count against the cow.
  ficha("SINFECHA", "M", {}, herd, "2", vaca);
  EXPECT_TRUE(animals::CompruebaUltimoParto(vaca, fecha));
  // The limit is inclusive: a calf born exactly 290 days before the date is far enough back, and
  // 289 days is too close.
  const qint32 cria = ficha("CRIA", "M", fecha.addDays(-290), herd, "3", vaca);
  EXPECT_TRUE(animals::CompruebaUltimoParto(vaca, fecha));
  bd.execute("UPDATE T_FICHAS SET FechaNacimiento = ? WHERE A_Fichas = ?", {db::fechaIso(fecha.addDays(-289)), cria});
  EXPECT_FALSE(animals::CompruebaUltimoParto(vaca, fecha));
  // The check also writes: it leaves the date of the latest birth in the cow's own row.
  EXPECT_EQ(db::aFecha(bd.scalar("SELECT FechaUltimoParto FROM T_FICHAS WHERE A_Fichas = ?", {vaca})),
            fecha.addDays(-289));
}

TEST_F(Selec, QuienEntraEnLaLista) {
  const qint32 toro = ficha("TORO", "M", QDate(2010, 1, 1), herd);
  bd.execute("UPDATE T_FICHAS SET A_Destinos = ? WHERE A_Fichas = ?", {semental, toro});
  ficha("SINDESTINO", "M", QDate(2010, 1, 1), herd);
  // A herd of -1 means none. FORASTERO has no destino either and is still listed, while
  // SINDESTINO, of the current herd, is left out for lacking one.
  ficha("FORASTERO", "M", QDate(2010, 1, 1), -1);
  ficha("DEOTRA", "M", QDate(2010, 1, 1), otra);
  const qint32 muerto = ficha("MUERTO", "M", QDate(2010, 1, 1), herd);
  bd.execute("UPDATE T_FICHAS SET A_Destinos = ?, FechaBaja = '2022-01-01' WHERE A_Fichas = ?", {semental, muerto});
  // The explicit QVariant() overrides the default number with null, which keeps this one off the
  // list although it otherwise equals FORASTERO.
  ficha("SINNUMERO", "M", QDate(2010, 1, 1), -1, QVariant());
  const auto cond = animals::CondicionPadre(QDate(2023, 10, 16));  // alive after 2023-01-01
  auto lista = animals::ListaSeleccion(cond, animals::AlcanceSeleccion::GanaderiaYSinGanaderia,
                                       animals::OrdenSeleccion::Nombre);
  EXPECT_EQ(nombres(lista), QStringList({"FORASTERO", "TORO"}));
  lista = animals::ListaSeleccion(cond, animals::AlcanceSeleccion::Ganaderia, animals::OrdenSeleccion::Nombre);
  EXPECT_EQ(nombres(lista), QStringList({"TORO"}));
  // This condition drops the test on the leaving date, so MUERTO comes in, but it still asks for
  // the destino: SINDESTINO stays out.
  lista = animals::ListaSeleccion(animals::CondicionConMuertos("M", false), animals::AlcanceSeleccion::Ganaderia,
                                  animals::OrdenSeleccion::Nombre);
  EXPECT_EQ(nombres(lista), QStringList({"MUERTO", "TORO"}));
  // A quote in a typed number is only a value.
  animals::CondicionSeleccion raro = cond;
  raro.crotal = "1' OR '1'='1";
  EXPECT_TRUE(animals::ListaSeleccion(raro, animals::AlcanceSeleccion::Todas, animals::OrdenSeleccion::Crotal).vacio());
}

TEST_F(Selec, Busquedas) {
  // By crotal the rows are DOS, UNO, TRES and their numbers 10, 30, 20, so the list is
  // deliberately not in number order.
  ficha("UNO", "H", QDate(2015, 1, 1), herd, "30", {}, "ES0600000200");
  ficha("DOS", "H", QDate(2015, 1, 1), herd, "10", {}, "ES0600000100");
  ficha("TRES", "H", QDate(2015, 1, 1), herd, "20", {}, "ES0600000300");
  const auto lista = animals::ListaSeleccion(animals::CondicionMadre({}), animals::AlcanceSeleccion::Ganaderia,
                                             animals::OrdenSeleccion::Crotal);
  EXPECT_EQ(nombres(lista), QStringList({"DOS", "UNO", "TRES"}));
  EXPECT_EQ(animals::BuscaCrotal(lista, "0200"), 1);
  EXPECT_EQ(animals::BuscaCrotal(lista, "0123"), 1);  // first that sorts after
  // No ending sorts after 9 as text, so there is no row to stop at.
  EXPECT_EQ(animals::BuscaCrotal(lista, "9"), -1);
  EXPECT_EQ(animals::BuscaNumero(lista, "20"), 2);
  // 30 in row 1 is the first number above 15 on the way down, although 20 in row 2 is closer.
  EXPECT_EQ(animals::BuscaNumero(lista, "15"), 1);  // first greater, in list order
  EXPECT_EQ(animals::BuscaNombre(lista, "re"), 2);
  // The percent sign is looked for as a character and does not act as a wildcard; re above is
  // found inside TRES whatever its case.
  EXPECT_EQ(animals::BuscaNombre(lista, "%"), -1);
}

struct SelecVentana : Selec {
  // The fields have to be set before Form_Load, which builds the list from them. The window is not
  // shown here; tests that send keys activate it themselves.
  frmSelecToro* abre(const QString& sexo, const animals::CondicionSeleccion& c, const QDate& fecha = {}) {
    auto* f = qobject_cast<frmSelecToro*>(forms::crea("frmSelecToro"));
    f->sexo = sexo;
    f->Cond = c;
    f->fecha = fecha;
    f->Form_Load();
    return f;
  }
};

TEST_F(SelecVentana, PreguntasAlAceptar) {
  const QDate fecha(2024, 10, 1);
  const qint32 vaca = ficha("VACA", "H", QDate(2015, 1, 1), herd);
  bd.execute("UPDATE T_FICHAS SET Tentado = 0 WHERE A_Fichas = ?", {vaca});
  // The calf belongs to the other herd, so it is not in the list of dams, yet its birth 100 days
  // before the date still counts for the cow.
  ficha("CRIA", "M", fecha.addDays(-100), otra, "3", vaca);
  auto* f = abre("H", animals::CondicionMadre(fecha), fecha);
  ASSERT_EQ(f->lista().recordCount(), 1);
  // The questions come one after the other and a No ends the acceptance. The first run stops at
  // the tienta question, the second at the recent birth, and only two answers of Si store the cow.
  guion->respuestas = {Respuesta::No};
  f->btnAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "¿Desea seleccionar una madre que no ha sido tentada?");
  EXPECT_EQ(g::idFichaSel, -1);
  guion->respuestas = {Respuesta::Si, Respuesta::No};
  f->btnAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "La vaca ha tenido un parto hace menos de 290 días,¿quiere seleccionarla de todas formas?");
  EXPECT_EQ(g::idFichaSel, -1);
  guion->respuestas = {Respuesta::Si, Respuesta::Si};
  f->btnAceptar_Click();
  EXPECT_EQ(g::idFichaSel, vaca);

  g::idFichaSel = -1;
  const qint32 toro = ficha("TORO", "M", QDate(2010, 1, 1), herd);
  auto* s = abre("M", animals::CondicionConMuertos("M", true) /* any male */);
  s->Cond.destino = animals::CondicionSeleccion::Destino::Cualquiera;
  // Cond changed after abre had loaded the list, so it has to be loaded again.
  s->Form_Load();
  guion->respuestas = {Respuesta::Si};
  s->btnAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "¿Desea seleccionar un padre que no tiene destino Semental o Inseminar ?");
  EXPECT_EQ(g::idFichaSel, toro);
}

TEST_F(SelecVentana, SinGanaderiaSoloEnLaPrimeraLista) {
  ficha("FORASTERO", "M", QDate(2010, 1, 1), -1);
  ficha("PROPIO", "M", QDate(2010, 1, 1), herd);
  animals::CondicionSeleccion c;
  c.sexo = "M";
  auto* f = abre("M", c);
  EXPECT_EQ(f->lista().recordCount(), 2);
  // Choosing another order reloads the list with the current herd alone, so FORASTERO drops out
  // until ckTodos widens it again.
  prueba::control<QRadioButton>(f, "opNumero")->click();
  EXPECT_EQ(nombres(f->lista()), QStringList({"PROPIO"}));
  prueba::control<QCheckBox>(f, "ckTodos")->click();
  EXPECT_EQ(f->lista().recordCount(), 2);
  EXPECT_TRUE(f->Todos);
  // An empty list gives -1.
  animals::CondicionSeleccion nadie;
  nadie.sexo = "X";
  // Starts from a value other than -1, so the test proves that accepting an empty list overwrites
  // the selection.
  g::idFichaSel = 5;
  abre("M", nadie)->btnAceptar_Click();
  EXPECT_EQ(g::idFichaSel, -1);
}

// Enter in the empty name box still searches: the list is in name order, on
// the first animal that has a name, and the focus moves on.
TEST_F(SelecVentana, EnterEnElNombreVacioVaAlPrimeroConNombre) {
  // Crotal and number both give the order ZETA, nameless, ALFA, which differs from the name order
  // expected after the search.
  ficha("ZETA", "M", QDate(2010, 1, 1), herd, "1", {}, "ES0100000100");
  const qint32 sinNombre = ficha("X", "M", QDate(2010, 1, 1), herd, "2", {}, "ES0100000200");
  bd.execute("UPDATE T_FICHAS SET Nombre = NULL WHERE A_Fichas = ?", {sinNombre});
  ficha("ALFA", "M", QDate(2010, 1, 1), herd, "3", {}, "ES0100000300");
  animals::CondicionSeleccion c;
  c.sexo = "M";
  auto* f = abre("M", c);
  ui::ReglaTeclado(f);
  ASSERT_TRUE(prueba::activa(f));
  ASSERT_EQ(nombres(f->lista()), QStringList({"ZETA", "", "ALFA"}));
  auto* grid = prueba::control<QTableView>(f, "gridFichas");
  // Starts on the last row so that the move to row 1 can be seen.
  grid->setCurrentIndex(grid->model()->index(2, 0));
  QWidget* caja = prueba::control(f, "txtNombre");
  caja->setFocus(Qt::TabFocusReason);
  QTest::keyClick(caja, Qt::Key_Return);
  QApplication::processEvents();
  // The null name sorts first, so the first animal with a name is ALFA in row 1, not row 0.
  EXPECT_EQ(nombres(f->lista()), QStringList({"", "ALFA", "ZETA"}));
  EXPECT_EQ(f->filaActual(), 1);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "btnBuscar");
}

// By keys: an arrow moves the row, Tab leaves the list keeping it, Enter on
// the list takes it; Esc closes taking nothing.
TEST_F(SelecVentana, EnterTomaLaFilaYEscCierra) {
  ficha("UNO", "M", QDate(2010, 1, 1), herd, "1");
  const qint32 dos = ficha("DOS", "M", QDate(2011, 1, 1), herd, "2");
  animals::CondicionSeleccion c;
  c.sexo = "M";
  auto* f = abre("M", c);
  ASSERT_EQ(f->lista().recordCount(), 2);
  ASSERT_TRUE(prueba::activa(f));
  auto* grid = prueba::control<QTableView>(f, "gridFichas");
  grid->setFocus(Qt::TabFocusReason);
  grid->setCurrentIndex(grid->model()->index(0, 0));
  QTest::keyClick(grid, Qt::Key_Down);
  ASSERT_EQ(f->filaActual(), 1);
  // Makes sure row 1 is DOS, since the key expected after Enter depends on it.
  ASSERT_EQ(f->lista().filas()[1][f->lista().columnas().indice("Nombre")].toString(), "DOS");
  // A QTableView by default uses Tab to go from cell to cell; here it must leave the grid and keep
  // the row.
  QTest::keyClick(grid, Qt::Key_Tab);
  EXPECT_FALSE(grid->hasFocus());
  EXPECT_EQ(f->filaActual(), 1);
  grid->setFocus(Qt::TabFocusReason);
  guion->respuestas = {Respuesta::Si};  // no destino Semental
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(g::idFichaSel, dos);
  EXPECT_FALSE(f->isVisible());

  // Accepting closed the first window, so Esc is tried on a new one, with a value that shows
  // whether closing touches the selection.
  g::idFichaSel = 7;
  f = abre("M", c);
  ASSERT_TRUE(prueba::activa(f));
  QTest::keyClick(prueba::control<QTableView>(f, "gridFichas"), Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(g::idFichaSel, 7);
}

}  // namespace
