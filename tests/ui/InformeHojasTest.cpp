// Reports on their paper: A4/A5 either way per document and per appended
// part, book sheet numbers, official forms with absolute fields on
// pre-printed paper, printing with no dialog (current page, page by page
// with the caller's prompts, the print dialog preset and read back), and
// the print-only viewer.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Informe.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/VisorInforme.h"

namespace {

using informe::mm;
using informe::Papel;

// n pages, each saying "Parte <nombre> hoja <i>", with the usual footer.
informe::Documento parte(const QString& nombre, int n, Papel papel = Papel::A4, bool apaisado = false) {
  // The paper is fixed when the document is made, before the Redactor lays anything on it.
  informe::Documento d(nombre, apaisado, papel);
  informe::Redactor r(d);
  for (int i = 1; i <= n; ++i) {
    // The first page needs no break, so a break goes before each later one and n = 1 gives a
    // single page.
    if (i > 1) r.saltaPagina();
    r.parrafo(QStringLiteral("Parte %1 hoja %2").arg(nombre).arg(i), informe::Fuente().tam(12));
  }
  // The footer reads "Página i de n", and n is known only once the last page is there, so termina
  // comes after the loop.
  r.termina();
  return d;
}

struct InformeHojas : ::testing::Test {
  prueba::Carpeta carpeta;
  QTemporaryDir dir;
  prueba::GuionDialogos guion;
  void SetUp() override {
    if (!prueba::hayPrograma("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) no está instalado";
  }
  void TearDown() override {
    // These three settings belong to the whole process, not to the fixture. Left in place, the
    // next test would print into a folder already deleted, or call a lambda whose captured locals
    // are gone.
    informe::fijaImpresoraArchivo({});
    informe::fijaDialogoImpresora({});
    informe::fijaDesplazamientoImpresora({});
    prueba::cierraVentanas();
  }
};

TEST_F(InformeHojas, PapelPorDocumentoYPorParteAnadida) {
  struct Caso {
    Papel papel;
    bool apaisado;
    QSize mm;
  };
  const Caso casos[] = {{Papel::A4, false, {210, 297}},
                        {Papel::A4, true, {297, 210}},
                        {Papel::A5, false, {148, 210}},
                        {Papel::A5, true, {210, 148}}};
  for (const Caso& c : casos) {
    const informe::Documento d = parte("X", 2, c.papel, c.apaisado);
    // The footer sits at the bottom of this paper.
    bool pie = false;
    // The footer is found by its text, and its box must end within the last 25 mm of this paper.
    // On A5 landscape, 148 mm high, that is below 123 mm; a footer placed for another height would
    // miss the band.
    for (const auto& e : d.paginas[0].elementos)
      if (e.texto == "Página 1 de 2") pie = e.rect.bottom() > d.tamano().height() - mm(25);
    EXPECT_TRUE(pie) << c.mm.width();
    const QString pdf = dir.filePath("p.pdf");
    ASSERT_EQ(informe::exportaPdf(d, pdf), "");
    EXPECT_EQ(prueba::tamanosPdf(pdf), QVector<QSize>(2, c.mm));
    // With a file set as the printer, imprime writes a PDF there, so the printed job can be
    // measured with the same helper as the export.
    informe::fijaImpresoraArchivo(dir.filePath("i.pdf"));
    ASSERT_TRUE(informe::imprime(d, nullptr, true));
    EXPECT_EQ(prueba::tamanosPdf(dir.filePath("i.pdf")), QVector<QSize>(2, c.mm));
  }

  // Three documents appended: each part keeps its paper and its own count.
  informe::Documento todo;
  todo.anade(parte("A", 2));
  todo.anade(parte("B", 1, Papel::A5, true));
  todo.anade(parte("C", 3, Papel::A4, true));
  ASSERT_EQ(todo.cuenta(), 6);
  // Page index 2 follows the two pages of A, yet its footer says 1 de 1: appending does not
  // renumber the parts.
  EXPECT_EQ(todo.texto(2), "Parte B hoja 1\nPágina 1 de 1");
  EXPECT_EQ(todo.texto(5), "Parte C hoja 3\nPágina 3 de 3");
  const QString pdf = dir.filePath("todo.pdf");
  ASSERT_EQ(informe::exportaPdf(todo, pdf), "");
  EXPECT_EQ(prueba::tamanosPdf(pdf), (QVector<QSize>{{210, 297}, {210, 297}, {210, 148}, {297, 210}, {297, 210},
                                                     {297, 210}}));
  informe::fijaImpresoraArchivo(dir.filePath("todo-impreso.pdf"));
  ASSERT_TRUE(informe::imprime(todo, nullptr, true));
  // Printing must change paper in the middle of the job just as the export does, so the list of
  // page sizes is compared whole.
  EXPECT_EQ(prueba::tamanosPdf(dir.filePath("todo-impreso.pdf")), prueba::tamanosPdf(pdf));
  EXPECT_TRUE(prueba::textoPdf(pdf).contains("Parte C hoja 3"));
  // Word: one section per paper, the pages all there.
  const QString rtf = dir.filePath("todo.rtf");
  ASSERT_EQ(informe::exportaRtf(todo, rtf), "");
  const QByteArray crudo = prueba::leeArchivo(rtf);
  // RTF measures in twips, 1440 to the inch: 11906 is 210 mm and 8391 is 148 mm, the A5 landscape
  // paper of part B. The landscape mark must stand on the same line as the sizes.
  EXPECT_TRUE(QString::fromLatin1(crudo).contains(QRegularExpression("\\\\pgwsxn11906\\\\pghsxn8391[^\\n]*\\\\lndscpsxn")))
      << crudo.left(600).toStdString();
  // Six pages are parted by five form feeds.
  EXPECT_EQ(prueba::textoRtf(crudo).count('\f'), 5);
}

TEST_F(InformeHojas, HojaDelLibroContinuaDesdeLaUltima) {
  informe::Documento d("Libro");
  // The offset is added to the page number: page 1 prints as sheet 42 and page 2 as 43.
  d.desplazamientoHojas = 41;
  informe::Redactor r(d);
  // Set before termina, so that both pages get the sheet footer in place of the usual page count.
  r.pie = informe::Redactor::pieHojas;
  r.parrafo("Primera", informe::Fuente());
  r.saltaPagina();
  r.parrafo("Segunda", informe::Fuente());
  r.termina();
  EXPECT_EQ(d.texto(0), "Primera\nHoja 42");
  EXPECT_EQ(d.texto(1), "Segunda\nHoja 43");
  const QString pdf = dir.filePath("libro.pdf");
  ASSERT_EQ(informe::exportaPdf(d, pdf), "");
  const QStringList paginas = prueba::textoPdf(pdf).split('\f');
  EXPECT_TRUE(paginas[0].contains("Hoja 42"));
  EXPECT_TRUE(paginas[1].contains("Hoja 43"));
}

// A blank form with a box and its caption; a field at 30 mm, 40 mm.
informe::Documento formulario() {
  // The lambda given to plantilla draws the blank form, three elements marked as template. The
  // field is laid afterwards through the Redactor itself and stays unmarked, which is what lets
  // printing drop the form and keep the data.
  informe::Documento d("Impreso oficial", true, Papel::A5);
  informe::Redactor r(d,
                      informe::plantilla([](informe::Redactor& r) {
                        r.caja(informe::rectMm(20, 30, 100, 20));
                        r.texto(informe::rectMm(22, 31, 60, 5), "CASILLA", informe::Fuente().tam(7));
                        r.linea(informe::puntoMm(20, 60), informe::puntoMm(190, 60));
                      }),
                      {0, 0, 0, 0});
  // Emptied before termina, so the form gets no page footer.
  r.pie = {};
  r.texto(informe::rectMm(30, 40, 80, 8), "ES0123", informe::Fuente().tam(12));
  r.termina();
  return d;
}

TEST_F(InformeHojas, FormularioOficialConCamposAbsolutosYPapelPreimpreso) {
  informe::Documento d = formulario();
  ASSERT_EQ(d.cuenta(), 1);
  int plantilla = 0;
  for (const auto& e : d.paginas[0].elementos) {
    // The flag adds 1 for each element marked as template: the box, its caption and the line make
    // 3.
    plantilla += e.plantilla;
    if (e.texto == "ES0123") {
      EXPECT_FALSE(e.plantilla);
      EXPECT_DOUBLE_EQ(e.rect.left(), mm(30));
      EXPECT_DOUBLE_EQ(e.rect.top(), mm(40));
    }
  }
  EXPECT_EQ(plantilla, 3);
  // On plain paper, the form prints with its field where it was laid.
  const QString pdf = dir.filePath("f.pdf");
  ASSERT_EQ(informe::exportaPdf(d, pdf), "");
  EXPECT_TRUE(prueba::textoPdf(pdf).contains("CASILLA"));
  // Where the field lands on plain paper is also the starting point for the pre-printed run.
  // Comparing the two positions, rather than fixed millimetres, cancels whatever the text
  // extraction adds to both.
  const QPointF enPdf = prueba::posicionPdf(pdf, "ES0123");
  EXPECT_NEAR(enPdf.x(), 30, 0.6);
  // On pre-printed paper: no form, everything moved by the printer offset;
  // the preview keeps the form.
  d.preimpreso = true;
  // In millimetres, x then y: the field must come out 3 to the right and 2 higher than in the
  // plain export.
  informe::fijaDesplazamientoImpresora({3, -2});
  informe::fijaImpresoraArchivo(dir.filePath("preimpreso.pdf"));
  ASSERT_TRUE(informe::imprime(d, nullptr, true));
  EXPECT_FALSE(prueba::textoPdf(dir.filePath("preimpreso.pdf")).contains("CASILLA"));
  const QPointF impreso = prueba::posicionPdf(dir.filePath("preimpreso.pdf"), "ES0123");
  EXPECT_NEAR(impreso.x() - enPdf.x(), 3, 0.2);
  EXPECT_NEAR(impreso.y() - enPdf.y(), -2, 0.2);
  // Exported again with preimpreso still on: the form is back, since the flag acts on printing and
  // not on the PDF.
  ASSERT_EQ(informe::exportaPdf(d, pdf), "");
  EXPECT_TRUE(prueba::textoPdf(pdf).contains("CASILLA"));
}

TEST_F(InformeHojas, HojaActualSinDialogoYFalloDeImpresora) {
  const informe::Documento d = parte("A", 3);
  informe::fijaImpresoraArchivo(dir.filePath("actual.pdf"));
  // From page 2 to page 2. The footer still says "de 3", because the count comes from the document
  // and not from the pages printed.
  ASSERT_TRUE(informe::imprime(d, nullptr, true, 2, 2));
  EXPECT_EQ(prueba::paginasPdf(dir.filePath("actual.pdf")), 1);
  EXPECT_TRUE(prueba::textoPdf(dir.filePath("actual.pdf")).contains("Página 2 de 3"));
  EXPECT_TRUE(guion->llamadas.empty());
  // A printer that cannot print: told, nothing claims success.
  informe::fijaImpresoraArchivo(dir.filePath("no-existe/actual.pdf"));
  EXPECT_FALSE(informe::imprime(d, nullptr, true, 2, 2));
  EXPECT_EQ(guion->textosMostrados(), QStringList{"No se ha podido imprimir el documento."});
  // Cleared so that the message of the sheet-by-sheet printing is checked alone, not together with
  // the earlier one.
  guion->llamadas.clear();
  EXPECT_EQ(informe::imprimePorHojas(d, {}, 1, {}), 0);
  EXPECT_EQ(guion->textosMostrados(), QStringList{"No se ha podido imprimir el documento."});
}

TEST_F(InformeHojas, PorHojasUnTrabajoCadaHojaConAvisosYCopias) {
  const informe::Documento d = parte("A", 3);
  informe::fijaImpresoraArchivo(dir.filePath("h.pdf"));
  QStringList avisos;
  informe::AjustesImpresora a;
  // The document is A4 portrait; the settings handed to imprimePorHojas decide the paper, so each
  // job must come out 210 x 148.
  a.papel = Papel::A5;
  a.apaisado = true;
  // Asked before each sheet goes out; returning false stops the run with that sheet unprinted. Two
  // copies of three pages make six calls, and refusing the sixth leaves five sheets, the number
  // returned.
  const int n = informe::imprimePorHojas(d, a, 2, [&](int copia, int pagina) {
    avisos << QStringLiteral("%1/%2").arg(copia).arg(pagina);
    return !(copia == 2 && pagina == 3);  // the user stops before the last
  });
  EXPECT_EQ(n, 5);
  EXPECT_EQ(avisos, QStringList({"1/1", "1/2", "1/3", "2/1", "2/2", "2/3"}));
  for (int k = 1; k <= 5; ++k) {
    // Each sheet is a job of its own, and the file printer numbers them: h.pdf becomes h-1.pdf,
    // h-2.pdf and so on.
    const QString job = dir.filePath(QStringLiteral("h-%1.pdf").arg(k));
    EXPECT_EQ(prueba::tamanosPdf(job), QVector<QSize>{QSize(210, 148)}) << k;
    // Copies come out as whole sets: jobs 1 to 5 hold pages 1, 2, 3, 1, 2. For k = 4, (4 - 1) % 3
    // + 1 gives page 1 again.
    EXPECT_TRUE(prueba::textoPdf(job).contains(QStringLiteral("Parte A hoja %1").arg((k - 1) % 3 + 1))) << k;
  }
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("h-6.pdf")));
}

TEST_F(InformeHojas, DialogoDeImpresionPreparadoYLeido) {
  informe::AjustesImpresora a;
  a.papel = Papel::A5;
  a.apaisado = true;
  a.duplex = QPrinter::DuplexLongSide;
  a.copias = 2;
  QPageLayout visto;
  int copiasVistas = 0;
  // Stands in for the user at the dialog: it notes what the printer was preset with, changes
  // paper, orientation and copies, and returns true as if accepted.
  informe::fijaDialogoImpresora([&](QPrinter& p) {
    visto = p.pageLayout();
    copiasVistas = p.copyCount();
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    p.setCopyCount(3);
    return true;
  });
  ASSERT_TRUE(informe::dialogoImpresora(a, nullptr));
  EXPECT_EQ(visto.pageSize().id(), QPageSize::A5);
  EXPECT_EQ(visto.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(copiasVistas, 2);
  // The accepted choices are written back into the caller's settings.
  EXPECT_EQ(a.papel, Papel::A4);
  EXPECT_EQ(a.apaisado, false);
  EXPECT_EQ(a.copias, 3);
  // Cancelled: the caller's settings stay.
  informe::fijaDialogoImpresora([](QPrinter&) { return false; });
  // The settings still hold the 3 copies from the accepted dialog, so a change made on cancel
  // would show.
  EXPECT_FALSE(informe::dialogoImpresora(a, nullptr));
  EXPECT_EQ(a.copias, 3);
}

TEST_F(InformeHojas, BotonPdfPropioSustituyeAlGenerico) {
  auto* v = new VisorInforme;
  v->setAttribute(Qt::WA_DeleteOnClose);
  v->muestra(parte("A", 2, Papel::A4, false));
  v->show();
  EXPECT_TRUE(prueba::control<QPushButton>(v, "cmdPdf")->isVisibleTo(v));
  v->anadeBotonPdf(QStringLiteral("Ficha Individual"));
  // A page change updates the controls, which could bring the generic button back; the check after
  // it proves that the replacement lasts.
  v->irAPagina(2);  // the controls are shown again on every page change
  EXPECT_FALSE(prueba::control<QPushButton>(v, "cmdPdf")->isVisibleTo(v));
  EXPECT_TRUE(prueba::control<QPushButton>(v, "cmdGuardarPDF")->isVisibleTo(v));
  v->close();
}

TEST_F(InformeHojas, VisorSoloParaImprimirYTeclas) {
  auto* v = new VisorInforme;
  v->muestra(parte("A", 4, Papel::A5, true));
  // The viewer's own PDF button is added first, so that soloImprimir has to hide it along with the
  // generic ones.
  v->anadeBotonPdf();
  v->soloImprimir();
  v->show();
  for (const char* b : {"cmdPdf", "cmdWord", "cmdExcel", "cmdGuardarPDF"})
    EXPECT_FALSE(prueba::control<QPushButton>(v, b)->isVisibleTo(v)) << b;
  EXPECT_TRUE(prueba::control<QPushButton>(v, "cmdImprimir")->isVisibleTo(v));
  // In this mode guardaPdf returns an empty path at once, with no dialog asking for a file.
  EXPECT_EQ(v->guardaPdf(), "");
  EXPECT_TRUE(guion->llamadas.empty());
  // Keys page through; Ctrl+P prints.
  v->activateWindow();
  // Qt fires window shortcuts in the active window, so the keys wait until the viewer is that
  // window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(v));
  QTest::keyClick(v, Qt::Key_PageDown);
  EXPECT_EQ(v->paginaActual(), 2);
  QTest::keyClick(v, Qt::Key_End);
  EXPECT_EQ(v->paginaActual(), 4);
  QTest::keyClick(v, Qt::Key_PageUp);
  EXPECT_EQ(v->paginaActual(), 3);
  QTest::keyClick(v, Qt::Key_Home);
  EXPECT_EQ(v->paginaActual(), 1);
  informe::fijaImpresoraArchivo(dir.filePath("ctrlp.pdf"));
  QTest::keyClick(v, Qt::Key_P, Qt::ControlModifier);
  // Page 1 is the current one, yet the job holds all four: Ctrl+P prints the whole document.
  EXPECT_EQ(prueba::tamanosPdf(dir.filePath("ctrlp.pdf")), QVector<QSize>(4, QSize(210, 148)));
}

}  // namespace
