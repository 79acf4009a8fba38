// Animals without herd taken into the current herd: the animal set, the
// filters, the marks, the counts and the accept in one transaction.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "tools/AsignacionMasiva.h"
#include "tools/Ventanas.h"
#include "tools/frmSinGanaderia.h"
#include "ui/Progreso.h"

namespace {

// Exercises the window that takes animals without a herd into the current one. The marks live in
// the sel column of T_FICHAS, so the tests follow them with con(), while listados() reads what the
// grid shows. The usual path is to filter, mark, press btnAceptar and answer its question, after
// which the herd and codDestino of the marked animals change together. Answers are queued in guion
// before the press that asks for them.
struct SinGanaderia : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  // codDestino starts as X, so a G or S found later can only come from the assignment. Leaving out
  // baja and crotal gives an animal still present and without an ear tag number.
  void animal(const QString& nombre, qint32 ganaderia, const QString& sexo, const QVariant& nacimiento,
              const QVariant& baja = {}, const QVariant& crotal = {}) {
    carpeta.bd().insert("T_FICHAS", {{"Nombre", nombre},
                                     {"Sigla", "ZZZ"},
                                     {"A_Ganaderias", ganaderia},
                                     {"Sexo", sexo},
                                     {"Numero", "1"},
                                     {"FechaNacimiento", nacimiento},
                                     {"FechaBaja", baja},
                                     {"NumeroIdentificacion", crotal},
                                     {"codDestino", "X"}});
  }
  void SetUp() override {
    tools::RegistraVentanas();
    g::idGanaderia = prueba::anadeGanaderia(carpeta.bd(), "AAA", "Ganadería A");
    // Herd 0 and herd -1 both count as no herd. bajaSinGan has herd 0 as well, but its leaving
    // date must keep it out of the list.
    animal("h1", 0, "H", "2019-03-01", {}, "ES0000001234");
    animal("h2", -1, "H", "2021-03-01");
    animal("m1", 0, "M", "2015-03-01", {}, "ES0000000010");
    animal("bajaSinGan", 0, "M", "2019-03-01", "2022-01-01");
    animal("propia", g::idGanaderia, "M", "2019-03-01");
  }
  void TearDown() override { prueba::cierraVentanas(); }
  tools::frmSinGanaderia* abre() {
    // The window is created by name from the registry, which is why SetUp calls RegistraVentanas
    // first.
    auto* v = qobject_cast<tools::frmSinGanaderia*>(forms::crea("frmSinGanaderia"));
    v->show();
    return v;
  }
  // Takes the names from column 4 and sorts them, so the tests compare which animals are listed
  // and not the order of the grid.
  QStringList listados(tools::frmSinGanaderia* v) {
    QStringList r;
    auto* m = v->grid()->model();
    for (int i = 0; i < m->rowCount(); ++i) r << m->index(i, 4).data().toString();
    r.sort();
    return r;
  }
  // The condition goes into the SQL as written, so a text value needs its own quotes, as in
  // codDestino = 'G'.
  QStringList con(const QString& c) {
    QStringList r;
    const db::Snapshot s = carpeta.bd().snapshot("SELECT Nombre FROM T_FICHAS WHERE " + c + " ORDER BY Nombre");
    for (const auto& f : s.filas()) r << f[0].toString();
    return r;
  }
};

