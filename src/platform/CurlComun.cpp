/*
 * Holds the setup and the failure wording common to libcurl transfers. A caller runs inicia before
 * creating its handle, applies fijaVerificacion and fijaSeguir to it, performs the transfer and
 * passes the resulting code to motivo. The handle keeps the address of the caller's stop function,
 * not a copy, and alAvanzar asks it during the transfer. A refusal comes back as
 * CURLE_ABORTED_BY_CALLBACK and is worded like other failures. Technical detail goes to the log
 * through anota, while the returned text is meant for the user.
 */
#include "platform/CurlComun.h"

#include <QtDebug>
#include <mutex>

namespace curlcomun {

// Threads arriving together wait until the first has finished, so none goes on with the library
// half initialised. Later calls cost almost nothing, so each transfer can call it.
void inicia() {
  static std::once_flag una;
  std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// An empty function means nobody can cancel; it is tested first because calling one throws
// std::bad_function_call. Any value other than 0 makes libcurl abort the transfer.
int alAvanzar(void* seguir, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* f = static_cast<const std::function<bool()>*>(seguir);
  return *f && !(*f)() ? 1 : 0;
}

void fijaSeguir(CURL* c, const std::function<bool()>& seguir) {
  // libcurl has progress reports off by default; without this line the callback would never run
  // and cancelling would have no effect.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, alAvanzar);
  // The cast only fits the untyped pointer of the option; alAvanzar turns it back into a const
  // function, so nothing is modified through it.
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::function<bool()>*>(&seguir));
}

// Call it before the transfer starts. An empty `ca` leaves libcurl's default certificate store in
// place.
void fijaVerificacion(CURL* c, const QByteArray& ca) {
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 requires the certificate to name the host being contacted; checking the chain
  // alone would accept a valid certificate issued for another host.
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
  // Keeps libcurl from using signals for its timeouts, which matters when transfers run in worker
  // threads, since signals affect the whole process.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
}

// The error buffer may be null or empty, and then only the general text of the code is logged, as
// in "libcurl 28 Timeout was reached". The numeric code stays in the line so that failures sharing
// one user message can be told apart.
void anota(CURLcode r, const QString& host, const char* detalle) {
  QString texto = QString::fromUtf8(curl_easy_strerror(r));
  if (detalle && *detalle) texto += QStringLiteral(": ") + QString::fromUtf8(detalle);
  qWarning().noquote() << "Conexión con" << host << "- libcurl" << int(r) << texto;
}

QString motivo(CURLcode r, const QString& host, const char* detalle) {
  if (r == CURLE_OK) return {};
  // Logged before the choice of wording, so a code that ends in the default branch leaves its
  // number in the log too.
  anota(r, host, detalle);
  // Codes are grouped by what the user can understand or do, not by protocol. A new code belongs
  // in the group whose sentence is true of it.
  switch (r) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return QStringLiteral("La dirección del servidor \"%1\" no es válida.").arg(host);
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_PROXY:
      return QStringLiteral(
                 "No se puede usar el proxy de la conexión a internet para llegar al servidor \"%1\". "
                 "Compruebe la configuración de la conexión.")
          .arg(host);
    // The name could not be resolved, so no server was contacted; the next group covers a
    // connection that could not be made.
    case CURLE_COULDNT_RESOLVE_HOST:
      return QStringLiteral("No se encuentra el servidor \"%1\". Compruebe la conexión a internet.").arg(host);
    case CURLE_COULDNT_CONNECT:
    case CURLE_NO_CONNECTION_AVAILABLE:
    case CURLE_INTERFACE_FAILED:
      return QStringLiteral("No se puede conectar con el servidor \"%1\". Compruebe la conexión a internet.").arg(host);
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
      return QStringLiteral("El servidor \"%1\" no ha respondido a tiempo.").arg(host);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return QStringLiteral("El certificado del servidor \"%1\" no es válido; no se ha seguido con la conexión.")
          .arg(host);
    // Here encryption itself could not be set up, as opposed to the group above, which is about
    // the certificate.
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
      return QStringLiteral("No se ha podido establecer la conexión cifrada con el servidor \"%1\".").arg(host);
    case CURLE_ABORTED_BY_CALLBACK:
      return QStringLiteral("Operación cancelada.");
    // The exchange broke off or brought no data, so it is worded as a cut rather than as a failure
    // to connect.
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_SEND_FAIL_REWIND:
    case CURLE_AGAIN:
    case CURLE_HTTP2_STREAM:
      return QStringLiteral("La conexión con el servidor \"%1\" se ha cortado.").arg(host);
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
    case CURLE_FTP_WEIRD_PASS_REPLY:
      return QStringLiteral("El servidor \"%1\" no ha aceptado el usuario o la contraseña.").arg(host);
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_TFTP_PERM:
      return QStringLiteral("El servidor \"%1\" no permite lo que se le ha pedido.").arg(host);
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_TFTP_NOTFOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
      return QStringLiteral("El archivo pedido no existe en el servidor \"%1\".").arg(host);
    case CURLE_REMOTE_FILE_EXISTS:
      return QStringLiteral("El archivo ya existe en el servidor \"%1\".").arg(host);
    case CURLE_REMOTE_DISK_FULL:
      return QStringLiteral("El servidor \"%1\" no tiene sitio para lo que se le envía.").arg(host);
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
    case CURLE_FTP_PRET_FAILED:
    case CURLE_FTP_COULDNT_SET_TYPE:
      return QStringLiteral("El servidor \"%1\" no ha aceptado lo que se le ha enviado.").arg(host);
    case CURLE_FILESIZE_EXCEEDED:
      return QStringLiteral("La respuesta del servidor \"%1\" es demasiado grande.").arg(host);
    case CURLE_TOO_MANY_REDIRECTS:
      return QStringLiteral("El servidor \"%1\" envía a otra dirección demasiadas veces.").arg(host);
    case CURLE_HTTP_RETURNED_ERROR:
      return QStringLiteral("El servidor \"%1\" ha respondido con un error.").arg(host);
    // Reading the data to send failed on this side; the next group is the opposite case, storing
    // what was received.
    case CURLE_READ_ERROR:
    case CURLE_FILE_COULDNT_READ_FILE:
      return QStringLiteral("No se puede leer lo que hay que enviar al servidor \"%1\".").arg(host);
    case CURLE_WRITE_ERROR:
    case CURLE_CHUNK_FAILED:
      return QStringLiteral("No se ha podido guardar lo recibido del servidor \"%1\".").arg(host);
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_FTP_BAD_FILE_LIST:
    case CURLE_RANGE_ERROR:
    case CURLE_BAD_DOWNLOAD_RESUME:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP3:
    case CURLE_QUIC_CONNECT_ERROR:
    case CURLE_HTTP_POST_ERROR:
    case CURLE_TFTP_ILLEGAL:
    case CURLE_TFTP_UNKNOWNID:
    case CURLE_TFTP_NOSUCHUSER:
    case CURLE_RTSP_CSEQ_ERROR:
    case CURLE_RTSP_SESSION_ERROR:
    case CURLE_LDAP_CANNOT_BIND:
    case CURLE_LDAP_SEARCH_FAILED:
    case CURLE_SSH:
      return QStringLiteral("El servidor \"%1\" ha respondido de una forma que el programa no entiende.").arg(host);
    case CURLE_OUT_OF_MEMORY:
      return QStringLiteral("No hay memoria suficiente para la conexión con el servidor \"%1\".").arg(host);
    // Failures in preparing or driving the transfer on this side, not an answer from the server.
    case CURLE_FAILED_INIT:
    case CURLE_NOT_BUILT_IN:
    case CURLE_FUNCTION_NOT_FOUND:
    case CURLE_BAD_FUNCTION_ARGUMENT:
    case CURLE_UNKNOWN_OPTION:
    case CURLE_SETOPT_OPTION_SYNTAX:
    case CURLE_RECURSIVE_API_CALL:
    case CURLE_UNRECOVERABLE_POLL:
      return QStringLiteral("No se ha podido preparar la conexión con el servidor \"%1\".").arg(host);
    // Also takes codes added by other libcurl releases, so a failure never yields an empty string,
    // which a caller would read as success.
    default:
      return QStringLiteral("No se ha podido comunicar con el servidor \"%1\".").arg(host);
  }
}

}  // namespace curlcomun
