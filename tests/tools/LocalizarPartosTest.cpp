// The last calving of the marked cows recomputed from their calves: the
// list of cows, the marks, the searches and the recomputation in one
// transaction behind a progress dialog that can cancel it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "tools/Ventanas.h"
#include "tools/frmLocalizarPartos.h"
#include "ui/Progreso.h"

namespace {

// The herd has three named cows, Rosa, Luna and Brava, and only Rosa has calves. Each animal
// starts with a date in FechaUltimoParto1, so that a test can see whether the recomputation clears
// it.
struct LocalizarPartos : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  // A ganaderia of 0 means the current herd, so g::idGanaderia has to be set before the first
  // call.
  qint64 animal(const QVariant& nombre, const QString& sexo, const QVariant& numero, const QVariant& madre = {},
                const QVariant& nacimiento = {}, qint32 ganaderia = 0) {
    return carpeta.bd().insert("T_FICHAS", {{"Nombre", nombre},
                                            {"Sexo", sexo},
                                            {"Numero", numero},
                                            {"A_Madre", madre},
                                            {"FechaNacimiento", nacimiento},
                                            {"A_Ganaderias", ganaderia ? ganaderia : g::idGanaderia},
                                            {"FechaUltimoParto1", "2001-01-01"}});
  }
  qint64 rosa = 0, luna = 0;
  void SetUp() override {
    tools::RegistraVentanas();
    g::idGanaderia = prueba::anadeGanaderia(carpeta.bd(), "AAA", "Ganadería A");
    rosa = animal("Rosa", "H", "5");
    luna = animal("Luna", "H", "120");
    animal("Brava", "H", "13");
    animal(QVariant(), "H", "15");  // no name: not listed
    animal("Toro", "M", "7");
    animal("cria1", "M", "1", rosa, "2020-02-01");
    // This later calf is a named female of another herd: she must count for her mother's last
    // calving and yet stay out of the list of cows.
    animal("cria2", "H", "2", rosa, "2022-03-01", prueba::anadeGanaderia(carpeta.bd(), "BBB", "Otra"));
  }
  void TearDown() override {
    // The progress callback outlives the window, and one of the tests captures a local variable by
    // reference in it, so it is cleared even if that test ended early.
    ui::alAvanzarProgreso({});
    prueba::cierraVentanas();
  }
  // Gives a new window each time, since the calculation closes the one it was started from.
  tools::frmLocalizarPartos* abre() {
    auto* v = qobject_cast<tools::frmLocalizarPartos*>(forms::crea("frmLocalizarPartos"));
    v->show();
    return v;
  }
  // Column 1 of the list holds the name.
  QString actual(tools::frmLocalizarPartos* v) {
    return v->grid()->model()->index(v->grid()->currentIndex().row(), 1).data().toString();
  }
};

TEST_F(LocalizarPartos, ListaYBusquedaPorNumero) {
  auto* v = abre();
  EXPECT_EQ(v->grid()->model()->rowCount(), 3);
  prueba::control<QRadioButton>(v, "O_Numero")->click();
  struct Caso {
    QString tecleado, nombre;
  };
  // 005 ends in 5; nothing ends in 12, so the first number above "12" as text.
  for (const Caso& c : {Caso{"5", "Rosa"}, Caso{"12", "Luna"}, Caso{"3", "Brava"}}) {
    // The numbers compare as 005, 013 and 120. Typing 5 finds 005 and 3 finds 013 by their
    // endings; for 12 no ending fits, 005 and 013 sort below it, and 120 is the first above.
    prueba::control<QLineEdit>(v, "txtBuscaNumero")->setText(c.tecleado);
    prueba::pulsa(v, "btnBuscarNumero");
    EXPECT_EQ(actual(v), c.nombre) << c.tecleado.toStdString();
    // A search by number leaves the typed text in its box, whereas the search by name below
    // empties it.
    EXPECT_EQ(prueba::control<QLineEdit>(v, "txtBuscaNumero")->text(), c.tecleado);
  }
  // The current row is Brava's at this point, so reaching Luna shows that the search moved, and
  // that lower case and the start of a name are enough.
  prueba::control<QLineEdit>(v, "txtNombre")->setText("lu");
  prueba::pulsa(v, "btnBuscar");
  EXPECT_EQ(actual(v), "Luna");
  EXPECT_TRUE(prueba::control<QLineEdit>(v, "txtNombre")->text().isEmpty());
  // Space on the last cow marks it and stays there.
  v->grid()->setFocus();
  QTest::keyClick(v->grid(), Qt::Key_Space);
  EXPECT_EQ(actual(v), "Luna");
  // The mark is already in the table without any saving step, and Luna is the one animal that
  // carries it.
  EXPECT_EQ(carpeta.bd().scalar("SELECT Nombre FROM T_FICHAS WHERE sel <> 0").toString(), "Luna");
  // The mark shows as a check box, not as a text.
  const QAbstractItemModel* m = v->grid()->model();
  const int sel = m->columnCount() - 1;
  EXPECT_EQ(m->headerData(sel, Qt::Horizontal).toString(), "sel");
  EXPECT_EQ(m->index(v->grid()->currentIndex().row(), sel).data(Qt::CheckStateRole), Qt::Checked);
  // Row 0 belongs to another cow, as Luna is the last in the list ordered by number.
  EXPECT_EQ(m->index(0, sel).data(Qt::CheckStateRole), Qt::Unchecked);
  EXPECT_FALSE(m->index(0, sel).data(Qt::DisplayRole).isValid());
}

