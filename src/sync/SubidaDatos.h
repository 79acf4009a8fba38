#pragma once
// The upload of the current herd to the tablet web application. The six
// documents are built first, on a worker thread and with no side effect; a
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

// The menu's "Subir Datos".
void SubirDatos();

}  // namespace sincro
