/*
 * Runs short-lived servers as child processes for the tests, each with its files in a temporary
 * folder of its own. arranca() looks for the programs it needs, has creaCertificado() leave a key
 * and certificate in that folder, starts the process and waits until it answers; a failure comes
 * back as text and "" means up. The web server tells its port on its output, while the FTPS one is
 * given a port from puertoLibre() and is probed by connecting to it. The port and url() are of use
 * only after arranca() has succeeded.
 */
#include "support/Servidores.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "support/Documentos.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace prueba {

namespace {

// Port 0 lets the system choose. The listener closes on return, so the number is free again but
// not reserved: another process can take it before the caller binds it. Gives 0 when it cannot
// listen.
int puertoLibre() {
  QTcpServer s;
  return s.listen(QHostAddress::LocalHost, 0) ? s.serverPort() : 0;
}

// Ends a child in steps: end of input on its stdin and 3 s to leave by itself, then terminate()
// and 5 s, then kill(). The last wait lets QProcess collect the child.
void termina(QProcess& p) {
  if (p.state() == QProcess::NotRunning) return;
  p.closeWriteChannel();
  if (!p.waitForFinished(3000)) {
    p.terminate();
    if (!p.waitForFinished(5000)) p.kill();
    p.waitForFinished(5000);
  }
}

}  // namespace

QString python(const QString& modulos) {
  for (const QString& p : {QStandardPaths::findExecutable("python3"), QString("/usr/bin/python3")}) {
    if (p.isEmpty()) continue;
    // Only a real import proves that this interpreter has the modules, since a python3 found first
    // in PATH may lack them. The list goes straight after "import", so it must be separated by
    // commas.
    QProcess c;
    c.start(p, {"-c", "import " + modulos});
    if (c.waitForFinished(20000) && c.exitCode() == 0) return p;
  }
  return {};
}

QString creaCertificado(const QString& carpeta, const QString& nombre) {
  if (!hayPrograma("openssl")) return QStringLiteral("falta openssl para el certificado de prueba");
  // A certificate already in the folder is kept whatever `nombre` says, so a second start of the
  // same object shows the first one's name.
  if (QFile::exists(carpeta + "/cert.pem")) return {};
  QProcess o;
  // -nodes leaves the key without a passphrase, so a server can load it unattended. The name goes
  // into subjectAltName as well as the subject, because TLS clients check the host against the
  // former.
  o.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", carpeta + "/clave.pem", "-out",
                      carpeta + "/cert.pem", "-days", "2", "-subj", nombre.isEmpty() ? QStringLiteral("/CN=127.0.0.1") : "/CN=" + nombre,
                      "-addext",
                      nombre.isEmpty() ? QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")
                                       : "subjectAltName=DNS:" + nombre});
  if (!o.waitForFinished(60000) || o.exitCode() != 0)
    return QStringLiteral("openssl no ha hecho el certificado de prueba: ") +
           QString::fromUtf8(o.readAllStandardError());
  return {};
}

ServicioWeb::ServicioWeb() = default;
// Stops the child before the members are destroyed, so it is no longer running when dir_ removes
// the folder it works in.
ServicioWeb::~ServicioWeb() { para(); }

QString ServicioWeb::arranca(const QString& nombreCertificado) {
  const QString py = python(QStringLiteral("ssl, http.server, xml.etree.ElementTree"));
  if (py.isEmpty()) return QStringLiteral("falta python3 para el servidor web de prueba");
  const QString e = creaCertificado(dir_.path(), nombreCertificado);
  if (!e.isEmpty()) return e;
  proceso_.start(py, {QStringLiteral(FERRUMBA_SERVIDORES_PRUEBA "/servicio_web.py"), dir_.filePath("cert.pem"),
                      dir_.filePath("clave.pem"), dir_.path()});
  // The first output is the sign that the server is ready; silence for 30 s counts as a failed
  // start, explained by what it wrote to stderr.
  if (!proceso_.waitForReadyRead(30000))
    return QStringLiteral("el servidor web de prueba no arranca: ") +
           QString::fromUtf8(proceso_.readAllStandardError());
  const QByteArray linea = proceso_.readLine().trimmed();
  if (!linea.startsWith("listo ")) return QStringLiteral("el servidor web de prueba no arranca");
  // Skips the six characters of "listo ": "listo 40123" gives 40123.
  puerto_ = linea.mid(6).toInt();
  return {};
}