TEST_F(SinGanaderia, ConjuntoFiltrosYCuentas) {
  // Stands for marks left from earlier use. The label must still report 0 selected, so opening the
  // window has to clear them.
  carpeta.bd().execute("UPDATE T_FICHAS SET sel = 1");
  auto* v = abre();
  EXPECT_EQ(listados(v), (QStringList{"h1", "h2", "m1"}));
  EXPECT_EQ(prueba::control<QLabel>(v, "lblNumeroSeleccionados")->text(),
            "Registros: seleccionados: 0 / No seleccionados: 3 / Total filtrados: 3");
  struct Caso {
    const char* nombre;
    std::function<void()> pon;
    QStringList esperados;
  };
  const auto texto = [&](const char* c, const QString& t) { prueba::control<QLineEdit>(v, c)->setText(t); };
  // The upper bound 019 lets in the births of 2019 and 2015 but not 2021. With 11 as the lower ear
  // tag bound, 1234 passes, 10 does not, and h2 without a tag counts as 0. The quote in Z'Z must
  // give an empty list and not a broken statement.
  const Caso casos[] = {
      {"solo hasta de guarismo", [&] { texto("txtGuarismoHasta", "019"); }, {"h1", "m1"}},
      {"hembras", [&] { prueba::control<QComboBox>(v, "cmbSexo")->setCurrentText("Hembras"); }, {"h1", "h2"}},
      {"crotal como numero, sin crotal 0", [&] { texto("txtCrotalDesde", "11"); }, {"h1"}},
      {"comilla en la sigla", [&] { texto("txtSigla", "Z'Z"); }, {}},
  };
  for (const Caso& c : casos) {
    // Without this reset the filters of the previous case would still narrow the list.
    prueba::pulsa(v, "btnBorrarFiltro");
    c.pon();
    // Cleared just before the press, so the message read below belongs to this search.
    guion->llamadas.clear();
    prueba::pulsa(v, "btnFiltros");
    EXPECT_EQ(listados(v), c.esperados) << c.nombre;
    if (c.esperados.isEmpty()) { EXPECT_EQ(guion->ultimo(), "No existen registros que cumplan con las condiciones"); }
  }
  prueba::pulsa(v, "btnBorrarFiltro");
  // No press of btnFiltros follows, so the check box itself has to reload the list.
  prueba::control<QCheckBox>(v, "chkMostrarSinGanaderia")->setChecked(false);
  EXPECT_EQ(listados(v), QStringList{"propia"});
}

// Number bounds compare as whole numbers when the bound and the number both
// are one, as text otherwise.
TEST_F(SinGanaderia, RangoDeNumerosComoNumeros) {
  // The animals of SetUp have the number 1 and would turn up in several of the ranges.
  carpeta.bd().execute("DELETE FROM T_FICHAS");
  QStringList numeros;
  // Going up to 120 mixes one, two and three digits. Compared as text, 100 would fall between 1
  // and 19.
  for (int n = 1; n <= 120; ++n) numeros << QString::number(n);
  numeros << "007" << "12A" << "B7";
  for (const QString& n : numeros)
    carpeta.bd().insert("T_FICHAS", {{"Nombre", "n" + n}, {"Sigla", "ZZZ"}, {"A_Ganaderias", 0}, {"Sexo", "M"},
                                     {"Numero", n}, {"FechaNacimiento", "2019-03-01"}});
  auto* v = abre();
  // Sorted the same way as listados(), because text order puts n10 before n2 and the two lists
  // must match item by item.
  const auto nombres = [](int desde, int hasta, QStringList mas = {}) {
    QStringList r = mas;
    for (int n = desde; n <= hasta; ++n) r << "n" + QString::number(n);
    r.sort();
    return r;
  };
  // For 1 to 19, 007 counts as 7 and is in. 12A is compared as text and lies between "1" and "19",
  // while B7 sorts after "19" and is out. From 100 upwards, both 12A and B7 follow "100" as text
  // and are in.
  const struct {
    QString desde, hasta;
    QStringList esperados;
  } casos[] = {
      {"1", "19", nombres(1, 19, {"n007", "n12A"})},
      {"", "9", nombres(1, 9, {"n007", "n12A"})},
      {"100", "", nombres(100, 120, {"n12A", "nB7"})},
      {"B", "", {"nB7"}},  // a bound that is no number: as text
  };
  for (const auto& c : casos) {
    prueba::pulsa(v, "btnBorrarFiltro");
    prueba::control<QLineEdit>(v, "txtNumeroDesde")->setText(c.desde);
    prueba::control<QLineEdit>(v, "txtNumeroHasta")->setText(c.hasta);
    prueba::pulsa(v, "btnFiltros");
    EXPECT_EQ(listados(v), c.esperados) << c.desde.toStdString() << "-" << c.hasta.toStdString();
  }
}

