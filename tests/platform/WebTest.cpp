// HTTPS requests and SOAP calls against the local stand-in server
// (tests/support/servidores/servicio_web.py) with a certificate made here.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>

#include "core/Utilidades.h"
#include "platform/Db.h"
#include "platform/Resumen.h"
#include "platform/Servicios.h"
#include "platform/Soap.h"
#include "platform/Web.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/Servidores.h"

namespace {

const QString kEspacio = QStringLiteral("https://servicio.ejemplo/ganaderia/");

QString cabecera(const QJsonObject& peticion, const QString& nombre) {
  for (const auto& c : peticion["cabeceras"].toArray())
    if (c[0].toString().compare(nombre, Qt::CaseInsensitive) == 0) return c[1].toString();
  return {};
}

class Web : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString e = servidor.arranca();
    if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
    web::fijaAutoridades(servidor.certificado());
  }
  void TearDown() override { web::fijaAutoridades({}); }
  soap::Servicio servicio(int segundos = 20) {
    soap::Servicio s;
    s.direccion = servidor.url("/WebServices/WebService.asmx");
    s.espacio = kEspacio;
    s.segundosTotal = segundos;
    return s;
  }
  prueba::ServicioWeb servidor;
};

TEST_F(Web, UnaLlamadaSoapLlegaConSusCabecerasYValoresIntactosYSeLeeSuResultado) {
  servidor.guion({{"DatosIpad", QJsonArray{"EXITO"}}});
  const QString nombre = QStringLiteral("TORO <BRAVO> & \"CÍA\" 'Ñ'");
  const QString documento = QStringLiteral("<?xml version=\"1.0\"?><DS><EJEMPLAR NOM=\"A&amp;B\"/></DS>");
  const soap::Resultado r =
      soap::llama(servicio(), "DatosIpad", {{"Usuario", nombre}, {"Clave", "cl<a>&ve"}, {"XML", documento}});
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.texto, "EXITO");

  const auto p = servidor.peticiones();
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(p[0][QString("metodo")].toString(), "POST");
  EXPECT_EQ(p[0][QString("ruta")].toString(), "/WebServices/WebService.asmx");
  EXPECT_EQ(cabecera(p[0], "Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(cabecera(p[0], "SOAPAction"), kEspacio + "DatosIpad");
  const QJsonObject s = p[0][QString("soap")].toObject();
  EXPECT_EQ(s["metodo"].toString(), "DatosIpad");
  EXPECT_EQ(s["espacio"].toString(), kEspacio);
  const QJsonObject el = s["elementos"].toObject();
  EXPECT_EQ(el["Usuario"].toString(), nombre);
  EXPECT_EQ(el["Clave"].toString(), "cl<a>&ve");
  EXPECT_EQ(el["XML"].toString(), documento);
  const QString cuerpo = p[0][QString("cuerpo")].toString();
  const QString inicio =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><DatosIpad xmlns=\"" +
      kEspacio + "\"><Usuario>";
  EXPECT_TRUE(cuerpo.startsWith(inicio)) << cuerpo.toStdString();
}

TEST_F(Web, UnaRespuestaQueNoTraeResultadoEsUnFalloConSuMotivo) {
  const struct {
    const char* orden;
    const char* motivo;
  } casos[] = {
      {"!fallo", "El servicio ha respondido con un error: Error interno del servicio"},
      {"!vacio", "El servicio no ha devuelto ninguna respuesta."},
      {"!basura", "La respuesta del servicio no se puede leer."},
      {"!html", "El servidor ha respondido 404."},
  };
  for (const auto& c : casos) {
    servidor.guion({{"BorrarDatos", QJsonArray{c.orden}}});
    const soap::Resultado r = soap::llama(servicio(), "BorrarDatos", {{"Usuario", "u"}, {"Clave", "c"}});
    EXPECT_FALSE(r.ok) << c.orden;
    EXPECT_TRUE(r.texto.isEmpty()) << c.orden;
    EXPECT_EQ(r.error, QString::fromUtf8(c.motivo)) << c.orden;
  }
  // An empty result is a result.
  servidor.guion({{"BorrarDatos", QJsonArray{""}}});
  const soap::Resultado vacio = soap::llama(servicio(), "BorrarDatos", {{"Usuario", "u"}, {"Clave", "c"}});
  EXPECT_TRUE(vacio.ok);
  EXPECT_EQ(vacio.texto, "");
}

TEST(Soap, LaRespuestaSeLeePorNombreYEspacioDeNombres) {
  const QByteArray inicio =
      "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
      "<s:Body>";
  const QByteArray fin = "</s:Body></s:Envelope>";
  const struct {
    const char* cuerpo;
    bool cerrado;
    bool ok;
    const char* texto;
  } casos[] = {
      {"<GL2Response xmlns=\"https://servicio.ejemplo/ganaderia/\"><GL2Result>https://a/b?c=1&amp;d=2</GL2Result>"
       "</GL2Response>",
       true, true, "https://a/b?c=1&d=2"},
      // another namespace, another method, the result outside its response
      {"<GL2Response xmlns=\"https://otro/\"><GL2Result>X</GL2Result></GL2Response>", true, false, ""},
      {"<GL3Response xmlns=\"https://servicio.ejemplo/ganaderia/\"><GL3Result>X</GL3Result></GL3Response>", true, false,
       ""},
      {"<GL2Result xmlns=\"https://servicio.ejemplo/ganaderia/\">X</GL2Result>", true, false, ""},
      // cut short after the result
      {"<GL2Response xmlns=\"https://servicio.ejemplo/ganaderia/\"><GL2Result>X</GL2Result>", false, false, ""},
  };
  for (const auto& c : casos) {
    const QByteArray b = inicio + c.cuerpo + (c.cerrado ? fin : QByteArray());
    const soap::Resultado r = soap::leeRespuesta(b, kEspacio, "GL2");
    EXPECT_EQ(r.ok, c.ok) << c.cuerpo;
    EXPECT_EQ(r.texto, QString::fromUtf8(c.texto)) << c.cuerpo;
    EXPECT_EQ(r.error.isEmpty(), c.ok) << c.cuerpo;
  }
}

TEST_F(Web, UnaRespuestaAnidadaSinFinSeRechazaEnLaVentanaYEnUnHilo) {
  // 100,000 levels once overflowed the stack while the result was read.
  servidor.guion({{"DatosIpad", QJsonArray{"!profundo 100000"}}});
  const auto llamada = [&] { return soap::llama(servicio(), "DatosIpad", {{"Usuario", "u"}, {"Clave", "c"}}); };
  soap::Resultado r = llamada();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "La respuesta del servicio no se puede leer.");
  r = {};
  QThread* hilo = QThread::create([&] { r = llamada(); });
  hilo->start();
  ASSERT_TRUE(hilo->wait(60000));
  delete hilo;
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "La respuesta del servicio no se puede leer.");
  // A result with a few levels inside is read whole.
  servidor.guion({{"DatosIpad", QJsonArray{"!profundo 90"}}});
  r = llamada();
  EXPECT_TRUE(r.ok) << r.error.toStdString();
}

