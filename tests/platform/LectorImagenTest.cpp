// The one picture reader: capped, decoded at the size asked, and the reason
// told in Spanish when a picture cannot be shown.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>

#include "platform/LectorImagen.h"
#include "support/Documentos.h"
#include "support/Fotos.h"

namespace {

class LectorImagen : public ::testing::Test {
 protected:
  QString ruta(const char* nombre) const { return dir_.filePath(QString::fromLatin1(nombre)); }
  QTemporaryDir dir_;
};

TEST_F(LectorImagen, CadaFalloDiceSuMotivo) {
  ASSERT_TRUE(prueba::escribeArchivo(ruta("vacia.jpg"), {}));
  ASSERT_TRUE(prueba::escribeArchivo(ruta("notas.jpg"), "esto no es una imagen"));
  // A header that would unpack into 10 GB of pixels, and one whose pixels
  // are garbled.
  ASSERT_TRUE(prueba::escribeArchivo(ruta("bomba.png"), prueba::png(60000, 60000)));
  ASSERT_TRUE(prueba::escribeArchivo(ruta("rota.png"), prueba::png(200, 100, QByteArray(64, 'x'))));
  ASSERT_TRUE(prueba::escribeArchivo(ruta("cerrada.jpg"), "x"));
  QFile::setPermissions(ruta("cerrada.jpg"), {});
  const bool sinPermisos = !QFileInfo(ruta("cerrada.jpg")).isReadable();  // not so for the superuser
  const QString inicio = "No se puede mostrar la imagen \"%1\": ";
  const struct {
    const char* archivo;
    imagen::Fallo fallo;
    QString motivo;
  } casos[] = {
      {"no-esta.jpg", imagen::Fallo::NoExiste, "el archivo no existe."},
      {"vacia.jpg", imagen::Fallo::Vacio, "el archivo está vacío (0 bytes)."},
      {"notas.jpg", imagen::Fallo::NoEsImagen, "el archivo está dañado o no es una imagen."},
      {"bomba.png", imagen::Fallo::DemasiadoGrande,
       "mide 60000 × 60000 píxeles y el programa no muestra imágenes de más de 100 megapíxeles."},
      {"rota.png", imagen::Fallo::Danada,
       "el archivo está dañado o el equipo no tiene memoria suficiente para leerlo."},
      {"cerrada.jpg", imagen::Fallo::SinPermiso, "no tiene permiso para leer el archivo."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.archivo);
    if (c.fallo == imagen::Fallo::SinPermiso && !sinPermisos) continue;
    const imagen::Lectura l = imagen::Lee(ruta(c.archivo), QSize(300, 200));
    EXPECT_TRUE(l.imagen.isNull());
    EXPECT_EQ(l.fallo, c.fallo);
    EXPECT_EQ(l.motivo, inicio.arg(QString::fromLatin1(c.archivo)) + c.motivo);
    // Measuring says the same without decoding, but for pixels cut short.
    if (c.fallo != imagen::Fallo::Danada) EXPECT_EQ(imagen::Mide(ruta(c.archivo)).motivo, l.motivo);
  }
  EXPECT_EQ(imagen::Mide(ruta("bomba.png")).tamano, QSize(60000, 60000));
}

// A 48-megapixel photo, beyond what Qt decodes at full size, comes at the
// size asked, its own colours where they were.
TEST_F(LectorImagen, UnaFotoGrandeSeDescodificaAlTamanoPedido) {
  ASSERT_TRUE(prueba::escribeFotoGrande(ruta("grande.jpg")));
  ASSERT_TRUE(prueba::escribeArchivo(ruta("chica.png"), [] {
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(Qt::green);
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    i.save(&buffer, "PNG");
    return b;
  }()));
  const struct {
    const char* archivo;
    QSize maximo;
    Qt::AspectRatioMode modo;
    QSize esperado;
  } casos[] = {
      {"grande.jpg", {400, 400}, Qt::KeepAspectRatio, {400, 300}},
      {"grande.jpg", {400, 400}, Qt::KeepAspectRatioByExpanding, {533, 400}},
      {"grande.jpg", {400, 400}, Qt::IgnoreAspectRatio, {400, 400}},
      {"grande.jpg", {}, Qt::KeepAspectRatio, imagen::kPantallaCompleta},
      {"chica.png", {400, 400}, Qt::KeepAspectRatio, {40, 30}},  // never enlarged
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(c.archivo).arg(c.maximo.width()).arg(c.maximo.height()).toStdString());
    const imagen::Lectura l = imagen::Lee(ruta(c.archivo), c.maximo, c.modo);
    ASSERT_EQ(l.motivo, "");
    EXPECT_EQ(l.imagen.size(), c.esperado);
    if (QLatin1String(c.archivo) == QLatin1String("grande.jpg")) {
      EXPECT_EQ(l.original, prueba::kFotoGrande);
      EXPECT_TRUE(prueba::colorCercano(l.imagen.pixelColor(2, l.imagen.height() / 2), prueba::kIzquierdaFotoGrande));
      EXPECT_TRUE(prueba::colorCercano(l.imagen.pixelColor(l.imagen.width() - 3, 2), prueba::kDerechaFotoGrande));
    }
  }
  // Printed: about 300 dpi of its box (an inch by half an inch).
  EXPECT_EQ(imagen::ParaImprimir(ruta("grande.jpg"), QSizeF(1440, 720)).size(), QSize(200, 150));
}

