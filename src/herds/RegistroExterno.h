#pragma once
// How the program reaches the outside animal registry (its pre-registrations
// are read through ODBC, only read): the settings kept in the program's
// database and the connection text made from them.

#include <QString>

namespace db {
class Database;
}

namespace herds::registroexterno {

// How to reach the registry: an ODBC driver (with server and database) or a
// data source name, a user and a password. The password is kept encrypted.
struct Conexion {
  QString controlador;  // ODBC driver name, e.g. "FreeTDS"; "" uses origen
  QString origen;       // ODBC data source name (DSN)
  QString servidor;
  QString baseDatos;
  QString usuario;
  QString clave;
};

// The settings stored in the program's database (empty when never saved).
Conexion LeeConexion(db::Database& bd);
// Stores them, the password encrypted. Throws db::Error, or
// std::runtime_error when the password cannot be encrypted.
void GuardaConexion(db::Database& bd, const Conexion& c);

// The ODBC connection text. A value that holds a separator, a brace or
// blanks at its ends goes in braces (a "}" doubled), so that no value can
// add or change a keyword.
QString CadenaConexion(const Conexion& c);

}  // namespace herds::registroexterno
