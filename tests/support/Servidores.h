#pragma once
// Local stand-in servers for the web exchange tests, on 127.0.0.1 only:
// an HTTPS server of ours in Python (servidores/servicio_web.py) and an
// FTPS server (vsftpd with its own configuration in a temporary folder).
// Each makes its own certificate with openssl. arranca() gives "" when the
// server is up, otherwise why it could not start: the test then skips with
// that reason.

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace prueba {

// The python3 that can import `modulos` ("ssl, http.server"): the system's
// one even where another comes first in PATH; "" when none can.
QString python(const QString& modulos);

// A self-signed certificate for 127.0.0.1 and localhost in `carpeta`
// (cert.pem, clave.pem), or for the host name `nombre` alone. "" when made,
// otherwise the reason.
QString creaCertificado(const QString& carpeta, const QString& nombre = {});

class ServicioWeb {
 public:
  ServicioWeb();
  ~ServicioWeb();
  // With `nombreCertificado` the server shows a certificate made for that
  // name instead of 127.0.0.1 (a wrong name for its address).
  QString arranca(const QString& nombreCertificado = {});
  void para();
  int puerto() const { return puerto_; }
  // https://127.0.0.1:<puerto><ruta>
  QUrl url(const QString& ruta) const;
  // The certificate to trust (web::fijaAutoridades).
  QString certificado() const;
  // How to answer from now on (see servicio_web.py).
  void guion(const QJsonObject& g);
  // The requests received so far, in order.
  QList<QJsonObject> peticiones() const;

 private:
  QTemporaryDir dir_;
  QProcess proceso_;
  int puerto_ = 0;
};

class ServidorFtps {
 public:
  ServidorFtps();
  ~ServidorFtps();
  // With tls false the server offers plain FTP only.
  QString arranca(bool tls = true);
  void para();
  int puerto() const { return puerto_; }
  QString certificado() const;
  // The local folder that the server shows as "/"; "/www" exists in it.
  QString raiz() const;
  // Makes a folder below the root that the server may write into.
  bool creaCarpeta(const QString& ruta) const;
  // Anonymous account: any password is taken.
  static QString usuario() { return QStringLiteral("anonymous"); }

 private:
  QTemporaryDir dir_;
  QProcess proceso_;
  int puerto_ = 0;
};

}  // namespace prueba
