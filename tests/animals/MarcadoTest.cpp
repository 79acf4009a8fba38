// Ear-tagging and branding of the herd's calves.
#include <gtest/gtest.h>

#include <QTableView>
#include <QTableWidget>

#include "animals/Marcado.h"
#include "animals/Ventanas.h"
#include "animals/frmChapado.h"
#include "animals/frmHerrado.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/ControlesComunes.h"

namespace {

// Checks the two lists of calves still to be marked and the windows that work through them. A calf
// without an identification waits in the chapado list, and one without a number waits in the
// herrado list. In both windows a search moves the current row, accepting writes the typed value
// to that calf, and the calf passes from the pending list to the history grid. SetUp makes herd
// the current herd and registers the windows before a test creates one.
struct Marcado : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 herd = 0, otra = 0, m10 = 0, m15 = 0;

  void SetUp() override {
    herd = prueba::anadeGanaderia(bd, "AAA", "A");
    otra = prueba::anadeGanaderia(bd, "BBB", "B");
    g::idGanaderia = herd;
    // Both dams have a number and an identification, so neither turns up in the pending lists.
    // Their numbers, 10 and 15, are what the calves are sorted and searched by in the chapado
    // tests.
    m10 = ficha("MADRE10", {}, "10", "ES0600000010", {2010, 8, 1}, "H");
    m15 = ficha("MADRE15", {}, "15", "ES0600000015", {2010, 8, 1}, "H");
    animals::RegistraVentanas();
  }
  void TearDown() override { prueba::cierraVentanas(); }
  // An invalid QVariant is stored as null and an empty string as an empty string; the tests use
  // both, because either must count as not yet marked. A ganaderia of 0 stands for herd.
  // NumeroCrotal starts as VIEJO so that an unwanted write to it would be noticed.
  qint32 ficha(const QString& nombre, const QVariant& madre, const QVariant& numero, const QVariant& ident,
               const QDate& nacido = {2024, 1, 1}, const QString& sexo = "M", qint32 ganaderia = 0) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"Nombre", nombre},
                                                      {"Sigla", "AAA"},
                                                      {"Sexo", sexo},
                                                      {"FechaNacimiento", db::fechaIso(nacido)},
                                                      {"A_Ganaderias", ganaderia ? ganaderia : herd},
                                                      {"A_Madre", madre.isValid() ? madre : db::nulo()},
                                                      {"Numero", numero.isValid() ? numero : db::nulo()},
                                                      {"NumeroIdentificacion", ident.isValid() ? ident : db::nulo()},
                                                      {"NumeroCrotal", "VIEJO"}}));
  }
  QStringList nombres(const db::Snapshot& s) {
    QStringList r;
    for (const auto& f : s.filas()) r << f[s.columnas().indice("Nombre")].toString();
    return r;
  }
};

TEST_F(Marcado, ListasDePendientes) {
  ficha("B15", m15, "1", {});
  ficha("A10", m10, "2", "", {2024, 2, 1});
  ficha("HUERFANO", {}, "3", {});
  // BAJA and OTRA lack both number and identification, so what keeps them out of the lists is the
  // leaving date of one and the herd of the other.
  const qint32 baja = ficha("BAJA", m10, {}, {});
  bd.execute("UPDATE T_FICHAS SET FechaBaja = '2024-05-05' WHERE A_Fichas = ?", {baja});
  ficha("OTRA", m10, {}, {}, {2024, 1, 1}, "M", otra);
  ficha("SINNUM1", m10, {}, "ES0600001203");
  ficha("SINNUM2", m10, "", "ES0600001100", {2023, 1, 1});
  ficha("SINNUM3", m10, {}, "123");
  const auto chapado = animals::ListaChapado(animals::OrdenMarcado::NumeroMadre);
  EXPECT_EQ(nombres(chapado), QStringList({"HUERFANO", "A10", "B15"}));
  // The dam was born in August 2010 and gets 011, while a calf of January 2024 gets 024 in the
  // Herrado test: a birth late in the year counts towards the next one. The number is padded to
  // three digits.
  EXPECT_EQ(chapado.filas()[1][chapado.columnas().indice("CodigoMadre")].toString(), "AAA011H010");
  EXPECT_EQ(chapado.filas()[0][chapado.columnas().indice("CodigoMadre")].toString(), "");
  const auto herrado = animals::ListaHerrado(animals::OrdenMarcado::Crotal);
  // The order agrees with comparing the last four characters as text: 1100, 1203, 123. An
  // identification as short as 123 is still listed, but its NumA is empty.
  EXPECT_EQ(nombres(herrado), QStringList({"SINNUM2", "SINNUM1", "SINNUM3"}));
  EXPECT_EQ(herrado.filas()[1][herrado.columnas().indice("NumA")].toString(), "ES060000 1203");
  EXPECT_EQ(herrado.filas()[2][herrado.columnas().indice("NumA")].toString(), "");
}

