#pragma once
// The tablet web account of each herd, in T_CLAVES_IPAD: one row per herd,
// the password kept protected (secretos); a value stored in the clear by an
// earlier installation is read as the password and protected at the next
// save.

#include <QString>

namespace sincro {

struct ClaveIpad {
  QString usuario;
  QString clave;
};

// The herd's account; without one, its sigla as the user name and no
// password.
ClaveIpad LeeClaveIpad(qint32 idGanaderia);
// Saves the account into the herd's first row, or adds one. Throws
// std::runtime_error when the password cannot be protected, db::Error when
// the row cannot be written.
void GuardaClaveIpad(qint32 idGanaderia, const QString& usuario, const QString& clave);

}  // namespace sincro
