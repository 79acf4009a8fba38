// The coat change of many animals: the composition of the new reseña, the
// list of a herd's guarismo range, the marks and the change in one
// transaction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "tools/CambioPelos.h"
#include "tools/Ventanas.h"
#include "tools/frmEjemplaresCambioPelos.h"
#include "ui/Progreso.h"

namespace {

using tools::pelos::ComponeResena;

// Codes are two characters wide, so box n covers the nth pair: "AABBCC" with "XX" in the second
// box gives "AAXXCC". An empty box keeps the pair that is there. Where the old reseña has no such
// pair it adds nothing, so the codes after it close up: from "", "XX" in the first box and "YY" in
// the third give "XXYY".
TEST(ComposicionResena, CajasSobreLosCodigosDelEjemplar) {
  const QString v;  // an empty box
  struct Caso {
    const char* antigua;
    QStringList cajas;
    const char* nueva;
  } casos[] = {
      {"AABBCC", {v, "XX", v, v, v, v, v}, "AAXXCC"},
      {"AABBCC", {v, v, v, v, v, v, v}, "AABBCC"},
      {"AA", {v, v, "XX", v, v, v, v}, "AAXX"},
      {"", {"XX", v, "YY", v, v, v, v}, "XXYY"},
      {"", {v, v, v, v, v, v, v}, ""},
      {"AABB  ", {v, v, v, v, v, v, v}, "AABB"},        // trailing blanks dropped
      {"AABBCC", {v, v, "  ", v, v, v, v}, "AABB"},     // blanks in the last place remove the code
      {"AABBCC", {v, "  ", v, v, v, v, v}, "AA  CC"},   // and stand in the middle
      {"AABBCC", {" X", v, v, v, v, v, v}, " XBBCC"},   // a one-character code keeps its blank
  };
  for (const auto& c : casos) EXPECT_EQ(ComponeResena(c.antigua, c.cajas), c.nueva) << c.antigua << " " << c.cajas.join("|").toStdString();
  // A box left with one character gets its blank, so later codes stay in place.
  EXPECT_EQ(tools::pelos::NormalizaCaja("x"), " X");
  EXPECT_EQ(tools::pelos::NormalizaCaja("ne"), "NE");
  EXPECT_EQ(tools::pelos::NormalizaCaja(""), "");
}

// Each test gets its own database with two herds. The animals are chosen so that a wrong filter by
// herd, year, missing date or mark changes an expected list.
struct CambioPelos : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  qint32 otra = 0;
  QMap<QString, qint64> ids;
  // The sigla is "AAA" even for the animal of herd BBB, so A_Ganaderias alone tells the herds
  // apart.
  void animal(const QString& nombre, qint32 ganaderia, const QString& sexo, const QString& numero,
              const QVariant& nacimiento, const QVariant& resena) {
    ids[nombre] = carpeta.bd().insert("T_FICHAS", {{"Nombre", nombre},
                                                   {"Sigla", "AAA"},
                                                   {"A_Ganaderias", ganaderia},
                                                   {"Sexo", sexo},
                                                   {"Numero", numero},
                                                   {"FechaNacimiento", nacimiento},
                                                   {"Resena", resena}});
  }
  void SetUp() override {
    tools::RegistraVentanas();
    db::Database& bd = carpeta.bd();
    g::idGanaderia = prueba::anadeGanaderia(bd, "AAA", "Ganadería A");
    otra = prueba::anadeGanaderia(bd, "BBB", "Ganadería B");
    // "W" is stored as one character although the box holds " W", so the lookup has to match the
    // two. Both descriptions are equal, so the expected label does not depend on sex.
    for (const auto& [cod, abr, desc] : {std::tuple{"QX", "qx", "Cárdeno"}, {"QY", "qy", "Bragado"},
                                         {"QZ", "qz", "Lucero"}, {"W", "w", "Calcetero"}})
      bd.insert("T_RESENAS", {{"codResena", cod}, {"Abreviatura", abr}, {"Desc_M", desc}, {"Desc_H", desc}});
    // The numbers are text: sorted as such, "10" would come before "3", which the expected list
    // order would reveal.
    animal("m10", g::idGanaderia, "M", "10", "2019-03-01", "QXQY");
    animal("h2", g::idGanaderia, "H", "2", "2019-09-01", QVariant());       // cattle year 2020
    animal("m3", g::idGanaderia, "M", "3", "2020-02-01", "QXQYQZQXQYQZQX");  // seven codes
    animal("fuera", g::idGanaderia, "M", "4", "2021-03-01", "QX");
    animal("sinFecha", g::idGanaderia, "M", "5", QVariant(), "QX");
    animal("deOtra", otra, "M", "6", "2019-03-01", "QX");
    bd.execute("UPDATE T_FICHAS SET sel = 1 WHERE Nombre = 'deOtra'");  // a stale mark
  }
  void TearDown() override { prueba::cierraVentanas(); }
  // The range and order are set before show(), because the tests expect the list to be filled as
  // soon as this returns. Both ends of the range count: m10 falls in 2019, h2 and m3 in 2020.
  tools::frmEjemplaresCambioPelos* abre() {
    auto* v = qobject_cast<tools::frmEjemplaresCambioPelos*>(forms::crea("frmEjemplaresCambioPelos"));
    v->setProperty("idGanaderia", g::idGanaderia);
    v->setProperty("GuarismoIni", "2019");
    v->setProperty("GuarismoFin", "2020");
    v->setProperty("orden", "sexo,numero");
    v->show();
    return v;
  }
  QStringList columna(tools::frmEjemplaresCambioPelos* v, int c) {
    QStringList r;
    auto* m = v->gridEjemplares->model();
    for (int i = 0; i < m->rowCount(); ++i) r << m->index(i, c).data().toString();
    return r;
  }
  // The name must be in the list: indexOf gives -1 for a missing one, which is no row. The row is
  // looked up on each call, so it holds after a new sort or a reload.
  void marca(tools::frmEjemplaresCambioPelos* v, const QString& nombre) {
    v->ponFilaActual(static_cast<int>(columna(v, 2).indexOf(nombre)));
    v->ConmutaActual();
  }
  // toString() turns Null into empty text, so this cannot tell the two apart; a test that needs
  // the difference must ask in SQL. The column name is joined into the statement because only
  // values can be bound.
  QString campo(const QString& nombre, const QString& c) {
    return carpeta.bd().scalar("SELECT " + c + " FROM T_FICHAS WHERE Nombre = ?", {nombre}).toString();
  }
};

