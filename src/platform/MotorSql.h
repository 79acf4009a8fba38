#pragma once
// What the database layer's own files share about the engine under Qt's
// driver: the connection's handle, binding values as Qt would, and which
// statements write.

#include <QVariantList>

class QSqlDatabase;
class QString;
struct sqlite3;
struct sqlite3_stmt;

namespace db::motor {

sqlite3* manejador(const QSqlDatabase& c);
// False when the engine refuses a value.
bool enlaza(sqlite3_stmt* s, const QVariantList& params);
bool escribe(const QString& sql);

}  // namespace db::motor