TEST_F(SinGanaderia, MarcasYAceptarEnUnaTransaccion) {
  auto* v = abre();
  prueba::pulsa(v, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar al menos un ejemplar para asignar a la explotación actual.");
  prueba::control<QComboBox>(v, "cmbSexo")->setCurrentText("Hembras");
  prueba::pulsa(v, "btnFiltros");
  // Marks just the rows listed, so m1 stays unmarked under the Hembras filter.
  prueba::pulsa(v, "cmbMarcarFiltrados");
  EXPECT_EQ(con("sel <> 0"), (QStringList{"h1", "h2"}));
  // Space on the last row toggles it and leaves no current row.
  v->grid()->setFocus();
  // Row 1 is the last of the two females. The first Space unmarks it and the second finds no
  // current row, hence the message.
  v->grid()->setCurrentIndex(v->grid()->model()->index(1, 0));
  QTest::keyClick(v->grid(), Qt::Key_Space);
  EXPECT_EQ(con("sel <> 0").size(), 1);
  QTest::keyClick(v->grid(), Qt::Key_Space);
  EXPECT_EQ(guion->ultimo(), "No hay mas ejemplares");
  // This goes beyond the filter: m1 is marked although Hembras is still chosen.
  prueba::pulsa(v, "btnMarcarTodo");
  EXPECT_EQ(con("sel <> 0"), (QStringList{"h1", "h2", "m1"}));

  // Cancelling must leave the herds as they were. The question still has to show the split by sex,
  // here 1 male and 2 females.
  guion->respuestas.push_back(dlg::Respuesta::Cancelar);
  prueba::pulsa(v, "btnAceptar");
  EXPECT_EQ(guion->ultimo(),
            "¿Está seguro de asignar a la explotación actual 3 ejemplares?\r\n\r\nTambien se asignarán: \r\n - 1 "
            "ejemplares machos a DESTINO SEMENTAL\r\n - 2 ejemplares hembras a DESTINO GANADERIA");
  EXPECT_EQ(con("A_Ganaderias = " + QString::number(g::idGanaderia)), QStringList{"propia"});

  // Calls the assignment directly, past the question. The press below needs marked animals, so
  // this check has to leave them marked.
  EXPECT_EQ(prueba::compruebaAtomicidad(carpeta.bd(), [&] { tools::asignacion::AsignaMarcados(g::idGanaderia); }), 3);
  guion->respuestas.push_back(dlg::Respuesta::Aceptar);
  prueba::pulsa(v, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Los ejemplares han sido reasignados correctamente.");
  EXPECT_EQ(con("A_Ganaderias = " + QString::number(g::idGanaderia)), (QStringList{"h1", "h2", "m1", "propia"}));
  EXPECT_EQ(con("codDestino = 'G'"), (QStringList{"h1", "h2"}));
  // The male propia is already in the herd and unmarked, so it must not receive S.
  EXPECT_EQ(con("codDestino = 'S'"), QStringList{"m1"});
}

TEST_F(SinGanaderia, CancelarNoEscribeNada) {
  auto* v = abre();
  prueba::pulsa(v, "btnMarcarTodo");
  // Taken after marking, since the marks are stored in the database and have to survive the
  // cancelled run too.
  const QString antes = prueba::volcado(carpeta.bd());
  ui::alAvanzarProgreso([](QProgressDialog* d) {
    // Presses the dialog's button from inside the running operation. The label test stops further
    // presses once the cancelling has begun.
    if (auto* b = d->findChild<QPushButton*>(); b && d->labelText() != "Cancelando...") b->click();
  });
  guion->respuestas.push_back(dlg::Respuesta::Aceptar);
  guion->llamadas.clear();
  prueba::pulsa(v, "btnAceptar");
  // The hook is global, so it is removed before the checks; otherwise it would cancel the progress
  // of later tests.
  ui::alAvanzarProgreso({});
  EXPECT_EQ(guion->textosMostrados().size(), 1);  // the question only
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(prueba::volcado(carpeta.bd()), antes);
}

}  // namespace
