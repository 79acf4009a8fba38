// The review of the animals outside the own herds: opened from the utilities
// menu with its list, the marks, the search by sex and number, moving the
// marked animals into an own herd or hiding them, each in one transaction.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "tools/Duplicados.h"
#include "tools/Ventanas.h"
#include "tools/frmBuscaEjemplares.h"
#include "tools/frmUtilidades.h"

namespace {

namespace dp = tools::duplicados;

struct BuscaEjemplares : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  qint32 mmm = 0, aaa = 0, ajena = 0;

  void SetUp() override {
    tools::RegistraVentanas();
    // key order differs from sigla order: the herd grid starts on AAA
    mmm = prueba::anadeGanaderia(carpeta.bd(), "MMM", "Ganadería M");
    aaa = prueba::anadeGanaderia(carpeta.bd(), "AAA", "Ganadería A");
    ajena = prueba::anadeGanaderia(carpeta.bd(), "EXT", "De fuera", "O");
    g::idGanaderia = aaa;
  }
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    forms::olvidaModales();
    prueba::cierraVentanas();
  }

  qint64 animal(const QString& nombre, const QVariant& numero, const QString& sexo, const QVariant& nacimiento,
                const QVariant& ganaderia, const QVariant& madre = -1) {
    return carpeta.bd().insert("T_FICHAS", {{"Nombre", nombre},
                                            {"Sigla", "EXT"},
                                            {"Numero", numero},
                                            {"Sexo", sexo},
                                            {"FechaNacimiento", nacimiento},
                                            {"A_Ganaderias", ganaderia},
                                            {"A_Padre", -1},
                                            {"A_Madre", madre}});
  }
  QStringList nombres(const QString& condicion) {
    QStringList r;
    const db::Snapshot s = carpeta.bd().snapshot("SELECT Nombre FROM T_FICHAS WHERE " + condicion + " ORDER BY Nombre");
    for (const auto& f : s.filas()) r << f[0].toString();
    return r;
  }
  tools::frmBuscaEjemplares* ventana() {
    auto* v = qobject_cast<tools::frmBuscaEjemplares*>(forms::crea("frmBuscaEjemplares"));
    v->cadenasql = dp::ConsultaSinGanaderia();
    v->show();
    return v;
  }
  // The marks as the grid shows them, X for a marked row.
  static QString marcas(QTableView* grid) {
    QString r;
    for (int i = 0; i < grid->model()->rowCount(); ++i)
      r += grid->model()->index(i, 6).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 'X' : '.';
    return r;
  }
};

// The menu hands the window its query; the window clears the animal marks
// (not the herd marks), lists the animals with their parents' codes and
// the own herds in sigla order, each grid on its first row.
TEST_F(BuscaEjemplares, SeAbreDesdeElMenuConSuLista) {
  const qint64 madre = animal("madre", "20", "H", "2010-03-01", ajena);
  animal("hija", "10", "H", "2014-10-01", 0, madre);
  animal("propio", "1", "M", "2014-10-01", aaa);
  carpeta.bd().execute("UPDATE T_FICHAS SET sel = 1");
  carpeta.bd().execute("UPDATE T_GANADERIAS SET sel = 1 WHERE A_Ganaderias = ?", {mmm});

  auto* menu = forms::crea("frmUtilidades");
  menu->show();
  QString consulta, titulo;
  QStringList cabeceras, filas, ganaderias;
  int filaLista = -1, filaGanaderias = -1, marcadas = -1;
  forms::alAbrirModal([&](QWidget* w) {
    auto* v = qobject_cast<tools::frmBuscaEjemplares*>(w);
    ASSERT_NE(v, nullptr);
    consulta = v->cadenasql;
    titulo = v->windowTitle();
    QAbstractItemModel* m = v->gridFichas()->model();
    for (int c = 0; c < m->columnCount(); ++c) cabeceras << m->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < m->rowCount(); ++r) {
      QStringList celdas;
      for (int c : {0, 1, 4, 5}) celdas << m->index(r, c).data().toString();
      filas << celdas.join('|');
    }
    ganaderias = prueba::columna(v->TDBGrid1(), 0);
    filaLista = v->gridFichas()->currentIndex().row();
    filaGanaderias = v->TDBGrid1()->currentIndex().row();
    marcadas = carpeta.bd().scalar("SELECT count(*) FROM T_FICHAS WHERE sel <> 0").toInt();
  });
  prueba::pulsa(menu, "cmdAsignar");
  EXPECT_EQ(consulta, dp::ConsultaSinGanaderia());
  EXPECT_EQ(titulo, g::tituloAplicacion);
  EXPECT_EQ(cabeceras,
            (QStringList{"Código Genealógico", "Nombre", "FNacimiento", "FBaja", "CG Padre", "CG Madre", "sel"}));
  EXPECT_EQ(filas, (QStringList{"EXT 015 H 010|hija|   |EXT 010 H 020", "EXT 010 H 020|madre|   |   "}));
  EXPECT_EQ(ganaderias, (QStringList{"AAA", "MMM"}));
  EXPECT_EQ(filaLista, 0);
  EXPECT_EQ(filaGanaderias, 0);
  EXPECT_EQ(marcadas, 0);
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE sel <> 0").toInt(), 1);
}

