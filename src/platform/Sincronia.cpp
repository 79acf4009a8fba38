/*
 * Runs a function with SQLite's synchronous setting lowered to NORMAL, then puts back the value
 * read before, also when the function throws.
 */
#include "platform/Sincronia.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <sqlite3.h>

#include "platform/Db.h"

namespace db {

namespace {

// The Qt driver's handle is a QVariant holding the sqlite3 pointer itself, hence the extra
// indirection. The connection stays the owner; do not close it here.
sqlite3* manejador(const QSqlDatabase& c) {
  const QVariant h = c.driver()->handle();
  return *static_cast<sqlite3* const*>(h.data());
}

// The first value a pragma gives, as text.
QByteArray valorPragma(sqlite3* s, const char* sql) {
  sqlite3_stmt* st = nullptr;
  QByteArray r;
  if (sqlite3_prepare_v2(s, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    r = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  return r;
}

}  // namespace

void sinEsperarAlDisco(Database& bd, const std::function<void()>& f) {
  sqlite3* s = manejador(bd.conexion());
  const QByteArray antes = valorPragma(s, "PRAGMA synchronous");
  // Above 1 means FULL (2) or EXTRA (3); OFF and NORMAL already skip the wait.
  const bool cambia = !bd.enTransaccion() && antes.toInt() > 1 &&
                      valorPragma(s, "PRAGMA journal_mode").compare("wal", Qt::CaseInsensitive) == 0;
  const auto vuelve = [&] {
    if (cambia) sqlite3_exec(s, QByteArray("PRAGMA synchronous = " + antes).constData(), nullptr, nullptr, nullptr);
  };
  if (cambia) sqlite3_exec(s, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  try {
    f();
  } catch (...) {
    vuelve();
    throw;
  }
  vuelve();
}

}  // namespace db