TEST_F(Marcado, Chapado) {
  const qint32 a = ficha("A10", m10, "2", {});
  ficha("B15", m15, "1", {});
  auto* w = qobject_cast<frmChapado*>(forms::crea("frmChapado"));
  w->cmdAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "El campo Numero de identificacion es obligatorio.");
  // No dam has number 12, so the search stops at the next higher one, 15, in row 1.
  prueba::control(w, "txtBuscaNumero")->setText("12");
  w->btnBuscaNumero_Click();
  EXPECT_EQ(ui::ctl::filaActual(w->lista()), 1);
  EXPECT_EQ(prueba::control(w, "txtBuscaNumero")->text(), "");
  prueba::control(w, "txtBuscaNumero")->setText("10");
  w->btnBuscaNumero_Click();
  prueba::control(w, "txtNumeroIdentificacion")->setText("es 0600000077");
  w->cmdAceptar_Click();
  EXPECT_EQ(bd.scalar("SELECT NumeroIdentificacion || '/' || NumeroCrotal FROM T_FICHAS WHERE A_Fichas = ?", {a})
                .toString(),
            "es 0600000077/VIEJO");
  ASSERT_EQ(w->historial()->rowCount(), 1);
  EXPECT_EQ(w->historial()->item(0, 0)->text(), "es 0600000077");
  EXPECT_EQ(w->historial()->item(0, 1)->text(), "AAA011H010");
  EXPECT_EQ(w->historial()->item(0, 2)->text(), "MADRE10");
  EXPECT_EQ(w->lista()->model()->rowCount(), 1);
  EXPECT_EQ(prueba::control(w, "txtNumeroIdentificacion")->text(), "es 0600000077");
  // The box keeps its text after a calf is accepted, so the first click uses it on B15 and empties
  // the list; the second finds no calf to mark.
  w->cmdAceptar_Click();
  w->cmdAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "No existe selección");
}

TEST_F(Marcado, Herrado) {
  const qint32 uno = ficha("UNO", m10, {}, "ES0600001203");
  const qint32 dos = ficha("DOS", m10, {}, "ES0600001100");
  const qint32 tres = ficha("TRES", m15, {}, "ES0600002000");
  auto* w = qobject_cast<frmHerrado*>(forms::crea("frmHerrado"));
  w->cmdAceptar_Click();  // empty number: nothing
  EXPECT_TRUE(guion->llamadas.empty());
  prueba::control(w, "txtBuscaCrotal")->setText("12");
  w->btnBuscaCrotal_Click();
  EXPECT_EQ(ui::ctl::filaActual(w->lista()), 1);  // 1203 sorts after 12
  prueba::control(w, "txtFuego")->setText("7");
  w->cmdAceptar_Click();
  EXPECT_EQ(bd.scalar("SELECT Numero FROM T_FICHAS WHERE A_Fichas = ?", {uno}).toString(), "7");
  ASSERT_EQ(w->historial()->rowCount(), 1);
  EXPECT_EQ(w->historial()->item(0, 1)->text(), "AAA 024 M 007");
  EXPECT_EQ(w->historial()->item(0, 0)->text(), "ES060000 1203");
  for (const char* n : {"8", "9"}) {
    prueba::control(w, "txtFuego")->setText(n);
    w->cmdAceptar_Click();
  }
  ASSERT_EQ(w->historial()->rowCount(), 3);
  EXPECT_EQ(w->lista()->model()->rowCount(), 0);
  // With three brandings in the grid, the middle row is the second one whether new rows go on top
  // or at the bottom. Column 3 holds the calf's key.
  w->historial()->setCurrentCell(1, 0);
  const qint32 segundo = w->historial()->item(1, 3)->text().toInt();
  w->btnBaja_Click();
  EXPECT_EQ(w->historial()->rowCount(), 2);
  // Taking a branding back clears the number, which is what returns the calf to the pending list.
  EXPECT_TRUE(bd.scalar("SELECT Numero FROM T_FICHAS WHERE A_Fichas = ?", {segundo}).isNull());
  EXPECT_EQ(w->lista()->model()->rowCount(), 1);
  const int conNumero = bd.scalar("SELECT count(*) FROM T_FICHAS WHERE A_Fichas IN (?, ?, ?) AND Numero IS NOT NULL",
                                  {uno, dos, tres})
                            .toInt();
  EXPECT_EQ(conNumero, 2);
  // The reseña window opens for the current calf.
  QVariant ficha;
  // The hook has to be in place before CambiaResenas opens the window. The current calf is
  // segundo, since it is the one row left in the list.
  forms::alAbrirModal([&](QWidget* r) { ficha = r->property("ficha"); });
  w->CambiaResenas();
  EXPECT_EQ(ficha.toInt(), segundo);
}

}  // namespace