TEST_F(Web, UnaRespuestaLentaAgotaElTiempoYUnaCanceladaSeCorta) {
  servidor.guion({{"BorrarDatos", QJsonArray{"!lento 8"}}});
  soap::Resultado r = soap::llama(servicio(1), "BorrarDatos", {{"Usuario", "u"}, {"Clave", "c"}});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "El servidor \"127.0.0.1\" no ha respondido a tiempo.");

  QElapsedTimer t;
  t.start();
  r = soap::llama(servicio(60), "BorrarDatos", {{"Usuario", "u"}, {"Clave", "c"}}, [&] { return t.elapsed() < 300; });
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.cancelada);
  EXPECT_EQ(r.error, "Operación cancelada.");
  EXPECT_LT(t.elapsed(), 5000);
}

TEST_F(Web, SoloSeHablaConDireccionesSegurasYCertificadosValidos) {
  web::Peticion p;
  for (const char* url : {"http://192.0.2.10/servicio", "ftp://127.0.0.1/", "https://usuario:clave@127.0.0.1/x"}) {
    p.url = QUrl(url);
    const web::Respuesta r = web::envia(p);
    EXPECT_FALSE(r.recibida) << url;
    EXPECT_FALSE(r.error.isEmpty()) << url;
    EXPECT_FALSE(r.error.contains("clave")) << url;
  }
  EXPECT_TRUE(servidor.peticiones().isEmpty());

  // Our own certificate is no authority of the system.
  web::fijaAutoridades({});
  p.url = servidor.url("/x");
  const web::Respuesta r = web::envia(p);
  EXPECT_FALSE(r.recibida);
  EXPECT_EQ(r.error, "El certificado del servidor \"127.0.0.1\" no es válido; no se ha seguido con la conexión.");
  EXPECT_TRUE(servidor.peticiones().isEmpty());
}

