// The tienta sheets and the customised tientas listing: their lines, markers,
// the default photo, and the PDF save.

#include <QCryptographicHash>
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

// Each test fills emptied tables through small insert helpers, has the grading functions or
// windows build an informe::Documento, and then inspects that document's first page in memory.
// Checks read either the page's text or its elements, where markers are recognised by fill colour
// and photos by element type. Only the PDF test goes as far as a file on disk. The long-listing
// fixture further down builds on this one and compares fingerprints of whole pages instead of
// single elements.
class Hojas : public prueba::Grading {
 protected:
  void SetUp() override { vacia({"T_FICHATIENTA", "T_FOTOS", "T_TIENTAS", "T_CALIFICACIONES_TIENTA"}); }
  // Values go by position into CodGen1, CodGen2 and so on, so {"A", "", "B", ""} sets four columns
  // and an empty list sets none. A test must therefore pass empty strings to leave a gap before a
  // later value.
  void linea(int tipo, const QString& apartado, const QStringList& valores) {
    QVector<QPair<QString, QVariant>> v{{"TipoHoja", tipo}, {"Apartado", apartado}, {"titulo", "T"}, {"Calif", "7"}};
    for (int i = 0; i < valores.size(); ++i) v.append({QString("CodGen%1").arg(i + 1), valores[i]});
    inserta("T_FICHATIENTA", v);
  }
  // Fills of the marker boxes on page 1, in order.
  static QStringList marcas(const informe::Documento& d) {
    QStringList r;
    // Only pure black or pure white boxes count as markers; boxes with another fill, or with none,
    // are passed over. A marker drawn in a different shade would drop out of the list and shift
    // the ones after it.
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
  // The image format follows from the suffix of nombre, since QImage::save is given none. The file
  // alone has no effect on a sheet: a T_FOTOS row must also name it.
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
  // The expected markers come from these two type 3 lines: " ", "", "", "C" gives N B B N, and the
  // line without values gives B B B B.
  linea(3, "Tres", {" ", "", "", "C"});
  linea(3, "Tres bis", {});
  linea(2, "Dos", {"X"});
  const informe::Documento d = grading::HojaTienta(3, "ABC010H007");
  const QString t = d.texto(0);
  EXPECT_TRUE(t.contains("ABC010H007"));
  // The line break after "Tres" matters, because "Tres" is also the start of "Tres bis" and a
  // plain search would succeed with the second line alone.
  EXPECT_TRUE(t.contains("Tres\n") && t.contains("Tres bis"));
  EXPECT_FALSE(t.contains("Uno") || t.contains("Dos"));
  // A single blank is a value: its marker is black; every line sets all four.
  EXPECT_EQ(marcas(d), QStringList({"N", "B", "B", "N", "B", "B", "B", "B"}));
  // One type 1 line is stored, hence one group of four markers.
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
  // Ten values with only the first and the tenth filled, so the expected row is one N, eight B and
  // one N.
  linea(2, "Dos", {"X", "", "", "", "", "", "", "", "", "Y"});
  // Missing file, a name leading out of fotos, a non-default one: skipped.
  const QString fuera = QDir(carpeta.ruta()).filePath("fuera.png");
  // A real image is written outside fotos, so the "../fuera.png" row is about where the name leads
  // and not about a file that can't be found.
  QImage(50, 50, QImage::Format_RGB32).save(fuera);
  inserta("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "no-existe.png"}, {"predeterminada", true}});
  inserta("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "../fuera.png"}, {"predeterminada", true}});
  // This file is present and inside fotos; only the false predeterminada flag keeps it off the
  // sheet.
  foto("otra.png", {30, 30});
  inserta("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "otra.png"}, {"predeterminada", false}});
  informe::Documento d = grading::HojaTientaAnimal(c);
  EXPECT_EQ(imagenes(d).size(), 0);  // no logo in a fresh folder either
  // The sheet prints the animal's code in two places.
  EXPECT_EQ(d.texto(0).count("ABC010H007"), 2);
  EXPECT_TRUE(d.texto(0).contains("Semental"));
  EXPECT_EQ(marcas(d), QStringList({"N", "B", "B", "B", "B", "B", "B", "B", "B", "N"}));

  // A 5:1 picture is used on purpose: the result must still be 640 by 480, which shows that the
  // bitmap size is fixed and does not follow the source.
  foto("buena.png", {100, 20});
  inserta("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "buena.png"}, {"predeterminada", true}});
  d = grading::HojaTientaAnimal(c);
  const auto img = imagenes(d);
  // ASSERT rather than EXPECT, because the lines below index img[0] and must not run on an empty
  // list.
  ASSERT_EQ(img.size(), 1);
  EXPECT_EQ(img[0].imagen.size(), QSize(640, 480));
  // The place on the page is independent of the pixels: 3360 by 2240 is 3:2, while the bitmap is
  // 4:3.
  EXPECT_EQ(img[0].rect.size(), QSizeF(3360, 2240));
  // Building the sheet must leave no temp.bmp behind.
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
  // Each tienta is paired with each grade of its animal: a gives 2 x 3 = 6 rows. Animal b has no
  // grades but still gives one row for its tienta, which makes 7.
  EXPECT_EQ(bd().snapshot(grading::ConsultaListadoTientas()).recordCount(), 7);
  Abierta<frmListadoTientasPelcano> w;
  const QString t = w->documento().texto(0);
  // Births on 1 August 2008 and 1 January 2009 both print as 009, so the year in the code is not
  // simply the calendar year. The number is padded to three digits.
  EXPECT_TRUE(t.contains("ABC009H 007") && t.contains("XYZ009H 002") && t.contains("El Viti"));
  EXPECT_EQ(w->windowTitle(), g::tituloAplicacion);
  // A cancelled save dialog writes nothing; a chosen path gets the PDF.
  const QString pdf = QDir(carpeta.ruta()).filePath("listado.pdf");
  // No path has been queued in guion->textos, so the scripted dialog comes back as cancelled.
  prueba::pulsa(w.get(), "cmdGuardarPDF");
  EXPECT_EQ(guion->llamadas.back().titulo, "Salvar documento de pdf");
  // The whole folder is searched, so a PDF saved under some other name would be noticed too.
  EXPECT_TRUE(QDir(carpeta.ruta()).entryList({"*.pdf"}).isEmpty());
  // The answer must be queued before the click, which is when the dialog asks for it.
  guion->textos.push_back(pdf);
  prueba::pulsa(w.get(), "cmdGuardarPDF");
  EXPECT_TRUE(QFile::exists(pdf));

  Abierta<frmFichaTienta> f;
  // The sheet windows take their animal from dynamic properties of the previous window, so these
  // are set before documento() is read.
  f.previa()->setProperty("idFicha", a);
  f.previa()->setProperty("codgen", "ABC009H007");
  f.previa()->setProperty("NombreAaM", "Abuela");
  // Unlike the listing, this window has no button for saving a PDF.
  EXPECT_EQ(f->findChild<QWidget*>("cmdGuardarPDF"), nullptr);
  EXPECT_TRUE(f->documento().texto(0).contains("Abuela"));
  Abierta<frmFichaTienta2> f2;
  f2.previa()->setProperty("codgen", "XYZ");
  EXPECT_TRUE(f2->documento().texto(0).contains("XYZ"));
}

}  // namespace

namespace {

// A long listing: 240 animals, two tientas each, three grades of three
// kinds, some with long names that wrap.
class ListadoLargo : public Hojas {
 protected:
  // The data is computed from the loop counters, with nothing random or taken from today's date,
  // because the stored page prints depend on it. Changing any value here changes those prints.
  void SetUp() override {
    Hojas::SetUp();
    vacia({"T_CATEGORIAS_TIENTA", "T_SUBCATEGORIAS_TIENTA", "T_TIPOS_CALIFICACIONES_TIENTA", "T_TOREROS"});
    QVector<qint64> cat, sub, tipo;
    for (int i = 0; i < 3; ++i) {
      cat << inserta("T_CATEGORIAS_TIENTA", {{"CodCategoriasTienta", QString::number(i)},
                                             {"Descripcion", QString("Apartado %1").arg(i)}});
      sub << inserta("T_SUBCATEGORIAS_TIENTA", {{"Descripcion", QString("Sub %1").arg(i)}});
      tipo << inserta("T_TIPOS_CALIFICACIONES_TIENTA", {{"Descripcion", QString("Calificación %1").arg(i)},
                                                        {"Orden", i + 1},
                                                        {"ValorCalificacion", 10 - i},
                                                        {"PorcGrupo", 30 + i}});
    }
    const qint64 torero = inserta("T_TOREROS", {{"Nombre", "El Viti"}});
    bd().transaccion([&] {
    for (int a = 0; a < 240; ++a) {
      // Multiples of 17 from 0 to 238 get the long name, 15 animals in all, so wrapped rows are
      // scattered through the listing.
      const QString nombre = a % 17 == 0 ? QString("Nombre muy largo de la vaca número %1 que no cabe").arg(a)
                                         : QString("Vaca %1").arg(a);
      // Days stop at 28 so that each month and day pair is a valid date. Every third animal is
      // "M", the others "H".
      const qint32 f = ficha({"ABC", QDate(2000 + a % 20, 1 + a % 12, 1 + a % 28), a % 3 ? "H" : "M",
                              QString::number(a), 0, {}, {}, nombre});
      // The first tienta has 0 as its torero and the second has El Viti, so the listing meets both
      // cases for each animal.
      for (int k = 0; k < 2; ++k)
        inserta("T_TIENTAS", {{"A_Fichas", f},
                              {"A_Toreros", k ? QVariant(torero) : QVariant(0)},
                              {"FechaTienta", QDate(2010 + k, 1 + a % 12, 1 + a % 28)},
                              {"Lugar", QString("Plaza %1").arg(a % 5)}});
      // Each animal gets all three subcategories and all three grade types, in rotated order. As 7
      // leaves remainder 1 when divided by 3, both indexes move together: a = 1 gives 1, 2, 0 for
      // each.
      for (int i = 0; i < 3; ++i)
        inserta("T_CALIFICACIONES_TIENTA", {{"A_Fichas", f},
                                            {"A_Categorias_Tienta", cat[i]},
                                            {"A_Subcategorias_Tienta", sub[(a + i) % 3]},
                                            {"A_Tipos_Calificaciones_Tienta", tipo[(a * 7 + i) % 3]}});
    }
    });
  }
  // Everything drawn on a page, item by item: kind, place, text, font, colours.
  static QString huella(const informe::Pagina& p) {
    QStringList r;
    // Coordinates are rounded to one decimal, so smaller shifts may go unnoticed, while a change
    // in drawing order alters the print. The pixels of an image are not included. Any change to
    // this format makes the stored prints useless.
    for (const informe::Elemento& e : p.elementos)
      r << QStringLiteral("%1 %2,%3,%4,%5 %6 %7/%8/%9 %10 %11 %12 %13")
               .arg(int(e.tipo))
               .arg(e.rect.x(), 0, 'f', 1)
               .arg(e.rect.y(), 0, 'f', 1)
               .arg(e.rect.width(), 0, 'f', 1)
               .arg(e.rect.height(), 0, 'f', 1)
               .arg(e.texto)
               .arg(e.fuente.puntos)
               .arg(e.fuente.negrita)
               .arg(e.fuente.familia.nombre())
               .arg(e.alineacion)
               .arg(e.fondo.isValid() ? QString::number(QColor(e.fondo).rgba(), 16) : QString("-"))
               .arg(QColor(e.trazo).rgba(), 0, 16)
               .arg(e.grosor);
    return QString::fromLatin1(QCryptographicHash::hash(r.join('\n').toUtf8(), QCryptographicHash::Sha1).toHex());
  }
  // The page count and the prints of pages 1, 2, the middle one and the last two.
  static QStringList muestra(const informe::Documento& d) {
    QStringList r{QString::number(d.cuenta())};
    // With 50 pages the indexes are 0, 1, 25, 48 and 49. Using value() gives an empty page for an
    // index out of range, so a listing that is too short fails the comparison instead of crashing.
    for (int p : {0, 1, d.cuenta() / 2, d.cuenta() - 2, d.cuenta() - 1}) r << huella(d.paginas.value(p));
    return r;
  }
};

// Laid out by the listing as it was before its pages were shown while laid.
const QStringList kListadoLargo = {"50", "cec05ec680ec98148ecd5475fcc4881e029f4ab7",
                                   "4e43b9d8e6217da7b5fd6934d856f458e068b0fc",
                                   "8665068c43ea720985c6e086bcf388401edc2db0",
                                   "79ecb512dc798816f7b5000ada9c074c612843e3",
                                   "01988a40380f905e0f9cac8f9ab7f8c1de828d99"};

TEST_F(ListadoLargo, PaginasComoAntesEnElVisorYFueraDeEl) {
  // 240 animals x 2 tientas x 3 grades.
  EXPECT_EQ(bd().snapshot(grading::ConsultaListadoTientas()).recordCount(), 1440);
  const QStringList directo = muestra(grading::ListadoTientas());
  // On failure the actual values are printed with quotes and commas between them, in the form the
  // list above uses.
  EXPECT_EQ(directo, kListadoLargo) << directo.join("\", \"").toStdString();
  Abierta<frmListadoTientasPelcano> w;
  EXPECT_EQ(muestra(w->documento()), kListadoLargo);
  // The Excel table has one row per query record, whatever the page breaks.
  EXPECT_EQ(w->documento().tablaExcel().filas.size(), 1440);
}

}  // namespace
