// Spreadsheets: typed cells, header, frozen row, filter and widths; the
// export of a query through the save dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Guardado.h"
#include "platform/Hoja.h"
#include "support/Documentos.h"
#include "support/Entorno.h"

namespace {

QByteArray lee(const QString& ruta) { return prueba::leeArchivo(ruta); }

// The sheet is written, then read back as a map keyed by cell address. Keys that start with "__"
// hold settings of the sheet rather than cells: the frozen pane, the filter range and the column
// widths.
TEST(Hoja, CeldasConTipoCabeceraCongeladaFiltroYAnchos) {
  QTemporaryDir dir;
  hoja::Tabla t;
  t.nombre = "Animales";
  t.titulos = QStringList{"Código", "Nombre", "Nacimiento", "Peso", "Vivo", "Alta", "Antigua"};
  // The two rows differ on purpose in how they give each value: a date comes as text and as a
  // QDate, a number as a double and as a qlonglong, and the last column holds one text too old for
  // a serial date and one day that does not exist.
  t.filas = {
      {"0012", "Ratonero", "2019-03-07", 512.5, true, QDateTime(QDate(2020, 1, 2), QTime(8, 30)), "1850-05-01"},
      {"13", "=HOY()", QDate(2021, 12, 31), qlonglong(480), false, db::nulo(), "2019-02-30"},
  };
  // A width of 0 sets none for that column, and the list may be shorter than the titles: only
  // column 2 gets a fixed width here.
  t.anchos = {0, 30};
  const QString ruta = dir.filePath("a.xlsx");
  ASSERT_EQ(hoja::escribe(ruta, {t}), "");
  const auto c = prueba::leeHoja(ruta);
  ASSERT_FALSE(c.isEmpty());
  EXPECT_EQ(c["A1"].tipo, "s");
  EXPECT_EQ(c["A1"].valor, "Código");
  EXPECT_EQ(c["G1"].valor, "Antigua");
  EXPECT_TRUE(c["A1"].negrita);
  EXPECT_TRUE(c["G1"].negrita);
  EXPECT_FALSE(c["B2"].negrita);
  // Codes stay text, leading zeros and all; a formula-looking text is text.
  EXPECT_EQ(c["A2"].tipo, "s");
  EXPECT_EQ(c["A2"].valor, "0012");
  EXPECT_EQ(c["B3"].tipo, "s");
  EXPECT_EQ(c["B3"].valor, "=HOY()");
  // Dates are dates (serial numbers with a date format).
  EXPECT_EQ(c["C2"].tipo, "d");
  // Serials count days: 2020-01-01 is 43831, and 2019-03-07 comes 300 days earlier, so 43531.
  EXPECT_EQ(c["C2"].valor, "43531");
  EXPECT_EQ(c["C3"].tipo, "d");
  EXPECT_EQ(c["C3"].valor, "44561");
  EXPECT_EQ(c["F2"].tipo, "d");
  // The time is the fraction of the day: 8:30 is 8.5 / 24 = 0.3541666..., added to 43832 for
  // 2020-01-02. Only the first 12 characters are compared, so the rounding of the last digits does
  // not matter.
  EXPECT_EQ(c["F2"].valor.left(12), "43832.354166");
  // A Null leaves no cell at all, not an empty text.
  EXPECT_FALSE(c.contains("F3"));
  // Before 1900 or not a real date: text.
  EXPECT_EQ(c["G2"].tipo, "s");
  EXPECT_EQ(c["G2"].valor, "1850-05-01");
  EXPECT_EQ(c["G3"].tipo, "s");
  EXPECT_EQ(c["D2"].tipo, "n");
  EXPECT_EQ(c["D2"].valor, "512.5");
  EXPECT_EQ(c["D3"].valor, "480");
  EXPECT_EQ(c["E2"].tipo, "b");
  EXPECT_EQ(c["E2"].valor, "1");
  EXPECT_EQ(c["E3"].valor, "0");
  // A2 is the first cell that scrolls, so row 1 stays in place.
  EXPECT_EQ(c["__congelada"].valor, "A2");
  // The range takes in the header and both data rows across all seven columns.
  EXPECT_EQ(c["__filtro"].valor, "A1:G3");
  // 30 + 5/7 is 30.7142..., cut down to a whole number of 256ths: 30 + 182/256 = 30.7109375. The
  // value is exact in binary, so comparing for equality works.
  EXPECT_EQ(c["__ancho:2"].valor.toDouble(), 30.7109375);  // 30 characters as Excel stores them
  EXPECT_GT(c["__ancho:1"].valor.toDouble(), 6);
}

TEST(Hoja, ConsultaAExcelPorElDialogoDeGuardar) {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  auto& bd = carpeta.bd();
  bd.executeScript(
      "CREATE TABLE tx (id INTEGER PRIMARY KEY, nombre TEXT COLLATE ES, f DATE, si BOOLEAN);"
      "INSERT INTO tx VALUES (1, 'Bravío', '2020-05-01', 1), (2, 'Alegre', NULL, 0);");
  QStringList abiertos;
  // Takes the place of the real opener, so the test starts no program. The lambda holds a
  // reference to the local list and must be taken out before the test ends.
  guardado::fijaAbridor([&](const QString& r) {
    abiertos << r;
    return true;
  });
  const QString sql = "SELECT nombre, f AS Nacido, id * 10 AS Decenas, si FROM tx ORDER BY nombre";

  // Cancelled: nothing written, nothing opened.
  EXPECT_EQ(hoja::ExportaConsultaExcel(bd, sql), "");
  EXPECT_TRUE(abiertos.isEmpty());
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas[0].titulo, "Guardar en Excel");

