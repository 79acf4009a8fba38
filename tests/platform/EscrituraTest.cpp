// Files written for the user on a disk that fills up half-way: the old file
// stays byte for byte, no temporary file is left, and the message names the
// full disk and its folder. The engine's and libraries' English stays out
// of what the user reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <cerrno>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include "platform/Db.h"
#include "platform/Guardado.h"
#include "platform/Hoja.h"
#include "platform/Informe.h"
#include "platform/Zip.h"
#include "support/Documentos.h"
#include "support/Entorno.h"

namespace {

informe::Documento documento() {
  informe::Documento d(QStringLiteral("Listado de prueba"));
  informe::Redactor r(d);
  for (int i = 0; i < 300; ++i)
    r.parrafo(QStringLiteral("Línea %1 del listado de los toros de la ganadería, con su reseña.").arg(i),
              informe::Fuente());
  r.termina();
  return d;
}

QVector<hoja::Tabla> libro() {
  hoja::Tabla t;
  t.titulos = {QStringLiteral("Código"), QStringLiteral("Nombre")};
  for (int i = 0; i < 2000; ++i) t.filas.append({QString::number(i), QStringLiteral("Toro número %1").arg(i)});
  return {t};
}

// The words of the engine and the libraries that the user never reads.
const char* const kIngles[] = {"malformed", "no such table", "unable to open", "Error opening", "Write error",
                               "No space left", "Zip generic", "ZIP_ERRNO", "Detalle", "database"};

void sinIngles(const QString& texto) {
  for (const char* palabra : kIngles) EXPECT_FALSE(texto.contains(QLatin1String(palabra))) << qPrintable(texto);
}

TEST(Escritura, PdfRtfYExcelEnUnDiscoQueSeLlenaDejanElArchivoAnterior) {
  const informe::Documento d = documento();
  const struct {
    const char* tipo;
    std::function<QString(const QString&)> escribe;
  } escritores[] = {
      {"pdf", [&](const QString& r) { return informe::exportaPdf(d, r); }},
      {"rtf", [&](const QString& r) { return informe::exportaRtf(d, r); }},
      {"xlsx", [&](const QString& r) { return hoja::escribe(r, libro()); }},
  };
  for (const auto& e : escritores) {
    SCOPED_TRACE(e.tipo);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("informe.") + QLatin1String(e.tipo));
    const QByteArray anterior = "el documento de la semana pasada";
    ASSERT_TRUE(prueba::escribeArchivo(ruta, anterior));
    {
      // Room for the start of the file only: the disk fills up half-way.
      prueba::DiscoLleno lleno(4000, -1);
      const QString error = e.escribe(ruta);
      EXPECT_EQ(error, guardado::mensajeSinEspacio(ruta));
      EXPECT_TRUE(error.contains(QDir::toNativeSeparators(dir.path()))) << qPrintable(error);
      sinIngles(error);
    }
    EXPECT_EQ(prueba::leeArchivo(ruta), anterior);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(ruta).fileName()});
    // With room, the same writer replaces it.
    ASSERT_EQ(e.escribe(ruta), "");
    EXPECT_GT(QFileInfo(ruta).size(), 4000);
  }
}

// The report viewer's save wraps the exporter's own: the user's name is told.
TEST(Escritura, GuardarComoNombraElArchivoDelUsuario) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("informe.pdf");
  prueba::DiscoLleno lleno(2000, -1);
  const informe::Documento d = documento();
  EXPECT_EQ(guardado::escribeSeguro(ruta, [&](const QString& t) { return informe::exportaPdf(d, t); }),
            guardado::mensajeSinEspacio(ruta));
  EXPECT_TRUE(guardado::mensajeSinEspacio(ruta).contains("\"informe.pdf\"")) << qPrintable(guardado::mensajeSinEspacio(ruta));
  EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::Files | QDir::Hidden));
}

TEST(Escritura, UnDiscoLlenoDeVerdadSeNombra) {
  if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  guardado::Salida s(QStringLiteral("/dev/full"));
  ASSERT_TRUE(s.abre());
  s.write(QByteArray(100000, 'x'));
  const QString error = s.termina();
  EXPECT_TRUE(s.sinEspacio());
  EXPECT_TRUE(error.startsWith("No hay espacio libre suficiente en el disco")) << qPrintable(error);
}

