// Mail over SMTP to a local server started by the test (python3-aiosmtpd)
// with STARTTLS and a certificate made here; a plain server is refused.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include "platform/Correo.h"
#include "support/Documentos.h"
#include "support/Impresion.h"
#include "support/Servidores.h"

namespace {

// Sends mail with correo::envia to an SMTP server that runs as a Python child process, and checks
// what that server stored. SetUp writes the two scripts, a certificate and the mailbox folder into
// a temporary directory; arranca launches the server and conf builds settings that match it. Call
// arranca first, because conf copies the port it picks. Received messages are counted by mensajes
// and read back through the second script by recibido. The address and host checks at the end run
// without a server.
const char* kServidor = R"PY(
import os, ssl, sys
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

puerto, cert, clave, salida, modo = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]

class Buzon:
    async def handle_DATA(self, server, session, envelope):
        n = len(os.listdir(salida))
        with open(os.path.join(salida, "%d.eml" % n), "wb") as f:
            f.write(envelope.original_content or envelope.content)
        return "250 OK"

def autentica(server, session, envelope, mechanism, datos):
    ok = isinstance(datos, LoginPassword) and datos.login == b"ganadero" and datos.password == "clave ñ".encode()
    return AuthResult(success=ok)

kw = dict(hostname="127.0.0.1", port=puerto, authenticator=autentica)
if modo == "starttls":
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(cert, clave)
    kw.update(tls_context=ctx, require_starttls=True, auth_require_tls=True)
else:
    kw.update(auth_require_tls=False)
c = Controller(Buzon(), **kw)
c.start()
print("listo", flush=True)
sys.stdin.read()
c.stop()
)PY";

// Prints the received message's parts, one per line.
const char* kLector = R"PY(
import email, hashlib, sys
from email import policy
m = email.message_from_bytes(open(sys.argv[1], "rb").read(), policy=policy.default)
print("De:", m["From"])
print("Para:", m["To"])
print("Asunto:", m["Subject"])
for p in m.walk():
    if p.get_content_maintype() == "multipart":
        continue
    if p.get_filename():
        print("Adjunto:", p.get_filename(), p.get_content_type(), hashlib.md5(p.get_payload(decode=True)).hexdigest())
    else:
        print("Cuerpo:", p.get_content().replace("\r\n", "\n").replace("\n", "|"))
)PY";

class Correo : public ::testing::Test {
 protected:
  // A missing tool skips the test instead of failing it: an empty python path, or a certificate
  // message that begins with "falta". A different non-empty message from creaCertificado is a real
  // failure.
  void SetUp() override {
    python = prueba::python("aiosmtpd");
    if (python.isEmpty()) GTEST_SKIP() << "falta python3-aiosmtpd para el servidor de correo de prueba";
    const QString e = prueba::creaCertificado(dir.path());
    if (e.startsWith("falta")) GTEST_SKIP() << e.toStdString();
    ASSERT_EQ(e, "");
    ASSERT_TRUE(prueba::escribeArchivo(dir.filePath("servidor.py"), kServidor));
    ASSERT_TRUE(prueba::escribeArchivo(dir.filePath("lector.py"), kLector));
    QDir().mkpath(dir.filePath("buzon"));
  }
  void TearDown() override {
    // The script waits in sys.stdin.read(), so closing its input lets it stop by itself; kill is
    // the fallback after ten seconds. A skipped test never started it, hence the state check.
    if (servidor.state() != QProcess::NotRunning) {
      servidor.closeWriteChannel();
      if (!servidor.waitForFinished(10000)) servidor.kill();
      servidor.waitForFinished(5000);
    }
  }
  // Starts the server in `modo` ("starttls" or "plano") on a free port.
  void arranca(const QString& modo) {
    // Port 0 makes the system choose a free port, which is released again so that the Python
    // server can bind it.
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost, 0));
    puerto = libre.serverPort();
    libre.close();
    servidor.start(python, {dir.filePath("servidor.py"), QString::number(puerto), dir.filePath("cert.pem"),
                               dir.filePath("clave.pem"), dir.filePath("buzon"), modo});
    // The script prints "listo" once its controller has started, so this wait keeps the test from
    // connecting too early.
    ASSERT_TRUE(servidor.waitForReadyRead(30000)) << servidor.readAllStandardError().toStdString();
    ASSERT_TRUE(servidor.readAllStandardOutput().startsWith("listo"));
  }
  // User and password repeat those in autentica, where the ñ is compared as UTF-8. The comma and
  // accent in the sender's name force quoting and encoding in the From header.
  correo::Servidor conf() {
    correo::Servidor s;
    s.host = "127.0.0.1";
    s.puerto = puerto;
    s.usuario = "ganadero";
    s.clave = "clave ñ";
    s.nombreRemitente = "Ferrumba, Gestión de Ganaderias Ferrumbas";
    s.direccionRemitente = "ganaderia@ejemplo.es";
    s.certificados = dir.filePath("cert.pem");
    s.segundos = 20;
    return s;
  }
  QStringList recibido(int n) {
    QProcess p;
    p.start(python, {dir.filePath("lector.py"), dir.filePath(QString("buzon/%1.eml").arg(n))});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  }
  int mensajes() { return QDir(dir.filePath("buzon")).entryList(QDir::Files).size(); }

  QTemporaryDir dir;
  QString python;
  QProcess servidor;
  int puerto = 0;
};

