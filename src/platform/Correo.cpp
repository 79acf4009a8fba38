/*
 * Sends one e-mail through libcurl and turns a failure into a Spanish sentence for the user. envia
 * checks the host, port, addresses and attachment first, so text that could break a mail header or
 * the URL is refused before a libcurl handle exists. It then fills the handle, performs the
 * transfer and frees what it built, returning an empty string on success. Failures go through
 * motivo, which prefers wording about mail and otherwise falls back to the one shared by all
 * transfers. The shared part also supplies global initialisation, certificate checks and
 * cancellation.
 */
#include "platform/Correo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/CurlComun.h"

namespace correo {

namespace {

// RFC 2047 encoded words of a UTF-8 text, folded; plain ASCII stays as is.
QByteArray codificaCabecera(const QString& texto) {
  // Short printable ASCII goes out untouched. A control character, a non-ASCII one or a length of
  // 70 or more sends the whole text through the encoder, which also folds long lines.
  bool ascii = true;
  for (const QChar c : texto)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) ascii = false;
  if (ascii && texto.size() < 70) return texto.toLatin1();
  QList<QByteArray> palabras;
  QByteArray trozo;
  for (int i = 0; i < texto.size(); ++i) {
    QString c = texto.at(i);
    // A surrogate pair is taken as one character: half of it has no UTF-8 form, and each encoded
    // word must decode on its own.
    if (texto.at(i).isHighSurrogate() && i + 1 < texto.size()) c += texto.at(++i);
    if (c.at(0).unicode() < 0x20) c = QStringLiteral(" ");  // no line breaks in a header
    const QByteArray b = c.toUtf8();
    // 45 bytes become 60 base64 characters, and the 12 of the wrapper make 72, within the 75 that
    // RFC 2047 allows for an encoded word. The check comes before the append, so a character is
    // never split between two words.
    if (trozo.size() + b.size() > 45) {
      palabras << "=?UTF-8?B?" + trozo.toBase64() + "?=";
      trozo.clear();
    }
    trozo += b;
  }
  if (!trozo.isEmpty()) palabras << "=?UTF-8?B?" + trozo.toBase64() + "?=";
  // A line break followed by a blank continues the same header; decoders drop that gap between
  // adjacent encoded words, so the text joins up again.
  return palabras.join("\r\n ");
}

// The mail server's own wording where it says more; the rest as every
// transfer words it. libcurl's words go to the log.
QString propio(CURLcode r, const Servidor& s) {
  switch (r) {
    case CURLE_USE_SSL_FAILED:
      return QStringLiteral("El servidor de correo no admite una conexión cifrada; el mensaje no se ha enviado.");
    case CURLE_PEER_FAILED_VERIFICATION:
      return QStringLiteral("No se ha podido comprobar el certificado del servidor de correo \"%1\"; el mensaje no "
                            "se ha enviado.")
          .arg(s.host);
    case CURLE_LOGIN_DENIED:
      return QStringLiteral("El servidor de correo no ha aceptado el usuario o la contraseña.");
    case CURLE_COULDNT_RESOLVE_HOST:
      return QStringLiteral("No se encuentra el servidor de correo \"%1\".").arg(s.host);
    case CURLE_COULDNT_CONNECT:
      return QStringLiteral("No se puede conectar con el servidor de correo \"%1\" (puerto %2).")
          .arg(s.host)
          .arg(s.puerto);
    case CURLE_OPERATION_TIMEDOUT:
      return QStringLiteral("El servidor de correo no ha respondido a tiempo.");
    case CURLE_SSL_CONNECT_ERROR:
      return QStringLiteral("No se ha podido establecer la conexión cifrada con el servidor de correo.");
    case CURLE_ABORTED_BY_CALLBACK:
      return QStringLiteral("Envío cancelado.");
    case CURLE_READ_ERROR:
      return QStringLiteral("No se puede leer el archivo adjunto.");
    // Empty means there is no mail wording for this code, and motivo then uses the shared one.
    default:
      return {};
  }
}

QString motivo(CURLcode r, const char* detalle, const Servidor& s) {
  const QString texto = propio(r, s);
  // curlcomun::motivo writes the log line itself, so anota is called only on the other path and
  // each failure is logged once.
  if (texto.isEmpty())
    return QStringLiteral("No se ha podido enviar el mensaje. ") + curlcomun::motivo(r, s.host, detalle);
  curlcomun::anota(r, s.host, detalle);
  return texto;
}

}  // namespace

bool direccionValida(const QString& d) {
  // The domain needs at least one dot, so user@localhost fails. The final \z, unlike $, does not
  // accept a trailing line break, which would otherwise reach the headers. Only ASCII passes, so
  // the later toLatin1 loses nothing.
  static const QRegularExpression re(
      QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                     "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+\\z"));
  return d.size() <= 254 && re.match(d).hasMatch();
}