TEST(Escritura, CualquierEscritorEnUnDiscoSinEspacioLoDice) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("datos.txt");
  ASSERT_TRUE(prueba::escribeArchivo(ruta, "antes"));
  prueba::DiscoLleno lleno(-1, 0);
  // A writer of its own whose words say nothing of the cause.
  const QString error = guardado::escribeSeguro(ruta, [](const QString& t) {
    prueba::escribeArchivo(t, "a medias");
    return QStringLiteral("Write error: No space left on device");
  });
  EXPECT_EQ(error, guardado::mensajeSinEspacio(ruta));
  EXPECT_EQ(prueba::leeArchivo(ruta), "antes");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(Escritura, ErroresDelMotorSinSuIngles) {
  QTemporaryDir dir;
  const db::Error danada = db::Error::delMotor(11, QStringLiteral("database disk image is malformed"));
  EXPECT_EQ(danada.mensaje(), "El archivo de la base de datos está dañado.");
  EXPECT_EQ(danada.detalle(), "database disk image is malformed");
  EXPECT_EQ(QString::fromUtf8(danada.what()), danada.mensaje());
  // A folder where the database should be.
  const QString carpeta = dir.filePath("ferrumba.imp");
  ASSERT_TRUE(QDir().mkpath(carpeta));
  try {
    db::Database::en(carpeta).scalar("SELECT 1");
    ADD_FAILURE() << "a folder opened as a database";
  } catch (const db::Error& e) {
    sinIngles(e.mensaje());
    EXPECT_TRUE(e.mensaje().contains("es una carpeta")) << qPrintable(e.mensaje());
  }
  db::Database::cierra(carpeta);
}

}  // namespace

