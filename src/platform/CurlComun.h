#pragma once
// What every libcurl transfer of the program shares: the one global
// initialisation and the progress callback that asks whether to go on.

#include <curl/curl.h>

#include <QByteArray>
#include <QString>
#include <functional>

namespace curlcomun {

// curl_global_init, once per program.
void inicia();
// A CURLOPT_XFERINFOFUNCTION whose data is a const std::function<bool()>*:
// stops the transfer once the function says false.
int alAvanzar(void* seguir, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
// Sets the progress callback on the handle for `seguir` (which must outlive
// the transfer).
void fijaSeguir(CURL* c, const std::function<bool()>& seguir);

// The server's certificate and name always checked (against the CA file
// `ca` when not empty, which must outlive the transfer), no signals.
void fijaVerificacion(CURL* c, const QByteArray& ca);

// The Spanish reason for any failure of a transfer with `host`: every
// libcurl code has one, a code this program does not know a general one.
// libcurl's own words (its text for the code and `detalle`, the handle's
// error buffer, when given) go to the log, never to the user.
QString motivo(CURLcode r, const QString& host, const char* detalle = nullptr);
// Only the log line of motivo, for callers that word some codes themselves.
void anota(CURLcode r, const QString& host, const char* detalle = nullptr);

}  // namespace curlcomun
