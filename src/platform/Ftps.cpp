/*
 * Runs FTP operations over TLS with libcurl: checking, creating and removing folders, and
 * uploading, downloading, renaming, deleting and listing files. Each operation checks its paths,
 * resets the shared easy handle with the account's settings, adds its own options and then runs
 * the transfer. The multi handle is kept between operations, so a live control connection can be
 * reused until disconnection. Results are texts for the user, and an empty string means success.
 * Because all operations share the handles and the error buffer, they must run one after another
 * on a connection.
 */
#include "platform/Ftps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include "platform/Correo.h"
#include "platform/CurlComun.h"
#include "platform/Guardado.h"

namespace ftps {

namespace {

// libcurl passes 1 as the size argument of a write callback, so n is the byte count. Returning any
// other number aborts the transfer.
size_t descarta(char*, size_t, size_t n, void*) { return n; }

size_t aTexto(char* datos, size_t, size_t n, void* destino) {
  auto* b = static_cast<QByteArray*>(destino);
  // Caps a text answer at 16 MiB. Returning 0 for a non-empty block makes libcurl stop with a
  // write error.
  if (b->size() + static_cast<qint64>(n) > 16 * 1024 * 1024) return 0;
  b->append(datos, static_cast<qsizetype>(n));
  return n;
}

size_t aArchivo(char* datos, size_t, size_t n, void* destino) {
  // A failed write gives -1, which as size_t cannot equal n, so libcurl aborts the download.
  return static_cast<size_t>(static_cast<QSaveFile*>(destino)->write(datos, static_cast<qint64>(n)));
}

size_t deArchivo(char* datos, size_t, size_t n, void* origen) {
  const qint64 leidos = static_cast<QFile*>(origen)->read(datos, static_cast<qint64>(n));
  // Zero tells libcurl that the file has ended, so a read error needs the separate abort code;
  // otherwise it would look like a normal end.
  return leidos < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(leidos);
}

// The path as an FTP URL path: absolute, each name percent-encoded.
QByteArray rutaUrl(const QString& ruta) {
  // In an FTP URL the first slash only separates host and path. The encoded slash makes the path
  // start at the server's root and not at the login folder: "/a b/c.txt" becomes
  // "/%2Fa%20b/c.txt".
  QByteArray r("/%2F");
  const QStringList partes = ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (int i = 0; i < partes.size(); ++i) {
    if (i) r += '/';
    r += QUrl::toPercentEncoding(partes[i]);
  }
  // The final slash makes libcurl treat the URL as a folder to enter, not a file; compruebaCarpeta
  // and lista depend on it.
  if (ruta.endsWith(QLatin1Char('/'))) r += '/';
  return r;
}

QString carpetaDe(const QString& ruta) {
  const qsizetype i = ruta.lastIndexOf(QLatin1Char('/'));
  // Index 0 means the file is in the root: "/a.txt" gives "/", while "/web/a.txt" gives "/web".
  return i <= 0 ? QStringLiteral("/") : ruta.left(i);
}

QString nombreDe(const QString& ruta) { return ruta.mid(ruta.lastIndexOf(QLatin1Char('/')) + 1); }

QString rutaNoValida(const QString& ruta) {
  return QStringLiteral("La ruta \"%1\" del servidor FTP no es válida.").arg(ruta);
}

}  // namespace

// Accepts absolute paths of up to 1024 UTF-16 units, with an optional final slash; "/" itself
// passes. Control characters are refused because paths are also pasted into raw commands such as
// MKD, where a line break would end the command and start another.
bool rutaValida(const QString& ruta) {
  if (!ruta.startsWith(QLatin1Char('/')) || ruta.size() > 1024) return false;
  for (const QChar c : ruta)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
  const QStringList partes = ruta.split(QLatin1Char('/'));
  // Starts at 1 because the text before the leading slash is an empty part. An empty last part is
  // the final slash: "/a/" passes, "/a//b" does not.
  for (int i = 1; i < partes.size(); ++i) {
    const QString& p = partes[i];
    if (p == QLatin1String("..") || p == QLatin1String(".")) return false;
    if (p.isEmpty() && i != partes.size() - 1) return false;  // "//" inside
  }
  return true;
}

Conexion::Conexion(Cuenta cuenta, web::Seguir seguir) : cuenta_(std::move(cuenta)), seguir_(std::move(seguir)) {
  curlcomun::inicia();
  usuario_ = cuenta_.usuario.toUtf8();
  clave_ = cuenta_.clave.toUtf8();
}

Conexion::~Conexion() { desconecta(); }

// Closes the connections held by the multi handle. Clearing both pointers lets it run twice and
// lets a later operation create new handles.
void Conexion::desconecta() {
  if (m_) curl_multi_cleanup(m_);
  if (c_) curl_easy_cleanup(c_);
  m_ = nullptr;
  c_ = nullptr;
}

// Runs the options now set on c_ and returns its CURLcode as an int. The easy handle is detached
// at the end but the multi handle stays, since it holds the connection that the next operation may
// reuse.
int Conexion::transfiere() {
  // Driven by hand with short waits: the blocking call may sit a whole second
  // before it notices that a data connection is up.
  if (!m_) m_ = curl_multi_init();
  curl_multi_add_handle(m_, c_);
  int enCurso = 1;
  while (enCurso) {
    if (curl_multi_perform(m_, &enCurso) != CURLM_OK) break;
    // Waits at most 20 ms for socket activity before driving the transfer again.
    if (enCurso) curl_multi_poll(m_, nullptr, 0, 20, nullptr);
  }
  // Stays as the result when the loop breaks off and no completion message arrives, so an
  // unfinished transfer never counts as success.
  CURLcode r = CURLE_SEND_ERROR;
  int quedan = 0;
  while (CURLMsg* m = curl_multi_info_read(m_, &quedan))
    if (m->msg == CURLMSG_DONE && m->easy_handle == c_) r = m->data.result;
  curl_multi_remove_handle(m_, c_);
  return r;
}

// Must begin each operation, before its own options are set. The reset drops the previous
// operation's options, including pointers to its local files and buffers, but keeps live
// connections.
void Conexion::prepara(const QString& ruta) {
  if (!c_) c_ = curl_easy_init();
  curl_easy_reset(c_);
  QByteArray host = QUrl::toAce(cuenta_.servidor);
  if (host.isEmpty()) host = cuenta_.servidor.toLatin1();  // an IP address
  url_ = "ftp://" + host + ':' + QByteArray::number(cuenta_.puerto) + rutaUrl(ruta);
  ca_ = QFile::encodeName(web::autoridades());
  detalle_[0] = 0;
  curl_easy_setopt(c_, CURLOPT_URL, url_.constData());
  curl_easy_setopt(c_, CURLOPT_PROTOCOLS_STR, "ftp");
  // Demands TLS for both the control and the data connection. A server that refuses it ends in
  // CURLE_USE_SSL_FAILED instead of going on in clear text.
  curl_easy_setopt(c_, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
  curlcomun::fijaVerificacion(c_, ca_);
  curl_easy_setopt(c_, CURLOPT_USERNAME, usuario_.constData());
  curl_easy_setopt(c_, CURLOPT_PASSWORD, clave_.constData());
  // Opens data connections to the control connection's host, ignoring the address in the server's
  // PASV reply, which may be unreachable behind NAT.
  curl_easy_setopt(c_, CURLOPT_FTP_SKIP_PASV_IP, 1L);
  // At least 1 second, because libcurl reads 0 here as its own default and, for the total time
  // below, as no limit.
  curl_easy_setopt(c_, CURLOPT_CONNECTTIMEOUT, long(std::max(1, cuenta_.segundosConexion)));
  curl_easy_setopt(c_, CURLOPT_TIMEOUT, long(std::max(1, cuenta_.segundosTransferencia)));
  curl_easy_setopt(c_, CURLOPT_ERRORBUFFER, detalle_);
  // Without a write function libcurl would print received data to standard output. descarga and
  // lista replace this one afterwards.
  curl_easy_setopt(c_, CURLOPT_WRITEFUNCTION, descarta);
  curlcomun::fijaSeguir(c_, seguir_);
}

// Runs what prepara and the caller have set up and turns the outcome into a message, empty on
// success. `ruta` is used only in the texts; `sobre` is the message for a rejected raw command.
// Where no text of its own applies, or `sobre` is empty, the shared curl helper words the reason.
QString Conexion::ejecuta(const QString& ruta, const QString& sobre) {
  if (!correo::hostValido(cuenta_.servidor))
    return QStringLiteral("El servidor FTP \"%1\" no es válido.").arg(cuenta_.servidor);
  const CURLcode r = static_cast<CURLcode>(transfiere());
  if (r == CURLE_OK) return {};
  const QString propio = [&]() -> QString {
    switch (r) {
      case CURLE_USE_SSL_FAILED:
        return QStringLiteral("El servidor FTP \"%1\" no admite una conexión cifrada; no se ha enviado nada.")
            .arg(cuenta_.servidor);
      case CURLE_LOGIN_DENIED:
        return QStringLiteral("El servidor FTP \"%1\" no ha aceptado el usuario o la contraseña.")
            .arg(cuenta_.servidor);
      case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("El servidor FTP no permite entrar en la carpeta de \"%1\".").arg(ruta);
      case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("No existe \"%1\" en el servidor FTP.").arg(ruta);
      case CURLE_UPLOAD_FAILED:
        return QStringLiteral("El servidor FTP no ha aceptado el archivo \"%1\".").arg(ruta);
      case CURLE_QUOTE_ERROR:
        return sobre;
      default:
        return {};
    }
  }();
  if (propio.isEmpty()) return curlcomun::motivo(r, cuenta_.servidor, detalle_);
  curlcomun::anota(r, cuenta_.servidor, detalle_);
  return propio;
}

// Sends raw commands in order after login, without transferring data. The first one refused stops
// the list with CURLE_QUOTE_ERROR, which gives `sobre`, unless it begins with "*", which tells
// libcurl to ignore its failure.
QString Conexion::ordenes(const QStringList& lista, const QString& sobre) {
  prepara(QStringLiteral("/"));
  QList<QByteArray> textos;
  curl_slist* l = nullptr;
  for (const QString& o : lista) {
    textos << o.toUtf8();
    l = curl_slist_append(l, textos.last().constData());
  }
  curl_easy_setopt(c_, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c_, CURLOPT_QUOTE, l);
  const QString e = ejecuta(QStringLiteral("/"), sobre);
  // libcurl keeps only the pointer to the list, so it is detached from the handle before being
  // freed.
  curl_easy_setopt(c_, CURLOPT_QUOTE, nullptr);
  curl_slist_free_all(l);
  return e;
}

QString Conexion::conecta() {
  if (cuenta_.servidor.isEmpty() || cuenta_.usuario.isEmpty())
    return QStringLiteral("Falta el servidor o el usuario de la cuenta FTP.");
  prepara(QStringLiteral("/"));
  curl_easy_setopt(c_, CURLOPT_NOBODY, 1L);
  return ejecuta(QStringLiteral("/"), {});
}

QString Conexion::creaCarpeta(const QString& ruta) {
  if (!rutaValida(ruta)) return rutaNoValida(ruta);
  return ordenes({QStringLiteral("MKD ") + ruta},
                 QStringLiteral("No se ha podido crear la carpeta \"%1\" en el servidor FTP.").arg(ruta));
}

// Creates each level from the root down: "/a/b" sends MKD /a and then MKD /a/b. Refusals are
// ignored, so the final check is what tells an existing folder from one that could not be made.
// For "/" there is nothing to create and it succeeds without connecting.
QString Conexion::creaCarpetas(const QString& ruta) {
  if (!rutaValida(ruta)) return rutaNoValida(ruta);
  QStringList mkd;
  QString parcial;
  for (const QString& p : ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    parcial += QLatin1Char('/') + p;
    mkd << QStringLiteral("*MKD ") + parcial;  // "*": an existing one is fine
  }
  if (mkd.isEmpty()) return {};
  const QString e = ordenes(mkd, {});
  if (!e.isEmpty()) return e;
  return compruebaCarpeta(ruta);
}

QString Conexion::compruebaCarpeta(const QString& ruta) {
  if (!rutaValida(ruta)) return rutaNoValida(ruta);
  prepara(ruta.endsWith(QLatin1Char('/')) ? ruta : ruta + QLatin1Char('/'));
  curl_easy_setopt(c_, CURLOPT_NOBODY, 1L);
  return ejecuta(ruta, {});
}

// Uploads under a temporary name in the target folder and renames at the end, so a partial file
// does not appear under the final name. For "/web/a.txt" the temporary one is
// "/web/.a.txt.subiendo".
QString Conexion::sube(const QString& local, const QString& remoto) {
  if (!rutaValida(remoto) || remoto.endsWith(QLatin1Char('/'))) return rutaNoValida(remoto);
  QFile f(local);
  if (!QFileInfo(local).isFile() || !f.open(QIODevice::ReadOnly))
    return QStringLiteral("No se puede leer el archivo \"%1\".").arg(QDir::toNativeSeparators(local));
  const QString carpeta = carpetaDe(remoto);
  // The root becomes an empty prefix, which avoids "//.a.txt.subiendo".
  const QString temporal = (carpeta == QLatin1String("/") ? QString() : carpeta) + QStringLiteral("/.") +
                           nombreDe(remoto) + QStringLiteral(".subiendo");
  prepara(temporal);
  const QByteArray rnfr = "RNFR " + temporal.toUtf8(), rnto = "RNTO " + remoto.toUtf8();
  curl_slist* despues = curl_slist_append(nullptr, rnfr.constData());
  despues = curl_slist_append(despues, rnto.constData());
  curl_easy_setopt(c_, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c_, CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
  curl_easy_setopt(c_, CURLOPT_READFUNCTION, deArchivo);
  curl_easy_setopt(c_, CURLOPT_READDATA, &f);
  // Missing folders on the way are created, and entering them is then tried again.
  curl_easy_setopt(c_, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
  // These commands run once the data has been sent. RNTO must directly follow RNFR, and a refusal
  // of either gives the message passed to ejecuta.
  curl_easy_setopt(c_, CURLOPT_POSTQUOTE, despues);
  const QString e =
      ejecuta(remoto, QStringLiteral("No se ha podido dejar el archivo \"%1\" en el servidor FTP.").arg(remoto));
  curl_easy_setopt(c_, CURLOPT_POSTQUOTE, nullptr);
  curl_slist_free_all(despues);
  // Whatever arrived of it stays under the temporary name: remove it.
  if (!e.isEmpty()) ordenes({QStringLiteral("*DELE ") + temporal}, {});
  return e;
}

QString Conexion::descarga(const QString& remoto, const QString& local, bool sobrescribe) {
  if (!rutaValida(remoto) || remoto.endsWith(QLatin1Char('/'))) return rutaNoValida(remoto);
  if (!sobrescribe && QFileInfo::exists(local))
    return QStringLiteral("El archivo \"%1\" ya existe.").arg(QDir::toNativeSeparators(local));
  // QSaveFile writes to a temporary file and replaces `local` only on commit, so a failed download
  // leaves an existing file as it was.
  QSaveFile f(local);
  if (!f.open(QIODevice::WriteOnly))
    return guardado::motivoEscritura(local);
  prepara(remoto);
  curl_easy_setopt(c_, CURLOPT_WRITEFUNCTION, aArchivo);
  curl_easy_setopt(c_, CURLOPT_WRITEDATA, &f);
  const QString e = ejecuta(remoto, {});
  if (!e.isEmpty()) {
    f.cancelWriting();
    return e;
  }
  if (!f.commit())
    return guardado::motivoEscritura(local);
  return {};
}

QString Conexion::renombra(const QString& de, const QString& a) {
  if (!rutaValida(de)) return rutaNoValida(de);
  if (!rutaValida(a)) return rutaNoValida(a);
  // If RNFR is refused, for instance because `de` does not exist, RNTO is not sent.
  return ordenes({QStringLiteral("RNFR ") + de, QStringLiteral("RNTO ") + a},
                 QStringLiteral("No se ha podido renombrar \"%1\" en el servidor FTP.").arg(de));
}

QString Conexion::borra(const QString& remoto) {
  if (!rutaValida(remoto)) return rutaNoValida(remoto);
  return ordenes({QStringLiteral("DELE ") + remoto},
                 QStringLiteral("No se ha podido borrar \"%1\" del servidor FTP.").arg(remoto));
}

QString Conexion::borraCarpeta(const QString& ruta) {
  if (!rutaValida(ruta)) return rutaNoValida(ruta);
  return ordenes({QStringLiteral("RMD ") + ruta},
                 QStringLiteral("No se ha podido borrar la carpeta \"%1\" del servidor FTP.").arg(ruta));
}

QString Conexion::lista(const QString& ruta, QList<Entrada>& entradas) {
  // Cleared before the path check, so a failure leaves no entries from an earlier call.
  entradas.clear();
  if (!rutaValida(ruta)) return rutaNoValida(ruta);
  prepara(ruta.endsWith(QLatin1Char('/')) ? ruta : ruta + QLatin1Char('/'));
  QByteArray texto;
  curl_easy_setopt(c_, CURLOPT_WRITEFUNCTION, aTexto);
  curl_easy_setopt(c_, CURLOPT_WRITEDATA, &texto);
  const QString e = ejecuta(ruta, {});
  if (!e.isEmpty()) return e;
  // The usual listing: "drwxr-xr-x 2 u g 4096 Dec 18 01:49 name".
  static const QRegularExpression linea(
      QStringLiteral("^([-dl])\\S*\\s+\\d+\\s+\\S+\\s+\\S+\\s+(\\d+)\\s+\\S+\\s+\\S+\\s+\\S+\\s(.+)$"));
  for (const QByteArray& l : texto.split('\n')) {
    const auto m = linea.match(QString::fromUtf8(l).trimmed());
    if (!m.hasMatch()) continue;
    Entrada en;
    en.carpeta = m.captured(1) == QLatin1String("d");
    en.bytes = m.captured(2).toLongLong();
    en.nombre = m.captured(3);
    // A link is listed as "actual -> v2"; only "actual" is kept, and it does not count as a
    // folder.
    if (m.captured(1) == QLatin1String("l")) en.nombre = en.nombre.section(QStringLiteral(" -> "), 0, 0);
    entradas << en;
  }
  return {};
}

QString Conexion::carpetaInicial(QString& ruta) {
  ruta.clear();
  const QString e = conecta();
  if (!e.isEmpty()) return e;
  char* entrada = nullptr;
  // The text belongs to the curl handle, so it is copied into ruta at once. With no path reported,
  // the root is used.
  curl_easy_getinfo(c_, CURLINFO_FTP_ENTRY_PATH, &entrada);
  ruta = entrada ? QString::fromUtf8(entrada) : QStringLiteral("/");
  return {};
}

}  // namespace ftps
