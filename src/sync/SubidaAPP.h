#pragma once
// The mobile app's web service: registering the equipo name and uploading
// the data file, over https with the server's certificate checked. The
// account's user and password (or its digest) travel only in headers or as
// HTTP authentication, never in an address.

#include <QString>

#include "platform/Web.h"

namespace sincro {

// The password as it is sent: its MD5 digest when cifrar, else itself.
QString ClaveParaEnvio(const QString& password, bool cifrar);

// The registration request (headers username, password, equipo).
web::Peticion PeticionEquipo(const QString& wsURL, const QString& endpoint, const QString& usuario,
                             const QString& claveEnvio, const QString& equipo);
// The upload request: the file's bytes as body, its bare name in the
// query, the account as HTTP authentication.
web::Peticion PeticionSubida(const QString& wsURL, const QString& endpoint, const QString& rutaArchivo,
                             const QString& usuario, const QString& claveEnvio);

// How the service answered a registration: "" when it took the name,
// otherwise the log line that tells why not (no answer, a redirect that was
// not followed, an error status, an answer that is not JSON, or "correcto"
// false), with at most the head of the answer's body.
QString RechazoEquipo(const web::Respuesta& r);

// The head of an answer's body as the log shows it: its first characters,
// and how long the whole body was when it is longer.
QString CabezaRespuesta(const QByteArray& cuerpo);

}  // namespace sincro
