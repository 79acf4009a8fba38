// Reports: the page model of a sample report (a table of animals over
// several pages, groups with totals, a picture, "Página N de M"), its
// viewer, printing and its PDF, Word and Excel exports read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <new>
#include <stdexcept>

#include "platform/Informe.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/VisorInforme.h"

namespace {

using informe::mm;

// 3 herds of 40 animals; weights 400 + i.
db::Snapshot animales(db::Database& bd) {
  // Integer division i / 40 gives the herd: 0 to 39 is A, 40 to 79 is B, 80 to 119 is C. Animal 7
  // carries accents, guillemets, braces and a backslash, since braces and backslash are control
  // characters in RTF and must come back as plain text.
  bd.executeScript("CREATE TABLE ta (id INTEGER PRIMARY KEY, ganaderia TEXT COLLATE ES, codigo TEXT COLLATE ES, "
                   "nombre TEXT COLLATE ES, nacido DATE, peso REAL)");
  bd.transaccion([&] {
    for (int i = 0; i < 120; ++i)
      bd.insert("ta", {{"ganaderia", QString("Ganadería %1").arg(QChar('A' + i / 40))},
                       {"codigo", QString("%1").arg(i, 4, 10, QChar('0'))},
                       {"nombre", i == 7 ? QString("Ñoño el de la «Peña» {llave} \\ barra") : QString("Toro %1").arg(i)},
                       {"nacido", QDate(2015, 1, 1).addDays(i * 10)},
                       {"peso", 400.5 + i}});
  });
  // Herd first, so that the rows of a group are contiguous; the codes are zero-padded, so their
  // text order is also their numeric order.
  return bd.snapshot("SELECT * FROM ta ORDER BY ganaderia, codigo");
}

// Builds the sample that several tests share: a heading drawn by the callback given to the writer,
// and a grouped table with a summed column. It is returned only after `termina`, when the page
// count in the footers is known.
informe::Documento muestra(const db::Snapshot& s) {
  informe::Documento d(QStringLiteral("Listado de animales"));
  // Twice as wide as high, the proportion the page test expects to find again. It is declared
  // before the writer because the heading callback holds it by reference and runs again for later
  // pages.
  QImage logo(120, 60, QImage::Format_RGB32);
  logo.fill(QColor(120, 20, 20));
  informe::Redactor r(d, [&](informe::Redactor& r) {
    r.imagen(QRectF(r.izquierda(), r.y, mm(30), mm(15)), logo);
    r.texto(QRectF(r.izquierda() + mm(35), r.y, r.anchoUtil() - mm(35), mm(15)), "Listado de animales",
            informe::Fuente().tam(16).bold(), Qt::AlignLeft | Qt::AlignVCenter);
    // The body starts where the heading leaves y: 15 mm of picture and 3 mm of gap. Without this
    // step the table would be laid over the heading.
    r.y += mm(18);
  });
  informe::OpcionesTabla o;
  // No title function is given, so the group title is the field's own value, "Ganadería A".
  o.campoGrupo = "ganaderia";
  o.columnaGrupoExcel = "Ganadería";
  o.textoTotal = "Total animales";
  informe::tabla(r, s,
                 {{"Código", mm(25), Qt::AlignLeft, "codigo"},
                  {"Nombre", mm(70), Qt::AlignLeft, "nombre"},
                  {"Nacimiento", mm(30), Qt::AlignHCenter, "nacido"},
                  {"Peso (kg)", mm(30), Qt::AlignRight, "peso", true, 1}},
                 o);
  r.termina();
  return d;
}

struct Informe : ::testing::Test {
  prueba::Carpeta carpeta;
  QTemporaryDir dir;
  // The print file is set globally, so it is put back before another test prints. Windows a test
  // leaves open are closed here too.
  void TearDown() override {
    informe::fijaImpresoraArchivo({});
    prueba::cierraVentanas();
  }
};

TEST_F(Informe, ModeloDePaginasConCabecerasGruposYPiesDePagina) {
  const informe::Documento d = muestra(animales(carpeta.bd()));
  // The later checks need a report that really breaks over pages.
  ASSERT_GE(d.cuenta(), 3);
  QString todo;
  for (int i = 0; i < d.cuenta(); ++i) {
    const QString t = d.texto(i);
    todo += t + "\n";
    // Header and column titles on every page, footer with the count.
    EXPECT_TRUE(t.startsWith("Listado de animales\nCódigo\nNombre\nNacimiento\nPeso (kg)\n")) << i;
    // The footer is the last text of the page, which the group title check below also relies on.
    EXPECT_TRUE(t.endsWith(QString("Página %1 de %2").arg(i + 1).arg(d.cuenta()))) << i;
    // Nothing below the footer band or past the right margin.
    for (const auto& e : d.paginas[i].elementos) {
      // The footer band takes the bottom 12 mm and the right margin 15 mm; the extra unit leaves
      // room for rounding.
      EXPECT_LE(e.rect.bottom(), d.tamano().height() - mm(12) + 1);
      EXPECT_LE(e.rect.right(), d.tamano().width() - mm(15) + 1);
    }
  }
  EXPECT_TRUE(todo.contains("Ganadería A\n0000\nToro 0\n01/01/2015\n400,5\n"));
  EXPECT_TRUE(todo.contains("Total Ganadería A: 40\n16.800,0\n"));  // 40 × 400,5 + 0..39
  // Each herd weighs 40 × 40 = 1600 more than the one before: 16800, 18400 and 20000, which add up
  // to the 55200 of the total.
  EXPECT_TRUE(todo.contains("Total Ganadería C: 40\n20.000,0\n"));
  EXPECT_TRUE(todo.contains("Total animales: 120\n55.200,0\n"));
  // A group title never ends a page.
  for (int i = 0; i < d.cuenta(); ++i) {
    const QStringList l = d.texto(i).split('\n');
    // The last line is the footer, so the one before it is the last of the body. A group total may
    // stand there, as it begins with "Total".
    EXPECT_FALSE(l[l.size() - 2].startsWith("Ganadería")) << i;
  }
  // The picture is on each page, fitted into its box keeping its shape.
  int imagenes = 0;
  for (const auto& e : d.paginas.last().elementos)
    if (e.tipo == informe::Elemento::Tipo::Imagen) {
      ++imagenes;
      // 120 × 60 pixels is a ratio of 2.
      EXPECT_NEAR(e.rect.width() / e.rect.height(), 2.0, 0.01);
    }
  EXPECT_EQ(imagenes, 1);
}

TEST_F(Informe, PdfRtfYExcelSeLeenDeVuelta) {
  const informe::Documento d = muestra(animales(carpeta.bd()));
  const QString pdf = dir.filePath("a.pdf");
  ASSERT_EQ(informe::exportaPdf(d, pdf), "");
  // Skipping leaves the test here, so the RTF and Excel checks that follow run only where
  // pdftotext is installed.
  if (!prueba::hayPrograma("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) no está instalado";
  EXPECT_EQ(prueba::paginasPdf(pdf), d.cuenta());
  const QStringList paginas = prueba::textoPdf(pdf).split('\f');
  // At least, not equal: the form feed after the last page leaves one more piece when the text is
  // split.
  ASSERT_GE(paginas.size(), d.cuenta());
  EXPECT_TRUE(paginas[0].contains("Listado de animales"));
  EXPECT_TRUE(paginas[0].contains(QString("Página 1 de %1").arg(d.cuenta())));
  EXPECT_TRUE(paginas[0].contains("Ñoño el de la «Peña» {llave} \\ barra"));
  EXPECT_TRUE(paginas[d.cuenta() - 1].contains("Total animales: 120"));
  EXPECT_TRUE(paginas[d.cuenta() - 1].contains("55.200,0"));
  // Fonts embedded.
  const QString fuentes = prueba::fuentesPdf(pdf);
  EXPECT_TRUE(fuentes.contains("LiberationSans")) << fuentes.toStdString();
  // In the font list the column after the encoding says whether the font is embedded; "no" there
  // would be a font left out of the file.
  EXPECT_FALSE(fuentes.contains(QRegularExpression("Identity-H +no"))) << fuentes.toStdString();

  const QString rtf = dir.filePath("a.rtf");
  ASSERT_EQ(informe::exportaRtf(d, rtf), "");
  const QString texto = prueba::textoRtf(prueba::leeArchivo(rtf));
  // Each line of the page a paragraph, a tab before each text.
  EXPECT_TRUE(texto.contains("\n\tListado de animales\n"));
  EXPECT_TRUE(texto.contains("\n\tCódigo\tNombre\tNacimiento\tPeso (kg)\n"));
  // Animal 7: born 70 days after 01/01/2015, which is 12/03/2015, and weighing 400.5 + 7.
  EXPECT_TRUE(texto.contains("\n\t0007\tÑoño el de la «Peña» {llave} \\ barra\t12/03/2015\t407,5\n"));
  EXPECT_TRUE(texto.contains("\n\tTotal Ganadería B: 40\t18.400,0\n"));
  // The breaks stand between pages, so there is one fewer than pages.
  EXPECT_EQ(texto.count('\f'), d.cuenta() - 1);
  // Boxes and lines (the table's borders and shading) go as shapes.
  int formas = 0;
  for (const auto& p : d.paginas)
    for (const auto& e : p.elementos)
      formas += e.tipo == informe::Elemento::Tipo::Caja || e.tipo == informe::Elemento::Tipo::Linea;
  // Makes sure the comparison below is not between two zeros.
  EXPECT_GT(formas, 50);
  const QByteArray crudo = prueba::leeArchivo(rtf);
  // Counted in the raw file because the shapes carry no text. Each box or line of the model must
  // leave exactly one shape, of type 1 or 20.
  EXPECT_EQ(crudo.count("{\\sp{\\sn shapeType}{\\sv 1}}") + crudo.count("{\\sp{\\sn shapeType}{\\sv 20}}"), formas);
  // `arg` replaces both %1 with the page count, so this is the footer of the last page.
  EXPECT_TRUE(texto.contains(QString("Página %1 de %1").arg(d.cuenta())));

  const QString xlsx = dir.filePath("a.xlsx");
  ASSERT_EQ(hoja::escribe(xlsx, {d.tablaExcel()}), "");
  // The group has its own column; the rest keep their types.
  const auto c = prueba::leeHoja(xlsx);
  EXPECT_EQ(c["A1"].valor, "Ganadería");
  EXPECT_EQ(c["B1"].valor, "Código");
  EXPECT_EQ(c["E1"].valor, "Peso (kg)");
  EXPECT_EQ(c["A2"].valor, "Ganadería A");
  EXPECT_EQ(c["A121"].valor, "Ganadería C");
  EXPECT_EQ(c["B2"].tipo, "s");
  // Stored as text, or the leading zeros would be lost.
  EXPECT_EQ(c["B2"].valor, "0000");
  EXPECT_EQ(c["D2"].tipo, "d");
  EXPECT_EQ(c["E2"].tipo, "n");
  EXPECT_EQ(c["E2"].valor, "400.5");
  EXPECT_EQ(c["C121"].valor, "Toro 119");
  EXPECT_FALSE(c.contains("A122"));
}

TEST_F(Informe, VisorPaginaAmpliaImprimeYExporta) {
  // Stands for the user in the dialogs: `textos` holds the answers to give, in order, and
  // `llamadas` records the dialogs shown. With no answer queued a file dialog counts as cancelled.
  prueba::GuionDialogos guion;
  auto* v = new VisorInforme;
  v->muestra(muestra(animales(carpeta.bd())));
  v->show();
  const int n = v->documento().cuenta();
  EXPECT_EQ(v->windowTitle(), "Listado de animales");
  EXPECT_EQ(v->paginaActual(), 1);
  EXPECT_FALSE(prueba::control<QPushButton>(v, "cmdAnterior")->isEnabled());
  prueba::pulsa(v, "cmdUltima");
  EXPECT_EQ(v->paginaActual(), n);
  prueba::pulsa(v, "cmdAnterior");
  EXPECT_EQ(v->paginaActual(), n - 1);
  // Past the end goes to the last page; the sample has to stay under 99 pages for this to test it.
  v->irAPagina(99);
  EXPECT_EQ(v->paginaActual(), n);
  prueba::pulsa(v, "cmdPrimera");
  EXPECT_EQ(v->paginaActual(), 1);
  prueba::pulsa(v, "cmdSiguiente");
  EXPECT_EQ(v->paginaActual(), 2);
  EXPECT_TRUE(prueba::control<QPushButton>(v, "cmdExcel")->isVisibleTo(v));

  // Zoom: 100 % is the real size; the fitted zooms follow the window.
  v->resize(900, 700);
  auto* hoja = v->findChild<QLabel*>("hoja");
  v->zoom(100);
  // A4 is 210 mm wide and an inch 25.4 mm: at 96 dots per inch about 794 pixels. The
  // device-independent size keeps the check valid on scaled screens.
  EXPECT_NEAR(hoja->pixmap().deviceIndependentSize().width(), 210 / 25.4 * v->logicalDpiX(), 2);
  v->zoomPaginaEntera();
  const int entera = v->zoomActual();
  // Same width, more height: a whole upright page is limited by the height, so the fitted zoom has
  // to grow without being asked again.
  v->resize(900, 1000);
  EXPECT_GT(v->zoomActual(), entera);
  v->zoomAnchoPagina();
  EXPECT_LE(hoja->width(), v->findChild<QScrollArea*>("CRViewer1")->viewport()->width());

  // Printing: the whole document, then the page on screen alone.
  informe::fijaImpresoraArchivo(dir.filePath("impreso.pdf"));
  EXPECT_TRUE(v->imprime());
  if (prueba::hayPrograma("pdfinfo")) {
    EXPECT_EQ(prueba::paginasPdf(dir.filePath("impreso.pdf")), n);
  }
  // The page on screen is the one the single-sheet button prints, so it is chosen before pressing.
  // Its footer keeps the number and count of the whole report.
  v->irAPagina(2);
  informe::fijaImpresoraArchivo(dir.filePath("hoja.pdf"));
  v->anadeBotonImprimeHoja();
  prueba::pulsa(v, "cmdImprimeHoja");
  if (prueba::hayPrograma("pdftotext")) {
    EXPECT_EQ(prueba::paginasPdf(dir.filePath("hoja.pdf")), 1);
    EXPECT_TRUE(prueba::textoPdf(dir.filePath("hoja.pdf")).contains(QString("Página 2 de %1").arg(n)));
  }

  // PDF button: cancelled writes nothing; then the chosen file.
  auto* b = v->anadeBotonPdf();
  EXPECT_EQ(b->text(), "&Guardar en PDF");
  b->click();
  // Exactly one also shows that the printing above opened no dialog.
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas[0].titulo, "Salvar documento de pdf");
  // Only the two printed files are there: the cancelled save added none.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"hoja.pdf", "impreso.pdf"}));
  // The name is given without extension; the viewer adds the one of the format, so the same answer
  // serves for the PDF, Word and Excel files below.
  guion->textos.push_back(dir.filePath("informe"));
  b->click();
  EXPECT_TRUE(QFileInfo(dir.filePath("informe.pdf")).size() > 1000);
  guion->textos.push_back(dir.filePath("informe"));
  prueba::pulsa(v, "cmdWord");
  EXPECT_EQ(guion->llamadas.back().titulo, "Salvar documento de word");
  EXPECT_TRUE(guion->llamadas.back().texto.endsWith("InformeFerrumba")) << guion->llamadas.back().texto.toStdString();
  EXPECT_TRUE(prueba::textoRtf(prueba::leeArchivo(dir.filePath("informe.rtf"))).contains("Listado de animales"));
  guion->textos.push_back(dir.filePath("informe"));
  prueba::pulsa(v, "cmdExcel");
  EXPECT_EQ(guion->llamadas.back().titulo, "Salvar documento de excel");
  EXPECT_TRUE(guion->llamadas.back().texto.endsWith("InformeFerrumba")) << guion->llamadas.back().texto.toStdString();
  EXPECT_EQ(prueba::leeHoja(dir.filePath("informe.xlsx"))["B1"].valor, "Código");

  // A failed export tells why and leaves no file.
  guion->llamadas.clear();
  guion->textos.push_back(dir.filePath("no-existe/informe.pdf"));
  EXPECT_EQ(v->guardaPdf(), "");
  EXPECT_EQ(guion->ultimo(), "No se ha podido guardar el archivo \"" +
                                 QDir::toNativeSeparators(dir.filePath("no-existe/informe.pdf")) +
                                 "\".\nNo existe la carpeta \"" +
                                 QDir::toNativeSeparators(dir.filePath("no-existe")) + "\".");
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("no-existe")));
}

