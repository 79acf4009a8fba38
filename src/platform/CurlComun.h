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

// The Spanish reason for a failure to reach or talk to `host` that every
// protocol shares (name lookup, connection, time-out, certificate, TLS,
// cancel, a cut connection); "" for the others.
QString motivoComun(CURLcode r, const QString& host);

}  // namespace curlcomun
