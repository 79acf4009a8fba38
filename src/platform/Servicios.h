#pragma once
// Where the outside services are: the union's web service, the tablet web
// service and web application, and the FTP account of the tablet web host.
// Kept in the table T_SERVICIOS_WEB (name, value), created when first
// saved; a name without a row takes its default. The FTP password is kept
// protected (secretos), never in the clear.

#include <QString>
#include <QUrl>

namespace db {
class Database;
}

namespace servicios {

struct Ajustes {
  // The union's web service: host and namespace URI (ends with "/").
  QString gremioHost;
  QString gremioEspacio;
  // The tablet web service (host, namespace URI) and the address of the
  // tablet web application shown to the user.
  QString tabletaHost;
  QString tabletaEspacio;
  QString tabletaWeb;
  // The FTP account of the tablet web host (explicit TLS).
  QString ftpServidor;
  int ftpPuerto = 21;
  QString ftpUsuario;
  QString ftpClave;
  QString ftpCarpeta = QStringLiteral("/www");
};

// The endpoints: https on the host, with the services' fixed paths.
QUrl direccionGremio(const Ajustes& a);
QUrl direccionTableta(const Ajustes& a);

Ajustes lee(db::Database& bd);
// What is wrong with the settings ("" when nothing); empty values are fine.
QString comprueba(const Ajustes& a);
// Writes them all in one transaction. Throws db::Error, or
// std::runtime_error when the password cannot be protected.
void guarda(db::Database& bd, const Ajustes& a);

}  // namespace servicios
