/*
 * Reads and writes the program's settings, which are spread over t_sistema, T_CORREO and the
 * registry connection, and sends mail with them. LeeConfiguracion gathers the three sources into
 * one structure and GuardaConfiguracion writes them back in one transaction. The mail password is
 * encrypted on the way in and decrypted on the way out, so in memory it is plain text. Sending
 * reads the stored settings afresh, so a change must be saved before it has an effect.
 */
#include "herds/Configuracion.h"

#include <algorithm>

#include "core/Globales.h"
#include "platform/Secretos.h"
#include "ui/Progreso.h"

namespace herds {

namespace {
// The CHECK on the primary key limits the table to the single row with id 1, which both the read
// and the write below count on.
const QString kTablaCorreo = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS T_CORREO (id INTEGER PRIMARY KEY CHECK (id = 1), servidor TEXT COLLATE ES, "
    "puerto INTEGER, ssl BOOLEAN DEFAULT 0, usuario TEXT COLLATE ES, clave TEXT, nombreRemitente TEXT COLLATE ES, "
    "direccionRemitente TEXT COLLATE ES)");
}  // namespace

Configuracion LeeConfiguracion() {
  Configuracion c;
  const db::Snapshot rs =
      core::bd().snapshot(QStringLiteral("SELECT repararCaracteristicas, copiaSeguridadAuto, copiaSeguridadAutoModo, "
                                         "copiaSeguridadAutoRuta FROM t_sistema LIMIT 1"));
  // Without a row in t_sistema the defaults are returned at once, and neither the mail server nor
  // the registry is read.
  if (rs.vacio()) return c;
  c.repararCaracteristicas = rs.campo(0).toInt() != 0;  // Null counts as False
  c.copiaSeguridadAuto = rs.campo(1).toInt() != 0;
  // A stored mode outside the range is brought to the nearest end: 7 becomes 2 and -1 becomes 0. A
  // Null reads as 0.
  c.copiaSeguridadAutoModo = std::clamp(rs.campo(2).toInt(), 0, 2);
  c.copiaSeguridadAutoRuta = rs.campo(3).toString();
  // The table does not exist until settings are first saved, and a SELECT on a missing table would
  // fail.
  if (core::bd().existeTabla(QStringLiteral("T_CORREO"))) {
    const db::Snapshot m = core::bd().snapshot(
        QStringLiteral("SELECT servidor, puerto, ssl, usuario, clave, nombreRemitente, direccionRemitente "
                       "FROM T_CORREO WHERE id = 1"));
    if (!m.vacio()) {
      c.correo.servidor = m.campo(0).toString();
      // A Null would read as port 0, which CompruebaCorreo refuses, so it becomes the default 587.
      c.correo.puerto = m.campo(1).isNull() ? 587 : m.campo(1).toInt();
      c.correo.ssl = m.campo(2).toInt() != 0;
      c.correo.usuario = m.campo(3).toString();
      c.correo.clave = secretos::almacen().descubre(m.campo(4).toString());
      c.correo.nombreRemitente = m.campo(5).toString();
      c.correo.direccionRemitente = m.campo(6).toString();
    }
  }
  c.registro = registroexterno::LeeConexion(core::bd());
  return c;
}

// Gives the first problem found, in the order server, port, sender, texts. Server and sender may
// be empty, but the port is checked even then, so an otherwise blank configuration still needs one
// such as 587.
QString CompruebaCorreo(const ConfCorreo& c) {
  if (!c.servidor.isEmpty() && !correo::hostValido(c.servidor))
    return QStringLiteral("El servidor de correo \"%1\" no es válido.").arg(c.servidor);
  if (c.puerto < 1 || c.puerto > 65535) return QStringLiteral("El puerto del servidor de correo no es válido.");
  if (!c.direccionRemitente.isEmpty() && !correo::direccionValida(c.direccionRemitente))
    return QStringLiteral("La dirección del remitente \"%1\" no es válida.").arg(c.direccionRemitente);
  for (const QString& t : {c.usuario, c.nombreRemitente})
    for (const QChar ch : t)
      if (ch.unicode() < 0x20) return QStringLiteral("El usuario y el nombre del remitente no pueden llevar saltos de línea.");
  return {};
}

// Does not call CompruebaCorreo, so the caller has to check the mail settings beforehand.
void GuardaConfiguracion(const Configuracion& c) {
  // Encrypted before the transaction opens: if this throws, nothing has been written.
  const QString clave = secretos::almacen().protege(c.correo.clave);
  core::bd().transaccion([&] {
    core::bd().execute(QStringLiteral("UPDATE t_sistema SET repararCaracteristicas = ?, copiaSeguridadAuto = ?, "
                                      "copiaSeguridadAutoModo = ?, copiaSeguridadAutoRuta = ?"),
                       {c.repararCaracteristicas, c.copiaSeguridadAuto, std::clamp(c.copiaSeguridadAutoModo, 0, 2),
                        c.copiaSeguridadAutoRuta});
    // Runs on each save and has an effect just the first time. It is inside the transaction, so a
    // later failure undoes the new table too.
    core::bd().execute(kTablaCorreo);
    // With the id fixed at 1, OR REPLACE overwrites the row of the previous save instead of adding
    // another.
    core::bd().execute(
        QStringLiteral("INSERT OR REPLACE INTO T_CORREO (id, servidor, puerto, ssl, usuario, clave, nombreRemitente, "
                       "direccionRemitente) VALUES (1, ?, ?, ?, ?, ?, ?, ?)"),
        {c.correo.servidor, c.correo.puerto, c.correo.ssl, c.correo.usuario, clave, c.correo.nombreRemitente,
         c.correo.direccionRemitente});
    registroexterno::GuardaConexion(core::bd(), c.registro);
  });
}

correo::Servidor ServidorCorreo() {
  const ConfCorreo c = LeeConfiguracion().correo;
  correo::Servidor s;
  s.host = c.servidor;
  s.puerto = c.puerto;
  s.ssl = c.ssl;
  s.usuario = c.usuario;
  s.clave = c.clave;
  s.nombreRemitente = c.nombreRemitente;
  s.direccionRemitente = c.direccionRemitente;
  return s;
}

QString EnviaCorreo(const correo::Mensaje& m, QWidget* padre) {
  const correo::Servidor s = ServidorCorreo();
  // User and password are not required here, just a host and a sender address.
  if (s.host.isEmpty() || s.direccionRemitente.isEmpty())
    return QStringLiteral("Falta configurar el servidor de correo y la dirección del remitente en la configuración "
                          "del programa.");
  QString error;
  // The lambda writes error by reference, and it is read once the call returns. The inner function
  // tells envia whether to go on: it gives true until the user cancels.
  ui::ejecutaConProgreso(
      QStringLiteral("Correo electrónico"), QStringLiteral("Enviando el correo..."),
      [&](ui::Avance& av) { error = correo::envia(s, m, [&av] { return !av.cancelado(); }); }, padre);
  return error;
}

}  // namespace herds
