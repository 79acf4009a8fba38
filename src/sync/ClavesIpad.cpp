/*
 * Reads and writes the tablet account of a herd, passing the password through the secret store on
 * the way in and out. Reading and saving both pick the row with the lowest rowid, so if a herd has
 * several rows, the one saved is the one read next time.
 */
#include "sync/ClavesIpad.h"

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Secretos.h"

namespace sincro {

ClaveIpad LeeClaveIpad(qint32 idGanaderia) {
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT usuario, pass FROM T_CLAVES_IPAD WHERE a_ganaderia = ? ORDER BY rowid LIMIT 1"),
      {idGanaderia});
  if (!rs.vacio())
    return {core::LeeCampo(rs, QStringLiteral("usuario")),
            secretos::almacen().descubre(core::LeeCampo(rs, QStringLiteral("pass")))};
  const db::Snapshot g =
      core::bd().snapshot(QStringLiteral("SELECT sigla FROM T_GANADERIAS WHERE a_ganaderias = ?"), {idGanaderia});
  return {core::LeeCampo(g, QStringLiteral("sigla")), {}};
}

void GuardaClaveIpad(qint32 idGanaderia, const QString& usuario, const QString& clave) {
  // Done before touching the table: if protecting throws, the stored account stays as it was.
  const QString protegida = secretos::almacen().protege(clave);
  const QVariant fila = core::bd().scalar(
      QStringLiteral("SELECT rowid FROM T_CLAVES_IPAD WHERE a_ganaderia = ? ORDER BY rowid LIMIT 1"), {idGanaderia});
  // An existing row has a rowid, so null means the herd has no row yet.
  if (fila.isNull())
    core::bd().execute(QStringLiteral("INSERT INTO T_CLAVES_IPAD (a_ganaderia, usuario, pass) VALUES (?, ?, ?)"),
                       {idGanaderia, usuario, protegida});
  else
    core::bd().execute(
        QStringLiteral("UPDATE T_CLAVES_IPAD SET usuario = ?, pass = ?, a_ganaderia = ? WHERE rowid = ?"),
        {usuario, protegida, idGanaderia, fila});
}

}  // namespace sincro