void ServicioWeb::para() { termina(proceso_); }

QUrl ServicioWeb::url(const QString& ruta) const {
  return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(puerto_).arg(ruta));
}

QString ServicioWeb::certificado() const { return dir_.filePath("cert.pem"); }

// The script got this folder as its last argument, so the answers reach it through a file and the
// process need not be restarted.
void ServicioWeb::guion(const QJsonObject& g) {
  escribeArchivo(dir_.filePath("guion.json"), QJsonDocument(g).toJson());
}

QList<QJsonObject> ServicioWeb::peticiones() const {
  QList<QJsonObject> r;
  QDir d(dir_.filePath("registro"));
  // The order of the requests is the order of the file names. With no folder yet the list is
  // empty, and a file that does not parse adds an empty object.
  for (const QString& n : d.entryList({"*.json"}, QDir::Files, QDir::Name))
    r << QJsonDocument::fromJson(leeArchivo(d.filePath(n))).object();
  return r;
}

ServidorFtps::ServidorFtps() = default;
ServidorFtps::~ServidorFtps() { para(); }

QString ServidorFtps::certificado() const { return dir_.filePath("cert.pem"); }
QString ServidorFtps::raiz() const { return dir_.filePath("raiz"); }

bool ServidorFtps::creaCarpeta(const QString& ruta) const {
#ifdef _WIN32
  (void)ruta;
  return false;
#else
  // `ruta` must start with "/", as it is simply appended to the root.
  const QString local = raiz() + ruta;
  if (!QDir().mkpath(local)) return false;
  const passwd* ftp = getpwnam("ftp");
  // Only the last folder of the path changes owner; parents that mkpath() creates stay with the
  // user running the test. Handing it to "ftp" is what lets anonymous sessions write there, and it
  // takes root to do so.
  return ftp && ::chown(QFile::encodeName(local).constData(), ftp->pw_uid, ftp->pw_gid) == 0;
#endif
}