TEST_F(Correo, LlegaConStartTlsYSuAdjunto) {
  arranca("starttls");
  QByteArray pdf("%PDF-1.4 árbol");
  pdf.append(QByteArray(5000, '\x01'));
  ASSERT_TRUE(prueba::escribeArchivo(dir.filePath("Árbol 0012.pdf"), pdf));
  const QString asunto = "Árbol genealógico de «Ratonero», con una línea larga que se parte en trozos codificados";
  // The line holding a single dot would end the SMTP data early unless the sender doubles it; it
  // has to arrive as "|.|".
  EXPECT_EQ(correo::envia(conf(), {"comprador@ejemplo.com", asunto, "Buenos días:\nle envío el árbol.\n.\nUn saludo",
                                   dir.filePath("Árbol 0012.pdf")}),
            "");
  ASSERT_EQ(mensajes(), 1);
  const QStringList m = recibido(0);
  EXPECT_EQ(m.value(0), "De: \"Ferrumba, Gestión de Ganaderias Ferrumbas\" <ganaderia@ejemplo.es>");
  EXPECT_EQ(m.value(1), "Para: comprador@ejemplo.com");
  EXPECT_EQ(m.value(2), "Asunto: " + asunto);
  EXPECT_EQ(m.value(3), "Cuerpo: Buenos días:|le envío el árbol.|.|Un saludo");
  EXPECT_EQ(m.value(4), "Adjunto: Árbol 0012.pdf application/pdf " +
                            QCryptographicHash::hash(pdf, QCryptographicHash::Md5).toHex());

  // A server whose certificate is not the one trusted: refused.
  ASSERT_TRUE(QDir().mkpath(dir.filePath("otro")));
  ASSERT_EQ(prueba::creaCertificado(dir.filePath("otro")), "");
  // The running server still presents the first certificate while the client now trusts another,
  // so the TLS check has to fail.
  correo::Servidor s = conf();
  s.certificados = dir.filePath("otro/cert.pem");
  EXPECT_EQ(correo::envia(s, {"comprador@ejemplo.com", "x", "y", ""}),
            "No se ha podido comprobar el certificado del servidor de correo \"127.0.0.1\"; el mensaje no se ha "
            "enviado.");
  EXPECT_EQ(mensajes(), 1);
}

TEST_F(Correo, ServidorSinCifradoSeRechaza) {
  // This mode accepts a login without TLS, so the refusal has to come from the client and not from
  // the server.
  arranca("plano");
  EXPECT_EQ(correo::envia(conf(), {"comprador@ejemplo.com", "Árbol", "cuerpo", ""}),
            "El servidor de correo no admite una conexión cifrada; el mensaje no se ha enviado.");
  EXPECT_EQ(mensajes(), 0);
}

TEST(CorreoDirecciones, SeComprueban) {
  for (const char* bien : {"a@b.es", "nombre.apellido+toros@ganaderia-brava.com"})
    EXPECT_TRUE(correo::direccionValida(bien)) << bien;
  // Line breaks could add SMTP commands, and a comma or angle brackets could change the
  // recipients; the last two break domain label rules with a leading hyphen and an empty label.
  for (const char* mal : {"", "a", "a@b", "a @b.es", "a@b.es\r\nRCPT TO:<x@y.es>", "a@b.es\n", "<a@b.es>",
                          "a@b.es,c@d.es", "a\"b@c.es", "a@-b.es", "a@b..es"})
    EXPECT_FALSE(correo::direccionValida(QString::fromUtf8(mal))) << mal;
  EXPECT_TRUE(correo::hostValido("smtp.ejemplo.es"));
  for (const char* mal : {"", "smtp.ejemplo.es/x", "a b", "user@host", "host:25", "ho\nst"})
    EXPECT_FALSE(correo::hostValido(mal)) << mal;
  correo::Servidor s;
  s.host = "smtp.ejemplo.es";
  s.direccionRemitente = "yo@ejemplo.es";
  EXPECT_EQ(correo::envia(s, {"tu@ejemplo.es\r\nDATA", "a", "b", ""}),
            "La dirección de correo \"tu@ejemplo.es\r\nDATA\" no es válida.");
  EXPECT_EQ(correo::envia(s, {"tu@ejemplo.es", "a", "b", "/no/existe.pdf"}),
            "No se puede leer el archivo adjunto \"" + QDir::toNativeSeparators("/no/existe.pdf") + "\".");
  s.host = "smtp.ejemplo.es/?x";
  EXPECT_EQ(correo::envia(s, {"tu@ejemplo.es", "a", "b", ""}), "El servidor de correo \"smtp.ejemplo.es/?x\" no es válido.");
}

}  // namespace
