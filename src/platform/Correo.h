#pragma once
// E-mail over SMTP (libcurl) with TLS required: SMTPS, or STARTTLS on a
// plain port; the server's certificate and name are always checked. One
// message with a UTF-8 subject and body and at most one attachment. Sending
// blocks: run it off the interface thread (ui::ejecutaConProgreso).

#include <QString>
#include <functional>

namespace correo {

struct Servidor {
  QString host;
  int puerto = 587;
  bool ssl = false;  // SMTPS (usually port 465); otherwise STARTTLS, required
  QString usuario;   // "" sends without logging in
  QString clave;
  QString nombreRemitente;
  QString direccionRemitente;
  QString certificados;  // extra CA file to trust ("" : the system's)
  int segundos = 60;     // time allowed for the whole sending
};

struct Mensaje {
  QString para;
  QString asunto;
  QString cuerpo;
  QString adjunto;  // path of the file to attach ("" none)
};

// An address of the form name@domain with no blanks, no control
// characters (CR, LF...) and none of <>,;:"().
bool direccionValida(const QString& direccion);
// A host name or IP address with nothing else in it.
bool hostValido(const QString& host);
// Sends the message. Gives "" when the server took it, otherwise the reason
// in Spanish ("Envío cancelado." when seguir said no). The password is
// never written anywhere.
QString envia(const Servidor& s, const Mensaje& m, const std::function<bool()>& seguir = {});

}  // namespace correo
