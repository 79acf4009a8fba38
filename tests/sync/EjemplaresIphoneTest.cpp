// The phone export of animals: the marks of the window, the filter, the
// code order and the workbook with its 31 columns.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QTableView>

#include "core/Globales.h"
#include "platform/Db.h"
#include "platform/Guardado.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "sync/frmEjemplaresIphone.h"

namespace {

// Two herds in a fresh database for each test, with `propia` as the current one; the window is
// expected to work on that herd alone.
class EjemplaresIphone : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  qint32 propia = 0, otra = 0;
  db::Database& bd() { return carpeta.bd(); }
  void SetUp() override {
    propia = prueba::anadeGanaderia(bd(), "ABC", "Propia", "U");
    otra = prueba::anadeGanaderia(bd(), "XYZ", "Otra", "U");
    g::idGanaderia = propia;
  }
  // Name and identification derive from the number: "12" gives N12 and ES012345612. The birth date
  // is the same for all, so codes differ only in herd, sex and number.
  qint64 animal(const QString& sexo, const QString& numero, qint32 g, const QVariant& padre = {},
                const QVariant& madre = {}) {
    return bd().insert("T_FICHAS", {{"Sigla", g == propia ? "ABC" : "XYZ"},
                                    {"Numero", numero},
                                    {"Sexo", sexo},
                                    {"Nombre", "N" + numero},
                                    {"FechaNacimiento", "2015-03-01"},
                                    {"NumeroIdentificacion", "ES0123456" + numero},
                                    {"A_Padre", padre},
                                    {"A_Madre", madre},
                                    {"A_Ganaderias", g}});
  }
  // Counts the marks in the database, not in the grid, so it shows what the window has really
  // stored.
  int marcados(qint32 g) {
    return bd().scalar("SELECT COUNT(*) FROM T_FICHAS WHERE selgen <> 0 AND A_Ganaderias = ?", {g}).toInt();
  }
};

TEST_F(EjemplaresIphone, MarcasFiltroYOrden) {
  for (const char* n : {"9", "12", "100"}) animal("M", n, propia);
  animal("H", "1", propia);
  animal("M", "5", otra);
  // Starts from the opposite of what is expected: both herds marked and the characteristics filter
  // full. Opening the window must leave marks on the current herd only and empty the filter.
  bd().execute("UPDATE T_FICHAS SET selgen = 1");
  bd().execute("INSERT INTO T_FILTRO_CARACTERISTICAS SELECT A_Fichas FROM T_FICHAS");
  auto* w = new frmEjemplaresIphone;
  EXPECT_EQ(marcados(propia), 4);
  EXPECT_EQ(marcados(otra), 0);
  EXPECT_EQ(bd().scalar("SELECT COUNT(*) FROM T_FILTRO_CARACTERISTICAS").toInt(), 0);
  auto codigo = [&](int fila) { return w->gridEjemplares->model()->index(fila, 0).data().toString(); };
  ASSERT_EQ(w->gridEjemplares->model()->rowCount(), 4);
  // Females come before males, and within a sex the numbers sort as text: "100", "12", "9",
  // although they are shown padded to three digits.
  EXPECT_EQ(codigo(0), "ABC 015 H 001");
  EXPECT_EQ(codigo(1), "ABC 015 M 100");
  EXPECT_EQ(codigo(2), "ABC 015 M 012");
  EXPECT_EQ(codigo(3), "ABC 015 M 009");

  // Searches: found, or the next one up; the boxes are emptied.
  struct Busqueda {
    // Each case gives the box to fill, the sex where the search takes one, the search to call and
    // the row it must reach. 10 is nobody's number, and the next one up is 100 in row 1, not 12,
    // because the comparison is of text. "n1" finds N1, so the case of the letters does not
    // matter.
    QLineEdit* caja;
    QLineEdit* sexo;
    const char *texto, *sexoTexto;
    void (frmEjemplaresIphone::*busca)();
    int fila;
  } busquedas[] = {
      {w->txtCrotal, nullptr, "5612", nullptr, &frmEjemplaresIphone::buscaCrotal, 2},
      {w->txtCrotal, nullptr, "5610", nullptr, &frmEjemplaresIphone::buscaCrotal, 1},
      {w->txtBuscaNumero, w->txtBusSexo, "12", "M", &frmEjemplaresIphone::buscaNumero, 2},
      {w->txtBuscaNumero, w->txtBusSexo, "10", "M", &frmEjemplaresIphone::buscaNumero, 1},
      {w->txtBusNumIden, nullptr, "ES01234569", nullptr, &frmEjemplaresIphone::buscaNumIden, 3},
      {w->txtNombre, nullptr, "n1", nullptr, &frmEjemplaresIphone::buscaNombre, 0},
  };
  for (const Busqueda& b : busquedas) {
    // Begins each search from the last row, so that a row left by the previous search cannot pass
    // for the result.
    w->gridEjemplares->selectRow(3);
    b.caja->setText(b.texto);
    if (b.sexo) b.sexo->setText(b.sexoTexto);
    (w->*b.busca)();
    EXPECT_EQ(w->gridEjemplares->currentIndex().row(), b.fila) << b.texto;
    EXPECT_TRUE(b.caja->text().isEmpty());
  }

  w->gridEjemplares->selectRow(1);
  // Turns the mark of the selected row only, which takes the count from 4 to 3.
  EXPECT_TRUE(w->invierteMarca());
  EXPECT_EQ(marcados(propia), 3);
  w->marcaTodos(true);
  EXPECT_EQ(marcados(propia), 4);

  w->opHembras->setChecked(true);
  w->cmdFiltrar_Click();
  EXPECT_EQ(w->gridEjemplares->model()->rowCount(), 1);
  // The box limits the list to the animals in the filter table. That table was emptied on opening,
  // so no row is left, and then there is nothing for invierteMarca() to turn.
  w->ckCaracteristicas->setChecked(true);
  w->cmdFiltrar_Click();
  EXPECT_EQ(w->gridEjemplares->model()->rowCount(), 0);
  EXPECT_FALSE(w->invierteMarca());
  // The cow the characteristics filter chose; with the box clear the choice goes.
  bd().execute("INSERT INTO T_FILTRO_CARACTERISTICAS SELECT A_Fichas FROM T_FICHAS WHERE Sexo = 'H'");
  w->cmdFiltrar_Click();
  EXPECT_EQ(w->gridEjemplares->model()->rowCount(), 1);
  // The row count stays at 1 because the choice of females still holds; what must change is the
  // filter table, emptied when filtering with the box clear.
  w->ckCaracteristicas->setChecked(false);
  w->cmdFiltrar_Click();
  EXPECT_EQ(w->gridEjemplares->model()->rowCount(), 1);
  EXPECT_EQ(bd().scalar("SELECT COUNT(*) FROM T_FILTRO_CARACTERISTICAS").toInt(), 0);
  delete w;
}

