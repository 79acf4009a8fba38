// The connections: one per file and thread, opened once; statements,
// transactions and the whole copy.
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtDebug>
#include <atomic>

#include "platform/Db.h"
#include "platform/DbInterno.h"

namespace db {

namespace {

// Opens SQLite databases through Qt and gives each thread its own Database per path, kept in a
// registry shared under a mutex. Opening installs the SQL extensions, turns foreign keys on, sets
// the lock wait and tries to switch to the write-ahead log. Writing methods first check that a
// transaction in progress is still alive, then retry that switch if it is pending, then run.
// Single statements pass through ejecuta, which binds, executes and throws Error on failure;
// scripts and the full copy call SQLite directly. Transactions nest by a depth counter, a real
// BEGIN outside and savepoints inside.
struct Registro {
  // Guards the map alone, not the Database objects: those are used outside the lock, each by the
  // thread named in its key.
  QMutex mutex;
  // key: thread id + path
  QHash<QString, Database*> conexiones;
};

Registro& registro() {
  static Registro r;
  return r;
}

// The same path asked for from two threads gives two keys, because a Qt connection may only be
// used in the thread that created it. Paths are compared as text, so two spellings of one file
// give two connections.
QString claveConexion(const QString& ruta) {
  return QStringLiteral("ferrumba:%1:%2").arg(reinterpret_cast<quintptr>(QThread::currentThreadId())).arg(ruta);
}

std::atomic<int> escrituras{0};
std::atomic<int> fallarEn{0};

// Prefers the engine's text to the driver's, and falls back to code 0 when the native code is not
// a number.
[[noreturn]] void lanza(const QSqlError& e, const QString& sql) {
  bool ok = false;
  int codigo = e.nativeErrorCode().toInt(&ok);
  if (!ok) codigo = 0;
  QString texto = e.driverText();
  if (!e.databaseText().isEmpty()) texto = e.databaseText();
  throw Error::delMotor(codigo, texto, sql);
}

// Binds by position: params[0] fills the first placeholder, so the order of params must follow the
// SQL.
void enlaza(QSqlQuery& q, const Params& params) {
  for (int i = 0; i < params.size(); ++i) q.bindValue(i, valorParaGuardar(params[i]));
}

}  // namespace

namespace interno {

// Milliseconds. A connection takes the value when it opens and again at the end of pasaAWal, so a
// change does not reach open connections at once.
std::atomic<int> esperaBloqueo{10000};

// The driver's QVariant stores a sqlite3*, so data() points at that pointer and one dereference
// gives the handle. Qt owns it: the connection must be open, and the handle must not be closed
// here or kept after the connection ends.
sqlite3* manejador(const QSqlDatabase& c) {
  const QVariant h = c.driver()->handle();
  return *static_cast<sqlite3* const*>(h.data());
}

bool escribe(const QString& sql) {
  static const QStringList verbos = {QStringLiteral("INSERT"),  QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                                     QStringLiteral("REPLACE"), QStringLiteral("CREATE"), QStringLiteral("DROP"),
                                     QStringLiteral("ALTER")};
  const QString t = sql.trimmed();
  qsizetype fin = 0;
  while (fin < t.size() && !t[fin].isSpace()) ++fin;
  const QString primera = t.left(fin).toUpper();
  if (verbos.contains(primera)) return true;
  // A common table expression can lead to a SELECT or to a write, so the first word is not enough
  // and the rest of the text is searched.
  if (primera == QStringLiteral("WITH")) {
    const QString u = t.toUpper();
    return u.contains(QStringLiteral("INSERT ")) || u.contains(QStringLiteral("UPDATE ")) ||
           u.contains(QStringLiteral("DELETE "));
  }
  return false;
}

// Counts one writing statement (and fails it where a test asks).
void cuentaUna(const QString& sql) {
  // The increment and the read are one atomic step, so two threads never get the same number. With
  // fallarEn at 3, the third write since the reset fails, and later ones pass.
  const int n = ++escrituras;
  const int f = fallarEn.load();
  if (f > 0 && n == f) throw Error::delMotor(SQLITE_IOERR, QStringLiteral("injected write failure"), sql);
}

void cuentaEscritura(const QString& sql) {
  if (escribe(sql)) cuentaUna(sql);
}

QSqlQuery ejecuta(QSqlDatabase c, const QString& sql, const Params& params) {
  // Counted before preparing, so an injected failure leaves the database untouched.
  cuentaEscritura(sql);
  QSqlQuery q(c);
  // Must be set before exec; Qt then does not cache the rows, and the caller can only move forward
  // with next().
  q.setForwardOnly(true);
  if (!q.prepare(sql)) lanza(q.lastError(), sql);
  enlaza(q, params);
  if (!q.exec()) lanza(q.lastError(), sql);
  return q;
}

}  // namespace interno

using namespace interno;

Database& Database::en(const QString& ruta) {
  auto& r = registro();
  const QString k = claveConexion(ruta);
  {
    QMutexLocker l(&r.mutex);
    if (auto* d = r.conexiones.value(k)) return *d;
  }
  // Built outside the lock, since opening can wait on a busy file. No other thread can insert this
  // key meanwhile, because it contains the current thread. If the constructor throws, the registry
  // stays unchanged and the next call tries again.
  auto* d = new Database(ruta, k);
  QMutexLocker l(&r.mutex);
  r.conexiones.insert(k, d);
  return *d;
}

// Closes only the calling thread's connection; a path with none is a no-op, as take() then gives
// null. References obtained from en() for it dangle afterwards.
void Database::cierra(const QString& ruta) {
  auto& r = registro();
  Database* d = nullptr;
  {
    QMutexLocker l(&r.mutex);
    d = r.conexiones.take(claveConexion(ruta));
  }
  delete d;
}

void Database::cierraTodas() {
  auto& r = registro();
  // An empty path leaves just the thread part with its closing colon, so the prefix for thread 12
  // does not match the keys of thread 123.
  const QString prefijo = claveConexion(QString());
  QList<Database*> cerrar;
  {
    QMutexLocker l(&r.mutex);
    for (auto it = r.conexiones.begin(); it != r.conexiones.end();) {
      if (it.key().startsWith(prefijo)) {
        cerrar.append(it.value());
        it = r.conexiones.erase(it);
      } else {
        ++it;
      }
    }
  }
  qDeleteAll(cerrar);
}

Database::Database(const QString& ruta, const QString& nombreConexion) : ruta_(ruta), nombre_(nombreConexion) {
  QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
  c.setDatabaseName(ruta_);
  if (!c.open()) {
    const QSqlError e = c.lastError();
    // Qt wants no QSqlDatabase copy alive when a connection is removed, so the local one is
    // emptied first. The error was saved before that.
    c = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombre_);
    qWarning().noquote() << "No se abre" << ruta << ":" << e.text();
    const QFileInfo fi(ruta);
    const QString motivo =
        fi.isDir() ? QStringLiteral("es una carpeta, no un archivo")
        : !fi.exists() && !QFileInfo(fi.absolutePath()).isWritable()
            ? QStringLiteral("no existe y su carpeta no se puede escribir")
            : fi.exists() && !fi.isReadable() ? QStringLiteral("no tiene permiso para leerlo")
                                              : QStringLiteral("no se puede leer");
    throw Error(QStringLiteral("No se puede abrir la base de datos \"%1\": %2.").arg(QDir::toNativeSeparators(ruta), motivo),
                SQLITE_CANTOPEN);
  }
  registraExtensiones(c);
  // SQLite keeps this setting per connection, not in the file, so it is repeated at each opening.
  ejecuta(c, QStringLiteral("PRAGMA foreign_keys = ON"), {});
  sqlite3_busy_timeout(manejador(c), esperaBloqueo.load());
  // With a write-ahead log a reader never blocks a save. A file that cannot
  // be written keeps its journal; one another program holds now switches on
  // the first write.
  walPendiente_ = QFileInfo(ruta_).isWritable() && QFileInfo(QFileInfo(ruta_).absolutePath()).isWritable();
  if (walPendiente_) pasaAWal(esperaBloqueo.load());
  vigilaRegistro(manejador(c), ruta_);
}

