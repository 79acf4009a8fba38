// The tienta sheets and the customised tientas listing: their lines, markers,
// the default photo, and the PDF save.

#include <QDir>
#include <QFile>
#include <QImage>

#include "Apoyo.h"
#include "core/Globales.h"
#include "grading/HojasTienta.h"
#include "grading/VisoresTienta.h"
#include "platform/Archivos.h"

using prueba::Abierta;

namespace {

class Hojas : public prueba::Grading {
 protected:
  void SetUp() override { vacia({"T_FICHATIENTA", "T_FOTOS", "T_TIENTAS", "T_CALIFICACIONES_TIENTA"}); }
  void linea(int tipo, const QString& apartado, const QStringList& valores) {
    QVector<QPair<QString, QVariant>> v{{"TipoHoja", tipo}, {"Apartado", apartado}, {"titulo", "T"}, {"Calif", "7"}};
    for (int i = 0; i < valores.size(); ++i) v.append({QString("CodGen%1").arg(i + 1), valores[i]});
    inserta("T_FICHATIENTA", v);
  }
  // Fills of the marker boxes on page 1, in order.
  static QStringList marcas(const informe::Documento& d) {
    QStringList r;
    for (const auto& e : d.paginas[0].elementos)
      if (e.tipo == informe::Elemento::Tipo::Caja && (e.fondo == Qt::black || e.fondo == Qt::white))
        r << (e.fondo == Qt::black ? "N" : "B");
    return r;
  }
  static QVector<informe::Elemento> imagenes(const informe::Documento& d) {
    QVector<informe::Elemento> r;
    for (const auto& e : d.paginas[0].elementos)
      if (e.tipo == informe::Elemento::Tipo::Imagen) r << e;
    return r;
  }
  QString foto(const QString& nombre, QSize tam) {
    QDir().mkpath(archivos::ruta("fotos"));
    QImage img(tam, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString ruta = QDir(archivos::ruta("fotos")).filePath(nombre);
    img.save(ruta);
    return ruta;
  }
};

TEST_F(Hojas, LineasDeCadaFormatoConSusMarcas) {
  linea(1, "Uno", {"A", "", "B", ""});
  linea(3, "Tres", {" ", "", "", "C"});
  linea(3, "Tres bis", {});
  linea(2, "Dos", {"X"});
  const informe::Documento d = grading::HojaTienta(3, "ABC010H007");
  const QString t = d.texto(0);
  EXPECT_TRUE(t.contains("ABC010H007"));
  EXPECT_TRUE(t.contains("Tres\n") && t.contains("Tres bis"));
  EXPECT_FALSE(t.contains("Uno") || t.contains("Dos"));
  // A single blank is a value: its marker is black; every line sets all four.
  EXPECT_EQ(marcas(d), QStringList({"N", "B", "B", "N", "B", "B", "B", "B"}));
  EXPECT_EQ(marcas(grading::HojaTienta(1, "")).size(), 4);
  // No lines: the fixed parts only.
  EXPECT_TRUE(grading::HojaTienta(1, "ABC").texto(0).contains("ABC"));
  vacia({"T_FICHATIENTA"});
  EXPECT_EQ(marcas(grading::HojaTienta(1, "")).size(), 0);
}

TEST_F(Hojas, FotoPredeterminadaSoloDeFotos) {
  const qint32 vaca = ficha({});
  grading::CabeceraHojaTienta c;
  c.idFicha = vaca;
  c.codgen = "ABC010H007";
  c.nombres[0] = "Semental";
  c.puntuaciones[0] = "MB";
  linea(2, "Dos", {"X", "", "", "", "", "", "", "", "", "Y"});
  // Missing file, a name leading out of fotos, a non-default one: skipped.
  const QString fuera = QDir(carpeta.ruta()).filePath("fuera.png");
  QImage(50, 50, QImage::Format_RGB32).save(fuera);
  inserta("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "no-existe.png"}, {"predeterminada", true}});
  inserta("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "../fuera.png"}, {"predeterminada", true}});
  foto("otra.png", {30, 30});
  inserta("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "otra.png"}, {"predeterminada", false}});
  informe::Documento d = grading::HojaTientaAnimal(c);
  EXPECT_EQ(imagenes(d).size(), 0);  // no logo in a fresh folder either
  EXPECT_EQ(d.texto(0).count("ABC010H007"), 2);
  EXPECT_TRUE(d.texto(0).contains("Semental"));
  EXPECT_EQ(marcas(d), QStringList({"N", "B", "B", "B", "B", "B", "B", "B", "B", "N"}));

  foto("buena.png", {100, 20});
  inserta("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "buena.png"}, {"predeterminada", true}});
  d = grading::HojaTientaAnimal(c);
  const auto img = imagenes(d);
  ASSERT_EQ(img.size(), 1);
  EXPECT_EQ(img[0].imagen.size(), QSize(640, 480));
  EXPECT_EQ(img[0].rect.size(), QSizeF(3360, 2240));
  EXPECT_FALSE(QFile::exists(archivos::ruta("temp.bmp")));
}

TEST_F(Hojas, VentanasYListado) {
  const qint32 a = ficha({"ABC", QDate(2008, 8, 1), "H", "7", 0, {}, {}, "Golosa"});
  const qint32 b = ficha({"XYZ", QDate(2009, 1, 1), "H", "2", 9, {}, {}, "Sola"});
  const qint64 torero = inserta("T_TOREROS", {{"Nombre", "El Viti"}});
  inserta("T_TIENTAS", {{"A_Fichas", a}, {"A_Toreros", torero}, {"FechaTienta", QDate(2010, 2, 1)}});
  inserta("T_TIENTAS", {{"A_Fichas", a}, {"FechaTienta", QDate(2011, 2, 1)}});
  inserta("T_TIENTAS", {{"A_Fichas", b}, {"FechaTienta", QDate(2012, 2, 1)}});  // another herd
  for (int i = 0; i < 3; ++i) inserta("T_CALIFICACIONES_TIENTA", {{"A_Fichas", a}});
  EXPECT_EQ(bd().snapshot(grading::ConsultaListadoTientas()).recordCount(), 7);
  Abierta<frmListadoTientasPelcano> w;
  const QString t = w->documento().texto(0);
  EXPECT_TRUE(t.contains("ABC009H 007") && t.contains("XYZ009H 002") && t.contains("El Viti"));
  EXPECT_EQ(w->windowTitle(), g::tituloAplicacion);
  // A cancelled save dialog writes nothing; a chosen path gets the PDF.
  const QString pdf = QDir(carpeta.ruta()).filePath("listado.pdf");
  prueba::pulsa(w.get(), "cmdGuardarPDF");
  EXPECT_EQ(guion->llamadas.back().titulo, "Salvar documento de pdf");
  EXPECT_TRUE(QDir(carpeta.ruta()).entryList({"*.pdf"}).isEmpty());
  guion->textos.push_back(pdf);
  prueba::pulsa(w.get(), "cmdGuardarPDF");
  EXPECT_TRUE(QFile::exists(pdf));

  Abierta<frmFichaTienta> f;
  f.previa()->setProperty("idFicha", a);
  f.previa()->setProperty("codgen", "ABC009H007");
  f.previa()->setProperty("NombreAaM", "Abuela");
  EXPECT_EQ(f->findChild<QWidget*>("cmdGuardarPDF"), nullptr);
  EXPECT_TRUE(f->documento().texto(0).contains("Abuela"));
  Abierta<frmFichaTienta2> f2;
  f2.previa()->setProperty("codgen", "XYZ");
  EXPECT_TRUE(f2->documento().texto(0).contains("XYZ"));
}

}  // namespace
