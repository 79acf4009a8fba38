#include "platform/CurlComun.h"

#include <mutex>

namespace curlcomun {

void inicia() {
  static std::once_flag una;
  std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

int alAvanzar(void* seguir, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* f = static_cast<const std::function<bool()>*>(seguir);
  return *f && !(*f)() ? 1 : 0;
}

void fijaSeguir(CURL* c, const std::function<bool()>& seguir) {
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, alAvanzar);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::function<bool()>*>(&seguir));
}

void fijaVerificacion(CURL* c, const QByteArray& ca) {
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
}

QString motivoComun(CURLcode r, const QString& host) {
  switch (r) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return QStringLiteral("No se encuentra el servidor \"%1\". Compruebe la conexión a internet.").arg(host);
    case CURLE_COULDNT_CONNECT:
      return QStringLiteral("No se puede conectar con el servidor \"%1\". Compruebe la conexión a internet.")
          .arg(host);
    case CURLE_OPERATION_TIMEDOUT:
      return QStringLiteral("El servidor \"%1\" no ha respondido a tiempo.").arg(host);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      return QStringLiteral("El certificado del servidor \"%1\" no es válido; no se ha seguido con la conexión.")
          .arg(host);
    case CURLE_SSL_CONNECT_ERROR:
      return QStringLiteral("No se ha podido establecer la conexión cifrada con el servidor \"%1\".").arg(host);
    case CURLE_ABORTED_BY_CALLBACK:
      return QStringLiteral("Operación cancelada.");
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
      return QStringLiteral("La conexión con el servidor \"%1\" se ha cortado.").arg(host);
    default:
      return {};
  }
}

}  // namespace curlcomun
