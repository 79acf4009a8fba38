/*
 * Sends HTTP requests with libcurl and checks addresses and connections. envia validates the
 * request, loads the body and repeats intercambio for each redirect it accepts; intercambio does a
 * single exchange on a handle of its own and reports the next address instead of following it.
 * compruebaConexion stops after the handshake. The authorities file and the trace writer are
 * shared by the whole program, behind one mutex, and are copied out under it before use.
 */
#include "platform/Web.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <mutex>

#include "platform/CurlComun.h"

namespace web {

namespace {

constexpr int kMaxRedirecciones = 5;

// This and the two functions below hold their object as a local static, built on first use, so
// they also work when called while other globals are being initialised.
std::mutex& cerrojo() {
  static std::mutex m;
  return m;
}
QString& archivoAutoridades() {
  static QString a;
  return a;
}
std::function<void(const QString&)>& escritorTraza() {
  static std::function<void(const QString&)> f;
  return f;
}

// What alRecibir needs during a transfer. cuerpo points into the answer being built, so that
// answer must stay in place until the transfer ends.
struct Recepcion {
  QByteArray* cuerpo;
  qint64 maximo;
  bool excedida = false;
};

size_t alRecibir(char* datos, size_t, size_t n, void* destino) {
  auto* r = static_cast<Recepcion*>(destino);
  // Checked before appending, so the body never grows past maximo: with a maximum of 1000 and 900
  // bytes held, a block of 100 fits and one of 101 does not. Returning fewer bytes than given
  // makes libcurl stop with CURLE_WRITE_ERROR; excedida lets motivo tell this case from other
  // write errors.
  if (r->cuerpo->size() + static_cast<qint64>(n) > r->maximo) {
    r->excedida = true;
    return 0;
  }
  r->cuerpo->append(datos, static_cast<qsizetype>(n));
  return n;
}

QString motivo(CURLcode r, const QString& host, const Recepcion& rec) {
  if (r == CURLE_WRITE_ERROR && rec.excedida) {
    curlcomun::anota(r, host);
    return QStringLiteral("La respuesta del servidor \"%1\" es demasiado grande.").arg(host);
  }
  // libcurl refuses a header line longer than it can hold as if memory ran
  // out.
  if (r == CURLE_OUT_OF_MEMORY) {
    curlcomun::anota(r, host);
    return QStringLiteral(
               "La respuesta del servidor \"%1\" trae cabeceras demasiado grandes; no se ha podido "
               "recibir.")
        .arg(host);
  }
  return curlcomun::motivo(r, host);
}

bool esRedireccion(long estado) {
  return estado == 301 || estado == 302 || estado == 303 || estado == 307 || estado == 308;
}

// One exchange, no redirect followed. `siguiente` gets the address the
// server sends to, when it does.
Respuesta intercambio(const Peticion& p, const QByteArray& metodo, const QByteArray& cuerpo, const Seguir& seguir,
                      QUrl& siguiente) {
  Respuesta res;
  const QString host = p.url.host();
  CURL* c = curl_easy_init();
  if (!c) {
    res.error = QStringLiteral("No se ha podido preparar la conexión.");
    return res;
  }
  const QByteArray url = p.url.toEncoded();
  const QByteArray usuario = p.usuario.toUtf8(), clave = p.clave.toUtf8();
  // Read again for each exchange, so a change made with fijaAutoridades applies from the next one.
  const QByteArray ca = QFile::encodeName(autoridades());
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects stay off in libcurl because envia has to judge each new address before anything is
  // sent to it.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curlcomun::fijaVerificacion(c, ca);
  // At least one second: libcurl takes 0 as its own default for connecting and as no limit at all
  // for the whole transfer.
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(std::max(1, p.segundosConexion)));
  curl_easy_setopt(c, CURLOPT_TIMEOUT, long(std::max(1, p.segundosTotal)));
  if (!usuario.isEmpty()) {
    curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_ANY));
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, clave.constData());
  }
  curlcomun::fijaSeguir(c, seguir);

  Recepcion rec{&res.cuerpo, p.maximoRespuesta};
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, alRecibir);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &rec);

  // An empty "Expect:" removes the header libcurl adds to larger posts, which would make it wait
  // for a "100 Continue" before sending the body.
  curl_slist* cabeceras = curl_slist_append(nullptr, "Expect:");
  for (const auto& [nombre, valor] : p.cabeceras) {
    // libcurl sends a header with no value only when it is written "Nombre;"; "Nombre:" would
    // remove the header instead.
    const QByteArray linea = valor.isEmpty() ? nombre + ';' : nombre + ": " + valor;
    cabeceras = curl_slist_append(cabeceras, linea.constData());
  }
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabeceras);

  curl_mime* mime = nullptr;
  // Declared out here because CURLOPT_POSTFIELDS keeps the pointer and does not copy the data: the
  // encoded form must live until curl_easy_perform returns.
  QByteArray formulario;
  if (metodo == "POST") {
    bool multipart = false;
    // A single field with a file turns the whole form into multipart; otherwise it goes
    // URL-encoded.
    for (const CampoFormulario& f : p.formulario) multipart = multipart || !f.archivo.isEmpty();
    if (multipart) {
      mime = curl_mime_init(c);
      for (const CampoFormulario& f : p.formulario) {
        curl_mimepart* parte = curl_mime_addpart(mime);
        curl_mime_name(parte, f.nombre.toUtf8().constData());
        if (f.archivo.isEmpty()) {
          const QByteArray v = f.valor.toUtf8();
          curl_mime_data(parte, v.constData(), static_cast<size_t>(v.size()));
          continue;
        }
        curl_mime_filedata(parte, QFile::encodeName(f.archivo).constData());
        const QString nombre = f.nombreArchivo.isEmpty() ? QFileInfo(f.archivo).fileName() : f.nombreArchivo;
        curl_mime_filename(parte, nombre.toUtf8().constData());
        curl_mime_type(parte, f.tipo.isEmpty() ? "application/octet-stream" : f.tipo.toUtf8().constData());
      }
      curl_easy_setopt(c, CURLOPT_MIMEPOST, mime);
    } else {
      // Form fields win over the body. They are joined as name=value pairs with both parts
      // encoded: "a" = "1 2" and "b" = "x&y" give "a=1%202&b=x%26y". The lambda returns a
      // reference, so no temporary copy is left behind the pointer given to libcurl.
      const QByteArray& datos = [&]() -> const QByteArray& {
        if (p.formulario.isEmpty()) return cuerpo;
        for (const CampoFormulario& f : p.formulario) {
          if (!formulario.isEmpty()) formulario += '&';
          formulario += QUrl::toPercentEncoding(f.nombre) + '=' + QUrl::toPercentEncoding(f.valor);
        }
        return formulario;
      }();
      curl_easy_setopt(c, CURLOPT_POST, 1L);
      // With the size given, libcurl does not look for a terminating zero, and a body may contain
      // zero bytes.
      curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(datos.size()));
      curl_easy_setopt(c, CURLOPT_POSTFIELDS, datos.constData());
    }
  } else {
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  }

  const CURLcode r = curl_easy_perform(c);
  long estado = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &estado);
  char* tipo = nullptr;
  curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &tipo);
  // This text and the content type belong to the handle, so both are copied before
  // curl_easy_cleanup.
  char* redireccion = nullptr;
  curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &redireccion);
  // recibida means that an answer came, whatever its status: a 500 has recibida, its body and an
  // error text together, which lets the SOAP reader find a fault in it.
  if (r == CURLE_OK) {
    res.recibida = true;
    res.estado = static_cast<int>(estado);
    res.tipoContenido = tipo ? QByteArray(tipo) : QByteArray();
    if (esRedireccion(estado) && redireccion) siguiente = QUrl::fromEncoded(redireccion);
    if (estado < 200 || estado > 299) res.error = QStringLiteral("El servidor ha respondido %1.").arg(estado);
  } else {
    // A body cut short is thrown away, so that a partial answer is not taken for a whole one.
    res.cuerpo.clear();
    res.cancelada = r == CURLE_ABORTED_BY_CALLBACK;
    res.error = motivo(r, host, rec);
  }
  if (mime) curl_mime_free(mime);
  curl_slist_free_all(cabeceras);
  curl_easy_cleanup(c);
  return res;
}

}  // namespace

