// Text records on the line grid, documents built in bulk and exports
// behind the progress dialog (a cancel leaves nothing), and pictures read
// from their folder at print resolution.
#include <gtest/gtest.h>

#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/Guardado.h"
#include "platform/Informe.h"
#include "platform/Rejilla.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "ui/InformeEnLote.h"
#include "ui/Progreso.h"

namespace {

using informe::mm;
using informe::Papel;
using informe::RejillaLineas;

struct InformeLote : ::testing::Test {
  QTemporaryDir dir;
  // The progress hook outlives the test, so it is taken off here or the next test would be
  // cancelled too.
  void TearDown() override { ui::alAvanzarProgreso({}); }
  // Cancels as soon as the progress dialog shows.
  static void cancelaAlEmpezar() {
    // The dialog's push button is its cancel button, and clicking it takes the same path as a
    // user's click. The hook stays set for later progress dialogs until it is replaced.
    ui::alAvanzarProgreso([](QProgressDialog* d) {
      if (auto* b = d->findChild<QPushButton*>()) b->click();
    });
  }
};

TEST_F(InformeLote, RejillaDeLineasVolcadoYPaginas) {
  RejillaLineas::Opciones o;
  // Three lines a page, with two blank ones opening the first. The prelude and CABECERA fill page
  // 1; the blank line, uno and dos fill page 2; tres goes to page 3.
  o.lineasPorPagina = 3;
  o.preludio = 2;
  RejillaLineas g(o);
  g.linea("CABECERA", RejillaLineas::Estilo::Titulo);
  g.blanca();
  g.linea("uno");
  g.linea("dos");
  // Page 2 is already full here, so the break must not add an empty page: the dump shows tres
  // right after the second break.
  g.saltoPagina();
  g.linea("tres");
  const informe::Formato a5{Papel::A5, true};
  // Line numbers start again at 001 on each page, and the break line carries the number of the
  // page it ends.
  const QString esperado =
      "001 || \r\n002 || \r\n003 || CABECERA\r\n"
      "\r\n    ******************************* SALTO DE PÁGINA - PÁGINA 1 *******************************\r\n"
      "001 || \r\n002 || uno\r\n003 || dos\r\n"
      "\r\n    ******************************* SALTO DE PÁGINA - PÁGINA 2 *******************************\r\n"
      "001 || tres\r\n";
  EXPECT_EQ(g.volcado(a5), esperado);
  // The pages come from the same grid: the same lines on the same pages,
  // blank ones as empty slots, the heading bold and larger.
  informe::Documento d("Libro", true, Papel::A5);
  g.lleva(d);
  ASSERT_EQ(d.cuenta(), 3);
  // Blank slots take up room but lay no text, so the heading is the only text of a page whose
  // first two lines are empty.
  EXPECT_EQ(d.texto(0), "CABECERA");
  EXPECT_EQ(d.texto(1), "uno\ndos");
  const auto& cab = d.paginas[0].elementos[0];
  EXPECT_TRUE(cab.fuente.negrita);
  EXPECT_EQ(cab.fuente.puntos, 10);
  EXPECT_EQ(cab.fuente.familia, "Liberation Mono");
  const auto& uno = d.paginas[1].elementos[0];
  const auto& dos = d.paginas[1].elementos[1];
  EXPECT_NEAR(dos.rect.top() - uno.rect.top(), uno.rect.height(), 0.01);
  // The lines start 12 mm from the top. uno stands in the second slot, so its top is one line
  // height below that.
  EXPECT_NEAR(uno.rect.top() - mm(12), uno.rect.height(), 0.01);  // under one blank line
}

TEST_F(InformeLote, PaginaA5ApaisadaConSusLineasExactas) {
  if (!prueba::hayPrograma("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) no está instalado";
  // The fixed grid must hold exactly 42 lines. For the fluid one the count is read from its first
  // page, and the later checks work from that number.
  for (const bool fluida : {false, true}) {
    RejillaLineas::Opciones o;
    o.lineasPorPagina = 42;
    o.fluida = fluida;
    RejillaLineas g(o);
    for (int i = 1; i <= 100; ++i) g.linea(QString("L%1 ").arg(i, 3, 10, QChar('0')) + QString("x").repeated(60));
    informe::Documento d("Libro", true, Papel::A5);
    g.lleva(d);
    const int porPagina = d.paginas[0].elementos.size();
    if (!fluida) { EXPECT_EQ(porPagina, 42); }
    for (const auto& p : d.paginas)
      for (const auto& e : p.elementos) ASSERT_LE(e.rect.bottom(), d.tamano().height()) << fluida;
    const QString pdf = dir.filePath("rejilla.pdf");
    ASSERT_EQ(informe::exportaPdf(d, pdf), "");
    EXPECT_EQ(prueba::tamanosPdf(pdf).value(0), QSize(210, 148));
    const QStringList paginas = prueba::textoPdf(pdf).split('\f');
    // Pages rounded up: with 42 lines a page, (100 + 41) / 42 gives 3.
    ASSERT_EQ(d.cuenta(), (100 + porPagina - 1) / porPagina);
    // The page edge is checked from both sides: with 42 a page, L042 is on the first page, and
    // L043 is absent there and present on the second.
    EXPECT_TRUE(paginas[0].contains(QString("L%1").arg(porPagina, 3, 10, QChar('0'))));
    EXPECT_FALSE(paginas[0].contains(QString("L%1").arg(porPagina + 1, 3, 10, QChar('0'))));
    EXPECT_TRUE(paginas[1].contains(QString("L%1").arg(porPagina + 1, 3, 10, QChar('0'))));
  }
}

TEST_F(InformeLote, DocumentosJuntadosEnUnoYCancelados) {
  const Papel papeles[] = {Papel::A4, Papel::A5, Papel::A4};
  // Builds document i with two pages: A4 portrait, A5 portrait, then A4 landscape. The three
  // differ in paper, so a part that lost its own would show in the list of sizes.
  auto hace = [&](int i) {
    informe::Documento d("Ficha", i == 2, papeles[i]);
    informe::Redactor r(d);
    r.parrafo(QString("Ficha %1").arg(i + 1), informe::Fuente());
    r.saltaPagina();
    r.parrafo("Segunda cara", informe::Fuente());
    r.termina();
    return d;
  };
  const auto todo = ui::juntaDocumentos("Fichas", 3, hace);
  ASSERT_TRUE(todo.has_value());
  EXPECT_EQ(todo->titulo, "Fichas");
  ASSERT_EQ(todo->cuenta(), 6);
  // Index 3 is the second page of the second document, still counted within its own two.
  EXPECT_EQ(todo->texto(3), "Segunda cara\nPágina 2 de 2");
  if (prueba::hayPrograma("pdfinfo")) {
    const QString pdf = dir.filePath("fichas.pdf");
    ASSERT_EQ(informe::exportaPdf(*todo, pdf), "");
    EXPECT_EQ(prueba::tamanosPdf(pdf), (QVector<QSize>{{210, 297}, {210, 297}, {148, 210}, {148, 210}, {297, 210},
                                                       {297, 210}}));
  }
  cancelaAlEmpezar();
  int hechas = 0;
  // Cancelled at the first sign of progress, the call gives back no document and hace is not run
  // even once.
  EXPECT_FALSE(ui::juntaDocumentos("Fichas", 3, [&](int i) {
                 ++hechas;
                 return hace(i);
               }).has_value());
  EXPECT_EQ(hechas, 0);
}

TEST_F(InformeLote, ExportacionCanceladaNoDejaArchivo) {
  informe::Documento d("Largo");
  informe::Redactor r(d);
  for (int i = 0; i < 150; ++i) {
    if (i) r.saltaPagina();
    r.parrafo(QString("Hoja %1").arg(i), informe::Fuente());
  }
  r.termina();
  const QString ruta = dir.filePath("largo.pdf");
  // An empty string means the file was written; this run also proves that the export works when
  // nobody cancels it.
  EXPECT_EQ(ui::exportaConProgreso(d, ruta, ui::escribePdf), "");
  EXPECT_GT(QFileInfo(ruta).size(), 1000);
  // Removed so that a file found later can come only from a cancelled export, and so that the save
  // dialog has no old file to ask about.
  QFile::remove(ruta);
  cancelaAlEmpezar();
  // A cancel comes back as a text of its own, which sets it apart from both success and a failure
  // to write.
  EXPECT_EQ(ui::exportaConProgreso(d, ruta, ui::escribePdf), guardado::cancelado());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  // Through the save dialog: nothing said, nothing written.
  prueba::GuionDialogos guion;
  guion->textos.push_back(ruta);
  // guardaComo turns the cancel text into an empty result, so the user is shown no error for
  // stopping the save.
  EXPECT_EQ(guardado::guardaComo("Salvar documento de pdf", ruta, "Documento de PDF|*.pdf",
                                 [&](const QString& t) { return ui::exportaConProgreso(d, t, ui::escribePdf); }),
            "");
  EXPECT_EQ(guion->llamadas.size(), 1u);  // the save dialog alone
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(InformeLote, ImagenesDeSuCarpetaALaResolucionDeImpresion) {
  QDir(dir.path()).mkpath("fotos");
  const QString fotos = dir.filePath("fotos");
  QImage grande(3000, 2000, QImage::Format_RGB32);
  grande.fill(Qt::darkGreen);
  ASSERT_TRUE(grande.save(fotos + "/toro.png"));
  // A good picture outside the folder: when it is refused below, the reason is its place and not
  // its content.
  ASSERT_TRUE(grande.save(dir.filePath("fuera.png")));
  prueba::escribeArchivo(fotos + "/rota.jpg", "no es una imagen");
  const QSizeF caja(mm(50), mm(50));
  const QImage i = informe::imagenParaCaja(fotos, "toro.png", caja);
  // 50 / 25.4 x 300 is 590.6, rounded to 591; the height follows at two thirds, 394.
  EXPECT_EQ(i.size(), QSize(591, 394));  // 50 mm at 300 dpi, keeping 3:2
  // A missing file, a broken one, a path climbing out of the folder, an absolute path and an empty
  // name each give a null image.
  for (const QString& mal : {QString("falta.png"), QString("rota.jpg"), QString("../fuera.png"),
                             dir.filePath("fuera.png"), QString()})
    EXPECT_TRUE(informe::imagenParaCaja(fotos, mal, caja).isNull()) << mal.toStdString();
  // In the page: scaled, and a missing picture leaves its box empty.
  informe::Documento d;
  informe::Redactor r(d);
  r.imagen(QRectF(0, 0, mm(50), mm(50)), fotos, "toro.png");
  r.imagen(QRectF(0, mm(60), mm(50), mm(50)), fotos, "falta.png");
  r.imagen(QRectF(0, mm(120), mm(20), mm(20)), grande);
  // Three calls leave two elements: the missing picture adds none, so index 1 is the one passed in
  // memory.
  ASSERT_EQ(d.paginas[0].elementos.size(), 2);
  EXPECT_EQ(d.paginas[0].elementos[0].imagen.width(), 591);
  // A picture passed in memory is scaled too: 20 mm at 300 dpi is about 236 pixels, down from
  // 3000.
  EXPECT_NEAR(d.paginas[0].elementos[1].imagen.width(), 236, 1);
}

}  // namespace