TEST_F(LocalizarPartos, CalculoEnUnaTransaccion) {
  // Marked directly in the table because the calculation is called here without its window; it
  // reads the marks from there.
  carpeta.bd().execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (?, ?)", {rosa, luna});
  EXPECT_EQ(prueba::compruebaAtomicidad(carpeta.bd(), [] { tools::CalculaUltimosPartosMarcados(); }), 2);

  auto* v = abre();
  guion->respuestas.push_back(dlg::Respuesta::No);
  prueba::pulsa(v, "cmdMarcarTodos");
  prueba::pulsa(v, "cmdCalcularParto");
  EXPECT_FALSE(v->isVisible());
  // Answering No writes nothing; this also shows that the check above left none of its results
  // behind.
  EXPECT_TRUE(carpeta.bd().scalar("SELECT FechaUltimoParto FROM T_FICHAS WHERE A_Fichas = ?", {rosa}).isNull());

  // Cancelled in the progress dialog: nothing written, nothing told, the window closes.
  v = abre();
  prueba::pulsa(v, "cmdMarcarTodos");
  // Taken after the marking, which itself writes to the table, so that the comparison covers only
  // the cancelled calculation.
  const QString antes = prueba::volcado(carpeta.bd());
  guion->respuestas.push_back(dlg::Respuesta::Si);
  ui::alAvanzarProgreso([](QProgressDialog* d) {
    // The first button found in the dialog is its cancel button.
    if (auto* b = d->findChild<QPushButton*>()) b->click();
  });
  prueba::pulsa(v, "cmdCalcularParto");
  ui::alAvanzarProgreso({});
  EXPECT_FALSE(v->isVisible());
  EXPECT_EQ(prueba::volcado(carpeta.bd()), antes);
  // The question is still the last box, so no result was announced.
  EXPECT_EQ(guion->ultimo(), "¿Está seguro calcular del último parto de las vacas seleccionadas?");

  // Done behind the progress dialog, which follows the cows.
  v = abre();
  prueba::pulsa(v, "cmdMarcarTodos");
  guion->respuestas.push_back(dlg::Respuesta::Si);
  int maximo = 0;
  ui::alAvanzarProgreso([&](QProgressDialog* d) { maximo = d->maximum(); });
  prueba::pulsa(v, "cmdCalcularParto");
  // Cleared before maximo goes out of scope, as the callback holds a reference to it.
  ui::alAvanzarProgreso({});
  EXPECT_EQ(maximo, 3);
  EXPECT_EQ(guion->ultimo(), "Se han calculado la fecha del último parto de 3 vaca/s");
  const auto s = carpeta.bd().snapshot(
      "SELECT FechaUltimoParto, FechaUltimoParto1 FROM T_FICHAS WHERE A_Fichas IN (?, ?) ORDER BY A_Fichas",
      {rosa, luna});
  // Rosa's calves were born on 2020-02-01 and 2022-03-01, and the later date wins. Luna, marked
  // but without calves, ends with Null.
  EXPECT_EQ(db::aFecha(s.filas()[0][0]), QDate(2022, 3, 1));  // a calf of any herd counts
  EXPECT_TRUE(s.filas()[0][1].isNull());
  EXPECT_TRUE(s.filas()[1][0].isNull());
}

}  // namespace
