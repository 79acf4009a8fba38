// Files written for the user on a disk that fills up half-way: the old file
// stays byte for byte, no temporary file is left, and the message names the
// full disk and its folder. The engine's and libraries' English stays out
// of what the user reads.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Db.h"
#include "platform/Guardado.h"
#include "platform/Hoja.h"
#include "platform/Informe.h"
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
// in a folder goes at the next write there: the program's own hidden
// temporaries that nothing has written to for a while. A save still going
// on, or a file that is not one of ours, stays.
TEST(Escritura, RestosDeGuardadosCortadosSeQuitanAlVolverAEscribir) {
  QTemporaryDir dir;
  const QDateTime ayer = QDateTime::currentDateTime().addDays(-1);
  const auto deja = [&](const QString& nombre, bool viejo) {
    const QString ruta = dir.filePath(nombre);
    ASSERT_TRUE(prueba::escribeArchivo(ruta, QByteArray(5000, 'x')));
    if (!viejo) return;
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(ayer, QFileDevice::FileModificationTime));
  };
  const QStringList restos = {".informe.pdf.0a1b2c3d.tmp", ".Datos(1-2-2026).cop.89abcdef.tmp",
                              ".Datos(1-2-2026).cop.89abcdef.tmp-journal", ".Datos(1-2-2026).cop.00ff00ff.tmp.Ab12Cd"};
  const QStringList quedan = {".notas.tmp", ".informe.pdf.0a1b2c3d.tmp.bak", "informe.pdf.0a1b2c3d.tmp",
                              ".lista.xlsx.12345678.tmp"};
  for (const QString& n : restos) deja(n, true);
  for (const QString& n : quedan) deja(n, n != ".lista.xlsx.12345678.tmp");  // the last one is being written now
  // A save of this program that is writing its temporary file.
  const guardado::Temporal enCurso(dir.filePath("otro.pdf"));
  ASSERT_TRUE(prueba::escribeArchivo(enCurso.ruta(), "a medias"));
  QFile f(enCurso.ruta());
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(ayer, QFileDevice::FileModificationTime));
  f.close();

  ASSERT_EQ(guardado::escribeSeguro(dir.filePath("nuevo.pdf"),
                                    [](const QString& ruta) { return guardado::escribeDatos(ruta, "pdf"); }),
            "");
  QStringList esperados = quedan;
  esperados << QFileInfo(enCurso.ruta()).fileName() << "nuevo.pdf";
  esperados.sort();
  QStringList hay = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  hay.sort();
  EXPECT_EQ(hay, esperados);
}

}  // namespace
