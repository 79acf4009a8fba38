#pragma once
// The mobile app service settings (table APP_CONFIG, one row): the equipo
// name, the account and where the service is. The password and its digest
// are kept protected (secretos); a plain value of an older database is read
// as it is and protected at the next save.

#include <QString>

namespace db {
class Database;
}

namespace sincro {

struct ConfigAPP {
  QString nombreEquipo;
  QString usuario;
  QString password;  // in the clear
  QString wsURL;
  QString wsCrearEquipo;
  QString wsSubidaBD;
};

// Creates the table when missing and adds its default row when empty.
// True when the creation failed (the table was there), false when it was
// just created. Reading or inserting failures throw db::Error.
bool CreaTablaAppConfig(db::Database& bd);
// The first row (defaults when none).
ConfigAPP LeeConfigAPP(db::Database& bd);
// The credentials, the name and the password's digest into every row.
// Throws db::Error, or std::runtime_error when the password cannot be
// protected.
void GuardaCredencialesAPP(db::Database& bd, const QString& nombreEquipo, const QString& usuario,
                           const QString& password);
void GuardaNombreEquipoAPP(db::Database& bd, const QString& nombreEquipo);
// The default base address: https on the tablet web host.
QString DireccionAPPPorDefecto(db::Database& bd);

}  // namespace sincro