void Database::copiaCompleta(const QString& destino) {
  QFile::remove(destino);
  sqlite3* d = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(destino).constData(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    const QString texto = QString::fromUtf8(d ? sqlite3_errmsg(d) : "no se puede abrir");
    sqlite3_close(d);
    throw Error::delMotor(SQLITE_CANTOPEN, texto);
  }
  // Copies through SQLite's backup interface, which reads a consistent database even with changes
  // still in the log; copying the file alone would miss those.
  sqlite3_backup* b = sqlite3_backup_init(d, "main", manejador(conexion()), "main");
  int r = b ? SQLITE_OK : sqlite3_errcode(d);
  // another program's lock is waited for as long as a statement would
  for (int esperas = esperaBloqueo.load() / 20; b && (r == SQLITE_OK || r == SQLITE_BUSY || r == SQLITE_LOCKED);) {
    r = sqlite3_backup_step(b, 4096);
    if (r != SQLITE_BUSY && r != SQLITE_LOCKED) continue;
    if (esperas-- <= 0) break;
    sqlite3_sleep(20);
  }
  if (b) sqlite3_backup_finish(b);
  const int codigo = r == SQLITE_DONE ? sqlite3_errcode(d) : r;
  // Read before closing, because the message belongs to the handle.
  const QString texto = QString::fromUtf8(sqlite3_errmsg(d));
  sqlite3_close(d);
  if (codigo != SQLITE_OK && codigo != SQLITE_DONE) {
    // A partial copy must not be left where it could pass for a complete one.
    QFile::remove(destino);
    throw Error::delMotor(codigo, texto);
  }
}

