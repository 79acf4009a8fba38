#pragma once
// File transfers to an FTP server over explicit TLS (FTPS, libcurl): the
// login and every transfer are encrypted, the server's certificate and name
// checked (web::autoridades), passive mode. A server that does not offer TLS
// is refused before the user and password are sent.
//
// Remote paths are absolute ("/www/ABC/foto.jpg"); a path with "..", a
// control character or an empty folder name is refused. An upload goes to a
// temporary name in its folder and is renamed when whole, so that the other
// side never sees half a file; missing folders are created on the way.
//
// Every operation blocks: run it off the interface thread. One connection is
// kept open between operations of one object.

#include <QList>
#include <QString>

#include "platform/Web.h"

typedef void CURL;
typedef void CURLM;

namespace ftps {

struct Cuenta {
  QString servidor;
  int puerto = 21;
  QString usuario;
  QString clave;
  int segundosConexion = 20;
  int segundosTransferencia = 300;  // for one file
};

struct Entrada {
  QString nombre;
  bool carpeta = false;
  qint64 bytes = 0;
};

// True for an absolute path as described above.
bool rutaValida(const QString& ruta);

class Conexion {
 public:
  explicit Conexion(Cuenta cuenta, web::Seguir seguir = {});
  ~Conexion();
  Conexion(const Conexion&) = delete;
  Conexion& operator=(const Conexion&) = delete;

  // Each gives "" when done, otherwise the reason in Spanish.

  // Logs in. The others log in themselves when needed.
  QString conecta();
  // Creates the folder; its parent must exist. An existing one is an error.
  QString creaCarpeta(const QString& ruta);
  // Creates the folder and any missing parent; existing ones are fine.
  QString creaCarpetas(const QString& ruta);
  // "" when the folder exists and may be entered.
  QString compruebaCarpeta(const QString& ruta);
  // Stores the local file at the remote path (see above).
  QString sube(const QString& local, const QString& remoto);
  // Brings the remote file to the local path; an existing local file is
  // replaced only with `sobrescribe`.
  QString descarga(const QString& remoto, const QString& local, bool sobrescribe);
  QString renombra(const QString& de, const QString& a);
  QString borra(const QString& remoto);
  QString borraCarpeta(const QString& ruta);
  // The folder's entries.
  QString lista(const QString& ruta, QList<Entrada>& entradas);
  // The folder the server puts the account in after logging in.
  QString carpetaInicial(QString& ruta);
  // Ends the session (also done when the object ends).
  void desconecta();

 private:
  // Prepares the handle for the URL of `ruta` (a folder when it ends in "/").
  void prepara(const QString& ruta);
  QString ejecuta(const QString& ruta, const QString& sobre);
  int transfiere();
  QString ordenes(const QStringList& ordenes, const QString& sobre);

  Cuenta cuenta_;
  web::Seguir seguir_;
  CURL* c_ = nullptr;
  CURLM* m_ = nullptr;  // keeps the open connection between operations
  QByteArray url_, usuario_, clave_, ca_;
  char detalle_[256] = {};
};

}  // namespace ftps
