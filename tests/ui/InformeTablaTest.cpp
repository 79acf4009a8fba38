// Tables across pages: group titles repeated where a group goes on, page
// and carried sums, rows taller than the room left or than a page, and the
// Excel sheet of a table with its groups and typed cells.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Informe.h"
#include "support/Documentos.h"
#include "support/Entorno.h"

namespace {

using informe::mm;

// Fixture for the table tests: `plazas` fills a table whose amounts can be worked out from the row
// codes, so page sums are checked without reading the database again. Call it once per database,
// since its CREATE TABLE has no guard against an existing table.
struct InformeTabla : ::testing::Test {
  prueba::Carpeta carpeta;
  QTemporaryDir dir;

  // Rows F001.. in plazas (n rows each), importe = row number.
  db::Snapshot plazas(const QVector<int>& n) {
    auto& bd = carpeta.bd();
    bd.executeScript("CREATE TABLE tp (id INTEGER PRIMARY KEY, plaza TEXT, anio INTEGER, codigo TEXT, "
                     "fecha DATE, importe REAL, nota TEXT)");
    // k is not reset between plazas, so code number, amount and date offset go on from one to the
    // next: with {110, 20}, Plaza B holds F111 to F130. The year comes from integer division, 2020
    // + i * 3 / n: for 110 rows i = 36 gives 2020, i = 37 gives 2021 and i = 74 gives 2022.
    int k = 0;
    bd.transaccion([&] {
      for (int p = 0; p < n.size(); ++p)
        for (int i = 0; i < n[p]; ++i, ++k)
          bd.insert("tp", {{"plaza", QString("Plaza %1").arg(QChar('A' + p))},
                           {"anio", 2020 + i * 3 / std::max(1, n[p])},
                           {"codigo", QString("F%1").arg(k + 1, 3, 10, QChar('0'))},
                           {"fecha", QDate(2021, 1, 1).addDays(k)},
                           {"importe", double(k + 1)},
                           {"nota", QString("  nota %1  ").arg(k + 1)}});
    });
    // The rows must come sorted by the grouping fields, outer one first, so that the rows of a
    // group stand together; id keeps the codes ascending inside a year.
    return bd.snapshot("SELECT * FROM tp ORDER BY plaza, anio, id");
  }
};

// The number after each line that is `rotulo` on a page.
QVector<double> numerosTras(const QString& texto, const QString& rotulo) {
  // The label must equal the whole line, so "Total página" is not taken for "Total". The loop
  // stops one line early because it reads l[i + 1]. A label that is absent gives an empty vector,
  // and one that comes twice gives two numbers.
  QVector<double> r;
  const QStringList l = texto.split('\n');
  for (int i = 0; i + 1 < l.size(); ++i)
    if (l[i] == rotulo) r << QLocale(QLocale::Spanish).toDouble(l[i + 1]);
  return r;
}

TEST_F(InformeTabla, GruposQueSiguenSumasDePaginaYArrastre) {
  // 110 rows make Plaza A long enough to go on over two further pages; 20 are enough for a second
  // plaza that starts on its own.
  const db::Snapshot s = plazas({110, 20});
  informe::Documento d("Espectáculos por plaza");
  informe::Redactor r(d);
  informe::OpcionesTabla o;
  informe::Grupo plaza;
  plaza.campo = "plaza";
  plaza.titulo = [](const db::Snapshot& s) { return "Plaza: " + s.campo("plaza").toString(); };
  plaza.paginaNueva = true;
  informe::Grupo anio;
  anio.campo = "anio";
  anio.titulo = [](const db::Snapshot& s) { return "Año " + s.campo("anio").toString(); };
  // Order matters: the first group is the outer one, and its title stands above that of the year.
  o.grupos = {plaza, anio};
  o.textoTotal = "Total";
  o.textoTotalPagina = "Total página";
  o.textoSumaYSigue = "Suma y sigue";
  o.textoSumaAnterior = "Suma anterior";
  informe::tabla(r, s, {{"Código", mm(30), Qt::AlignLeft, "codigo"}, {"Importe", mm(30), Qt::AlignRight, "importe", true, 2}},
                 o);
  r.termina();
  // ASSERT rather than EXPECT, because the checks below read pages 1 and 2 directly.
  ASSERT_GE(d.cuenta(), 3);

  // Plaza A runs over pages 1..3 at least: its title heads each page it goes on.
  for (int p = 1; p < 3; ++p)
    EXPECT_TRUE(d.texto(p).startsWith("Código\nImporte\nSuma anterior\n")) << p;
  // Both levels are repeated when a page breaks inside them: the plaza with its mark, then the
  // year below it.
  EXPECT_TRUE(d.texto(1).contains("\nPlaza: Plaza A (continuación)\nAño ")) << d.texto(1).left(200).toStdString();
  EXPECT_TRUE(d.texto(2).contains("Plaza: Plaza A (continuación)"));
  EXPECT_FALSE(d.texto(0).contains("continuación"));
  // Plaza B starts its own page, under the carried sums.
  int paginaB = -1;
  for (int p = 0; p < d.cuenta(); ++p)
    if (d.texto(p).contains("Plaza: Plaza B")) paginaB = p;
  // Above 0 also makes the reading of page paginaB - 1 valid.
  ASSERT_GT(paginaB, 0);
  // Without the multiline option ^ is the start of the page text, so between the carried sum and
  // the title of Plaza B there is no room for a row of Plaza A.
  EXPECT_TRUE(QRegularExpression("^Código\nImporte\nSuma anterior\n[\\d.,]+\nPlaza: Plaza B\n").match(d.texto(paginaB)).hasMatch())
      << d.texto(paginaB).left(120).toStdString();
  EXPECT_TRUE(d.texto(paginaB - 1).contains("Total Plaza: Plaza A: 110"));

  // The rows of each page, and the sums the page shows.
  double antes = 0;
  // `antes` holds the sum of the pages already walked and `filas` that of this page, rebuilt from
  // the codes (F037 counts 37, its amount). The carried sum is compared before `filas` is added
  // and the sum going on after it, so the order of these steps matters.
  for (int p = 0; p < d.cuenta(); ++p) {
    const QString t = d.texto(p);
    double filas = 0;
    const QStringList l = t.split('\n');
    for (int i = 0; i + 1 < l.size(); ++i)
      if (QRegularExpression("^F\\d{3}$").match(l[i]).hasMatch()) filas += l[i].mid(1).toInt();
    // Comparing whole vectors also asks that the label come exactly once on the page.
    if (p > 0) { EXPECT_EQ(numerosTras(t, "Suma anterior"), QVector<double>{antes}) << p; }
    EXPECT_EQ(numerosTras(t, "Total página"), QVector<double>{filas}) << p;
    antes += filas;
    if (p + 1 < d.cuenta()) { EXPECT_EQ(numerosTras(t, "Suma y sigue"), QVector<double>{antes}) << p; }
  }
  // 1 + 2 + ... + 130 = 8515, whatever the page breaks are.
  const double todo = 130 * 131 / 2;
  EXPECT_EQ(antes, todo);
  const QString ultima = d.texto(d.cuenta() - 1);
  EXPECT_EQ(numerosTras(ultima, "Total: 130"), QVector<double>{todo});
  // Rows 111 to 130 are ten pairs of 241, so 2410; with the 6105 of Plaza A that makes the 8515 of
  // the whole.
  EXPECT_EQ(numerosTras(ultima, "Total Plaza: Plaza B: 20"), QVector<double>{(111 + 130) * 10});

  // The PDF says the same.
  if (!prueba::hayPrograma("pdftotext")) return;
  const QString pdf = dir.filePath("t.pdf");
  ASSERT_EQ(informe::exportaPdf(d, pdf), "");
  // pdftotext ends each page with a form feed, so the index here is the page index of the model.
  const QStringList paginas = prueba::textoPdf(pdf).split('\f');
  EXPECT_TRUE(paginas[1].contains("Plaza: Plaza A (continuación)"));
  EXPECT_TRUE(paginas[2].contains("Plaza: Plaza A (continuación)"));
}

TEST_F(InformeTabla, FilaAltaPasaEnteraOSigueEnLaPaginaSiguiente) {
  auto& bd = carpeta.bd();
  bd.executeScript("CREATE TABLE tn (id INTEGER PRIMARY KEY, codigo TEXT, nota TEXT)");
  QString larga;
  // Each turn adds 12 characters, so the loop ends with 417 words (5004 characters). The zero
  // padding keeps one word from being the beginning of another, which the search by position below
  // relies on.
  for (int i = 1; larga.size() < 5000; ++i) larga += QString("palabra%1 ").arg(i, 4, 10, QChar('0'));
  // Each word brings one space, so the spaces count the words; this must use the text before it is
  // trimmed.
  const int palabras = larga.count(' ');
  QString media;
  for (int i = 0; i < 12; ++i) media += QString("renglón%1 ").arg(i) + QString("x").repeated(60) + "\n";
  bd.transaccion([&] {
    // The short rows use up room first, so that the 12-line one arrives where it no longer fits.
    for (int i = 0; i < 40; ++i) bd.insert("tn", {{"codigo", QString("C%1").arg(i)}, {"nota", "corta"}});
    bd.insert("tn", {{"codigo", "MEDIA"}, {"nota", media.trimmed()}});
    bd.insert("tn", {{"codigo", "LARGA"}, {"nota", larga.trimmed()}});
    bd.insert("tn", {{"codigo", "FIN"}, {"nota", "última"}});
  });
  informe::Documento d("Notas");
  informe::Redactor r(d);
  informe::tabla(r, bd.snapshot("SELECT * FROM tn ORDER BY id"),
                 {{"Código", mm(25), Qt::AlignLeft, "codigo"}, {"Nota", mm(60), Qt::AlignLeft, "nota"}});
  r.termina();

  // Nothing laid past the body of its page.
  for (int p = 0; p < d.cuenta(); ++p)
    for (const auto& e : d.paginas[p].elementos) EXPECT_LE(e.rect.bottom(), d.tamano().height() - mm(12) + 1);
  // The 12-line remark did not fit where it came: whole on the next page.
  int paginaMedia = -1;
  for (int p = 0; p < d.cuenta(); ++p)
    if (d.texto(p).contains("renglón0")) paginaMedia = p;
  // -1 would mean the text was on no page, and d.texto could not be asked for it.
  ASSERT_GE(paginaMedia, 0);
  // First and last line on the same page: the row was moved, not cut.
  EXPECT_TRUE(d.texto(paginaMedia).contains("renglón11"));
  EXPECT_TRUE(d.texto(paginaMedia).startsWith("Código\nNota\nMEDIA")) << d.texto(paginaMedia).left(80).toStdString();
  // The 5,000-character remark goes on over two pages, every word once, in order.
  if (!prueba::hayPrograma("pdftotext")) return;
  const QString pdf = dir.filePath("n.pdf");
  ASSERT_EQ(informe::exportaPdf(d, pdf), "");
  const QString texto = prueba::textoPdf(pdf);
  int desde = 0, paginasLarga = 0;
  // Adds one for each page with a piece of the remark; no other row holds "palabra".
  for (const QString& pagina : texto.split('\f')) paginasLarga += pagina.contains("palabra");
  EXPECT_GE(paginasLarga, 2);
  for (int i = 1; i <= palabras; ++i) {
    // The search starts at the previous match, so a word out of order or lost gives -1.
    const int k = texto.indexOf(QString("palabra%1").arg(i, 4, 10, QChar('0')), desde);
    ASSERT_GE(k, 0) << i;
    desde = k;
  }
  EXPECT_TRUE(texto.indexOf("FIN", desde) > 0);
}

TEST_F(InformeTabla, ExcelConGruposYCeldasTipadas) {
  // Three rows in two plazas: sheet rows 2 and 3 are Plaza A, row 4 is Plaza B.
  const db::Snapshot s = plazas({2, 1});
  informe::Documento d("Plazas");
  informe::Redactor r(d);
  informe::OpcionesTabla o;
  o.campoGrupo = "plaza";
  o.tituloGrupo = [](const db::Snapshot& s) { return "Plaza: " + s.campo("plaza").toString(); };
  // On paper the title reads "Plaza: Plaza A"; the sheet gets a column of its own with the bare
  // value, hence "Plaza A" in A2.
  o.columnaGrupoExcel = "Plaza";
  o.valorGrupoExcel = [](const db::Snapshot& s) { return s.campo("plaza"); };
  informe::Columna fecha("Fecha", mm(25));
  fecha.valor = [](const db::Snapshot& s) { return informe::fecha(s.campo("fecha")); };
  informe::Columna importe("Importe", mm(25), Qt::AlignRight);
  // The second row has amount 2, and 2 * 1000.5 = 2001, the number expected in C3 without
  // thousands separator or decimals.
  importe.valor = [](const db::Snapshot& s) { return informe::numero(s.campo("importe").toDouble() * 1000.5, 2); };
  informe::Columna codigo("Código", mm(25));
  codigo.valor = [](const db::Snapshot& s) { return "0" + s.campo("id").toString(); };
  informe::tabla(r, s, {fecha, importe, codigo, {"Nota", mm(40), Qt::AlignLeft, "nota"}}, o);
  r.termina();

  const QString xlsx = dir.filePath("p.xlsx");
  ASSERT_EQ(hoja::escribe(xlsx, {d.tablaExcel()}), "");
  const auto c = prueba::leeHoja(xlsx);
  EXPECT_EQ(c["A1"].valor, "Plaza");
  EXPECT_EQ(c["A2"].valor, "Plaza A");
  EXPECT_EQ(c["A4"].valor, "Plaza B");
  EXPECT_EQ(c["B2"].tipo, "d");
  EXPECT_EQ(c["B2"].valor, "44197");  // 01/01/2021
  EXPECT_EQ(c["C3"].tipo, "n");
  EXPECT_EQ(c["C3"].valor, "2001");
  EXPECT_EQ(c["D2"].tipo, "s");  // a code that looks like a number stays text
  EXPECT_EQ(c["D2"].valor, "01");
  EXPECT_EQ(c["E2"].valor, "nota 1");
  // One heading and three rows: group titles take no rows in the sheet.
  EXPECT_FALSE(c.contains("A5"));
}

}  // namespace