// SQLite answers with the mode now in force, which may still be the old one. Only "wal", or
// "memory" for a database that cannot use a log, ends the pending state; another answer or an
// Error leaves it to be retried. The normal lock wait is restored in both cases.
void Database::pasaAWal(int espera) {
  QSqlDatabase c = conexion();
  sqlite3* s = manejador(c);
  sqlite3_busy_timeout(s, espera);
  try {
    QSqlQuery q = ejecuta(c, QStringLiteral("PRAGMA journal_mode = WAL"), {});
    const QString modo = q.next() ? q.value(0).toString() : QString();
    walPendiente_ = modo.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0 &&
                    modo.compare(QLatin1String("memory"), Qt::CaseInsensitive) != 0;
  } catch (const Error&) {
  }
  sqlite3_busy_timeout(s, esperaBloqueo.load());
}

// An empty sql means that the caller already knows it is about to write.
void Database::antesDeEscribir(const QString& sql) {
  // Only between transactions: the mode cannot change inside one. No wait:
  // while the other program holds the file, the write itself waits.
  if (walPendiente_ && profundidad_ == 0 && (sql.isEmpty() || escribe(sql))) pasaAWal(0);
}

Database::~Database() {
  {
    // The inner block destroys this copy before removeDatabase, which needs the connection unused.
    QSqlDatabase c = QSqlDatabase::database(nombre_, false);
    if (c.isOpen()) c.close();
  }
  QSqlDatabase::removeDatabase(nombre_);
  anotaCierre(ruta_);
}

QSqlDatabase Database::conexion() const { return QSqlDatabase::database(nombre_, false); }

// Autocommit being on while the depth is above zero means that the engine has ended the
// transaction by itself. Without this check the next write would be saved on its own, outside the
// unit it belongs to.
void Database::compruebaTransaccionViva() {
  if (profundidad_ > 0 && sqlite3_get_autocommit(manejador(conexion()))) throw Error(kTransaccionAnulada, SQLITE_ABORT);
}

int Database::execute(const QString& sql, const Params& params) {
  compruebaTransaccionViva();
  antesDeEscribir(sql);
  QSqlQuery q = ejecuta(conexion(), sql, params);
  return q.numRowsAffected();
}