bool hostValido(const QString& h) {
  // No colon, slash or @ can pass, so the host cannot alter the rest of the URL that envia builds.
  // Two dots in a row satisfy the pattern and are refused separately.
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?\\z"));
  return h.size() <= 253 && re.match(h).hasMatch() && !h.contains(QLatin1String(".."));
}

QString envia(const Servidor& s, const Mensaje& m, const std::function<bool()>& seguir) {
  // These checks return before anything is allocated, so they have nothing to free.
  if (!hostValido(s.host)) return QStringLiteral("El servidor de correo \"%1\" no es válido.").arg(s.host);
  if (s.puerto < 1 || s.puerto > 65535)
    return QStringLiteral("El puerto del servidor de correo no es válido.");
  if (!direccionValida(s.direccionRemitente))
    return QStringLiteral("La dirección del remitente \"%1\" no es válida.").arg(s.direccionRemitente);
  if (!direccionValida(m.para)) return QStringLiteral("La dirección de correo \"%1\" no es válida.").arg(m.para);
  if (!m.adjunto.isEmpty() && !QFileInfo(m.adjunto).isReadable())
    return QStringLiteral("No se puede leer el archivo adjunto \"%1\".").arg(QDir::toNativeSeparators(m.adjunto));

  curlcomun::inicia();
  CURL* c = curl_easy_init();
  if (!c) return QStringLiteral("No se ha podido preparar el envío del correo.");
  // libcurl keeps a pointer to this buffer, so it must live as long as the handle. Zeroed, it
  // reads as empty text when libcurl adds no detail.
  char detalle[CURL_ERROR_SIZE] = {};
  const QByteArray url =
      (s.ssl ? "smtps://" : "smtp://") + s.host.toLatin1() + ':' + QByteArray::number(s.puerto);
  const QByteArray de = '<' + s.direccionRemitente.toLatin1() + '>';
  const QByteArray para = '<' + m.para.toLatin1() + '>';
  const QByteArray usuario = s.usuario.toUtf8(), clave = s.clave.toUtf8(), ca = QFile::encodeName(s.certificados);

  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
  curlcomun::fijaVerificacion(c, ca);
  if (!usuario.isEmpty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, clave.constData());
  }
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
  // The envelope recipient, which decides the delivery; the To header further down is only what
  // the reader sees. libcurl does not copy the list, so it is freed after the transfer.
  curl_slist* destinatarios = curl_slist_append(nullptr, para.constData());
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatarios);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
  // At least 10 seconds: a setting of 3, or of 0, which libcurl would take as no limit, becomes
  // 10.
  curl_easy_setopt(c, CURLOPT_TIMEOUT, long(std::max(10, s.segundos)));
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalle);
  curlcomun::fijaSeguir(c, seguir);

  curl_slist* cabeceras = nullptr;
  const QByteArray remitente = s.nombreRemitente.isEmpty()
                                   ? de
                                   : codificaCabecera(s.nombreRemitente) + ' ' + de;
  const QList<QByteArray> lineas = {
      "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
      "From: " + remitente,
      "To: " + para,
      "Subject: " + codificaCabecera(m.asunto),
  };
  for (const QByteArray& l : lineas) cabeceras = curl_slist_append(cabeceras, l.constData());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabeceras);

  curl_mime* mime = curl_mime_init(c);
  curl_mimepart* cuerpo = curl_mime_addpart(mime);
  QByteArray texto = m.cuerpo.toUtf8();
  // Every line must end in CR LF. Reducing to LF first keeps an existing CR LF from becoming CR CR
  // LF.
  texto.replace("\r\n", "\n").replace('\n', "\r\n");
  curl_mime_data(cuerpo, texto.constData(), texto.size());
  curl_mime_type(cuerpo, "text/plain; charset=UTF-8");
  curl_mime_encoder(cuerpo, "quoted-printable");
  const QByteArray adjunto = QFile::encodeName(m.adjunto);
  const QByteArray nombreAdjunto = QFileInfo(m.adjunto).fileName().toUtf8();
  if (!m.adjunto.isEmpty()) {
    curl_mimepart* a = curl_mime_addpart(mime);
    curl_mime_filedata(a, adjunto.constData());
    // Must follow curl_mime_filedata, which sets a name of its own from the path. This one is
    // UTF-8, whereas the path is in the encoding of the local file system.
    curl_mime_filename(a, nombreAdjunto.constData());
    curl_mime_type(a, m.adjunto.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? "application/pdf"
                                                                                      : "application/octet-stream");
    curl_mime_encoder(a, "base64");
  }
  curl_easy_setopt(c, CURLOPT_MIMEPOST, mime);

  const CURLcode r = curl_easy_perform(c);
  const QString error = r == CURLE_OK ? QString() : motivo(r, detalle, s);
  // The handle owns neither the MIME tree nor the lists, so they are released here, on success and
  // on failure alike. Freeing the tree frees its parts.
  curl_mime_free(mime);
  curl_slist_free_all(cabeceras);
  curl_slist_free_all(destinatarios);
  curl_easy_cleanup(c);
  return error;
}

}  // namespace correo
