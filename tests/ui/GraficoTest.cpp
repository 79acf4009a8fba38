// Charts in the page model: bars scaled to their axis, the two-sided age
// pyramid, the pie's shares, and a chart page in the PDF with its labels
// as text and its shapes as vectors.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Grafico.h"
#include "support/Documentos.h"

namespace {

using informe::Elemento;
using informe::Grafico;
using informe::mm;

// The filled boxes of a page (the bars), in the order laid.
QVector<QRectF> barras(const informe::Pagina& p) {
  QVector<QRectF> r;
  for (const Elemento& e : p.elementos)
    if (e.tipo == Elemento::Tipo::Caja && e.fondo.isValid() && e.rect.width() > mm(3)) r << e.rect;
  return r;
}

Grafico ejemplo(Grafico::Tipo t) {
  Grafico g;
  g.tipo = t;
  g.titulo = "Censo por edades";
  g.categorias = {"0-1", "1-2", "2-3"};
  g.series = {{"Machos", {10, 20, 40}, {}}, {"Hembras", {30, 25, 5}, {}}};
  return g;
}

TEST(Grafico, BarrasApiladasYAgrupadasALaEscalaDelEje) {
  const QRectF caja(mm(20), mm(20), mm(170), mm(100));
  for (const auto tipo : {Grafico::Tipo::Barras, Grafico::Tipo::Apiladas}) {
    informe::Documento d;
    informe::Redactor r(d);
    informe::grafico(r, caja, ejemplo(tipo));
    const QString t = d.texto(0);
    EXPECT_TRUE(t.startsWith("Censo por edades")) << t.toStdString();
    for (const char* s : {"Machos", "Hembras", "0-1", "2-3", "0"}) EXPECT_TRUE(t.contains(s)) << s;
    const QVector<QRectF> b = barras(d.paginas[0]);
    ASSERT_EQ(b.size(), 6);
    for (const QRectF& x : b) EXPECT_TRUE(caja.contains(x)) << int(tipo);
    if (tipo == Grafico::Tipo::Barras) {
      // Axis to 40: the 40 bar is twice the 20 one, all on one base line.
      EXPECT_TRUE(t.contains("\n40\n"));
      EXPECT_NEAR(b[4].height(), 2 * b[2].height(), 1);
      EXPECT_NEAR(b[0].bottom(), b[5].bottom(), 0.5);
    } else {
      // Stacked: 10 + 30 then 20 + 25 sit on each other; axis to 50.
      EXPECT_TRUE(t.contains("\n50\n"));
      EXPECT_NEAR(b[1].bottom(), b[0].top(), 0.5);
      EXPECT_NEAR(b[0].left(), b[1].left(), 0.5);
      EXPECT_NEAR(b[1].height(), 3 * b[0].height(), 1);
    }
  }
}

TEST(Grafico, PiramideDeDosLadosYTarta) {
  informe::Documento d;
  informe::Redactor r(d);
  const QRectF caja(mm(20), mm(20), mm(170), mm(100));
  informe::grafico(r, caja, ejemplo(Grafico::Tipo::Piramide));
  const QVector<QRectF> b = barras(d.paginas[0]);
  ASSERT_EQ(b.size(), 6);
  // Males to the left, females to the right of the centre; the first
  // category at the bottom.
  EXPECT_LT(b[0].right(), caja.center().x());
  EXPECT_GT(b[1].left(), caja.center().x());
  EXPECT_GT(b[0].top(), b[4].top());
  EXPECT_NEAR(b[4].width(), 4 * b[0].width(), 1);  // 40 and 10

  informe::Documento t;
  informe::Redactor rt(t);
  Grafico g = ejemplo(Grafico::Tipo::Tarta);
  g.series = {{"Animales", {1, 1, 2}, {}}};
  informe::grafico(rt, caja, g);
  int sectores = 0;
  for (const Elemento& e : t.paginas[0].elementos) sectores += e.tipo == Elemento::Tipo::Trazado;
  EXPECT_EQ(sectores, 3);
  EXPECT_TRUE(t.texto(0).contains("0-1: 1 (25,0 %)"));
  EXPECT_TRUE(t.texto(0).contains("2-3: 2 (50,0 %)"));
}

TEST(Grafico, PaginaDeGraficoEnPdfConSusRotulos) {
  if (!prueba::hayPrograma("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) no está instalado";
  informe::Documento d("Estadística");
  informe::Redactor r(d);
  informe::grafico(r, QRectF(mm(20), mm(20), mm(170), mm(110)), ejemplo(Grafico::Tipo::Piramide));
  Grafico g = ejemplo(Grafico::Tipo::Tarta);
  informe::grafico(r, QRectF(mm(20), mm(140), mm(170), mm(80)), g);
  r.termina();
  QTemporaryDir dir;
  const QString pdf = dir.filePath("g.pdf");
  ASSERT_EQ(informe::exportaPdf(d, pdf), "");
  const QString texto = prueba::textoPdf(pdf);
  for (const char* s : {"Censo por edades", "Machos", "Hembras", "1-2", "0-1: 10 (14,3 %)"})
    EXPECT_TRUE(texto.contains(s)) << s;
  // Vectors: no picture in the file.
  EXPECT_FALSE(prueba::leeArchivo(pdf).contains("/Subtype /Image"));
}

}  // namespace

namespace {

// The axis labels a chart writes: the texts that read as numbers.
QStringList rotulosEje(const informe::Documento& d) {
  QStringList r;
  for (const Elemento& e : d.paginas[0].elementos)
    if (e.tipo == Elemento::Tipo::Texto) {
      bool ok = false;
      QLocale(QLocale::Spanish, QLocale::Spain).toDouble(e.texto, &ok);
      if (ok && !r.contains(e.texto)) r << e.texto;
    }
  return r;
}

}  // namespace

// Small counts: the axis steps by whole animals, never "0", "1", "1", "2"
// for 0, 0.5, 1, 1.5; values with decimals get labels with decimals.
TEST(Grafico, RotulosDelEjeDistintosConCuentasPequenas) {
  const QRectF caja(mm(20), mm(20), mm(170), mm(100));
  for (const auto tipo : {Grafico::Tipo::Barras, Grafico::Tipo::Piramide}) {
    informe::Documento d;
    informe::Redactor r(d);
    Grafico g = ejemplo(tipo);
    g.series = {{"Machos", {1, 2, 0}, {}}, {"Hembras", {0, 1, 1}, {}}};
    informe::grafico(r, caja, g);
    EXPECT_EQ(rotulosEje(d), QStringList({"0", "1", "2"})) << int(tipo);
  }
  informe::Documento d;
  informe::Redactor r(d);
  Grafico g = ejemplo(Grafico::Tipo::Barras);
  g.decimales = 1;
  g.series = {{"Peso", {0.4, 1.2, 2.0}, {}}};
  informe::grafico(r, caja, g);
  EXPECT_EQ(rotulosEje(d), QStringList({"0,0", "0,5", "1,0", "1,5", "2,0"}));
}