// SQLite stops at the first failing statement; those before it stay done unless the script runs
// inside a transaction.
void Database::executeScript(const QString& sql) {
  compruebaTransaccionViva();
  antesDeEscribir({});
  auto* s = manejador(conexion());
  char* err = nullptr;
  if (sqlite3_exec(s, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
    const QString m = QString::fromUtf8(err ? err : "error");
    const int codigo = sqlite3_extended_errcode(s);
    sqlite3_free(err);
    throw Error::delMotor(codigo, m, sql.left(200));
  }
}


// With no row it gives a null QString variant, so toInt() yields 0 and toString() an empty text.
QVariant Database::scalar(const QString& sql, const Params& params) {
  QSqlQuery q = ejecuta(conexion(), sql, params);
  if (q.next()) return q.value(0);
  return QVariant(QMetaType(QMetaType::QString));
}

Dynaset Database::dynaset(const QString& tabla, const QString& clave, const QString& where, const Params& params,
                          const QString& orden) {
  return Dynaset(*this, tabla, clave, where, params, orden);
}

qint64 Database::insert(const QString& tabla, const QVector<QPair<QString, QVariant>>& valores) {
  QStringList cols;
  Params params;
  for (const auto& [c, v] : valores) {
    cols << cita(c);
    params << v;
  }
  compruebaTransaccionViva();
  antesDeEscribir({});
  // A column list cannot be empty in SQL, so a row without values needs its own form.
  const QString sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(cita(tabla))
                                     : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(cita(tabla), cols.join(QLatin1Char(',')), marcas(cols.size()));
  QSqlQuery q = ejecuta(conexion(), sql, params);
  return q.lastInsertId().toLongLong();
}

int Database::update(const QString& tabla, const QString& clave, const QVariant& valorClave,
                     const QVector<QPair<QString, QVariant>>& valores) {
  if (valores.isEmpty()) return 0;
  QStringList sets;
  Params params;
  for (const auto& [c, v] : valores) {
    sets << QStringLiteral("%1 = ?").arg(cita(c));
    params << v;
  }
  // The key's placeholder comes last in the SQL, so its value is added after the others.
  params << valorClave;
  return execute(
      QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(cita(tabla), sets.join(QStringLiteral(", ")), cita(clave)),
      params);
}

void Database::transaccion(const std::function<void()>& f) {
  // A failure the engine answered by rolling back the whole transaction
  // leaves nothing to add to.
  compruebaTransaccionViva();
  // Named by depth: a transaction opened inside the outermost one uses sp1, the next sp2, so
  // nested names never clash.
  const QString punto = QStringLiteral("sp%1").arg(profundidad_);
  antesDeEscribir({});
  if (profundidad_ == 0) {
    // IMMEDIATE takes the write lock now, so any wait for another writer comes before f runs
    // rather than halfway through it.
    ejecuta(conexion(), QStringLiteral("BEGIN IMMEDIATE"), {});
  } else {
    ejecuta(conexion(), QStringLiteral("SAVEPOINT ") + punto, {});
  }
  ++profundidad_;
  try {
    f();
    // A failure inside f that was caught there may have ended the
    // transaction already: nothing of it may be committed half-way.
    compruebaTransaccionViva();
  } catch (...) {
    // Lowered first, because deshaceHasta reads the depth to choose between ROLLBACK and going
    // back to a savepoint.
    --profundidad_;
    deshaceHasta(punto);
    throw;
  }
  --profundidad_;
  if (profundidad_ > 0) {
    ejecuta(conexion(), QStringLiteral("RELEASE ") + punto, {});
    return;
  }
  try {
    ejecuta(conexion(), QStringLiteral("COMMIT"), {});
  } catch (const Error& e) {
    // A commit that fails (a lock held too long, a deferred rule broken)
    // leaves the transaction open: end it, so that nothing is half-saved
    // and the next save starts clean.
    deshaceHasta(punto);
    Error r(QStringLiteral("%1 No se ha guardado ningún cambio.").arg(Error::textoCodigo(e.codigo())), e.codigo(),
            e.sql());
    throw r;
  }
}

void Database::deshaceHasta(const QString& punto) {
  QSqlDatabase c = conexion();
  if (sqlite3_get_autocommit(manejador(c))) return;  // the engine rolled back already
  try {
    if (profundidad_ == 0) {
      ejecuta(c, QStringLiteral("ROLLBACK"), {});
    } else {
      ejecuta(c, QStringLiteral("ROLLBACK TO ") + punto, {});
      // ROLLBACK TO undoes the changes but keeps the savepoint open; RELEASE removes it.
      ejecuta(c, QStringLiteral("RELEASE ") + punto, {});
    }
  } catch (const Error&) {
  }
  // Last resort: a connection must never stay inside a transaction nobody
  // will end.
  if (profundidad_ == 0 && !sqlite3_get_autocommit(manejador(c)))
    sqlite3_exec(manejador(c), "ROLLBACK", nullptr, nullptr, nullptr);
}

namespace pruebas {
void fijaEsperaBloqueo(int ms) { esperaBloqueo = ms; }
// Counting restarts here, so n is relative to this call; 0 turns the failure off.
void fallaEscritura(int n) {
  escrituras = 0;
  fallarEn = n;
}
int escriturasContadas() { return escrituras.load(); }
}  // namespace pruebas

bool Database::existeTabla(const QString& tabla) {
  return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') AND "
                               "lower(name) = lower(?)"),
                {tabla})
             .toInt() > 0;
}

// An unknown table gives no rows and so an empty list, which makes existeColumna answer false.
QStringList Database::columnas(const QString& tabla) {
  QStringList r;
  const Snapshot s = snapshot(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabla});
  for (const auto& f : s.filas()) r << f[0].toString();
  return r;
}

bool Database::existeColumna(const QString& tabla, const QString& columna) {
  for (const QString& c : columnas(tabla))
    if (c.compare(columna, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString Database::tipoColumna(const QString& tabla, const QString& columna) {
  return scalar(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE lower(name) = lower(?)"), {tabla, columna})
      .toString();
}


}  // namespace db
