/*
 * Keeps the settings for reaching the outside registry in a one-row table and turns them into an
 * ODBC connection text. GuardaConexion() encrypts the password and writes the row, LeeConexion()
 * reads it back and decrypts it, and CadenaConexion() works on the decrypted values without
 * touching the database.
 */
#include "herds/RegistroExterno.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/Db.h"
#include "platform/Secretos.h"

namespace herds::registroexterno {

namespace {

// The CHECK on id allows no row but number 1, so there is a single set of settings.
const QString kTabla = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS T_REGISTRO_EXTERNO (id INTEGER PRIMARY KEY CHECK (id = 1), controlador TEXT, "
    "origen TEXT, servidor TEXT, baseDatos TEXT, usuario TEXT, clave TEXT)");

// A value goes in braces (a "}" doubled) when it holds anything that could
// end it or start another keyword; a plain one goes as it is, since some
// drivers take the braces as part of the value.
QString entreLlaves(const QString& v) {
  // Blanks count only at the ends: "SQL Server" stays plain, while "a}b;c" becomes "{a}}b;c}". An
  // empty value becomes "{}".
  static const QRegularExpression especial(QStringLiteral(R"([;{}=\[\]()\,?*!@]|^\s|\s$)"));
  if (!v.isEmpty() && !especial.match(v).hasMatch()) return v;
  QString r = v;
  r.replace(QLatin1Char('}'), QStringLiteral("}}"));
  return QLatin1Char('{') + r + QLatin1Char('}');
}

}  // namespace

Conexion LeeConexion(db::Database& bd) {
  Conexion c;
  // The table is created by the first save, so until then its absence means empty settings and not
  // an error.
  if (!bd.existeTabla(QStringLiteral("T_REGISTRO_EXTERNO"))) return c;
  const db::Snapshot s = bd.snapshot(QStringLiteral(
      "SELECT controlador, origen, servidor, baseDatos, usuario, clave FROM T_REGISTRO_EXTERNO WHERE id = 1"));
  if (s.vacio()) return c;
  c.controlador = s.campo(0).toString();
  c.origen = s.campo(1).toString();
  c.servidor = s.campo(2).toString();
  c.baseDatos = s.campo(3).toString();
  c.usuario = s.campo(4).toString();
  c.clave = secretos::almacen().descubre(s.campo(5).toString());
  return c;
}

void GuardaConexion(db::Database& bd, const Conexion& c) {
  // Encrypted before the transaction starts, so a failure here leaves the stored settings as they
  // were.
  const QString clave = secretos::almacen().protege(c.clave);
  bd.transaccion([&] {
    bd.execute(kTabla);
    bd.execute(
        QStringLiteral("INSERT OR REPLACE INTO T_REGISTRO_EXTERNO (id, controlador, origen, servidor, baseDatos, "
                       "usuario, clave) VALUES (1, ?, ?, ?, ?, ?, ?)"),
        {c.controlador, c.origen, c.servidor, c.baseDatos, c.usuario, clave});
  });
}

// A driver name wins over the data source name, which is then ignored; other empty values are left
// out. Driver "FreeTDS", server "srv" and password "a;b" give
// "DRIVER=FreeTDS;SERVER=srv;PWD={a;b};".
QString CadenaConexion(const Conexion& c) {
  QStringList partes;
  if (!c.controlador.isEmpty())
    partes << QStringLiteral("DRIVER=") + entreLlaves(c.controlador);
  else
    partes << QStringLiteral("DSN=") + entreLlaves(c.origen);
  if (!c.servidor.isEmpty()) partes << QStringLiteral("SERVER=") + entreLlaves(c.servidor);
  if (!c.baseDatos.isEmpty()) partes << QStringLiteral("DATABASE=") + entreLlaves(c.baseDatos);
  if (!c.usuario.isEmpty()) partes << QStringLiteral("UID=") + entreLlaves(c.usuario);
  if (!c.clave.isEmpty()) partes << QStringLiteral("PWD=") + entreLlaves(c.clave);
  return partes.join(QLatin1Char(';')) + QLatin1Char(';');
}

}  // namespace herds::registroexterno
