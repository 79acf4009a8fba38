// The genealogy export's save dialog: it opens in the user's documents and
// never replaces the live database or another file of the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "core/Globales.h"
#include "genealogy/frmGCI.h"
#include "platform/Archivos.h"
#include "support/Documentos.h"
#include "support/Entorno.h"

namespace {

TEST(TraspasoGenealogia, NoSustituyeLaBaseDeDatosYProponeDocumentos) {
  prueba::Carpeta carpeta;
  prueba::escribeArchivo(g::rutaBaseGenealogia, "plantilla");
  const QByteArray antes = prueba::leeArchivo(g::rutaBaseDatos);
  prueba::GuionDialogos guion;
  for (const QString& elegido : {g::rutaBaseDatos, QDir(carpeta.ruta()).filePath("FERRUMBA.IMP"),
                                 QDir(carpeta.ruta()).filePath("fotos/copia.imp")}) {
    guion->llamadas.clear();
    guion->textos = {elegido};
    guion->respuestas = {dlg::Respuesta::Si};
    EXPECT_FALSE(genealogy::GuardaArchivoGenealogia(g::rutaBaseGenealogia)) << elegido.toStdString();
    ASSERT_EQ(guion->llamadas.size(), 2u);
    // Not in Informes, whose ferrumbagenealogia.imp is the template's staging copy.
    EXPECT_EQ(guion->llamadas[0].texto, QDir(archivos::carpetaDocumentos()).filePath("ferrumbaGenealogia"));
    EXPECT_TRUE(guion->llamadas[1].texto.contains("es un archivo del propio programa"))
        << guion->llamadas[1].texto.toStdString();
  }
  EXPECT_EQ(prueba::leeArchivo(g::rutaBaseDatos), antes);
  EXPECT_FALSE(QFile::exists(QDir(carpeta.ruta()).filePath("fotos/copia.imp")));
}

}  // namespace
