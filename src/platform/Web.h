#pragma once
// Requests to web services over HTTPS (libcurl). Outside addresses must be
// https; plain http is allowed only to this computer (127.0.0.1,
// localhost). The server's certificate and name are always checked against
// the system's trust store (or the file given to fijaAutoridades). Redirects
// are followed only to https on the same host. A user or password never goes
// into the address: the request's usuario and clave are given to the server
// only when it asks for them.
//
// A request blocks until its answer has arrived: run it off the interface
// thread (ui::ejecutaConProgreso) and pass a `seguir` that says false once
// the user cancelled.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

namespace web {

// Asked now and then while a request runs; false stops it.
using Seguir = std::function<bool()>;

// One field of a form. With `archivo` set the field carries that file's
// bytes (a multipart form), named `nombreArchivo` ("" : the file's own name).
struct CampoFormulario {
  QString nombre;
  QString valor;
  QString archivo;
  QString nombreArchivo;
  QString tipo;  // content type of a file part ("" : application/octet-stream)
};

struct Peticion {
  QByteArray metodo = "GET";  // "GET" or "POST"
  QUrl url;
  // Sent in this order, after any that libcurl adds itself.
  QList<QPair<QByteArray, QByteArray>> cabeceras;
  // The body of a POST: `cuerpo`, or the bytes of `archivoCuerpo`, or the
  // form (multipart when a field carries a file, otherwise url-encoded).
  QByteArray cuerpo;
  QString archivoCuerpo;
  QList<CampoFormulario> formulario;
  // HTTP authentication, given only when the server asks for it.
  QString usuario;
  QString clave;
  int segundosConexion = 20;
  int segundosTotal = 120;
  qint64 maximoRespuesta = 64ll * 1024 * 1024;
};

struct Respuesta {
  // True when an answer arrived, whatever its status.
  bool recibida = false;
  int estado = 0;  // HTTP status
  QByteArray cuerpo;
  QByteArray tipoContenido;
  // "" when an answer with a 2xx status arrived; otherwise why not, in
  // Spanish (no connection, time-out, certificate, "El servidor ha
  // respondido 500."...).
  QString error;
  bool cancelada = false;
  // The server sent elsewhere and the redirect was not followed (another
  // host or scheme, or too many of them): `error` says so.
  bool redireccionRechazada = false;
  bool correcta() const { return error.isEmpty(); }
};

// Sends the request and waits for the whole answer.
Respuesta envia(const Peticion& p, const Seguir& seguir = {});
// Whether the server of the address can be reached and proves who it is
// (connection and certificate), without sending any request: "" or the
// reason in Spanish.
QString compruebaConexion(const QUrl& url, int segundos = 10, const Seguir& seguir = {});

// "" when the address may be asked for: https, or http to this computer;
// no user or password in it. Otherwise the reason in Spanish.
QString compruebaDireccion(const QUrl& url);
// True for 127.0.0.0/8, ::1 and localhost.
bool esEsteEquipo(const QString& host);
// True when an address that a service sent back may be opened in the
// browser: https on the host given (any port only when the host's own).
bool direccionDeServicio(const QUrl& url, const QString& hostConfigurado);

// A file of certificate authorities to trust in place of the system's
// ("" : the system's). Used by every request and FTPS transfer after it.
void fijaAutoridades(const QString& archivo);
QString autoridades();

// Where the exchanges that ask for it leave their trace (the request and the
// answer). The program installs a writer that blanks credentials out; with
// none installed nothing is written.
void fijaTraza(std::function<void(const QString&)> escritor);
void traza(const QString& texto);

}  // namespace web