TEST_F(Web, LasRedireccionesSoloSeSiguenAHttpsEnElMismoServidor) {
  const struct {
    const char* destino;
    bool seguida;
  } casos[] = {
      {"https://127.0.0.1:{puerto}/destino", true},
      {"/destino", true},
      {"http://127.0.0.1:{puerto}/destino", false},
      {"https://localhost:{puerto}/destino", false},
  };
  for (const auto& c : casos) {
    servidor.guion({{"origen", QJsonArray{QString("!redirige ") + c.destino}}, {"destino", QJsonArray{"llegada"}}});
    web::Peticion p;
    p.url = servidor.url("/origen");
    const web::Respuesta r = web::envia(p);
    EXPECT_EQ(r.correcta(), c.seguida) << c.destino << " " << r.error.toStdString();
    EXPECT_EQ(r.cuerpo == "llegada", c.seguida) << c.destino;
    if (!c.seguida) {
      EXPECT_TRUE(r.error.contains("no se ha seguido")) << r.error.toStdString();
    }
  }
}

TEST_F(Web, FormulariosArchivosYCredencialesHttp) {
  QTemporaryDir dir;
  const QString archivo = dir.filePath("ferrumba.sql");
  const QByteArray datos = "INSERT INTO T VALUES ('ñ');\r\n" + QByteArray(100000, 'x');
  ASSERT_TRUE(prueba::escribeArchivo(archivo, datos));
  servidor.guion({{"subeBD.php", QJsonArray{"!autentica recibido"}}});

  web::Peticion p;
  p.metodo = "POST";
  p.url = servidor.url("/webservice/subeBD.php");
  p.formulario = {{"usuario", "ganadero ñ", {}, {}, {}}, {"archivo", {}, archivo, {}, "application/sql"}};
  p.usuario = "ganadero";
  p.clave = "s3creta&";
  web::Respuesta r = web::envia(p);
  ASSERT_TRUE(r.correcta()) << r.error.toStdString();
  EXPECT_EQ(r.cuerpo, "recibido");
  auto pet = servidor.peticiones();
  ASSERT_EQ(pet.size(), 1);  // the first try, without credentials, is not recorded
  const QJsonObject f = pet[0][QString("formulario")].toObject();
  EXPECT_EQ(f["campos"][QString("usuario")].toString(), "ganadero ñ");
  EXPECT_EQ(f["archivos"][QString("archivo")][QString("nombre")].toString(), "ferrumba.sql");
  EXPECT_EQ(f["archivos"][QString("archivo")]["md5"].toString(), resumen::hex(datos));
  EXPECT_EQ(f["archivos"][QString("archivo")]["md5"].toString(), resumen::hexArchivo(archivo));
  EXPECT_EQ(pet[0][QString("autorizacion")].toString(), "ganadero:s3creta&");
  EXPECT_FALSE(pet[0][QString("consulta")].toString().contains("s3creta"));

  // A body from a file, sent unchanged, and plain fields url-encoded.
  p = {};
  p.metodo = "POST";
  p.url = servidor.url("/webservice/otro");
  p.archivoCuerpo = archivo;
  p.cabeceras = {{"Content-Type", "text/xml; charset=utf-8"}, {"equipo", "Sala 1"}};
  r = web::envia(p);
  ASSERT_TRUE(r.correcta()) << r.error.toStdString();
  p.archivoCuerpo.clear();
  p.formulario = {{"a", "1 & 2=3", {}, {}, {}}};
  p.cabeceras.clear();
  r = web::envia(p);
  ASSERT_TRUE(r.correcta()) << r.error.toStdString();
  pet = servidor.peticiones();
  ASSERT_EQ(pet.size(), 3);
  EXPECT_EQ(pet[1]["cuerpo_md5"].toString(), resumen::hex(datos));
  EXPECT_EQ(cabecera(pet[1], "equipo"), "Sala 1");
  EXPECT_EQ(pet[2][QString("formulario")][QString("campos")][QString("a")].toString(), "1 & 2=3");

  // The answer has a limit.
  servidor.guion({{"*", QJsonArray{QString(5000, 'z')}}});
  p = {};
  p.url = servidor.url("/grande");
  p.maximoRespuesta = 1000;
  r = web::envia(p);
  EXPECT_FALSE(r.recibida);
  EXPECT_EQ(r.error, "La respuesta del servidor \"127.0.0.1\" es demasiado grande.");
}