TEST_F(CambioPelos, ListaDelRangoDeLaGanaderiaConSeisCodigos) {
  auto* v = abre();
  EXPECT_EQ(v->windowTitle(), g::tituloAplicacion);
  EXPECT_EQ(columna(v, 2), (QStringList{"h2", "m3", "m10"}));  // by sex, then number's value
  EXPECT_EQ(columna(v, 3), (QStringList{"", "QX-QY-QZ-QX-QY-QZ", "QX-QY"}));
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_FICHAS WHERE sel <> 0").toInt(), 0);  // marks cleared
  // Sorting again must keep the marks, unlike opening the window, which clears them.
  v->MarcaTodos();
  v->ordena("Crotal");
  EXPECT_EQ(columna(v, 2).size(), 3);
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_FICHAS WHERE sel <> 0").toInt(), 3);
}

TEST_F(CambioPelos, CambiaLosMarcadosYVaciaLasCajas) {
  auto* v = abre();
  marca(v, "m10");
  marca(v, "h2");
  // Set after opening, since opening would clear them. The change must then touch only animals
  // that are both marked and in the list.
  carpeta.bd().execute("UPDATE T_FICHAS SET sel = 1 WHERE Nombre IN ('deOtra', 'fuera')");  // outside the list
  auto* p1 = prueba::control<QLineEdit>(v, "txtP1");
  auto* p2 = prueba::control<QLineEdit>(v, "txtP2");
  auto* p3 = prueba::control<QLineEdit>(v, "txtP3");
  const auto etiqueta = [&] { return prueba::control<QLabel>(v, "lblResenas")->text(); };
  p1->setText("qz");  // upper-cased as typed
  p3->setText("w");   // one character: the label reads the boxes as they stand
  EXPECT_EQ(p1->text(), "QZ");
  EXPECT_EQ(etiqueta(), "Lucero");
  // The event is sent straight to the box, so the test does not depend on which widget really has
  // the focus.
  QFocusEvent sale(QEvent::FocusOut);
  QApplication::sendEvent(p3, &sale);  // leaving the box puts the blank in front
  EXPECT_EQ(p3->text(), " W");
  EXPECT_EQ(etiqueta(), "Lucero, Calcetero");
  p2->setText("NO");  // a code the catalogue lacks adds nothing
  EXPECT_EQ(etiqueta(), "Lucero, Calcetero");
  p2->clear();
  p3->setText("w");  // not left before the change: it still takes its place
  v->cmdCambiarPelo_Click();
  // From "QXQY": QZ replaces the first pair, the empty second box keeps QY, and " W" is added as
  // the third.
  EXPECT_EQ(campo("m10", "Resena"), "QZQY W");
  EXPECT_EQ(campo("m10", "ResAbrevia"), "qz, qy, w");
  // h2 had no reseña, so the empty second box leaves no gap between QZ and " W".
  EXPECT_EQ(campo("h2", "Resena"), "QZ W");
  EXPECT_EQ(campo("m3", "Resena"), "QXQYQZQXQYQZQX");  // not marked
  EXPECT_EQ(campo("deOtra", "Resena"), "QX");
  EXPECT_EQ(campo("fuera", "Resena"), "QX");
  // Only the marks of the changed animals are cleared. The inner query sorts the names so the
  // joined text is predictable.
  EXPECT_EQ(carpeta.bd().scalar("SELECT group_concat(Nombre) FROM (SELECT Nombre FROM T_FICHAS WHERE sel <> 0 ORDER BY Nombre)").toString(),
            "deOtra,fuera");
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(prueba::control<QLineEdit>(v, ("txtP" + std::to_string(i)).c_str())->text().isEmpty());
  EXPECT_EQ(prueba::control<QLabel>(v, "lblResenas")->text(), "");
  EXPECT_EQ(columna(v, 3)[0], "QZ- W");

  // With empty boxes a marked animal without reseña gets empty text, not Null.
  marca(v, "h2");
  // Written behind the window's back after marking, so the change has to read the stored value as
  // Null.
  carpeta.bd().execute("UPDATE T_FICHAS SET Resena = NULL, ResAbrevia = NULL WHERE Nombre = 'h2'");
  v->cmdCambiarPelo_Click();
  EXPECT_EQ(carpeta.bd().scalar("SELECT Resena IS NOT NULL AND Resena = '' AND ResAbrevia = '' FROM T_FICHAS WHERE "
                                "Nombre = 'h2'").toInt(),
            1);

  // Nothing marked: the message, nothing written.
  v->cmdCambiarPelo_Click();
  EXPECT_EQ(guion->ultimo(), "No ha indicado ningún ejemplar para poder modificar los pelos");
}