// Space, Enter or a double click flips the stored mark and the row in
// place (no re-read, so the view stays put), then goes one row down; on the
// last row the cursor stays.
TEST_F(BuscaEjemplares, MarcasFilaAFila) {
  for (const char* n : {"1", "2", "3"}) animal(QString("m") + n, n, "M", "2019-09-01", 0);
  auto* v = ventana();
  QTableView* grid = v->gridFichas();
  int reinicios = 0;
  QObject::connect(grid->model(), &QAbstractItemModel::modelReset, [&] { ++reinicios; });
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_EQ(grid->currentIndex().row(), 1);
  QTest::keyClick(grid, Qt::Key_Return);
  QTest::keyClick(grid, Qt::Key_Enter);
  EXPECT_EQ(marcas(grid), "XXX");
  EXPECT_EQ(grid->currentIndex().row(), 2);
  QTest::keyClick(grid, Qt::Key_Space);  // the last row unmarks and stays
  EXPECT_EQ(marcas(grid), "XX.");
  EXPECT_EQ(grid->currentIndex().row(), 2);
  const QModelIndex primera = grid->model()->index(0, 1);
  grid->setCurrentIndex(primera);
  emit grid->doubleClicked(primera);
  EXPECT_EQ(marcas(grid), ".X.");
  EXPECT_EQ(nombres("sel <> 0"), QStringList{"m2"});
  EXPECT_EQ(reinicios, 0);
}

