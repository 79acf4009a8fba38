#pragma once
// What the files of the database layer share: the engine handle of a
// connection, the statement runner and the count of writing statements.

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <atomic>

#include "platform/Db.h"

namespace db {

// Connection-level setup on the engine's handle (DbExtensiones.cpp).
void registraExtensiones(sqlite3* s);

namespace interno {

// The engine's handle of an open connection.
sqlite3* manejador(const QSqlDatabase& c);
// Runs one statement through Qt's driver with its values bound; throws Error.
QSqlQuery ejecuta(QSqlDatabase c, const QString& sql, const Params& params);
// True when the statement writes (INSERT, UPDATE, DELETE, REPLACE, CREATE,
// DROP, ALTER, or a WITH that does).
bool escribe(const QString& sql);
// Counts one writing statement, and fails it where a test asks.
void cuentaUna(const QString& sql);
// The same for any statement: counted only when it writes.
void cuentaEscritura(const QString& sql);
// Has the connection note the logs it writes to `ruta` (anotaRegistrosDe).
void vigilaRegistro(sqlite3* s, const QString& ruta);
// How long a statement waits for another program's lock (ms).
extern std::atomic<int> esperaBloqueo;

}  // namespace interno
}  // namespace db
