// The save dialog never writes over the program's own files: the database,
// its companions, the key, the template, the lock file and the picture
// folders, whatever the spelling of the path or the link that leads there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

#include "platform/Archivos.h"
#include "platform/Guardado.h"
#include "support/Documentos.h"
#include "support/Entorno.h"

namespace {

QString sumaDe(const QString& ruta) { return QString::fromLatin1(prueba::leeArchivo(ruta).toHex().left(64)); }

TEST(Guardado, LosArchivosDelProgramaNoSeSustituyen) {
  prueba::Carpeta carpeta;
  const QDir p(carpeta.ruta());
  archivos::creaCarpetas();
  prueba::escribeArchivo(p.filePath("ferrumba.clave"), "clave");
  prueba::escribeArchivo(p.filePath("fotos/1f00.jpg"), "foto");
  QTemporaryDir fuera;
  const QDir f(fuera.path());
  QFile::link(p.filePath("ferrumba.imp"), f.filePath("enlace.imp"));
  QFile::link(p.filePath("ferrumba.imp-wal"), f.filePath("enlace-roto"));  // points nowhere yet
  QFile::link(p.path(), f.filePath("programa"));
  QFile::link(p.filePath("fotos"), f.filePath("mis-fotos"));
  ASSERT_EQ(QFile::copy(p.filePath("ferrumba.imp"), f.filePath("copia.imp")), true);
  const bool duro =
      ::link(QFile::encodeName(p.filePath("ferrumba.clave")).constData(), QFile::encodeName(f.filePath("duro")).constData()) == 0;

  const struct {
    QString ruta;
    bool prohibido;
  } casos[] = {
      {p.filePath("ferrumba.imp"), true},
      {p.filePath("ferrumba.imp-wal"), true},
      {p.filePath("ferrumba.imp-shm"), true},
      {p.filePath("ferrumba.clave"), true},
      {p.filePath("ferrumbagenealogia.imp"), true},
      {p.filePath("ferrumba.lock"), true},
      {p.filePath("FERRUMBA.IMP"), true},
      {p.filePath("Informes/../ferrumba.imp"), true},
      {p.filePath("./fotos/1f00.jpg"), true},
      {p.filePath("fotos/nueva.jpg"), true},
      {p.filePath("DivHie/ABC_h.gif"), true},
      {p.filePath("img/logo.png"), true},
      {p.filePath("fotos"), true},
      {f.filePath("enlace.imp"), true},
      {f.filePath("enlace-roto"), true},
      {f.filePath("programa/ferrumba.imp"), true},
      {f.filePath("mis-fotos/otra.jpg"), true},
      {f.filePath("copia.imp"), false},
      {f.filePath("informe.pdf"), false},
      {p.filePath("informe.pdf"), false},
      {p.filePath("Informes/listado.pdf"), false},
      {p.filePath("ferrumba.imp.pdf"), false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(!guardado::destinoProhibido(c.ruta).isEmpty(), c.prohibido) << c.ruta.toStdString();
  if (duro) EXPECT_FALSE(guardado::destinoProhibido(f.filePath("duro")).isEmpty());

  // Nothing of the program changes, whichever way the save is asked for.
  const QString antes = sumaDe(p.filePath("ferrumba.imp"));
  const QString error = guardado::escribeSeguro(f.filePath("enlace.imp"), [](const QString& t) {
    prueba::escribeArchivo(t, "no es una base de datos");
    return QString();
  });
  EXPECT_TRUE(error.contains("es un archivo del propio programa")) << error.toStdString();
  EXPECT_EQ(sumaDe(p.filePath("ferrumba.imp")), antes);
  EXPECT_TRUE(QFileInfo(f.filePath("enlace.imp")).isSymLink());

  prueba::GuionDialogos dialogos;
  dialogos->textos = {p.filePath("ferrumba.imp")};
  bool escrito = false;
  EXPECT_EQ(guardado::guardaComo("Salvar", "Informe", "Documento de PDF|*.pdf",
                                 [&](const QString&) {
                                   escrito = true;
                                   return QString();
                                 }),
            "");
  EXPECT_FALSE(escrito);
  ASSERT_EQ(dialogos->textosMostrados().size(), 1);
  EXPECT_TRUE(dialogos->textosMostrados()[0].startsWith("\"" + QDir::toNativeSeparators(p.filePath("ferrumba.imp"))));
  EXPECT_EQ(sumaDe(p.filePath("ferrumba.imp")), antes);
}

// Save dialogs start in the program folder's Informes, then in the folder
// used last; never on the staged files of Informes. Open dialogs start in
// the folder used last or in the documents folder.
TEST(Guardado, LosDialogosEmpiezanEnInformesOEnLaUltimaCarpeta) {
  prueba::Carpeta carpeta;
  archivos::anotaCarpetaUsada("/no/existe/x.pdf");  // forgotten: the folder is gone
  const QString informes = QDir(carpeta.ruta()).filePath("Informes");
  const QString documentos = archivos::carpetaDocumentos();
  EXPECT_TRUE(QFileInfo(documentos).isDir());
  EXPECT_EQ(archivos::propuestaParaGuardar("Informe"), QDir(informes).filePath("Informe"));
  EXPECT_EQ(archivos::propuestaParaGuardar(QDir(carpeta.ruta()).filePath("copia.cop")), QDir(informes).filePath("copia.cop"));
  EXPECT_EQ(archivos::propuestaParaGuardar(QDir(carpeta.ruta()).filePath("fotos/x.zip")), QDir(informes).filePath("x.zip"));
  EXPECT_EQ(archivos::propuestaParaGuardar("ferrumbaGenealogia"), QDir(documentos).filePath("ferrumbaGenealogia"));
  EXPECT_EQ(archivos::propuestaParaGuardar("FERRUMBA.imp"), QDir(documentos).filePath("FERRUMBA.imp"));
  EXPECT_EQ(archivos::propuestaParaGuardar("/otra/carpeta/Informe.pdf"), "/otra/carpeta/Informe.pdf");
  EXPECT_EQ(archivos::carpetaParaAbrir(), documentos);
  // The staged files of Informes are the program's own.
  for (const char* propio : {"Informes/ferrumba.imp", "informes/FerrumbaGenealogia.imp", "Informes/ferrumba.imp-wal"})
    EXPECT_FALSE(guardado::destinoProhibido(QDir(carpeta.ruta()).filePath(propio)).isEmpty()) << propio;
  EXPECT_TRUE(guardado::destinoProhibido(QDir(informes).filePath("Informe.pdf")).isEmpty());

  // A folder of the program other than Informes is not remembered.
  archivos::anotaCarpetaUsada(QDir(carpeta.ruta()).filePath("fotos/x.zip"));
  EXPECT_EQ(archivos::carpetaInicial(), informes);
  QTemporaryDir fuera;
  const QString otra = fuera.path();
  archivos::anotaCarpetaUsada(QDir(otra).filePath("Informe.pdf"));
  EXPECT_EQ(archivos::propuestaParaGuardar("Fichas"), QDir(otra).filePath("Fichas"));
  EXPECT_EQ(archivos::propuestaParaGuardar("ferrumbaGenealogia"), QDir(otra).filePath("ferrumbaGenealogia"));
  EXPECT_EQ(archivos::carpetaParaAbrir(), otra);
  archivos::anotaCarpetaUsada("");  // a cancelled dialog changes nothing
  EXPECT_EQ(archivos::carpetaInicial(), otra);
  archivos::anotaCarpetaUsada("/no/existe/x.pdf");
}

}  // namespace
