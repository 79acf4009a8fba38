// Zip archives: made from files and folders, listed, extracted safely.
#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/Zip.h"
#include "platform/ZipDeflado.h"
#include "support/Documentos.h"
#include "support/Impresion.h"
#include "support/Servidores.h"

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

// An archive of (name, contents) written by hand; stored entries are not
// compressed, so their bytes can be found and damaged in the file.
void zipConDatos(const QString& ruta, const QVector<QPair<QString, QByteArray>>& entradas, bool guardado = false) {
  int e = 0;
  zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
  ASSERT_NE(z, nullptr);
  for (const auto& [nombre, datos] : entradas) {
    zip_source_t* s = zip_source_buffer(z, datos.constData(), datos.size(), 0);
    const zip_int64_t idx = zip_file_add(z, nombre.toUtf8().constData(), s, 0);
    ASSERT_GE(idx, 0);
    if (guardado) zip_set_file_compression(z, idx, ZIP_CM_STORE, 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

// Every file under a folder (hidden ones too) with its contents.
QMap<QString, QByteArray> contenido(const QString& carpeta) {
  QMap<QString, QByteArray> r;
  QDirIterator it(carpeta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    r.insert(QDir(carpeta).relativeFilePath(f), QFileInfo(f).isDir() ? QByteArray("<carpeta>") : lee(f));
  }
  return r;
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

// A folder that already holds the user's database and a photo.
struct CarpetaUsuario {
  QTemporaryDir dir;
  QString destino = dir.filePath("programa");
  CarpetaUsuario() {
    escribe(destino + "/ferrumba.imp", "la base de datos del usuario");
    escribe(destino + "/fotos/toro.jpg", "foto del usuario");
  }
};

TEST(Zip, UnaEntradaDanadaNoTocaLosArchivosQueHabia) {
  CarpetaUsuario c;
  const auto antes = contenido(c.destino);
  const QString zip = c.dir.filePath("copia.zip");
  zipConDatos(zip, {{"ferrumba.imp", "base restaurada"}, {"fotos/toro.jpg", QByteArray(5000, 'Q')}}, true);
  // Damage the second entry's bytes: its check fails after the first entry
  // came out whole.
  QByteArray bytes = lee(zip);
  const qsizetype i = bytes.indexOf(QByteArray(5000, 'Q'));
  ASSERT_GT(i, 0);
  bytes[i + 2500] = 'R';
  escribe(zip, bytes);
  EXPECT_EQ(comprimido::extrae(zip, c.destino), "El archivo comprimido está dañado (\"fotos/toro.jpg\").");
  EXPECT_EQ(contenido(c.destino), antes);
}

TEST(Zip, UnMovimientoFallidoDevuelveTodoASuSitio) {
  // Moves: 1 set aside ferrumba.imp, 2 place it, 3 place fotos/nueva.jpg,
  // 4 place sub/x.txt (a new folder).
  for (int n = 1; n <= 4; ++n) {
    CarpetaUsuario c;
    const auto antes = contenido(c.destino);
    const QString zip = c.dir.filePath("copia.zip");
    zipConDatos(zip, {{"ferrumba.imp", "base restaurada"}, {"fotos/nueva.jpg", "nueva"}, {"sub/x.txt", "x"}});
    comprimido::pruebas::fallaMovimiento(n);
    EXPECT_FALSE(comprimido::extrae(zip, c.destino).isEmpty()) << n;
    comprimido::pruebas::fallaMovimiento(0);
    EXPECT_EQ(contenido(c.destino), antes) << n;
  }
  // Without the failure the same names are replaced.
  CarpetaUsuario c;
  const QString zip = c.dir.filePath("copia.zip");
  zipConDatos(zip, {{"ferrumba.imp", "base restaurada"}, {"fotos/nueva.jpg", "nueva"}});
  ASSERT_EQ(comprimido::extrae(zip, c.destino), "");
  EXPECT_EQ(contenido(c.destino), (QMap<QString, QByteArray>{{"ferrumba.imp", "base restaurada"},
                                                             {"fotos", "<carpeta>"},
                                                             {"fotos/nueva.jpg", "nueva"},
                                                             {"fotos/toro.jpg", "foto del usuario"}}));
}

TEST(Zip, CancelarNoDejaNada) {
  CarpetaUsuario c;
  const auto antes = contenido(c.destino);
  const QString zip = c.dir.filePath("copia.zip");
  zipConDatos(zip, {{"ferrumba.imp", QByteArray(300000, 'a')}, {"b.jpg", QByteArray(300000, 'b')}});
  EXPECT_EQ(comprimido::extrae(zip, c.destino, [](double f) { return f < 0.5; }), "Cancelado por el usuario.");
  EXPECT_EQ(contenido(c.destino), antes);
}

TEST(Zip, ArchivosQueCreceriamDemasiado) {
  QTemporaryDir dir;
  const QString bomba = dir.filePath("bomba.zip"), normal = dir.filePath("normal.zip");
  // 64 MiB of zeros shrink to some 64 KiB.
  zipConDatos(bomba, {{"ferrumba.imp", QByteArray(64 << 20, '\0')}});
  ASSERT_LT(QFileInfo(bomba).size(), 1 << 20);
  zipConDatos(normal, {{"a.txt", QByteArray(3000, 'a')}, {"b.txt", QByteArray(3000, 'b')}});
  comprimido::Limites pocoTotal;
  pocoTotal.totalMaximo = 5000;
  const struct {
    QString archivo;
    comprimido::Limites limites;
    qint64 libre;
    QString error;
  } casos[] = {
      {bomba, {}, -1, "El archivo comprimido no es válido: al extraerlo ocuparía demasiado (\"ferrumba.imp\"). No se ha extraído nada."},
      {normal, pocoTotal, -1, "El archivo comprimido no es válido: al extraerlo ocuparía demasiado (\"b.txt\"). No se ha extraído nada."},
      {normal, {}, 5999, "No hay espacio suficiente en el disco para extraer el archivo comprimido. No se ha extraído nada."},
      {normal, {.reservaLibre = 1000}, 6500, "No hay espacio suficiente en el disco para extraer el archivo comprimido. No se ha extraído nada."},
      // Each entry passes on its own; the whole is judged against the archive's size.
      {normal, {.proporcionTotal = 2, .totalSinProporcion = 1000}, -1,
       "El archivo comprimido no es válido: al extraerlo ocuparía demasiado (\"b.txt\"). No se ha extraído nada."},
      {normal, {}, 6000, ""},
  };
  for (const auto& c : casos) {
    const QString destino = dir.filePath("destino");
    QDir(destino).removeRecursively();
    comprimido::pruebas::fijaEspacioLibre(c.libre);
    comprimido::Opciones opciones;
    opciones.limites = c.limites;
    EXPECT_EQ(comprimido::extrae(c.archivo, destino, {}, opciones), c.error);
    comprimido::pruebas::fijaEspacioLibre(-1);
    EXPECT_EQ(QFileInfo::exists(destino), c.error.isEmpty()) << c.error.toStdString();
  }
}

// One entry alone, under the same limits, told apart by kind of failure.
TEST(Zip, UnaEntradaSolaDentroDeLosLimites) {
  QTemporaryDir dir;
  const QString bomba = dir.filePath("bomba.zip"), normal = dir.filePath("normal.zip");
  zipConDatos(bomba, {{"ferrumba.imp", QByteArray(8 << 20, '\0')}});
  zipConDatos(normal, {{"x/ferrumba.imp", QByteArray(3000, 'a')}});
  const QString destino = dir.filePath("sale.imp");
  const struct {
    QString archivo, nombre;
    comprimido::Limites limites;
    qint64 libre;
    comprimido::Fallo fallo;
  } casos[] = {
      {bomba, "ferrumba.imp", {}, -1, comprimido::Fallo::Demasiado},
      {normal, "x/ferrumba.imp", {.totalMaximo = 2999}, -1, comprimido::Fallo::Demasiado},
      {normal, "x/ferrumba.imp", {.proporcionTotal = 2, .totalSinProporcion = 1000}, -1, comprimido::Fallo::Demasiado},
      {normal, "x/ferrumba.imp", {.reservaLibre = 100}, 3099, comprimido::Fallo::SinEspacio},
      {normal, "otra.imp", {}, -1, comprimido::Fallo::Danado},
      {normal, "x/ferrumba.imp", {.reservaLibre = 100}, 3100, comprimido::Fallo::Ninguno},
  };
  for (const auto& c : casos) {
    comprimido::pruebas::fijaEspacioLibre(c.libre);
    comprimido::Fallo fallo = comprimido::Fallo::Otro;
    const QString error = comprimido::extraeEntrada(c.archivo, c.nombre, destino, c.limites, {}, &fallo);
    comprimido::pruebas::fijaEspacioLibre(-1);
    EXPECT_EQ(fallo, c.fallo) << error.toStdString();
    EXPECT_EQ(error.isEmpty(), c.fallo == comprimido::Fallo::Ninguno);
    EXPECT_EQ(QFileInfo::exists(destino), c.fallo == comprimido::Fallo::Ninguno) << error.toStdString();
  }
  EXPECT_EQ(lee(destino), QByteArray(3000, 'a'));
}

// Only the entries the caller accepts come out, and only they are judged.
TEST(Zip, SoloLasEntradasAceptadas) {
  QTemporaryDir dir;
  const QString zip = dir.filePath("mezcla.zip");
  zipConDatos(zip, {{"fotos/a.jpg", "a"}, {"../fuera.txt", "x"}, {"datos/b.jpg", "b"}});
  comprimido::Opciones opciones;
  opciones.soloNombreBase = true;
  opciones.acepta = [](const QString& n) { return n.startsWith("fotos/"); };
  ASSERT_EQ(comprimido::extrae(zip, dir.filePath("f"), {}, opciones), "");
  EXPECT_EQ(contenido(dir.filePath("f")), (QMap<QString, QByteArray>{{"a.jpg", "a"}}));
}

TEST(Zip, SoloNombreBase) {
  QTemporaryDir dir;
  const QString zip = dir.filePath("fotos.cof");
  zipConDatos(zip, {{"fotos/", ""}, {"fotos/a.jpg", "a"}, {"b.jpg", "b"}, {"c:\\viejo\\c.jpg", "c"}});
  comprimido::Opciones planos;
  planos.soloNombreBase = true;
  ASSERT_EQ(comprimido::extrae(zip, dir.filePath("f"), {}, planos), "");
  EXPECT_EQ(contenido(dir.filePath("f")),
            (QMap<QString, QByteArray>{{"a.jpg", "a"}, {"b.jpg", "b"}, {"c.jpg", "c"}}));
  for (const QString malo : {"x/..", "x/.", "x\\"}) {
    zipConDatos(zip, {{"b.jpg", "b"}, {malo, "m"}});
    EXPECT_EQ(comprimido::extrae(zip, dir.filePath("g"), {}, planos),
              "El archivo comprimido contiene un nombre no permitido: \"" + malo + "\". No se ha extraído nada.");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("g")));
  }
}

// Bytes that deflate partly: runs of text with random stretches between.
QByteArray mezcla(qint64 n) {
  QByteArray r;
  r.reserve(n);
  QRandomGenerator azar(n);
  while (r.size() < n) {
    if (azar.bounded(3) == 0)
      for (int i = azar.bounded(1, 600); i > 0; --i) r.append(char(azar.bounded(256)));
    else
      r.append(QByteArray("toro bravo de la ganadería ").repeated(azar.bounded(1, 40)));
  }
  r.truncate(n);
  return r;
}

// Files cut into small pieces deflated on one or several threads come out
// whole: through our extraction (libzip checks the CRC), and through
// Python's zipfile where there is one. Sizes around the piece boundaries.
TEST(Zip, PiezasDefladasEnParaleloSeLeenEnteras) {
  constexpr qint64 p = 4096;
  struct Caso {
    qint64 tamano;
    int hilos;
  };
  const Caso casos[] = {{0, 4}, {1, 4}, {p - 1, 4}, {p, 4}, {p + 1, 4}, {5 * p + 7, 1}, {40 * p + 123, 4}, {300 * p, 8}};
  QTemporaryDir dir;
  QStringList pares;
  for (const Caso& c : casos) {
    const QString n = QString::number(c.tamano) + "-" + QString::number(c.hilos);
    const QString origen = dir.filePath(n + ".imp"), zip = dir.filePath(n + ".cop");
    escribe(origen, mezcla(c.tamano));
    QFile::setPermissions(origen, QFile::ReadOwner | QFile::WriteOwner);
    comprimido::pruebas::fijaPiezas(p, c.hilos);
    QVector<double> avances;
    const QString error = comprimido::crea(zip, {{origen, "datos/ferrumba.imp"}}, [&](double f) {
      avances << f;
      return true;
    });
    comprimido::pruebas::fijaPiezas(0, 0);
    ASSERT_EQ(error, "") << n.toStdString();
    EXPECT_TRUE(std::is_sorted(avances.begin(), avances.end()));
    EXPECT_EQ(avances.value(avances.size() - 1), 1.0);

    ASSERT_EQ(comprimido::extraeEntrada(zip, "datos/ferrumba.imp", dir.filePath("fuera"), {}), "");
    EXPECT_TRUE(lee(dir.filePath("fuera")) == lee(origen)) << n.toStdString();
    // the file's time and permissions, as libzip's own file source gives
    int e = 0;
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &e);
    ASSERT_NE(z, nullptr);
    zip_stat_t st;
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    ASSERT_EQ(zip_stat_index(z, 0, 0, &st), 0);
    ASSERT_EQ(zip_file_get_external_attributes(z, 0, 0, &sistema, &atributos), 0);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    EXPECT_LE(std::abs(qint64(st.mtime) - QFileInfo(origen).lastModified().toSecsSinceEpoch()), 2);
    EXPECT_EQ(sistema, ZIP_OPSYS_UNIX);
    EXPECT_EQ(atributos >> 16, 0100600u);
    zip_discard(z);
    pares << zip << origen;
  }
  const QString python = prueba::python("zipfile");
  if (python.isEmpty()) GTEST_SKIP() << "falta python3 para leer los archivos con otro lector";
  QProcess py;
  py.start(python, QStringList{"-c",
                               "import sys, zipfile\n"
                               "a = sys.argv[1:]\n"
                               "for archivo, origen in zip(a[::2], a[1::2]):\n"
                               "    with zipfile.ZipFile(archivo) as z:\n"
                               "        assert z.testzip() is None, archivo\n"
                               "        assert z.namelist() == ['datos/ferrumba.imp'], archivo\n"
                               "        assert z.read('datos/ferrumba.imp') == open(origen, 'rb').read(), archivo\n"} +
                       pares);
  ASSERT_TRUE(py.waitForFinished(60000));
  EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
}

// A file that changes while its pieces are being deflated fails the archive
// instead of leaving an entry whose CRC does not match its bytes.
TEST(Zip, ArchivoQueCambiaAlComprimirloNoSeGuarda) {
  QTemporaryDir dir;
  const QString origen = dir.filePath("ferrumba.imp"), zip = dir.filePath("copia.cop");
  escribe(origen, mezcla(40 * 4096));
  escribe(zip, "copia anterior");
  comprimido::pruebas::fijaPiezas(4096, 1);  // two pieces ahead of the writer at the most
  bool cambiado = false;
  const QString error = comprimido::crea(zip, {{origen, ""}}, [&](double) {
    if (!cambiado) {
      QFile f(origen);
      EXPECT_TRUE(f.open(QIODevice::ReadWrite));
      f.seek(39 * 4096);
      f.write("otra cosa");
      cambiado = true;
    }
    return true;
  });
  comprimido::pruebas::fijaPiezas(0, 0);
  EXPECT_TRUE(error.startsWith("No se puede escribir el archivo comprimido")) << error.toStdString();
  EXPECT_EQ(lee(zip), "copia anterior");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"copia.cop", "ferrumba.imp"}));
}

}  // namespace