// A document window closing: its question comes once, however it closes.
class Estampa : public VisorInforme {
 public:
  // Counts the calls to the closing hook, which stands for the question a real document window
  // would ask.
  int preguntas = 0;

 protected:
  void alCerrar() override { ++preguntas; }
};

TEST_F(Informe, AlCerrarSeLlamaUnaVez) {
  // Mode 0 closes the window, mode 1 rejects the dialog; both ways must reach the hook.
  for (int modo = 0; modo < 2; ++modo) {
    Estampa e;
    // The window lives on the stack, so it must not delete itself on closing.
    e.setAttribute(Qt::WA_DeleteOnClose, false);
    e.show();
    if (modo == 0) e.close();
    else e.reject();
    // Closing what is already closed must not call the hook again.
    e.close();
    EXPECT_EQ(e.preguntas, 1) << modo;
  }
}

TEST_F(Informe, DocumentoVacioYApaisado) {
  informe::Documento d("Vacío", true);
  EXPECT_GT(d.tamano().width(), d.tamano().height());
  informe::Redactor r(d);
  // WHERE 0 gives no rows but keeps the column `uno`. The table still prints its headings, and the
  // report still has one page with its footer.
  informe::tabla(r, carpeta.bd().snapshot("SELECT 1 AS uno WHERE 0"), {{"Uno", mm(20), Qt::AlignLeft, "uno"}});
  r.termina();
  EXPECT_EQ(d.cuenta(), 1);
  EXPECT_EQ(d.texto(0), "Uno\nPágina 1 de 1");
  // A paragraph longer than a page flows on.
  informe::Documento largo;
  informe::Redactor l(largo);
  QString t;
  for (int i = 0; i < 400; ++i) t += QString("palabra%1 ").arg(i);
  // 1600 words at size 12 do not fit on one page. The last word is then looked for on the last
  // page, to see that the end is not cut off.
  l.parrafo(t.repeated(4), informe::Fuente().tam(12));
  l.termina();
  EXPECT_GE(largo.cuenta(), 2);
  EXPECT_TRUE(largo.texto(largo.cuenta() - 1).contains("palabra399"));
}


