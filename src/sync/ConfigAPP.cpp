/*
 * Creates, reads and updates the settings row of the mobile app service. CreaTablaAppConfig must
 * have run on a database before the others, since they expect the table to exist. The password is
 * protected on saving and uncovered on reading, so callers handle it only as plain text.
 */
#include "sync/ConfigAPP.h"

#include "platform/Db.h"
#include "platform/Secretos.h"
#include "platform/Servicios.h"
#include "sync/clsMD5.h"

namespace sincro {

namespace {
QString texto(const db::Snapshot& rs, const char* campo) {
  const QVariant v = rs.campo(QString::fromLatin1(campo));
  return v.isNull() ? QString() : v.toString();
}
}  // namespace

QString DireccionAPPPorDefecto(db::Database& bd) {
  return QStringLiteral("https://") + servicios::lee(bd).tabletaHost + QStringLiteral("/zovovaderud/webservice/");
}

bool CreaTablaAppConfig(db::Database& bd) {
  bool fallo = false;
  // There is no prior check for the table: the creation is simply tried, and an error is taken to
  // mean that it exists.
  try {
    bd.execute(QStringLiteral("CREATE TABLE APP_CONFIG (NombreEquipo string(50),Usuario string(50),Password "
                              "string(50),wsURL string(100),wsCrearEquipo string(50),wsSubidaBD string(50), "
                              "PasswordMD5 string(100))"));
  } catch (const db::Error&) {
    fallo = true;
  }
  // If the creation failed for another reason and there is no table, this query throws, so the
  // error still reaches the caller. The insert names no columns, so its seven values must follow
  // the column order of the CREATE TABLE above.
  if (bd.snapshot(QStringLiteral("select * from app_config")).vacio())
    bd.execute(QStringLiteral("INSERT INTO APP_CONFIG VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {QString(""), QString(""), QString(""), DireccionAPPPorDefecto(bd), QStringLiteral("insertaEquipo.php"),
                QStringLiteral("subeBD.php"), QString("")});
  return fallo;
}

ConfigAPP LeeConfigAPP(db::Database& bd) {
  ConfigAPP c;
  const db::Snapshot rs = bd.snapshot(QStringLiteral("select * from app_config LIMIT 1"));
  if (rs.vacio()) return c;
  c.nombreEquipo = texto(rs, "NombreEquipo");
  c.usuario = texto(rs, "Usuario");
  c.password = secretos::almacen().descubre(texto(rs, "Password"));
  c.wsURL = texto(rs, "wsURL");
  c.wsCrearEquipo = texto(rs, "wsCrearEquipo");
  c.wsSubidaBD = texto(rs, "wsSubidaBD");
  return c;
}

void GuardaCredencialesAPP(db::Database& bd, const QString& nombreEquipo, const QString& usuario,
                           const QString& password) {
  auto& a = secretos::almacen();
  const QString clave = a.protege(password);
  // The digest is taken from the plain password and then protected itself. Both values are ready
  // before the UPDATE, so a failure leaves the old credentials whole.
  const QString resumen = a.protege(clsMD5().CalculateMD5(password));
  bd.execute(QStringLiteral("UPDATE APP_CONFIG SET NombreEquipo = ?, Usuario = ?, Password = ?, PasswordMD5 = ?"),
             {nombreEquipo, usuario, clave, resumen});
}

void GuardaNombreEquipoAPP(db::Database& bd, const QString& nombreEquipo) {
  bd.execute(QStringLiteral("UPDATE APP_CONFIG SET NombreEquipo = ?"), {nombreEquipo});
}

}  // namespace sincro