  // A name without extension gets .xlsx; the file is opened.
  const QString ruta = carpeta.ruta() + "/lista";
  guion->textos.push_back(ruta);
  EXPECT_EQ(hoja::ExportaConsultaExcel(bd, sql), ruta + ".xlsx");
  EXPECT_EQ(abiertos, QStringList{ruta + ".xlsx"});
  auto c = prueba::leeHoja(ruta + ".xlsx");
  EXPECT_EQ(c["A1"].valor, "nombre");
  EXPECT_EQ(c["B1"].valor, "Nacido");
  EXPECT_EQ(c["C1"].valor, "Decenas");
  EXPECT_EQ(c["A2"].valor, "Alegre");
  EXPECT_FALSE(c.contains("B2"));
  // The order by name puts Alegre, id 2, first: 2 * 10 = 20.
  EXPECT_EQ(c["C2"].valor, "20");
  // SQLite stores 0 and 1 as plain integers; the boolean cell depends on the type declared for the
  // column.
  EXPECT_EQ(c["D2"].tipo, "b");
  EXPECT_EQ(c["A3"].valor, "Bravío");
  EXPECT_EQ(c["B3"].tipo, "d");
  EXPECT_EQ(c["D3"].valor, "1");
  EXPECT_FALSE(c.contains("A4"));

  // Existing file: replaced only after a Yes.
  const QByteArray antes = lee(ruta + ".xlsx");
  guion->llamadas.clear();
  guion->textos.push_back(ruta + ".xlsx");
  // A path is queued but no answer to the question, and without a Yes the export gives back an
  // empty path.
  EXPECT_EQ(hoja::ExportaConsultaExcel(bd, "SELECT 1 AS uno"), "");
  EXPECT_EQ(guion->ultimo(), "El archivo \"" + QDir::toNativeSeparators(ruta + ".xlsx") +
                                 "\" ya existe. ¿Desea reemplazarlo?");
  EXPECT_EQ(lee(ruta + ".xlsx"), antes);
  guion->textos.push_back(ruta + ".xlsx");
  guion->respuestas.push_back(dlg::Respuesta::Si);
  EXPECT_EQ(hoja::ExportaConsultaExcel(bd, "SELECT 1 AS uno"), ruta + ".xlsx");
  EXPECT_EQ(prueba::leeHoja(ruta + ".xlsx")["A1"].valor, "uno");

  // Empty result: the header only. Bad query: told, nothing written.
  guion->textos.push_back(carpeta.ruta() + "/vacia.xlsx");
  EXPECT_NE(hoja::ExportaConsultaExcel(bd, "SELECT nombre FROM tx WHERE id = 0"), "");
  c = prueba::leeHoja(carpeta.ruta() + "/vacia.xlsx");
  EXPECT_EQ(c["A1"].valor, "nombre");
  EXPECT_FALSE(c.contains("A2"));
  guion->llamadas.clear();
  // No path is queued here either, yet an error is told instead of a silent cancel: the query has
  // to fail before the dialog is asked for a path.
  EXPECT_EQ(hoja::ExportaConsultaExcel(bd, "SELECT nada FROM ninguna"), "");
  EXPECT_TRUE(guion->ultimo().startsWith("No se ha podido leer la consulta para Excel.\n"));
  guardado::fijaAbridor({});
}

TEST(Guardado, FalloDejaElArchivoAnteriorYNingunTemporal) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("informe.pdf");
  ASSERT_TRUE(prueba::escribeArchivo(ruta, "anterior"));
  // The writer wrote half and failed.
  EXPECT_EQ(guardado::escribeSeguro(ruta,
                                    [](const QString& t) {
                                      // The writer gets a path of its own, not the target; that is
                                      // why the old contents outlive a half-written file.
                                      QFile g(t);
                                      g.open(QIODevice::WriteOnly);
                                      g.write("a medias");
                                      // A writer reports failure by returning a message; an empty
                                      // string means success.
                                      return QStringLiteral("Disco lleno.");
                                    }),
            "Disco lleno.");
  EXPECT_EQ(lee(ruta), "anterior");
  // Hidden files are listed too, so a leftover temporary with a leading dot would show.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"informe.pdf"});
  // A writer that throws is a failure too.
  EXPECT_EQ(guardado::escribeSeguro(dir.filePath("nuevo.pdf"),
                                    [](const QString&) -> QString { throw std::runtime_error("broken"); }),
            "No se ha podido escribir \"" + QDir::toNativeSeparators(dir.filePath("nuevo.pdf")) + "\".");
  // The exception stays inside escribeSeguro, and its own text is not part of the message.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("nuevo.pdf")));

  // Through the dialog: the user is told and no file is left.
  prueba::GuionDialogos guion;
  guion->textos.push_back(dir.filePath("otro"));
  EXPECT_EQ(guardado::guardaComo("Salvar documento de pdf", "Informe", "Documento de PDF|*.pdf",
                                 [](const QString&) { return QStringLiteral("Disco lleno."); }),
            "");
  EXPECT_EQ(guion->ultimo(), "No se ha podido guardar el archivo \"" +
                                 QDir::toNativeSeparators(dir.filePath("otro.pdf")) + "\".\nDisco lleno.");
  // Still the single file from the start, after a failed overwrite, a throw and a failed save
  // through the dialog.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"informe.pdf"});
  EXPECT_EQ(guardado::filtroQt("Documento de PDF|*.pdf"), "Documento de PDF (*.pdf)");
  // Names and patterns alternate between bars; each pair becomes "name (pattern)" and the pairs
  // are joined with ";;", the form Qt dialogs take.
  EXPECT_EQ(guardado::filtroQt("Documento de Word|*.rtf|Todos|*.*"), "Documento de Word (*.rtf);;Todos (*.*)");
}

}  // namespace