namespace {

// What a save or a backup cut short (a power cut, a killed program) left
// in a folder goes at the next write there: the program's own temporaries,
// with its mark, that nothing has written to for a while. A save still
// going on, and every file without the mark (the user's, whatever its
// name looks like, and the program's earlier form), stay.
TEST(Escritura, RestosDeGuardadosCortadosSeQuitanAlVolverAEscribir) {
  QTemporaryDir dir;
  const qint64 hace = 11 * 60;
  const QString marca = ".~ferrumba-0123456789abcdef~.tmp";
  const QStringList restos = {marca, marca + "-journal", marca + "-wal", marca + "-shm", marca + ".2kxkyr"};
  QStringList quedan = prueba::ajenosComoTemporales();
  quedan << marca + ".bak" << marca + "-journal.old" << ".~ferrumba-0123abcd~.tmp" << ".~ferrumba-0123456789ABCDEF~.tmp"
         << "~ferrumba-0123456789abcdef~.tmp" << ".~ferrumba-0123456789abcdef~.tmp.2kxky";
  for (const QString& n : restos + quedan) ASSERT_TRUE(prueba::dejaArchivo(dir.path(), n, hace)) << qPrintable(n);
  // Another copy of the program writing now.
  const QString reciente = ".~ferrumba-fedcba9876543210~.tmp";
  ASSERT_TRUE(prueba::dejaArchivo(dir.path(), reciente, 0));
  // A save of this program that is writing its temporary file.
  const guardado::Temporal enCurso(dir.filePath("otro.pdf"));
  const QString propio = QFileInfo(enCurso.ruta()).fileName();
  EXPECT_TRUE(guardado::esTemporalPropio(propio)) << qPrintable(propio);
  ASSERT_TRUE(prueba::dejaArchivo(dir.path(), propio, 24 * 3600));

  ASSERT_EQ(guardado::escribeSeguro(dir.filePath("nuevo.pdf"),
                                    [](const QString& ruta) { return guardado::escribeDatos(ruta, "pdf"); }),
            "");
  QStringList esperados = quedan;
  esperados << reciente << propio << "nuevo.pdf";
  esperados.sort();
  QStringList hay = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  hay.sort();
  EXPECT_EQ(hay, esperados);
}

// Every save tells why it failed in the same words: a folder that is not
// there, one the user may not write, a read-only file, a file a running
// program holds.
TEST(Escritura, CadaFalloDiceSuCausa) {
  QTemporaryDir dir;
  const bool administrador = geteuid() == 0;  // writes through any permission
  const auto pdf = [](const QString& r) { return guardado::escribeDatos(r, "pdf"); };
  const auto nativo = [](const QString& r) { return QDir::toNativeSeparators(r); };
  EXPECT_EQ(guardado::escribeSeguro(dir.filePath("no/existe/informe.pdf"), pdf),
            "No existe la carpeta \"" + nativo(dir.filePath("no/existe")) + "\".");

  const QString cerrada = dir.filePath("cerrada");
  ASSERT_TRUE(QDir().mkpath(cerrada));
  QFile::setPermissions(cerrada, QFile::ReadOwner | QFile::ExeOwner);
  if (administrador) guardado::pruebas::fijaSinPermiso(cerrada);
  const QString sinPermiso = "No se ha podido guardar \"informe.pdf\": no tiene permiso para escribir en la carpeta \"" +
                             nativo(cerrada) + "\" o su disco es de solo lectura. Guarde el archivo en otra carpeta.";
  EXPECT_EQ(guardado::escribeSeguro(cerrada + "/informe.pdf", pdf), sinPermiso);
  EXPECT_EQ(guardado::escribeDatos(cerrada + "/informe.pdf", "pdf"), sinPermiso);
  EXPECT_EQ(guardado::causaEscritura(cerrada + "/informe.pdf"), guardado::Causa::SinPermiso);
  guardado::pruebas::fijaSinPermiso({});
  QFile::setPermissions(cerrada, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(QDir(cerrada).entryList(QDir::Files | QDir::Hidden).isEmpty());

  if (!administrador) {
    const QString leida = dir.filePath("leida.txt");
    ASSERT_TRUE(prueba::escribeArchivo(leida, "antes"));
    QFile::setPermissions(leida, QFile::ReadOwner);
    EXPECT_EQ(guardado::escribeDatos(leida, "después"),
              "El archivo \"" + nativo(leida) +
                  "\" es de solo lectura y no tiene permiso para sustituirlo. Guárdelo con otro nombre o en otra carpeta.");
    EXPECT_EQ(prueba::leeArchivo(leida), "antes");
  }

  // A running program's file cannot be written while it runs.
  const QString programa = dir.filePath("espera");
  ASSERT_TRUE(QFile::copy("/bin/sleep", programa));
  QProcess p;
  p.start(programa, {"30"});
  ASSERT_TRUE(p.waitForStarted());
  const int fd = ::open(QFile::encodeName(programa).constData(), O_WRONLY);
  const bool ocupado = fd < 0 && errno == ETXTBSY;
  if (fd >= 0) ::close(fd);
  if (ocupado) {
    EXPECT_EQ(guardado::escribeDatos(programa, "x"), guardado::mensajeEnUso(programa));
    EXPECT_EQ(guardado::mensajeEnUso(programa), "El archivo \"" + nativo(programa) +
                                                    "\" está en uso por otra aplicación. Cierre el archivo e "
                                                    "inténtelo de nuevo.");
    // A temporary of it that fails fails for its own reasons: the busy
    // target would not have stopped its rename.
    const guardado::Temporal temporal(programa);
    EXPECT_EQ(guardado::motivoEscritura(temporal.ruta()), "No se ha podido escribir \"" + nativo(programa) + "\".");
  }
  p.kill();
  p.waitForFinished();
}

// The temporaries an archive's save writes, its zip library's own among
// them, carry the mark the clean-up looks for.
TEST(Escritura, LosTemporalesDeUnArchivoComprimidoLlevanLaMarca) {
  QTemporaryDir dir;
  ASSERT_TRUE(prueba::escribeArchivo(dir.filePath("datos/base.imp"), QByteArray(4 << 20, 'd')));
  QMutex m;
  QSet<QString> vistos;
  const QString error = comprimido::crea(dir.filePath("copia.cop"), {{dir.filePath("datos/base.imp"), "base.imp"}},
                                         [&](double) {
                                           QMutexLocker l(&m);
                                           for (const QString& n : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                                             if (n != "copia.cop") vistos << n;
                                           return true;
                                         });
  ASSERT_EQ(error, "");
  int delZip = 0;
  for (const QString& n : vistos) {
    EXPECT_TRUE(guardado::esTemporalPropio(n)) << qPrintable(n);
    if (!n.endsWith(".tmp")) ++delZip;
  }
  EXPECT_GT(delZip, 0) << "the zip library's temporary was not seen";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"copia.cop"});
}

}  // namespace