QString ServidorFtps::arranca(bool tls) {
#ifdef _WIN32
  (void)tls;
  return QStringLiteral("el servidor FTPS de prueba solo se arranca en Linux");
#else
  const QString vsftpd = QStandardPaths::findExecutable("vsftpd", {"/usr/sbin", "/usr/local/sbin", "/sbin"});
  if (vsftpd.isEmpty()) return QStringLiteral("falta vsftpd para el servidor FTPS de prueba (scripts/install-deps)");
  // vsftpd shuts anonymous sessions into their folder (chroot) and so wants
  // to start as root, with the system's "ftp" account to run them as.
  if (::geteuid() != 0) return QStringLiteral("el servidor FTPS de prueba (vsftpd) necesita arrancar como root");
  if (!getpwnam("ftp")) return QStringLiteral("falta la cuenta \"ftp\" que instala vsftpd");
  const QString e = creaCertificado(dir_.path());
  if (!e.isEmpty()) return e;
  // QTemporaryDir creates its folder for the owner alone. The "ftp" account has to pass through it
  // to reach the root below, so the others get read and enter permission.
  QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFile::ReadOther | QFile::ExeOther |
                                         QFile::ReadGroup | QFile::ExeGroup);
  QDir().mkpath(dir_.filePath("vacia"));
  // The root itself stays with root and only /www goes to "ftp": vsftpd refuses sessions whose
  // chroot folder their own user can write to.
  QDir().mkpath(raiz());
  if (!creaCarpeta("/www")) return QStringLiteral("no se puede preparar la carpeta del servidor FTPS de prueba");
  // Another test may take the free port before vsftpd binds it: try again.
  QString error;
  // Each try takes a new port and rewrites the configuration. Only a vsftpd seen to have stopped
  // leads to another try; the other failures return at once.
  for (int intento = 0; intento < 3; ++intento) {
    puerto_ = puertoLibre();
    // background=NO keeps vsftpd as the very process proceso_ started, so its end can be noticed
    // and para() can stop it. Transfers are passive only, and secure_chroot_dir names the empty
    // folder made above.
    QStringList conf = {
        "listen=YES",
        "listen_ipv6=NO",
        "listen_address=127.0.0.1",
        QStringLiteral("listen_port=%1").arg(puerto_),
        "background=NO",
        "anonymous_enable=YES",
        "local_enable=NO",
        "ftp_username=ftp",
        "anon_root=" + raiz(),
        "write_enable=YES",
        "anon_upload_enable=YES",
        "anon_mkdir_write_enable=YES",
        "anon_other_write_enable=YES",
        "anon_world_readable_only=NO",
        "anon_umask=022",
        "pasv_enable=YES",
        "pasv_address=127.0.0.1",
        "port_enable=NO",
        "seccomp_sandbox=NO",
        "isolate=NO",
        "isolate_network=NO",
        "secure_chroot_dir=" + dir_.filePath("vacia"),
        "xferlog_enable=NO",
        "dirmessage_enable=NO",
        "max_per_ip=0",
    };
    // Both logins and data must then be encrypted, so a plain session is refused.
    // require_ssl_reuse=NO accepts clients that open the data connection with a new TLS session.
    if (tls)
      conf << "ssl_enable=YES"
           << "allow_anon_ssl=YES"
           << "force_anon_logins_ssl=YES"
           << "force_anon_data_ssl=YES"
           << "ssl_tlsv1=YES"
           << "ssl_sslv2=NO"
           << "ssl_sslv3=NO"
           << "require_ssl_reuse=NO"
           << "rsa_cert_file=" + dir_.filePath("cert.pem") << "rsa_private_key_file=" + dir_.filePath("clave.pem");
    else
      conf << "ssl_enable=NO";
    if (!escribeArchivo(dir_.filePath("vsftpd.conf"), conf.join('\n').toUtf8() + '\n'))
      return QStringLiteral("no se puede escribir la configuración del servidor FTPS de prueba");
    // This vsftpd loses the end of an upload now and then over TLS 1.3; the
    // test server keeps to TLS 1.2 (the client takes either).
    const QByteArray openssl =
        "openssl_conf = inicio\n[inicio]\nssl_conf = ssl\n[ssl]\nsystem_default = sistema\n[sistema]\n"
        "MaxProtocol = TLSv1.2\n";
    if (!escribeArchivo(dir_.filePath("openssl.cnf"), openssl))
      return QStringLiteral("no se puede escribir la configuración TLS del servidor FTPS de prueba");
    // The variable is set in the child's environment only; the OpenSSL of the test process keeps
    // its own settings.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("OPENSSL_CONF", dir_.filePath("openssl.cnf"));
    proceso_.setProcessEnvironment(entorno);
    proceso_.start(vsftpd, {dir_.filePath("vsftpd.conf")});
    if (!proceso_.waitForStarted(10000)) return QStringLiteral("vsftpd no arranca");
    // Up to 100 rounds, with a 100 ms pause after each failed one. If the connection works but
    // vsftpd ends within the next 100 ms, something else holds the port: the loop is left and the
    // next try takes another.
    for (int i = 0; i < 100; ++i) {
      QTcpSocket s;
      s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(puerto_));
      // The answer must come from this vsftpd, not from one that had the port.
      if (s.waitForConnected(200) && !proceso_.waitForFinished(100)) return {};
      if (proceso_.state() == QProcess::NotRunning) break;
      QThread::msleep(100);
    }
    // Still running but never reached: a different port would not help, so it is stopped and the
    // start given up.
    if (proceso_.state() != QProcess::NotRunning) {
      para();
      return QStringLiteral("vsftpd no atiende en su puerto");
    }
    error = QStringLiteral("vsftpd se ha parado: ") + QString::fromUtf8(proceso_.readAll());
  }
  return error;
#endif
}

// Goes straight to terminate(), without the end of input that termina() sends first. A second
// call, such as the destructor's after an explicit one, finds nothing running and returns.
void ServidorFtps::para() {
  if (proceso_.state() == QProcess::NotRunning) return;
  proceso_.terminate();
  if (!proceso_.waitForFinished(5000)) proceso_.kill();
  proceso_.waitForFinished(5000);
}

}  // namespace prueba