TEST_F(Web, LaTrazaDeUnaLlamadaNoGuardaLaClave) {
  QTemporaryDir dir;
  const QString traza = dir.filePath("traza.txt");
  core::fijaRutaArchivoPrueba(traza);
  servidor.guion({{"GL3", QJsonArray{"EXITO"}}});
  const soap::Resultado r =
      soap::llama(servicio(), "GL3", {{"Usuario", "ABC"}, {"Clave", "Zq9<&>w"}, {"XML", "<DS></DS>"}}, {}, true);
  core::fijaRutaArchivoPrueba({});
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  // The answer is the last thing traced.
  const QString texto = QString::fromUtf8(prueba::leeArchivo(traza));
  EXPECT_TRUE(texto.contains("<GL3Result>EXITO</GL3Result>"));

  core::fijaRutaArchivoPrueba(traza);
  web::traza(QString::fromUtf8(soap::sobre(kEspacio, "GL3", {{"Usuario", "ABC"}, {"Clave", "Zq9<&>w"}})));
  core::fijaRutaArchivoPrueba({});
  const QString sobre = QString::fromUtf8(prueba::leeArchivo(traza));
  EXPECT_TRUE(sobre.contains("<GL3 xmlns")) << sobre.toStdString();
  EXPECT_FALSE(sobre.contains("Zq9")) << sobre.toStdString();
  for (const auto& p : servidor.peticiones()) EXPECT_FALSE(p["ruta"].toString().contains("Zq9"));
}

TEST(Soap, ElSobreNoLlevaCaracteresQueXmlNoAdmite) {
  const QByteArray b =
      soap::sobre(kEspacio, "DatosIpad", {{"XML", QString("a") + QChar(1) + "b\r\nc" + QChar(0xFFFF)}});
  QXmlStreamReader r(b);
  QString texto;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == QLatin1String("XML")) texto = r.readElementText();
  }
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  EXPECT_EQ(texto, "ab\nc");
}

TEST(Servicios, LosAjustesSeGuardanYLaClaveFtpNoQuedaEnClaro) {
  prueba::Carpeta carpeta;
  servicios::Ajustes a = servicios::lee(carpeta.bd());
  EXPECT_EQ(a.ftpCarpeta, "/www");
  EXPECT_EQ(a.ftpPuerto, 21);
  EXPECT_TRUE(servicios::direccionTableta(a).isEmpty());
  a.tabletaHost = "tableta.ejemplo.es";
  a.tabletaEspacio = kEspacio;
  a.gremioHost = "gremio.ejemplo.es:8443";
  a.ftpServidor = "ftp.ejemplo.es";
  a.ftpUsuario = "web";
  a.ftpClave = "Pa55 'ñ";
  ASSERT_EQ(servicios::comprueba(a), "");
  servicios::guarda(carpeta.bd(), a);
  const servicios::Ajustes b = servicios::lee(carpeta.bd());
  EXPECT_EQ(b.ftpClave, "Pa55 'ñ");
  EXPECT_EQ(b.gremioHost, "gremio.ejemplo.es:8443");
  EXPECT_EQ(servicios::direccionTableta(b).toString(), "https://tableta.ejemplo.es/WebServices/WebService.asmx");
  EXPECT_EQ(servicios::direccionGremio(b).port(), 8443);
  const QVariant guardada = carpeta.bd().scalar("SELECT valor FROM T_SERVICIOS_WEB WHERE nombre = 'ftpClave'", {});
  EXPECT_FALSE(guardada.toString().contains("Pa55"));

  a.ftpServidor = "ftp.ejemplo.es/x";
  EXPECT_NE(servicios::comprueba(a), "");
  a.ftpServidor.clear();
  a.ftpCarpeta = "www";
  EXPECT_NE(servicios::comprueba(a), "");

  // Written whole or not at all.
  a.ftpCarpeta = "/otra";
  {
    prueba::FalloEscritura f(4);
    EXPECT_THROW(servicios::guarda(carpeta.bd(), a), db::Error);
  }
  EXPECT_EQ(servicios::lee(carpeta.bd()).ftpCarpeta, "/www");
}

TEST(Direcciones, UnaDireccionDevueltaSoloSeAbreSiEsHttpsEnElServidorConfigurado) {
  EXPECT_TRUE(web::direccionDeServicio(QUrl("https://gremio.ejemplo.es/form?id=1"), "gremio.ejemplo.es"));
  EXPECT_TRUE(web::direccionDeServicio(QUrl("https://GREMIO.ejemplo.es/x"), "gremio.ejemplo.es"));
  for (const char* u : {"http://gremio.ejemplo.es/x", "https://gremio.ejemplo.es.malo.com/x", "file:///etc/passwd",
                        "https://a@gremio.ejemplo.es/x", "javascript:alert(1)"})
    EXPECT_FALSE(web::direccionDeServicio(QUrl(u), "gremio.ejemplo.es")) << u;
  EXPECT_FALSE(web::direccionDeServicio(QUrl("https://x/"), ""));
}

}  // namespace