// A document laid out on the viewer's worker: its first page shows while
// the rest is laid; printing and exports get the whole; "Cancelar" stops
// the layout, closes the window and leaves nothing written.
TEST_F(Informe, CargaEnSegundoPlanoPrimeraPaginaYCancelar) {
  prueba::GuionDialogos guion;
  // Taken here as plain text so that the work can open the database by its path on its own thread.
  const QString ruta = carpeta.rutaBaseDatos();
  carpeta.bd().executeScript("CREATE TABLE apuntes (id INTEGER PRIMARY KEY, texto TEXT)");
  // Keeps the event loop turning, since the viewer takes in the worker's pages there. After 20
  // seconds it gives up and returns the condition as it stands, so a fault fails the test instead
  // of hanging it.
  auto espera = [](const std::function<bool()>& listo) {
    QElapsedTimer t;
    t.start();
    while (!listo() && t.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return listo();
  };
  // Gates between the two threads, atomic because both use them: `suelta` lets the layout go past
  // page 1, `enPies` tells that the footers have begun, and `siguePies` lets them end.
  std::atomic<bool> suelta{false}, enPies{false}, siguePies{false};
  auto* v = new VisorInforme;
  v->cargaAlMostrar([&] {
    informe::Documento d("Largo");
    informe::Redactor r(d);
    // Holds the worker at the first footer, when the pages are laid but the report is not
    // finished, then hands over to the usual footer so that the text stays the normal one.
    r.pie = [&](informe::Redactor& p, int pagina, int total) {
      if (pagina == 1) {
        enPies = true;
        while (!siguePies.load()) QThread::msleep(2);
      }
      informe::Redactor::piePaginas(p, pagina, total);
    };
    // The break after every paragraph, the last included, leaves an empty page at the end: 30
    // paragraphs make 31 pages.
    for (int i = 0; i < 30; ++i) {
      // Stops once page 1 is complete, so the viewer has something to show while the rest is
      // pending.
      if (i == 1)
        while (!suelta.load()) QThread::msleep(2);
      r.parrafo(QString("Página de prueba %1").arg(i + 1), informe::Fuente());
      r.saltaPagina();
    }
    r.termina();
    return d;
  });
  // A title set by the caller must survive the arrival of the document, whose own is "Largo".
  v->setWindowTitle("Propio");
  v->show();
  ASSERT_TRUE(espera([&] { return v->paginaActual() == 1; }));
  EXPECT_TRUE(v->cargando());
  EXPECT_FALSE(v->findChild<QLabel*>("hoja")->pixmap().isNull());
  EXPECT_TRUE(prueba::control<QPushButton>(v, "cmdCancelarCarga")->isVisible());
  // The ellipsis marks a count that may still grow; it goes once the layout ends.
  EXPECT_EQ(prueba::control<QLabel>(v, "lblPaginas")->text(), "de 1…");
  suelta = true;
  // While the footers are added the pages laid stay counted, and the page shown stays.
  ASSERT_TRUE(espera([&] { return enPies.load(); }));
  // The result is not looked at because the next line checks the label and shows its text on
  // failure.
  espera([&] { return prueba::control<QLabel>(v, "lblPaginas")->text() != "de 1…"; });
  EXPECT_EQ(prueba::control<QLabel>(v, "lblPaginas")->text(), "de 31…");
  EXPECT_EQ(v->paginaActual(), 1);
  EXPECT_FALSE(v->findChild<QLabel*>("hoja")->pixmap().isNull());
  // Must come before `documento()`: that call blocks this thread until the worker ends, and the
  // worker is waiting for this flag.
  siguePies = true;
  const informe::Documento& d = v->documento();  // waits for the rest
  EXPECT_FALSE(v->cargando());
  EXPECT_EQ(d.cuenta(), 31);
  EXPECT_EQ(d.texto(0), "Página de prueba 1\nPágina 1 de 31");
  EXPECT_EQ(v->windowTitle(), "Propio");
  EXPECT_EQ(prueba::control<QLabel>(v, "lblPaginas")->text(), "de 31");
  EXPECT_FALSE(prueba::control<QPushButton>(v, "cmdCancelarCarga")->isVisible());
  delete v;

  // Cancelled half-way: the work's transaction is rolled back, no file written.
  const QString volcado = prueba::volcado(carpeta.bd());
  // QPointer turns null when the window deletes itself, which is how the test sees that cancelling
  // closed it.
  QPointer<VisorInforme> c = new VisorInforme;
  std::atomic<bool> parada{false};
  c->cargaAlMostrar([&] {
    informe::Documento d("Sin fin");
    db::Database::en(ruta).transaccion([&] {
      db::Database::en(ruta).insert("apuntes", {{"texto", "a medias"}});
      informe::Redactor r(d);
      try {
        // Has no end of its own: only the exception raised by cancelling gets out of the loop.
        for (int i = 0;; ++i) {
          r.parrafo(QString("Página %1").arg(i), informe::Fuente());
          r.saltaPagina();
        }
      } catch (...) {
        // Notes the stop and throws on. Swallowing the exception would let the transaction end
        // normally and keep the row "a medias".
        parada = true;
        throw;
      }
    });
    return d;
  });
  c->show();
  // c is tested first because the window could be gone while the events run.
  ASSERT_TRUE(espera([&] { return c && c->paginaActual() == 1; }));
  prueba::pulsa(c, "cmdCancelarCarga");
  EXPECT_TRUE(espera([&] { return c.isNull(); }));
  EXPECT_TRUE(parada.load());
  EXPECT_EQ(prueba::volcado(carpeta.bd()), volcado);
  EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf"}).isEmpty());

  // Closed while laying out: the layout has stopped once the window is closed.
  std::atomic<bool> detenida{false};
  auto* x = new VisorInforme;
  // Kept alive after closing so that its state can be read; hence the delete at the end.
  x->setAttribute(Qt::WA_DeleteOnClose, false);
  x->cargaAlMostrar([&] {
    informe::Documento d("Sin fin");
    informe::Redactor r(d);
    try {
      // No text is written, so the page break by itself must notice that the work was stopped.
      for (;;) r.saltaPagina();
    } catch (...) {
      detenida = true;
      throw;
    }
    return d;
  });
  x->show();
  ASSERT_TRUE(espera([&] { return x->paginaActual() == 1; }));
  x->close();
  // Checked without waiting: `close` may return only when the worker has left the layout, because
  // the work uses variables of this test by reference.
  EXPECT_TRUE(detenida.load());
  EXPECT_FALSE(x->cargando());
  // The unfinished pages are dropped, not kept as a shorter report.
  EXPECT_EQ(x->documento().cuenta(), 0);
  delete x;
}

// "Última página" and End while the pages are laid: the last page shows once
// the layout ends (the page on screen stays meanwhile); a page asked for
// afterwards wins.
TEST_F(Informe, UltimaPaginaDuranteLaMaquetacion) {
  auto espera = [](const std::function<bool()>& listo) {
    QElapsedTimer t;
    t.start();
    while (!listo() && t.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return listo();
  };
  // One way of asking for the last page (`ultima`), whether Home is pressed afterwards, and the
  // page that must be on screen when the layout ends.
  struct Caso {
    const char* que;
    std::function<void(VisorInforme*)> ultima;
    bool yLuegoPrimera;
    int esperada;
  };
  const Caso casos[] = {
      {"botón", [](VisorInforme* v) { prueba::pulsa(v, "cmdUltima"); }, false, 30},
      {"tecla Fin", [](VisorInforme* v) { QTest::keyClick(v, Qt::Key_End); }, false, 30},
      {"y luego la primera", [](VisorInforme* v) { prueba::pulsa(v, "cmdUltima"); }, true, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::atomic<bool> suelta{false};
    auto* v = new VisorInforme;
    v->cargaAlMostrar([&] {
      informe::Documento d("Largo");
      informe::Redactor r(d);
      for (int i = 0; i < 30; ++i) {
        // Holds the layout with three pages complete and the fourth open, which the label shows as
        // "de 3…".
        if (i == 3)
          while (!suelta.load()) QThread::msleep(2);
        r.parrafo(QString("Hoja %1").arg(i + 1), informe::Fuente());
        // No break after the last paragraph, so there are exactly 30 pages and no empty one at the
        // end.
        if (i < 29) r.saltaPagina();
      }
      r.termina();
      return d;
    });
    // Takes the place of `show()`: the cases with keys need the window active.
    ASSERT_TRUE(prueba::activa(v));
    ASSERT_TRUE(espera([&] { return v->paginaActual() == 1; }));
    espera([&] { return prueba::control<QLabel>(v, "lblPaginas")->text() == "de 3…"; });
    // Asked for while the worker is held, so the last page cannot exist yet: the viewer has to
    // remember the wish and keep page 1 meanwhile.
    c.ultima(v);
    EXPECT_TRUE(v->cargando());
    EXPECT_EQ(v->paginaActual(), 1);
    EXPECT_EQ(prueba::control<QLabel>(v, "lblCarga")->text(), "Preparando el informe hasta su última página...");
    // The later request replaces the remembered one, so the end of the layout must not jump to
    // page 30.
    if (c.yLuegoPrimera) QTest::keyClick(v, Qt::Key_Home);
    suelta = true;
    ASSERT_TRUE(espera([&] { return !v->cargando(); }));
    EXPECT_EQ(v->paginaActual(), c.esperada);
    delete v;
  }
}

// A failure that is not the database's is told in Spanish; the library's
// words go to the log only.
TEST_F(Informe, FalloAjenoALaBaseSeDiceEnEspanol) {
  prueba::GuionDialogos guion;
  // What the work throws, the message the user must read, and a piece of the library's own words
  // that must not show in it.
  struct Caso {
    std::function<void()> falla;
    const char* texto;
    const char* ingles;
  };
  const Caso casos[] = {
      {[] { throw std::bad_alloc(); },
       "No hay memoria suficiente para preparar el informe. Cierre otras ventanas o programas e inténtelo de nuevo.",
       "bad_alloc"},
      {[] { throw std::runtime_error("vector::_M_range_check: __n (which is 7)"); },
       "No se ha podido preparar el informe por un error inesperado.", "range_check"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    QPointer<VisorInforme> v = new VisorInforme;
    v->cargaAlMostrar([&] {
      c.falla();
      // Never reached, as `falla` throws; it gives the lambda the document type the viewer
      // expects.
      return informe::Documento("Nunca");
    });
    v->show();
    QElapsedTimer t;
    t.start();
    while (guion->llamadas.empty() && t.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(guion->llamadas.empty());
    EXPECT_EQ(guion->ultimo(), c.texto);
    EXPECT_FALSE(guion->ultimo().contains(c.ingles));
    // After a failure there is no finished document to hand out.
    EXPECT_EQ(v->documentoTerminado(), nullptr);
    // Without this the next case would find the old dialog and stop waiting at once.
    guion->llamadas.clear();
    // If the window has already deleted itself the pointer is null, and deleting null does
    // nothing.
    delete v.data();
  }
}

}  // namespace
