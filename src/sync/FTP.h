#pragma once
// The FTP client of the tablet uploads: one session with one server, over
// explicit TLS (ftps::Conexion; a server without TLS is refused). No
// operation but ConectarFtp gives a result: each tells its outcome as a
// status text to the function given to ConectarFtp, when there is one.
// The current folder is kept here, as the server would keep it; every
// operation sends the server absolute paths.

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "platform/Ftps.h"

namespace sincro {

// One row of a listing: a folder, or a file with its size ("0,5 Kb").
struct ElementoFtp {
  QString texto;
  bool carpeta = false;
  QString tamano;
};

class FTP {
 public:
  using Estado = std::function<void(const QString&)>;
  static constexpr const char* kSubirNivel = "../Subir un nivel";

  FTP();
  ~FTP();

  QString Usuario;
  QString PassWord;
  QString Servidor;
  int Puerto = 21;
  void setDirectorioAct(const QString& d) { directorioAct_ = d; }
  // Transfers are always binary; kept for the callers that set it.
  qint32 TipoTransferencia = 2;
  // Filled by ListarArchivos and Actualizar.
  QList<ElementoFtp>* ListView = nullptr;
  // Asked between transfers; false stops the one running.
  web::Seguir seguir;

  // False, after telling the user, when the user, server or password is
  // empty. ConectarFtp runs it first; a caller off the interface thread runs
  // it before.
  bool CompruebaCuenta() const;
  bool ConectarFtp(Estado controlStatus = {});
  void Desconectar();
  QString GetDirectorioActual();
  void CambiarDirectorio(const QString& pathDirectorio);
  void CrearDirectorio(const QString& nameDirectorio);
  void SubirArchivo(const QString& localArchivo, const QString& nombreArchivoRemoto);
  void RenombrarArchivo(const QString& archivo, const QString& nuevoNombre);
  void ObtenerArchivo(const QString& archivoRemoto, const QString& archivoLocal, bool sobreEscribir);
  void EliminarArchivo(const QString& archivo);
  void EliminarDirectorio(const QString& directorio);
  void ListarArchivos();
  void Actualizar();

  // Stores a local file at an absolute remote path, creating the missing
  // folders; "" when done, otherwise why not. The uploads use it so that a
  // failed change of folder never sends a file elsewhere.
  QString SubeA(const QString& localArchivo, const QString& rutaRemota);
  // The folder the next relative name is taken in.
  QString carpetaActual() const { return actual_; }

 private:
  void estado(const QString& texto);
  QString absoluta(const QString& nombre) const;

  QString directorioAct_;
  QString actual_ = QStringLiteral("/");
  Estado estado_;
  std::unique_ptr<ftps::Conexion> conexion_;
};

// The text of a size in kilobytes as the listing shows it: bytes / 1024,
// two decimals with halves to even, decimal comma.
QString TamanoKb(qint64 bytes);

}  // namespace sincro