TEST_F(CambioPelos, CancelarNoCambiaNada) {
  auto* v = abre();
  marca(v, "m10");
  prueba::control<QLineEdit>(v, "txtP1")->setText("QZ");
  // Clicks the dialog's button as progress advances, but not once the label shows that cancelling
  // has begun.
  ui::alAvanzarProgreso([](QProgressDialog* d) {
    if (auto* b = d->findChild<QPushButton*>(); b && d->labelText() != "Cancelando...") b->click();
  });
  v->cmdCambiarPelo_Click();
  // The hook outlives the window, so it is emptied here; otherwise it would cancel the changes of
  // later tests.
  ui::alAvanzarProgreso({});
  EXPECT_EQ(campo("m10", "Resena"), "QXQY");
  // The mark stays, so the user can repeat the change without choosing the animals again.
  EXPECT_EQ(carpeta.bd().scalar("SELECT group_concat(Nombre) FROM T_FICHAS WHERE sel <> 0").toString(), "m10");
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
}

TEST_F(CambioPelos, ElCambioEsTodoONada) {
  // Marks the five animals of the herd, including the one outside the range and the one without a
  // date, since the condition below filters by herd alone.
  carpeta.bd().execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Ganaderias = ?", {g::idGanaderia});
  const QStringList cajas{"QZ", "", "", "", "", "", ""};
  // The helper returns the number of writes it saw: at least one for each of the five animals.
  EXPECT_GE(prueba::compruebaAtomicidad(carpeta.bd(),
                                        [&] {
                                          tools::pelos::CambiaPelos(cajas, "T_FICHAS.A_Ganaderias = ?",
                                                                    {g::idGanaderia});
                                        }),
            5);
}

}  // namespace