bool esEsteEquipo(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress a(host);
  return !a.isNull() && a.isLoopback();
}

QString compruebaDireccion(const QUrl& url) {
  // User information is left out of the messages, which may be shown or logged.
  if (!url.isValid() || url.host().isEmpty())
    return QStringLiteral("La dirección \"%1\" no es válida.").arg(url.toString(QUrl::RemoveUserInfo));
  if (!url.userInfo().isEmpty())
    return QStringLiteral("La dirección del servicio no puede llevar usuario ni contraseña.");
  const QString esquema = url.scheme().toLower();
  if (esquema == QLatin1String("https")) return {};
  if (esquema == QLatin1String("http") && esEsteEquipo(url.host())) return {};
  return QStringLiteral("La dirección \"%1\" no es segura: solo se admiten direcciones https.")
      .arg(url.toString(QUrl::RemoveUserInfo));
}

// An empty configured host matches nothing.
bool direccionDeServicio(const QUrl& url, const QString& hostConfigurado) {
  return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
         url.userInfo().isEmpty() && !hostConfigurado.isEmpty() &&
         url.host().compare(hostConfigurado, Qt::CaseInsensitive) == 0;
}

Respuesta envia(const Peticion& p, const Seguir& seguir) {
  Respuesta res;
  if (p.metodo != "GET" && p.metodo != "POST") {
    res.error = QStringLiteral("Método de petición no admitido.");
    return res;
  }
  res.error = compruebaDireccion(p.url);
  if (!res.error.isEmpty()) return res;
  // The body is held here, not read again per exchange, because a 307 or 308 sends the same one to
  // the new address. For a POST, a body file replaces the body given.
  QByteArray cuerpo = p.cuerpo;
  if (p.metodo == "POST" && !p.archivoCuerpo.isEmpty()) {
    QFile f(p.archivoCuerpo);
    if (!f.open(QIODevice::ReadOnly)) {
      res.error = QStringLiteral("No se puede leer el archivo \"%1\".").arg(p.archivoCuerpo);
      return res;
    }
    cuerpo = f.readAll();
  }
  curlcomun::inicia();
  Peticion actual = p;
  QByteArray metodo = p.metodo;
  for (int saltos = 0;; ++saltos) {
    QUrl siguiente;
    res = intercambio(actual, metodo, cuerpo, seguir, siguiente);
    if (siguiente.isEmpty()) return res;
    // Five redirects are followed, so there are at most six exchanges; a redirect in the sixth
    // answer is refused.
    if (saltos >= kMaxRedirecciones) {
      res.error = QStringLiteral("El servidor \"%1\" redirige demasiadas veces.").arg(p.url.host());
      res.redireccionRechazada = true;
      return res;
    }
    // The credentials and headers of the request go along on each hop, so the new address must be
    // https with the same host and port and no user information. A port left out counts as 443, so
    // "equipo" and "equipo:443" are the same place. Plain http fails even on this machine,
    // although the first address may use it there.
    const bool mismoSitio = siguiente.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
                            siguiente.host().compare(actual.url.host(), Qt::CaseInsensitive) == 0 &&
                            siguiente.port(443) == actual.url.port(443) && siguiente.userInfo().isEmpty();
    if (!mismoSitio) {
      res.error = QStringLiteral("El servidor \"%1\" ha pedido ir a otra dirección (%2); no se ha seguido.")
                      .arg(p.url.host(), siguiente.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
      res.redireccionRechazada = true;
      return res;
    }
    // 303 (and 301/302 after a POST, as browsers do) goes on with a GET.
    if (res.estado == 303 || (metodo == "POST" && (res.estado == 301 || res.estado == 302))) {
      metodo = "GET";
      cuerpo.clear();
      actual.formulario.clear();
    }
    // The next redirect is compared with this address, not with the first one.
    actual.url = siguiente;
  }
}

QString compruebaConexion(const QUrl& url, int segundos, const Seguir& seguir) {
  if (const QString e = compruebaDireccion(url); !e.isEmpty()) return e;
  curlcomun::inicia();
  CURL* c = curl_easy_init();
  if (!c) return QStringLiteral("No se puede preparar la conexión con el servidor \"%1\".").arg(url.host());
  const QByteArray direccion = url.toEncoded();
  const QByteArray ca = QFile::encodeName(autoridades());
  curl_easy_setopt(c, CURLOPT_URL, direccion.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curlcomun::fijaVerificacion(c, ca);
  // The connection and the secure handshake only: no request is sent.
  curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(std::max(1, segundos)));
  curl_easy_setopt(c, CURLOPT_TIMEOUT, long(std::max(1, segundos)));
  const Seguir sigue = seguir ? seguir : Seguir([] { return true; });
  curlcomun::fijaSeguir(c, sigue);
  const CURLcode r = curl_easy_perform(c);
  curl_easy_cleanup(c);
  // No body is received in this mode, so a fresh Recepcion, with excedida false, is enough for
  // motivo.
  return r == CURLE_OK ? QString() : motivo(r, url.host(), Recepcion{});
}

void fijaAutoridades(const QString& archivo) {
  std::lock_guard<std::mutex> l(cerrojo());
  archivoAutoridades() = archivo;
}

QString autoridades() {
  std::lock_guard<std::mutex> l(cerrojo());
  return archivoAutoridades();
}

void fijaTraza(std::function<void(const QString&)> escritor) {
  std::lock_guard<std::mutex> l(cerrojo());
  escritorTraza() = std::move(escritor);
}

void traza(const QString& texto) {
  std::function<void(const QString&)> f;
  {
    // The writer is copied under the lock and called outside it: the mutex is not recursive, so a
    // writer that itself called traza or fijaTraza would otherwise block for good.
    std::lock_guard<std::mutex> l(cerrojo());
    f = escritorTraza();
  }
  if (f) f(texto);
}

}  // namespace web
