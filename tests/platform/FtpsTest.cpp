// FTPS transfers against a local vsftpd started by the test with its own
// configuration and certificate; a server without TLS is refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Ftps.h"
#include "platform/Web.h"
#include "support/Documentos.h"
#include "support/Servidores.h"

namespace {

// Each test gets its own server and temporary folder. The server is started from the test body,
// not from a SetUp, because one test needs it without TLS.
class Ftps : public ::testing::Test {
 protected:
  // GTEST_SKIP returns only from this function, so each test must check IsSkipped() right after
  // calling it or it would go on without a server. The server's own certificate is registered as
  // an authority so that the client accepts it.
  void arranca(bool tls = true) {
    const QString e = servidor.arranca(tls);
    if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
    web::fijaAutoridades(servidor.certificado());
  }
  // The authorities outlive the fixture, so they are emptied here; this also runs after a skip or
  // a failed ASSERT.
  void TearDown() override { web::fijaAutoridades({}); }
  // Call it after arranca(), since the port comes from the running server.
  ftps::Cuenta cuenta() {
    ftps::Cuenta c;
    c.servidor = "127.0.0.1";
    c.puerto = servidor.puerto();
    c.usuario = prueba::ServidorFtps::usuario();
    c.clave = "Cl4ve-Secreta";
    c.segundosTransferencia = 30;
    return c;
  }
  // EXPECT is used because ASSERT needs a void function, and this one returns the path.
  QString local(const QString& nombre, const QByteArray& datos) {
    const QString r = dir.filePath(nombre);
    EXPECT_TRUE(prueba::escribeArchivo(r, datos));
    return r;
  }
  prueba::ServidorFtps servidor;
  QTemporaryDir dir;
};

TEST_F(Ftps, UnArchivoLlegaEnteroConSuNombreYLasCarpetasQueFaltanSeCrean) {
  arranca();
  if (IsSkipped()) return;
  ftps::Conexion c(cuenta());
  ASSERT_EQ(c.conecta(), "");
  QByteArray foto(300000, '\0');
  // As 7 is odd, i * 7 cut to a byte runs through all 256 values: i = 38 gives 266, stored as 10
  // (line feed), and i = 75 gives 525, stored as 13 (carriage return). A transfer that translated
  // line ends or stopped at a zero byte would fail the comparison.
  for (int i = 0; i < foto.size(); ++i) foto[i] = static_cast<char>(i * 7);
  ASSERT_EQ(c.sube(local("foto 1.jpg", foto), "/www/ABC/foto 1.jpg"), "");
  EXPECT_EQ(prueba::leeArchivo(servidor.raiz() + "/www/ABC/foto 1.jpg"), foto);
  // Nothing left under a temporary name.
  EXPECT_EQ(QDir(servidor.raiz() + "/www/ABC").entryList(QDir::Files | QDir::Hidden), QStringList{"foto 1.jpg"});

  // A second upload replaces it.
  ASSERT_EQ(c.sube(local("otra.jpg", "nueva"), "/www/ABC/foto 1.jpg"), "");
  // Five bytes replace 300000, so a tail left from the first upload would show here.
  EXPECT_EQ(prueba::leeArchivo(servidor.raiz() + "/www/ABC/foto 1.jpg"), "nueva");

  QList<ftps::Entrada> entradas;
  ASSERT_EQ(c.lista("/www", entradas), "");
  ASSERT_EQ(entradas.size(), 1);
  EXPECT_EQ(entradas[0].nombre, "ABC");
  EXPECT_TRUE(entradas[0].carpeta);
  // The same list is passed again and must hold one entry, so lista() has to drop the earlier
  // result.
  ASSERT_EQ(c.lista("/www/ABC", entradas), "");
  ASSERT_EQ(entradas.size(), 1);
  EXPECT_EQ(entradas[0].nombre, "foto 1.jpg");
  EXPECT_EQ(entradas[0].bytes, 5);
  EXPECT_FALSE(entradas[0].carpeta);
}

TEST_F(Ftps, OperacionesDeCarpetasYArchivos) {
  arranca();
  if (IsSkipped()) return;
  ftps::Conexion c(cuenta());
  EXPECT_EQ(c.creaCarpeta("/www/divhie"), "");
  EXPECT_EQ(c.creaCarpeta("/www/divhie"), "No se ha podido crear la carpeta \"/www/divhie\" en el servidor FTP.");
  // Unlike creaCarpeta(), this accepts that /www/divhie already exists and adds both missing
  // levels.
  EXPECT_EQ(c.creaCarpetas("/www/divhie/a/b"), "");
  EXPECT_EQ(c.compruebaCarpeta("/www/divhie/a/b"), "");
  EXPECT_NE(c.compruebaCarpeta("/www/no-existe"), "");
  ASSERT_EQ(c.sube(local("h.gif", "GIF89a"), "/www/divhie/ABC_h.gif"), "");
  EXPECT_EQ(c.renombra("/www/divhie/ABC_h.gif", "/www/divhie/XYZ_h.gif"), "");
  EXPECT_TRUE(QFile::exists(servidor.raiz() + "/www/divhie/XYZ_h.gif"));

  const QString bajado = dir.filePath("bajado.gif");
  EXPECT_EQ(c.descarga("/www/divhie/XYZ_h.gif", bajado, false), "");
  EXPECT_EQ(prueba::leeArchivo(bajado), "GIF89a");
  EXPECT_NE(c.descarga("/www/divhie/XYZ_h.gif", bajado, false), "");  // exists, not replaced
  // Replacing is allowed here, so the failure comes from the missing remote file; it must not
  // leave an empty local one.
  EXPECT_NE(c.descarga("/www/divhie/nada.gif", dir.filePath("nada.gif"), true), "");
  EXPECT_FALSE(QFile::exists(dir.filePath("nada.gif")));

  EXPECT_EQ(c.borra("/www/divhie/XYZ_h.gif"), "");
  EXPECT_FALSE(QFile::exists(servidor.raiz() + "/www/divhie/XYZ_h.gif"));
  EXPECT_NE(c.borra("/www/divhie/XYZ_h.gif"), "");
  EXPECT_EQ(c.borraCarpeta("/www/divhie/a/b"), "");
  EXPECT_FALSE(QFileInfo::exists(servidor.raiz() + "/www/divhie/a/b"));
  QString inicial;
  EXPECT_EQ(c.carpetaInicial(inicial), "");
  EXPECT_EQ(inicial, "/");
}

TEST_F(Ftps, RutasPeligrosasYArchivosQueFaltanSeRechazanSinTocarElServidor) {
  arranca();
  if (IsSkipped()) return;
  ftps::Conexion c(cuenta());
  const QString f = local("a.jpg", "x");
  // The local file exists, so only the route can cause the refusal: relative, with dot or empty
  // segments, with a line end that would start a second FTP command, or without a file name.
  for (const char* ruta :
       {"www/a.jpg", "/www/../a.jpg", "/www/./a.jpg", "/www//a.jpg", "/www/a.jpg\r\nDELE x", "/www/carpeta/"})
    EXPECT_EQ(c.sube(f, ruta), QString("La ruta \"%1\" del servidor FTP no es válida.").arg(ruta)) << ruta;
  EXPECT_EQ(c.sube(dir.filePath("no-esta.jpg"), "/www/a.jpg"),
            QString("No se puede leer el archivo \"%1\".").arg(QDir::toNativeSeparators(dir.filePath("no-esta.jpg"))));
  // Hidden entries and folders count too, so a refused route may not even leave a folder behind.
  EXPECT_EQ(QDir(servidor.raiz() + "/www").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{});
}

TEST_F(Ftps, UnServidorSinCifradoOConCertificadoNoValidoSeRechaza) {
  arranca(false);
  if (IsSkipped()) return;
  ftps::Conexion c(cuenta());
  EXPECT_EQ(c.sube(local("a.jpg", "x"), "/www/a.jpg"),
            "El servidor FTP \"127.0.0.1\" no admite una conexión cifrada; no se ha enviado nada.");
  EXPECT_FALSE(QFile::exists(servidor.raiz() + "/www/a.jpg"));
}

TEST_F(Ftps, UnCertificadoQueNoEsDeConfianzaSeRechaza) {
  arranca();
  if (IsSkipped()) return;
  // Undoes the registration made by arranca() before connecting, so the server's certificate has
  // no known authority.
  web::fijaAutoridades({});
  ftps::Conexion c(cuenta());
  EXPECT_EQ(c.conecta(), "El certificado del servidor \"127.0.0.1\" no es válido; no se ha seguido con la conexión.");
  c.desconecta();
  ftps::Cuenta otra = cuenta();
  // A port that refuses the connection must give a different message from a rejected certificate.
  otra.puerto = 1;  // nobody there
  ftps::Conexion d(otra);
  EXPECT_EQ(d.conecta(), "No se puede conectar con el servidor \"127.0.0.1\". Compruebe la conexión a internet.");
}

}  // namespace