// The parents' codes of the list: a sire of another herd, a dam of the
// herd, a parent that no longer exists, none.
TEST_F(EjemplaresIphone, ListaConLosCodigosDeLosPadres) {
  // The sire belongs to the other herd: he must not have a row of his own, yet his code has to
  // appear beside his daughter.
  const qint64 semental = animal("M", "5", otra);
  const qint64 madre = animal("H", "4", propia);
  animal("H", "7", propia, semental, madre);
  // No animal has the id 999999, so the sire's code must come out blank while the row itself
  // stays.
  animal("H", "8", propia, 999999, madre);
  auto* w = new frmEjemplaresIphone;
  QStringList filas;
  auto* m = w->gridEjemplares->model();
  // Column 0 holds the animal's code, 4 the dam's and 5 the sire's.
  for (int f = 0; f < m->rowCount(); ++f)
    filas << m->index(f, 0).data().toString() + " | " + m->index(f, 4).data().toString() + " | " +
                 m->index(f, 5).data().toString();
  EXPECT_EQ(filas, QStringList({"ABC 015 H 004 |  | ", "ABC 015 H 007 | ABC 015 H 004 | XYZ 015 M 005",
                                "ABC 015 H 008 | ABC 015 H 004 | "}));
  // Marked on opening, from no marks: the list shows them so.
  EXPECT_EQ(marcados(propia), 3);
  for (int f = 0; f < m->rowCount(); ++f) EXPECT_EQ(m->index(f, 6).data().toString(), "Sí") << f;
  w->gridEjemplares->selectRow(0);
  EXPECT_TRUE(w->invierteMarca());
  // The grid shows the change at once, without filtering again or reopening the window.
  EXPECT_EQ(m->index(0, 6).data().toString(), "");
  delete w;
}

