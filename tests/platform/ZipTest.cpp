// Zip archives: made from files and folders, listed, extracted safely.
#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Zip.h"
#include "support/Documentos.h"
#include "support/Impresion.h"

namespace {

void escribe(const QString& ruta, const QByteArray& datos) { ASSERT_TRUE(prueba::escribeArchivo(ruta, datos)); }
QByteArray lee(const QString& ruta) { return prueba::leeArchivo(ruta); }

// An archive written by hand with the given names, the last one a link
// when `enlace`.
void zipAMano(const QString& ruta, const QStringList& nombres, bool enlace = false) {
  int e = 0;
  zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
  ASSERT_NE(z, nullptr);
  for (int i = 0; i < nombres.size(); ++i) {
    static const char datos[] = "/etc/passwd";
    zip_source_t* s = zip_source_buffer(z, datos, sizeof datos - 1, 0);
    const zip_int64_t idx = zip_file_add(z, nombres[i].toUtf8().constData(), s, 0);
    ASSERT_GE(idx, 0) << nombres[i].toStdString();
    if (enlace && i == nombres.size() - 1)
      zip_file_set_external_attributes(z, idx, 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
  }
  ASSERT_EQ(zip_close(z), 0);
}

TEST(Zip, CreaListaYExtraeArchivosYCarpetas) {
  QTemporaryDir dir;
  escribe(dir.filePath("origen/ferrumba.imp"), "base de datos");
  escribe(dir.filePath("origen/fotos/toro 1.jpg"), QByteArray(200000, 'x'));
  escribe(dir.filePath("origen/fotos/sub/vaca ñ.jpg"), "foto");
  const QString zip = dir.filePath("copia.cop");
  double ultimo = -1;
  ASSERT_EQ(comprimido::crea(zip, {{dir.filePath("origen/ferrumba.imp"), ""}, {dir.filePath("origen/fotos"), ""}},
                             [&](double f) {
                               ultimo = f;
                               return true;
                             }),
            "");
  EXPECT_DOUBLE_EQ(ultimo, 1.0);
  EXPECT_EQ(comprimido::lista(zip),
            QStringList({"ferrumba.imp", "fotos/", "fotos/sub/", "fotos/sub/vaca ñ.jpg", "fotos/toro 1.jpg"}));
  ASSERT_EQ(comprimido::extrae(zip, dir.filePath("destino")), "");
  EXPECT_EQ(lee(dir.filePath("destino/ferrumba.imp")), "base de datos");
  EXPECT_EQ(lee(dir.filePath("destino/fotos/toro 1.jpg")).size(), 200000);
  EXPECT_EQ(lee(dir.filePath("destino/fotos/sub/vaca ñ.jpg")), "foto");
  // Nothing but the archive is left in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"copia.cop"});
}

TEST(Zip, NombreDentroDelArchivo) {
  QTemporaryDir dir;
  escribe(dir.filePath("a.imp"), "x");
  const QString zip = dir.filePath("c.zip");
  ASSERT_EQ(comprimido::crea(zip, {{dir.filePath("a.imp"), "datos/copia.imp"}}), "");
  EXPECT_EQ(comprimido::lista(zip), QStringList{"datos/copia.imp"});
}

TEST(Zip, NombresPeligrososNoExtraenNada) {
  const struct {
    QStringList nombres;
    bool enlace;
    QString malo;
  } casos[] = {
      {{"bien.txt", "../x"}, false, "../x"},
      {{"bien.txt", "a/../../x"}, false, "a/../../x"},
      {{"bien.txt", "/tmp/absoluto"}, false, "/tmp/absoluto"},
      {{"bien.txt", "C:/x"}, false, "C:/x"},
      {{"bien.txt", "..\\x"}, false, "..\\x"},
      {{"bien.txt", "enlace"}, true, "enlace"},
  };
  for (const auto& c : casos) {
    QTemporaryDir dir;
    const QString zip = dir.filePath("malo.zip");
    zipAMano(zip, c.nombres, c.enlace);
    const QString destino = dir.filePath("dentro/destino");
    EXPECT_EQ(comprimido::extrae(zip, destino),
              "El archivo comprimido contiene un nombre no permitido: \"" + c.malo + "\". No se ha extraído nada.");
    EXPECT_FALSE(QFileInfo::exists(destino + "/bien.txt")) << c.malo.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("dentro/x")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
    EXPECT_FALSE(QFileInfo::exists("/tmp/absoluto"));
  }
}

TEST(Zip, NoEscribeAtravesDeUnEnlaceDelDestino) {
  QTemporaryDir dir, fuera;
  QDir().mkpath(dir.filePath("destino"));
  ASSERT_TRUE(QFile::link(fuera.path(), dir.filePath("destino/fotos")));
  const QString zip = dir.filePath("z.zip");
  zipAMano(zip, {"fotos/x.jpg"});
  EXPECT_EQ(comprimido::extrae(zip, dir.filePath("destino")),
            "No se puede extraer \"fotos/x.jpg\": \"" + QDir::toNativeSeparators(QFileInfo(dir.filePath("destino")).canonicalFilePath() + "/fotos") +
                "\" no es una carpeta.");
  EXPECT_TRUE(QDir(fuera.path()).isEmpty());
}

TEST(Zip, ArchivoQueNoEsZipYCancelacion) {
  QTemporaryDir dir;
  escribe(dir.filePath("no.zip"), "no soy un zip");
  QString error;
  EXPECT_EQ(comprimido::lista(dir.filePath("no.zip"), &error), QStringList());
  EXPECT_EQ(error, "\"" + QDir::toNativeSeparators(dir.filePath("no.zip")) + "\" no es un archivo comprimido válido.");
  EXPECT_EQ(comprimido::extrae(dir.filePath("no.zip"), dir.filePath("d")),
            "\"" + QDir::toNativeSeparators(dir.filePath("no.zip")) + "\" no es un archivo comprimido válido.");

  // A cancelled archive leaves the old one as it was and no temporary file.
  for (int i = 0; i < 10; ++i) escribe(dir.filePath(QString("fotos/%1.jpg").arg(i)), QByteArray(300000, 'a' + i));
  escribe(dir.filePath("copia.cop"), "copia anterior");
  EXPECT_EQ(comprimido::crea(dir.filePath("copia.cop"), {{dir.filePath("fotos"), ""}}, [](double f) { return f < 0.3; }),
            "Cancelado por el usuario.");
  EXPECT_EQ(lee(dir.filePath("copia.cop")), "copia anterior");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"copia.cop", "no.zip"}));
}

}  // namespace
