#pragma once
// The upload of the current herd to the tablet web application. The
// service's address and the connection to it are checked, then the six
// documents are built, on a worker thread and with no side effect; a
// cancel there leaves the tablet untouched. Then the service empties what it
// holds for the account (BorrarDatos) and takes each document (DatosIpad);
// any answer other than "EXITO" stops the upload with its message. The herd's
// brand and colours pictures go up by FTPS afterwards, unless the user
// cancelled.

#include <QList>
#include <QString>

#include "sync/DocumentosTableta.h"
#include "sync/ServicioTableta.h"

namespace sincro {

// What the sending did.
enum class FinEnvio { Exito, Clave, Error, Cancelado };

// BorrarDatos, then each document in order, stopping at the first answer
// that is not "EXITO". `borrado` tells whether BorrarDatos was accepted.
FinEnvio EnviaDocumentos(ClienteTableta& cliente, const QList<DocumentoTableta>& docs, ui::Avance& avance,
                         bool& borrado);

// Why the last call of the client did not succeed, in Spanish: the reason
// it holds, or the service's own answer.
QString MotivoFallo(const ClienteTableta& cliente);
// The upload's failure message ("... contacto con Soporte Técnico") with the
// reason under it.
QString MensajeFallo(const QString& motivo);

// The menu's "Subir Datos": the address and the connection are checked
// before the documents are built; a refused account opens the credentials
// window (stored user, empty password) and, once saved, sends again.
void SubirDatos();

}  // namespace sincro
