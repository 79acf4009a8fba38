// The reasons a failed transfer gives the user: Spanish for every libcurl
// code, libcurl's own English only in the log.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <future>

#include "platform/Correo.h"
#include "platform/CurlComun.h"
#include "platform/Ftps.h"
#include "support/Registro.h"

namespace {

// The host name handed to motivo. Nothing connects to it: the loop looks for it inside each
// message, and the exact sentence below repeats it in quotes.
const QString kHost = QStringLiteral("servidor.ejemplo.es");

// Starts at 1 because CURLE_OK is no failure; that code is checked apart at the end and gives an
// empty text.
TEST(MotivosRed, CadaCodigoDeLibcurlSeDiceEnEspanolYSusPalabrasVanAlRegistro) {
  // Every code of this libcurl and some it does not have yet.
  for (int c = 1; c < CURL_LAST + 20; ++c) {
    const auto r = static_cast<CURLcode>(c);
    const QString ingles = QString::fromUtf8(curl_easy_strerror(r));
    // One per code, made before motivo runs, so the words found in it belong to this code and not
    // to an earlier turn of the loop.
    prueba::Registro registro;
    const QString texto = curlcomun::motivo(r, kHost, "detalle del fallo");
    SCOPED_TRACE(QString("%1 %2: %3").arg(c).arg(ingles, texto).toStdString());
    EXPECT_FALSE(texto.isEmpty());
    EXPECT_FALSE(texto.contains(ingles, Qt::CaseInsensitive));
    EXPECT_FALSE(texto.contains(QLatin1String("detalle del fallo")));
    // A transfer stopped by its callback is the one case whose message may leave out the host.
    EXPECT_TRUE(r == CURLE_ABORTED_BY_CALLBACK || texto.contains(kHost));
    EXPECT_TRUE(registro.texto().contains(ingles));
    EXPECT_TRUE(registro.texto().contains(QLatin1String("detalle del fallo")));
  }
  // A code beyond CURL_LAST gets the general sentence, which still names the host.
  EXPECT_EQ(curlcomun::motivo(static_cast<CURLcode>(CURL_LAST + 7), kHost),
            "No se ha podido comunicar con el servidor \"servidor.ejemplo.es\".");
  EXPECT_EQ(curlcomun::motivo(CURLE_OK, kHost), "");
}

// A server that refuses at its greeting, in its own English (one that
// takes no mail, an FTP server that does not take our address).
struct Saludo {
  // Becomes the suffix of the test's name, so it may hold only characters googletest accepts
  // there.
  const char* caso;
  QByteArray saludo;
  std::function<QString(int puerto)> intenta;
  QString esperado;
};

class ServidorAjeno : public ::testing::TestWithParam<Saludo> {};

TEST_P(ServidorAjeno, UnaRespuestaQueNoSeEntiendeSeDiceEnEspanol) {
  QTcpServer servidor;
  // Port 0 lets the system pick a free one, which is why serverPort is read only after listen.
  ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
  QObject::connect(&servidor, &QTcpServer::newConnection,
                   [&servidor] { servidor.nextPendingConnection()->write(GetParam().saludo); });
  const int puerto = servidor.serverPort();
  prueba::Registro registro;
  // The attempt blocks until it has its answer, so it runs on another thread. This thread keeps
  // processing events meanwhile; otherwise newConnection would never fire and the greeting would
  // not be sent.
  auto hecho = std::async(std::launch::async, [&] { return GetParam().intenta(puerto); });
  while (hecho.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(hecho.get(), GetParam().esperado);
  EXPECT_TRUE(registro.texto().contains(QLatin1String("libcurl")));
}

INSTANTIATE_TEST_SUITE_P(
    Servidores, ServidorAjeno,
    ::testing::Values(
        Saludo{"correo", "554 No SMTP service here\r\n",
               [](int puerto) {
                 correo::Servidor s;
                 s.host = "127.0.0.1";
                 s.puerto = puerto;
                 s.direccionRemitente = "ganaderia@ejemplo.es";
                 s.segundos = 10;
                 return correo::envia(s, {"veterinario@ejemplo.es", "Asunto", "Cuerpo", {}});
               },
               "No se ha podido enviar el mensaje. El servidor \"127.0.0.1\" ha respondido de una forma que el "
               "programa no entiende."},
        Saludo{"ftp", "530 Connection refused, unknown IP address\r\n",
               [](int puerto) {
                 ftps::Cuenta c;
                 c.servidor = "127.0.0.1";
                 c.puerto = puerto;
                 c.usuario = "anonymous";
                 c.segundosConexion = 5;
                 c.segundosTransferencia = 10;
                 return ftps::Conexion(c).conecta();
               },
               "El servidor \"127.0.0.1\" ha respondido de una forma que el programa no entiende."}),
    [](const auto& i) { return std::string(i.param.caso); });

}  // namespace