// The herd is the current row of the herds' grid (the first in sigla order
// until the user picks another); the question has the count and two blanks
// before "ganadería"; No keeps the marks; Yes moves the animals, keeping
// their sigla, and clears the marks; the window closes when none is left.
TEST_F(BuscaEjemplares, PasarEjemplarALaGanaderiaElegida) {
  const qint64 m1 = animal("m1", "1", "M", "2019-09-01", 0);
  animal("m2", "2", "M", "2019-09-01", ajena);
  animal("m3", "3", "M", "2019-09-01", -1);
  auto* v = ventana();
  QPointer<QWidget> abierta(v);
  QTableView* grid = v->gridFichas();

  guion->respuestas.push_back(dlg::Respuesta::Si);  // none marked: asked with 0, nothing moves
  prueba::pulsa(v, "cmdPasarEjemplar");
  EXPECT_EQ(guion->ultimo(),
            "Está a punto de pasar 0 ejemplar/es a la  ganadería Ganadería A, ¿Está seguro que quiere hacerlo?");
  EXPECT_EQ(grid->model()->rowCount(), 3);

  v->CambiaMarcaEjemplar();
  v->CambiaMarcaEjemplar();
  v->TDBGrid1()->setCurrentIndex(v->TDBGrid1()->model()->index(1, 0));
  guion->respuestas.push_back(dlg::Respuesta::No);
  prueba::pulsa(v, "cmdPasarEjemplar");
  EXPECT_EQ(guion->ultimo(),
            "Está a punto de pasar 2 ejemplar/es a la  ganadería Ganadería M, ¿Está seguro que quiere hacerlo?");
  EXPECT_EQ(nombres("sel <> 0"), (QStringList{"m1", "m2"}));
  EXPECT_EQ(nombres("A_Ganaderias = " + QString::number(mmm)), QStringList{});

  guion->respuestas.push_back(dlg::Respuesta::Si);
  prueba::pulsa(v, "cmdPasarEjemplar");
  EXPECT_EQ(nombres("A_Ganaderias = " + QString::number(mmm)), (QStringList{"m1", "m2"}));
  EXPECT_EQ(nombres("sel <> 0"), QStringList{});
  EXPECT_EQ(carpeta.bd().scalar("SELECT cg(Sigla, FechaNacimiento, Sexo, Numero, 1) FROM T_FICHAS WHERE A_Fichas = ?",
                                {m1}).toString(),
            "EXT 020 M 001");
  EXPECT_EQ(prueba::columna(grid, 1), QStringList{"m3"});
  EXPECT_TRUE(v->isVisible());

  v->CambiaMarcaEjemplar();  // the herd picked stays picked
  guion->respuestas.push_back(dlg::Respuesta::Si);
  prueba::pulsa(v, "cmdPasarEjemplar");
  EXPECT_EQ(nombres("A_Ganaderias = " + QString::number(mmm)), (QStringList{"m1", "m2", "m3"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(abierta.isNull());
}

// Asked even with nothing marked and with no count; No keeps the marks;
// Yes hides them (herd -7), out of the list for good.
TEST_F(BuscaEjemplares, NoMostrarLosOcultaParaSiempre) {
  animal("m1", "1", "M", "2019-09-01", 0);
  animal("m2", "2", "M", "2019-09-01", 0);
  auto* v = ventana();
  QPointer<QWidget> abierta(v);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  prueba::pulsa(v, "cmdNoMostrar");
  EXPECT_EQ(guion->ultimo(), "¿Está seguro que no quiere volver a ver estos ejemplares? Recuerde que estos "
                             "ejemplares solo estarán activos para genealogía");
  EXPECT_EQ(nombres("A_Ganaderias = -7"), QStringList{});

  v->CambiaMarcaEjemplar();
  guion->respuestas.push_back(dlg::Respuesta::No);
  prueba::pulsa(v, "cmdNoMostrar");
  EXPECT_EQ(nombres("sel <> 0"), QStringList{"m1"});
  guion->respuestas.push_back(dlg::Respuesta::Si);
  prueba::pulsa(v, "cmdNoMostrar");
  EXPECT_EQ(nombres("A_Ganaderias = -7"), QStringList{"m1"});
  EXPECT_EQ(prueba::columna(v->gridFichas(), 1), QStringList{"m2"});
  EXPECT_EQ(nombres("sel <> 0"), QStringList{});

  v->CambiaMarcaEjemplar();
  guion->respuestas.push_back(dlg::Respuesta::Si);
  prueba::pulsa(v, "cmdNoMostrar");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(abierta.isNull());
  EXPECT_TRUE(carpeta.bd().snapshot(dp::ConsultaSinGanaderia()).vacio());
}

// Both commands are all or nothing: a failing write leaves every animal
// and mark as it was, and the user is told.
TEST_F(BuscaEjemplares, CadaOrdenEsUnaTransaccion) {
  for (const char* n : {"1", "2", "3"}) animal(QString("m") + n, n, "M", "2019-09-01", 0);
  auto* v = ventana();
  v->CambiaMarcaEjemplar();
  v->CambiaMarcaEjemplar();
  for (const char* boton : {"cmdPasarEjemplar", "cmdNoMostrar"}) {
    for (int i = 0; i < 10; ++i) guion->respuestas.push_back(dlg::Respuesta::Si);
    const int errores = guion->llamadas.size();
    const int escrituras = prueba::compruebaAtomicidad(carpeta.bd(), [&] { prueba::pulsa(v, boton); });
    EXPECT_EQ(escrituras, 1) << boton;
    EXPECT_GT(int(guion->llamadas.size()), errores + 2) << boton;  // questions and the failure shown
    guion->respuestas.clear();
  }
  EXPECT_EQ(nombres("sel <> 0"), (QStringList{"m1", "m2"}));
}

// From the top of the list: the first animal of that sex (in capitals)
// with the number typed (its leading digits; an empty number counts as
// 0), else the first in list order with a greater one, else the first row.
// The boxes are emptied and the list takes the focus.
TEST_F(BuscaEjemplares, BuscaPorSexoYNumero) {
  // list order: H (no number), H 5, M 100, M 13, M 7
  animal("hSin", db::nulo(), "H", "2019-09-01", 0);
  animal("h5", "5", "H", "2019-09-01", 0);
  animal("m100", "100", "M", "2019-09-01", 0);
  animal("m13", "13", "M", "2019-09-01", 0);
  animal("m7", "7", "M", "2019-09-01", 0);
  auto* v = ventana();
  QTableView* grid = v->gridFichas();
  auto* sexo = prueba::control(v, "txtBusSexo");
  auto* numero = prueba::control(v, "txtBuscaNumero");
  struct Caso {
    const char* sexo;
    const char* numero;
    int fila;
  };
  const Caso casos[] = {
      {"M", "13", 3}, {"M", "7", 4}, {"M", "12", 2},   {"M", "12b", 2}, {"H", "", 0},
      {"M", "", 2},   {"h", "5", 1}, {"X", "1", 0},    {"M", "200", 0}, {"'", "1", 0},
      {"M", "1'--", 2},
  };
  for (const Caso& c : casos) {
    grid->setCurrentIndex(grid->model()->index(c.fila == 4 ? 1 : 4, 0));
    sexo->setText(c.sexo);
    numero->setText(c.numero);
    prueba::pulsa(v, "btnBuscaNumero");
    EXPECT_EQ(grid->currentIndex().row(), c.fila) << c.sexo << " " << c.numero;
    EXPECT_EQ(sexo->text() + numero->text(), "");
    EXPECT_EQ(v->focusWidget(), grid);
  }

  sexo->clear();
  QTest::keyClicks(sexo, "m");
  EXPECT_EQ(sexo->text(), "M");
  EXPECT_EQ(v->focusWidget(), numero);

  // an empty list: nothing to find, the boxes are emptied all the same
  carpeta.bd().execute("UPDATE T_FICHAS SET A_Ganaderias = -7");
  auto* vacia = ventana();
  prueba::control(vacia, "txtBuscaNumero")->setText("5");
  prueba::pulsa(vacia, "btnBuscaNumero");
  EXPECT_EQ(prueba::control(vacia, "txtBuscaNumero")->text(), "");
}

}  // namespace
