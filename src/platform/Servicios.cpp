/*
 * Loads, checks and saves the settings of the outside services as name/value rows, and builds the
 * service addresses from them. One table pairs each plain text setting's row name with its field,
 * so lee and guarda walk the same list and cannot disagree on names. The port and the password are
 * handled beside that loop because they need conversion: one to a number, the other through
 * secretos. comprueba is separate from guarda, which writes whatever it is given, so a caller that
 * wants checked values must call it first.
 */
#include "platform/Servicios.h"


#include "platform/Correo.h"
#include "platform/Db.h"
#include "platform/Secretos.h"

namespace servicios {

namespace {

const QString kTabla = QStringLiteral("T_SERVICIOS_WEB");

// The settings kept as they are typed, by their row's name; the port and the
// password (kept protected) are read and written apart.
struct Campo {
  // The text must stay as it is once saved: a changed name no longer matches the stored row, and
  // the setting goes back to its default.
  const char* nombre;
  QString Ajustes::*valor;
};
constexpr Campo kCampos[] = {{"gremioHost", &Ajustes::gremioHost},   {"gremioEspacio", &Ajustes::gremioEspacio},
                             {"tabletaHost", &Ajustes::tabletaHost}, {"tabletaEspacio", &Ajustes::tabletaEspacio},
                             {"tabletaWeb", &Ajustes::tabletaWeb},   {"ftpServidor", &Ajustes::ftpServidor},
                             {"ftpUsuario", &Ajustes::ftpUsuario},   {"ftpCarpeta", &Ajustes::ftpCarpeta}};
constexpr const char* kPuerto = "ftpPuerto";
constexpr const char* kClave = "ftpClave";

// An empty host gives an empty QUrl, not "https:" with a bare path.
QUrl endpoint(const QString& host, const char* ruta) {
  if (host.isEmpty()) return {};
  QUrl u;
  u.setScheme(QStringLiteral("https"));
  const qsizetype dosPuntos = host.lastIndexOf(QLatin1Char(':'));
  // Splits a port off only when there is exactly one colon and no bracket, so an IPv6 literal goes
  // whole to setHost. For example "equipo:8443" gives host "equipo" and port 8443.
  if (dosPuntos > 0 && !host.contains(QLatin1Char(']')) && host.count(QLatin1Char(':')) == 1) {
    u.setHost(host.left(dosPuntos));
    u.setPort(host.mid(dosPuntos + 1).toInt());
  } else {
    u.setHost(host);
  }
  u.setPath(QString::fromLatin1(ruta));
  return u;
}

// "host" or "host:port".
bool hostConPuerto(const QString& h) {
  // The port must be a whole number from 1 to 65535: "equipo:", "equipo:0" and "equipo:65536" are
  // refused before the name is looked at.
  const qsizetype i = h.lastIndexOf(QLatin1Char(':'));
  if (i < 0) return correo::hostValido(h);
  bool ok = false;
  const int p = h.mid(i + 1).toInt(&ok);
  return ok && p > 0 && p < 65536 && correo::hostValido(h.left(i));
}

}  // namespace

QUrl direccionGremio(const Ajustes& a) { return endpoint(a.gremioHost, "/WebServices/ServiciosTorvela.asmx"); }

QUrl direccionTableta(const Ajustes& a) { return endpoint(a.tabletaHost, "/WebServices/WebService.asmx"); }

Ajustes lee(db::Database& bd) {
  Ajustes a;
  if (!bd.existeTabla(kTabla)) return a;
  const db::Snapshot rs = bd.snapshot(QStringLiteral("SELECT nombre, valor FROM T_SERVICIOS_WEB"));
  for (const auto& fila : rs.filas()) {
    const QString nombre = fila.value(0).toString(), valor = fila.value(1).toString();
    for (const Campo& c : kCampos)
      if (nombre == QLatin1String(c.nombre)) a.*(c.valor) = valor;
    // An empty value leaves the default 21 in place, where toInt would have given 0.
    if (nombre == QLatin1String(kPuerto) && !valor.isEmpty()) a.ftpPuerto = valor.toInt();
    if (nombre == QLatin1String(kClave)) a.ftpClave = secretos::almacen().descubre(valor);
  }
  return a;
}

QString comprueba(const Ajustes& a) {
  for (const QString& h : {a.gremioHost, a.tabletaHost})
    if (!h.isEmpty() && !hostConPuerto(h)) return QStringLiteral("El servidor \"%1\" no es válido.").arg(h);
  if (!a.ftpServidor.isEmpty() && !correo::hostValido(a.ftpServidor))
    return QStringLiteral("El servidor FTP \"%1\" no es válido.").arg(a.ftpServidor);
  if (a.ftpPuerto < 1 || a.ftpPuerto > 65535) return QStringLiteral("El puerto del servidor FTP no es válido.");
  // An empty folder is refused too, since it does not begin with "/"; ".." is refused anywhere in
  // the text, even inside a name.
  if (!a.ftpCarpeta.startsWith(QLatin1Char('/')) || a.ftpCarpeta.contains(QLatin1String("..")))
    return QStringLiteral("La carpeta del servidor FTP debe empezar por \"/\".");
  if (!a.tabletaWeb.isEmpty()) {
    const QUrl u(a.tabletaWeb);
    if (!u.isValid() || (u.scheme() != QLatin1String("https") && u.scheme() != QLatin1String("http")))
      return QStringLiteral("La dirección de la aplicación web \"%1\" no es válida.").arg(a.tabletaWeb);
  }
  return {};
}

void guarda(db::Database& bd, const Ajustes& a) {
  QList<QPair<QString, QString>> filas;
  for (const Campo& c : kCampos) filas.append({QString::fromLatin1(c.nombre), a.*(c.valor)});
  filas.append({QString::fromLatin1(kPuerto), QString::number(a.ftpPuerto)});
  // The password is protected before the transaction opens, so when protege throws nothing has
  // been written.
  filas.append({QString::fromLatin1(kClave), secretos::almacen().protege(a.ftpClave)});
  bd.transaccion([&] {
    bd.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS T_SERVICIOS_WEB (nombre TEXT PRIMARY KEY, valor TEXT)"));
    for (const auto& [nombre, valor] : filas)
      bd.execute(QStringLiteral("INSERT OR REPLACE INTO T_SERVICIOS_WEB (nombre, valor) VALUES (?, ?)"),
                 {nombre, valor});
  });
}

}  // namespace servicios