// A format that cannot decode at a smaller size unpacks the whole picture
// first: a 48-megapixel PNG still shows.
TEST_F(LectorImagen, UnPngGrandeTambienSeLee) {
  {
    QImage i(prueba::kFotoGrande, QImage::Format_RGB888);
    i.fill(prueba::kDerechaFotoGrande);
    ASSERT_TRUE(i.save(ruta("grande.png"), "PNG", 80));
  }
  const imagen::Lectura l = imagen::Lee(ruta("grande.png"), QSize(800, 800));
  ASSERT_EQ(l.motivo, "");
  EXPECT_EQ(l.imagen.size(), QSize(800, 600));
  EXPECT_TRUE(prueba::colorCercano(l.imagen.pixelColor(400, 300), prueba::kDerechaFotoGrande));
}

// The cap counts the memory a decode takes, not only the pixels: a 16-bit
// PNG of 100 megapixels, under a megabyte on the disk, would unpack into
// 800 MB. It is refused from its header, nothing decoded.
TEST_F(LectorImagen, UnPngDe16BitsQueOcupariaDemasiadoSeRechaza) {
  ASSERT_TRUE(prueba::escribePng16(ruta("grande16.png"), 10000, 10000));
  EXPECT_LT(QFileInfo(ruta("grande16.png")).size(), 1 << 20);
  int descodificadas = 0;
  imagen::pruebas::fijaAlDescodificar([&](qint64) { ++descodificadas; });
  const imagen::Medida m = imagen::Mide(ruta("grande16.png"));
  EXPECT_EQ(m.tamano, QSize(10000, 10000));
  EXPECT_EQ(m.bytes, qint64(10000) * 10000 * 8);
  ASSERT_EQ(m.fallo, imagen::Fallo::DemasiadoGrande);
  const QString motivo = "No se puede mostrar la imagen \"grande16.png\": mide 10000 × 10000 píxeles, ocuparía 763 MB al "
                         "leerla y el programa no muestra imágenes que ocupan más de 256 MB al leerlas.";
  EXPECT_EQ(m.motivo, motivo);
  const imagen::Lectura l = imagen::Lee(ruta("grande16.png"), QSize(300, 300));
  EXPECT_TRUE(l.imagen.isNull());
  EXPECT_EQ(l.fallo, imagen::Fallo::DemasiadoGrande);
  EXPECT_EQ(l.motivo, motivo);
  EXPECT_EQ(descodificadas, 0);
  imagen::pruebas::fijaAlDescodificar({});
}

// Large decodes on the thread pool run one after another; a 16-bit PNG
// within the cap still shows, in its colours.
TEST_F(LectorImagen, LasDescodificacionesGrandesVanDeUnaEnUna) {
  const QColor color(200, 120, 40);
  for (const char* n : {"a.png", "b.png", "c.png"}) ASSERT_TRUE(prueba::escribePng16(ruta(n), 3000, 3000, color));
  QVector<imagen::Lectura> leidas(3);
  {
    prueba::DescodificacionesGrandes grandes;
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    for (int i = 0; i < 3; ++i)
      pool.start([&, i] { leidas[i] = imagen::Lee(ruta(i == 0 ? "a.png" : i == 1 ? "b.png" : "c.png"), QSize(400, 400)); });
    pool.waitForDone();
    EXPECT_EQ(grandes.cuantas(), 3);
    EXPECT_EQ(grandes.simultaneas(), 1);
  }
  for (const imagen::Lectura& l : leidas) {
    ASSERT_EQ(l.motivo, "");
    EXPECT_EQ(l.imagen.size(), QSize(400, 400));
    EXPECT_TRUE(prueba::colorCercano(l.imagen.pixelColor(200, 200), color));
  }
}

}  // namespace