TEST_F(EjemplaresIphone, ExportaConFamiliaLoteYFoto) {
  prueba::GuionDialogos guion;
  // Replaces the step that opens a saved file with one that only answers yes, so the export
  // launches no other program.
  guardado::fijaAbridor([](const QString&) { return true; });
  const qint64 abuelo = animal("M", "2", propia);
  // Three generations, so that the cow's row can show a paternal grandfather as well as her
  // parents.
  const qint64 padre = animal("M", "3", propia, abuelo);
  const qint64 madre = animal("H", "4", propia);
  const qint64 vaca = animal("H", "7", propia, padre, madre);
  animal("M", "8", otra);
  // Two tientas for the same cow: the export gives one row for each, repeating her other data.
  bd().insert("T_TIENTAS", {{"A_Fichas", vaca}, {"ObserAnimal", "brava"}});
  bd().insert("T_TIENTAS", {{"A_Fichas", vaca}, {"ObserAnimal", "mansa"}});
  // The cow is in two lots with different bulls, 2019 with the grandfather and 2020 with the sire,
  // so the bull's code in her row tells which lot was taken.
  const qint64 viejo = bd().insert("T_LOTES", {{"A_Fichas", abuelo}, {"FechaInicio", "2019-01-01"}});
  const qint64 nuevo = bd().insert("T_LOTES", {{"A_Fichas", padre}, {"FechaInicio", "2020-01-01"}});
  for (qint64 l : {viejo, nuevo}) bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", l}, {"A_Fichas_Vaca", vaca}});
  // An empty file is enough: the export gives the photo's name.
  QFile foto(QDir(carpeta.ruta()).filePath("fotos/vaca.jpg"));
  ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
  foto.close();
  bd().insert("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "vaca.jpg"}, {"predeterminada", 1}});
  // A path that leads out of the photos folder, to check that it does not reach the workbook.
  bd().insert("T_FOTOS", {{"A_FICHAS", madre}, {"archivo", "../ferrumba.imp"}, {"predeterminada", 1}});

  auto* w = new frmEjemplaresIphone;
  const QString ruta = QDir(carpeta.ruta()).filePath("ejemplares.xlsx");
  // The file name has to be queued before the click, as the export asks for it while it runs.
  guion->textos.push_back(ruta);
  w->cmdImprimir_Click();
  delete w;
  // The replacement is not tied to the window, so it is removed by hand for the tests that follow.
  guardado::fijaAbridor({});
  const auto c = prueba::leeHoja(ruta);
  // Turns a column index from 0 into its letters: 0 is A, 25 is Z, 26 is AA and 30 is AE. Two
  // letters starting with A are enough for this sheet.
  auto col = [](int n) { return n < 26 ? QString(QChar('A' + n)) : "A" + QString(QChar('A' + n - 26)); };
  EXPECT_EQ(c.value("A1").valor, "Codigo");
  EXPECT_EQ(c.value(col(30) + "1").valor, "Foto");
  EXPECT_EQ(c.value(col(16) + "1").valor, "CodAbueloPaterno");
  // Index 31 is AF; with AE filled and AF absent, the heading ends at 31 columns.
  EXPECT_FALSE(c.contains(col(31) + "1"));
  // Rows in code order: sires first, then the cows; the cow twice (two tientas).
  QStringList codigos;
  // Row 1 is the heading. Reading stops at the first row with no cell in column A.
  for (int r = 2; c.contains("A" + QString::number(r)); ++r) codigos << c.value("A" + QString::number(r)).valor;
  // The code sorts H before M, so the dam and the cow precede the two bulls. The cow's two rows
  // are 3 and 4, those checked below; the bull of the other herd is missing.
  EXPECT_EQ(codigos, QStringList({"ABC 2015 H 004", "ABC 2015 H 007", "ABC 2015 H 007", "ABC 2015 M 002",
                                  "ABC 2015 M 003"}));
  EXPECT_EQ(c.value("C3").tipo, "d");
  // The sire's code is written without spaces, unlike the animal's own code in column A.
  EXPECT_EQ(c.value("G3").valor, "ABC2015M003");
  EXPECT_EQ(c.value("Q3").valor, "ABC2015M002");
  EXPECT_EQ(c.value("W3").tipo, "d");  // the latest lot
  // The bull of the 2020 lot; the 2019 one would give ABC2015M002.
  EXPECT_EQ(c.value("Y3").valor, "ABC2015M003");
  EXPECT_EQ(c.value("AA3").valor, "brava");
  // The second tienta goes in the cow's second row.
  EXPECT_EQ(c.value("AA4").valor, "mansa");
  EXPECT_EQ(c.value("AE3").valor, "vaca.jpg");
  EXPECT_EQ(c.value("AE2").valor, "");  // not a plain name in the photos folder
}

}  // namespace
