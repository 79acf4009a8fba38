#include "platform/Db.h"
#include "platform/Lectura.h"

#include <sqlite3.h>

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtDebug>
#include <algorithm>
#include <atomic>
#include <utility>

namespace db {

Error::Error(const QString& mensaje, int codigo, const QString& sql)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje), codigo_(codigo), sql_(sql) {}

QString Error::textoCodigo(int codigo) {
  switch (codigo & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return QStringLiteral("La base de datos está ocupada por otro programa.");
    case SQLITE_FULL:
      return QStringLiteral("No queda espacio en el disco.");
    case SQLITE_READONLY:
      return QStringLiteral("La base de datos no se puede modificar: el archivo o su carpeta son de solo lectura.");
    case SQLITE_IOERR:
      return QStringLiteral("No se ha podido leer o escribir el archivo de la base de datos.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return QStringLiteral("El archivo de la base de datos está dañado.");
    case SQLITE_CANTOPEN:
      return QStringLiteral("No se puede abrir el archivo de la base de datos.");
    case SQLITE_CONSTRAINT:
      return QStringLiteral(
          "Los datos no cumplen una regla de la base de datos (un valor repetido, que falta o que "
          "otros datos usan).");
    default:
      return QStringLiteral("La base de datos ha dado un error.");
  }
}

Error Error::delMotor(int codigo, const QString& textoMotor, const QString& sql) {
  // The engine speaks English: its words go to the log, the user reads ours.
  qInfo().noquote() << "Motor de la base de datos:" << codigo << textoMotor << (sql.isEmpty() ? QString() : sql);
  Error e(textoCodigo(codigo), codigo, sql);
  e.detalle_ = textoMotor;
  return e;
}

bool Error::esBloqueo() const {
  return (codigo_ & 0xff) == SQLITE_BUSY || (codigo_ & 0xff) == SQLITE_LOCKED;
}

bool Error::esDanada() const { return (codigo_ & 0xff) == SQLITE_CORRUPT || (codigo_ & 0xff) == SQLITE_NOTADB; }

bool Error::esDiscoLleno() const { return (codigo_ & 0xff) == SQLITE_FULL; }

bool Error::esClaveDuplicada() const {
  return codigo_ == SQLITE_CONSTRAINT_UNIQUE || codigo_ == SQLITE_CONSTRAINT_PRIMARYKEY;
}

QVariant valorParaGuardar(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QVariant(QMetaType(QMetaType::QString));
  switch (v.typeId()) {
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
      return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::Bool:
      return v.toBool() ? 1 : 0;
    default:
      return v;
  }
}

QString marcas(qsizetype n) {
  QString s;
  for (qsizetype i = 0; i < n; ++i) s += i ? QStringLiteral(",?") : QStringLiteral("?");
  return s;
}

namespace {

// True when `nombre` is one name whole between `abre` and `cierra`: nothing
// inside closes it early (a quote inside "x" or `x` only doubled).
bool yaCitado(const QString& nombre, QChar abre, QChar cierra) {
  if (nombre.size() < 2 || nombre.front() != abre || nombre.back() != cierra) return false;
  for (qsizetype i = 1; i + 1 < nombre.size(); ++i) {
    if (nombre[i] != cierra) continue;
    if (abre != cierra || i + 2 >= nombre.size() || nombre[i + 1] != cierra) return false;
    ++i;
  }
  return true;
}

}  // namespace

QString cita(const QString& nombre) {
  // Already quoted by the caller ([Fecha-GL], "x", `x`): as it is. A name read
  // from a file that only looks quoted is quoted again, whole.
  if (yaCitado(nombre, QLatin1Char('['), QLatin1Char(']')) || yaCitado(nombre, QLatin1Char('"'), QLatin1Char('"')) ||
      yaCitado(nombre, QLatin1Char('`'), QLatin1Char('`')))
    return nombre;
  QString r = nombre;
  r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + r + QLatin1Char('"');
}

QString escapaLike(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) r += QLatin1Char('\\');
    r += c;
  }
  return r;
}

QDate aFecha(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  const QString t = v.toString().trimmed();
  return QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
}

QDateTime aFechaHora(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
  const QString t = v.toString().trimmed();
  QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!dt.isValid()) dt = QDateTime(aFecha(v), QTime(0, 0));
  return dt;
}

QString fechaIso(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

// ---------------------------------------------------------------- Columnas

Columnas::Columnas(QStringList nombres) : nombres_(std::move(nombres)) {
  for (int i = 0; i < nombres_.size(); ++i) {
    const QString k = nombres_[i].toLower();
    if (!porNombre_.contains(k)) porNombre_.insert(k, i);
  }
}

int Columnas::indice(const QString& nombre) const { return porNombre_.value(nombre.toLower(), -1); }

// ---------------------------------------------------------------- Snapshot

Snapshot::Snapshot(Columnas columnas, QVector<QVector<QVariant>> filas, QVector<int> tipos)
    : columnas_(std::move(columnas)), filas_(std::move(filas)), tipos_(std::move(tipos)) {}

QVariant Snapshot::campo(int indice) const {
  if (!hayFila()) throw Error(QStringLiteral("No hay ningún registro activo."));
  if (indice < 0 || indice >= columnas_.cuenta())
    throw Error(QStringLiteral("Elemento no encontrado en esta colección."));
  if (lectura_) lee();
  const QVector<QVariant>& fila = filas_[pos_];
  if (indice >= fila.size()) throw Error(QStringLiteral("Los valores de esta fila ya no se guardan."));
  return fila[indice];
}

QVariant Snapshot::campo(const QString& nombre) const {
  const int i = columnas_.indice(nombre);
  if (i < 0) {
    if (!hayFila()) throw Error(QStringLiteral("No hay ningún registro activo."));
    throw Error(QStringLiteral("Elemento no encontrado en esta colección: %1").arg(nombre));
  }
  return campo(i);
}

bool Snapshot::esSiNo(const QString& nombre) const {
  const int i = columnas_.indice(nombre);
  return i >= 0 && i < tipos_.size() && tipos_[i] == QMetaType::Bool;
}

// ---------------------------------------------------------------- Dynaset

Dynaset::Dynaset(Database& bd, QString tabla, QString clave, const QString& where, const Params& params,
                 const QString& orden)
    : bd_(bd), tabla_(std::move(tabla)), clave_(std::move(clave)) {
  QString sql = QStringLiteral("SELECT * FROM %1").arg(cita(tabla_));
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  if (!orden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orden;
  filas_ = bd_.snapshot(sql, params);
}

void Dynaset::addNew() {
  modo_ = Modo::Nuevo;
  pendientes_.clear();
}

void Dynaset::edit() {
  if (!filas_.hayFila()) throw Error(QStringLiteral("No hay ningún registro activo."));
  modo_ = Modo::Edicion;
  pendientes_.clear();
}

void Dynaset::set(const QString& columna, const QVariant& valor) {
  if (modo_ == Modo::Nada) throw Error(QStringLiteral("Operación no válida sin AddNew o Edit."));
  for (auto& p : pendientes_) {
    if (p.first.compare(columna, Qt::CaseInsensitive) == 0) {
      p.second = valor;
      return;
    }
  }
  pendientes_.append({columna, valor});
}

qint64 Dynaset::update() {
  qint64 clave = -1;
  if (modo_ == Modo::Nuevo) {
    clave = bd_.insert(tabla_, pendientes_);
  } else if (modo_ == Modo::Edicion) {
    const QVariant k = filas_.campo(clave_);
    if (!pendientes_.isEmpty()) bd_.update(tabla_, clave_, k, pendientes_);
    clave = k.toLongLong();
  } else {
    throw Error(QStringLiteral("Operación no válida sin AddNew o Edit."));
  }
  modo_ = Modo::Nada;
  pendientes_.clear();
  return clave;
}

void Dynaset::cancelUpdate() {
  modo_ = Modo::Nada;
  pendientes_.clear();
}

// ---------------------------------------------------------------- Database

namespace {

struct Registro {
  QMutex mutex;
  // key: thread id + path
  QHash<QString, Database*> conexiones;
};

Registro& registro() {
  static Registro r;
  return r;
}

QString claveConexion(const QString& ruta) {
  return QStringLiteral("ferrumba:%1:%2").arg(reinterpret_cast<quintptr>(QThread::currentThreadId())).arg(ruta);
}

[[noreturn]] void lanza(const QSqlError& e, const QString& sql) {
  bool ok = false;
  int codigo = e.nativeErrorCode().toInt(&ok);
  if (!ok) codigo = 0;
  QString texto = e.driverText();
  if (!e.databaseText().isEmpty()) texto = e.databaseText();
  throw Error::delMotor(codigo, texto, sql);
}

sqlite3* manejador(const QSqlDatabase& c) {
  const QVariant h = c.driver()->handle();
  return *static_cast<sqlite3* const*>(h.data());
}

void enlaza(QSqlQuery& q, const Params& params) {
  for (int i = 0; i < params.size(); ++i) q.bindValue(i, valorParaGuardar(params[i]));
}

std::atomic<int> escrituras{0};
std::atomic<int> esperaBloqueo{10000};
std::atomic<int> fallarEn{0};

bool escribe(const QString& sql) {
  static const QStringList verbos = {QStringLiteral("INSERT"),  QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                                     QStringLiteral("REPLACE"), QStringLiteral("CREATE"), QStringLiteral("DROP"),
                                     QStringLiteral("ALTER")};
  const QString t = sql.trimmed();
  qsizetype fin = 0;
  while (fin < t.size() && !t[fin].isSpace()) ++fin;
  const QString primera = t.left(fin).toUpper();
  if (verbos.contains(primera)) return true;
  if (primera == QStringLiteral("WITH")) {
    const QString u = t.toUpper();
    return u.contains(QStringLiteral("INSERT ")) || u.contains(QStringLiteral("UPDATE ")) ||
           u.contains(QStringLiteral("DELETE "));
  }
  return false;
}

// Counts one writing statement (and fails it where a test asks).
void cuentaUna(const QString& sql) {
  const int n = ++escrituras;
  const int f = fallarEn.load();
  if (f > 0 && n == f) throw Error::delMotor(SQLITE_IOERR, QStringLiteral("injected write failure"), sql);
}

void cuentaEscritura(const QString& sql) {
  if (escribe(sql)) cuentaUna(sql);
}

QSqlQuery ejecuta(QSqlDatabase c, const QString& sql, const Params& params) {
  cuentaEscritura(sql);
  QSqlQuery q(c);
  q.setForwardOnly(true);
  if (!q.prepare(sql)) lanza(q.lastError(), sql);
  enlaza(q, params);
  if (!q.exec()) lanza(q.lastError(), sql);
  return q;
}

}  // namespace

// Straight on the engine: a bulk fill binds hundreds of thousands of values,
// and Qt's binding by name costs more than the writing itself. The values
// go in as Qt would bind them.
struct Preparada::Datos {
  sqlite3* bd = nullptr;
  sqlite3_stmt* sentencia = nullptr;
  QString sql;
  bool escribe = false;
  ~Datos() { sqlite3_finalize(sentencia); }
  [[noreturn]] void falla() const {
    throw Error::delMotor(sqlite3_errcode(bd), QString::fromUtf8(sqlite3_errmsg(bd)), sql);
  }
};

Preparada::Preparada(Database& bd, const QString& sql) : d_(new Datos) {
  d_->bd = manejador(bd.conexion());
  d_->sql = sql;
  d_->escribe = escribe(sql);
  const QByteArray texto = sql.toUtf8();
  if (sqlite3_prepare_v2(d_->bd, texto.constData(), int(texto.size()), &d_->sentencia, nullptr) != SQLITE_OK ||
      !d_->sentencia)
    d_->falla();
}

Preparada::~Preparada() = default;

namespace {

// Binds the values as Qt would bind them; gives the engine's code.
int enlazaEnMotor(sqlite3_stmt* s, const Params& params) {
  for (int i = 0; i < params.size(); ++i) {
    const QVariant v = valorParaGuardar(params[i]);
    const int n = i + 1;
    int r = SQLITE_OK;
    const auto texto = [&](const QString& t) {
      return sqlite3_bind_text16(s, n, t.utf16(), int(t.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
    };
    if (v.isNull()) {
      r = sqlite3_bind_null(s, n);
    } else {
      switch (v.typeId()) {
        case QMetaType::QByteArray: {
          const QByteArray b = v.toByteArray();
          r = b.isNull() ? sqlite3_bind_null(s, n)
                         : sqlite3_bind_blob64(s, n, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
          break;
        }
        case QMetaType::Int:
        case QMetaType::Bool:
          r = sqlite3_bind_int(s, n, v.toInt());
          break;
        case QMetaType::Double:
          r = sqlite3_bind_double(s, n, v.toDouble());
          break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
          r = sqlite3_bind_int64(s, n, v.toLongLong());
          break;
        case QMetaType::QTime:
          r = texto(v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
          break;
        case QMetaType::QString: {
          const QString& t = *static_cast<const QString*>(v.constData());
          r = t.isNull() ? sqlite3_bind_null(s, n) : texto(t);
          break;
        }
        default:
          r = texto(v.toString());
      }
    }
    if (r != SQLITE_OK) return r;
  }
  return SQLITE_OK;
}

Error numeroDeValores(sqlite3_stmt* s, const Params& params, const QString& sql) {
  return Error(QStringLiteral("La sentencia espera %1 valores y recibe %2.")
                   .arg(sqlite3_bind_parameter_count(s))
                   .arg(params.size()),
               0, sql);
}

}  // namespace

void Preparada::ejecuta(const Params& params) {
  if (d_->escribe) cuentaUna(d_->sql);
  sqlite3_stmt* s = d_->sentencia;
  sqlite3_reset(s);
  if (sqlite3_bind_parameter_count(s) != params.size()) throw numeroDeValores(s, params, d_->sql);
  if (enlazaEnMotor(s, params) != SQLITE_OK) d_->falla();
  const int r = sqlite3_step(s);
  if (r != SQLITE_DONE && r != SQLITE_ROW) {
    const Error e = Error::delMotor(sqlite3_errcode(d_->bd), QString::fromUtf8(sqlite3_errmsg(d_->bd)), d_->sql);
    sqlite3_reset(s);
    throw e;
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
}

struct Lectura::Datos {
  sqlite3* bd = nullptr;
  sqlite3_stmt* sentencia = nullptr;
  QString sql;
  ~Datos() { sqlite3_finalize(sentencia); }
  [[noreturn]] void falla() const {
    throw Error::delMotor(sqlite3_errcode(bd), QString::fromUtf8(sqlite3_errmsg(bd)), sql);
  }
};

Lectura::Lectura(Database& bd, const QString& sql, const Params& params) : d_(new Datos) {
  d_->bd = manejador(bd.conexion());
  d_->sql = sql;
  const QByteArray texto = sql.toUtf8();
  if (sqlite3_prepare_v2(d_->bd, texto.constData(), int(texto.size()), &d_->sentencia, nullptr) != SQLITE_OK ||
      !d_->sentencia)
    d_->falla();
  if (!sqlite3_stmt_readonly(d_->sentencia))
    throw Error(QStringLiteral("Una lectura no puede modificar datos."), 0, sql);
  if (sqlite3_bind_parameter_count(d_->sentencia) != params.size())
    throw numeroDeValores(d_->sentencia, params, sql);
  if (enlazaEnMotor(d_->sentencia, params) != SQLITE_OK) d_->falla();
}

Lectura::~Lectura() = default;

namespace {
QVariant valorComoQt(sqlite3_stmt* s, int i);
}  // namespace

bool Lectura::siguiente() {
  const int r = sqlite3_step(d_->sentencia);
  if (r == SQLITE_ROW) return true;
  if (r != SQLITE_DONE) d_->falla();
  return false;
}

int Lectura::columnas() const { return sqlite3_column_count(d_->sentencia); }

Lectura::Tipo Lectura::tipo(int c) const {
  switch (sqlite3_column_type(d_->sentencia, c)) {
    case SQLITE_NULL:
      return Tipo::Nulo;
    case SQLITE_INTEGER:
      return Tipo::Entero;
    case SQLITE_FLOAT:
      return Tipo::Real;
    case SQLITE_BLOB:
      return Tipo::Binario;
    default:
      return Tipo::Texto;
  }
}

qint64 Lectura::entero(int c) const { return sqlite3_column_int64(d_->sentencia, c); }

QByteArrayView Lectura::utf8(int c) const {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(d_->sentencia, c));
  return t ? QByteArrayView(t, sqlite3_column_bytes(d_->sentencia, c)) : QByteArrayView();
}

QString Lectura::colacion(int c) const {
  const char* tabla = sqlite3_column_table_name(d_->sentencia, c);
  const char* columna = sqlite3_column_origin_name(d_->sentencia, c);
  const char* colacion = nullptr;
  if (!tabla || !columna ||
      sqlite3_table_column_metadata(d_->bd, sqlite3_column_database_name(d_->sentencia, c), tabla, columna, nullptr,
                                    &colacion, nullptr, nullptr, nullptr) != SQLITE_OK ||
      !colacion)
    return QStringLiteral("BINARY");
  return QString::fromUtf8(colacion);
}

QVariant Lectura::valor(int c) const {
  if (sqlite3_column_type(d_->sentencia, c) == SQLITE_NULL) return {};
  return valorComoQt(d_->sentencia, c);
}

Database& Database::en(const QString& ruta) {
  auto& r = registro();
  const QString k = claveConexion(ruta);
  {
    QMutexLocker l(&r.mutex);
    if (auto* d = r.conexiones.value(k)) return *d;
  }
  auto* d = new Database(ruta, k);
  QMutexLocker l(&r.mutex);
  r.conexiones.insert(k, d);
  return *d;
}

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
  ejecuta(c, QStringLiteral("PRAGMA foreign_keys = ON"), {});
  sqlite3_busy_timeout(manejador(c), esperaBloqueo.load());
  // With a write-ahead log a reader never blocks a save. A file that cannot
  // be written keeps its journal; one another program holds now switches on
  // the first write.
  walPendiente_ = QFileInfo(ruta_).isWritable() && QFileInfo(QFileInfo(ruta_).absolutePath()).isWritable();
  if (walPendiente_) pasaAWal(esperaBloqueo.load());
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
  const QString texto = QString::fromUtf8(sqlite3_errmsg(d));
  sqlite3_close(d);
  if (codigo != SQLITE_OK && codigo != SQLITE_DONE) {
    QFile::remove(destino);
    throw Error::delMotor(codigo, texto);
  }
}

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

void Database::antesDeEscribir(const QString& sql) {
  // Only between transactions: the mode cannot change inside one. No wait:
  // while the other program holds the file, the write itself waits.
  if (walPendiente_ && profundidad_ == 0 && (sql.isEmpty() || escribe(sql))) pasaAWal(0);
}

Database::~Database() {
  {
    QSqlDatabase c = QSqlDatabase::database(nombre_, false);
    if (c.isOpen()) c.close();
  }
  QSqlDatabase::removeDatabase(nombre_);
}

QSqlDatabase Database::conexion() const { return QSqlDatabase::database(nombre_, false); }

void Database::compruebaTransaccionViva() {
  if (profundidad_ > 0 && sqlite3_get_autocommit(manejador(conexion()))) throw Error(kTransaccionAnulada, SQLITE_ABORT);
}

int Database::execute(const QString& sql, const Params& params) {
  compruebaTransaccionViva();
  antesDeEscribir(sql);
  QSqlQuery q = ejecuta(conexion(), sql, params);
  return q.numRowsAffected();
}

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

namespace {

// The type Qt's driver gives a column: from its declared type, else from the
// value of the first row (none for an empty result).
int tipoComoQt(sqlite3_stmt* s, int i, bool hayFila) {
  if (const void* d = sqlite3_column_decltype16(s, i)) {
    const QString t = QString(static_cast<const QChar*>(d)).toLower();
    if (!t.isEmpty()) {
      if (t == QLatin1String("integer") || t == QLatin1String("int")) return QMetaType::Int;
      if (t == QLatin1String("double") || t == QLatin1String("float") || t == QLatin1String("real") ||
          t.startsWith(QLatin1String("numeric")))
        return QMetaType::Double;
      if (t == QLatin1String("blob")) return QMetaType::QByteArray;
      if (t == QLatin1String("boolean") || t == QLatin1String("bool")) return QMetaType::Bool;
      return QMetaType::QString;
    }
  }
  switch (hayFila ? sqlite3_column_type(s, i) : -1) {
    case SQLITE_INTEGER:
      return QMetaType::Int;
    case SQLITE_FLOAT:
      return QMetaType::Double;
    case SQLITE_BLOB:
      return QMetaType::QByteArray;
    case SQLITE_TEXT:
      return QMetaType::QString;
    default:
      return QMetaType::UnknownType;
  }
}

// One value as Qt's driver gives it: whole numbers as qlonglong, reals as
// double, text as QString, blobs as QByteArray, Null as a null QString.
QVariant valorComoQt(sqlite3_stmt* s, int i) {
  switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
      return QVariant(qlonglong(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(s, i));
    case SQLITE_NULL:
      return nulo();
    case SQLITE_BLOB: {
      const char* b = static_cast<const char*>(sqlite3_column_blob(s, i));
      return QVariant(QByteArray(b, sqlite3_column_bytes(s, i)));
    }
    default: {
      const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
      return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(s, i)));
    }
  }
}

// Texts repeat down a column (a name, a place, a date on row after row):
// each column remembers the texts it read lately, and an equal one shares
// their characters instead of holding its own.
// A result of one row keeps nothing: the memory starts with the second.
class TextosRepetidos {
 public:
  explicit TextosRepetidos(int columnas) : columnas_(columnas), primera_(columnas) {}
  QVariant valor(sqlite3_stmt* s, int i) {
    if (primera_ > 0) {
      --primera_;
      return valorComoQt(s, i);
    }
    if (sqlite3_column_type(s, i) != SQLITE_TEXT) return valorComoQt(s, i);
    if (recientes_.isEmpty()) recientes_.resize(qsizetype(columnas_) * kRecientes);
    const QByteArrayView bytes(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
    Reciente& r = recientes_[qsizetype(i) * kRecientes + (qHash(bytes) & (kRecientes - 1))];
    if (!r.usado || r.bytes != bytes) {
      r.bytes = bytes.toByteArray();
      r.texto = QString::fromUtf8(bytes);
      r.usado = true;
    }
    return QVariant(r.texto);
  }

 private:
  static constexpr qsizetype kRecientes = 64;  // a power of two
  struct Reciente {
    QByteArray bytes;
    QString texto;
    bool usado = false;
  };
  int columnas_;
  int primera_;  // values of the first row still to come
  QVector<Reciente> recientes_;
};

// A prepared statement, finalized when let go.
struct Sentencia {
  sqlite3_stmt* s = nullptr;
  Sentencia() = default;
  Sentencia(const Sentencia&) = delete;
  Sentencia& operator=(const Sentencia&) = delete;
  Sentencia(Sentencia&& o) noexcept : s(std::exchange(o.s, nullptr)) {}
  Sentencia& operator=(Sentencia&& o) noexcept {
    if (this != &o) {
      sqlite3_finalize(s);
      s = std::exchange(o.s, nullptr);
    }
    return *this;
  }
  ~Sentencia() { sqlite3_finalize(s); }
};

// The statement of sql prepared on bd with its values bound: one statement
// only, as Qt's driver demands.
Sentencia prepara(sqlite3* bd, const QString& sql, const Params& params) {
  const auto falla = [&] {
    throw Error::delMotor(sqlite3_errcode(bd), QString::fromUtf8(sqlite3_errmsg(bd)), sql);
  };
  Sentencia st;
  const QByteArray texto = sql.toUtf8();
  const char* resto = nullptr;
  if (sqlite3_prepare_v2(bd, texto.constData(), int(texto.size()), &st.s, &resto) != SQLITE_OK) falla();
  if (resto && !QByteArrayView(resto, texto.constData() + texto.size() - resto).trimmed().isEmpty())
    throw Error::delMotor(SQLITE_MISUSE, QStringLiteral("Unable to execute multiple statements at a time"), sql);
  if (!st.s) throw Error::delMotor(SQLITE_MISUSE, QStringLiteral("Unable to execute statement"), sql);
  if (sqlite3_bind_parameter_count(st.s) != params.size()) throw numeroDeValores(st.s, params, sql);
  if (enlazaEnMotor(st.s, params) != SQLITE_OK) falla();
  return st;
}

// Steps a statement: true on a row, false at its end.
bool paso(sqlite3* bd, sqlite3_stmt* s, const QString& sql) {
  const int r = sqlite3_step(s);
  if (r == SQLITE_ROW) return true;
  if (r == SQLITE_DONE) return false;
  throw Error::delMotor(sqlite3_errcode(bd), QString::fromUtf8(sqlite3_errmsg(bd)), sql);
}

// The names and types of a statement's columns, once stepped (hayFila: on its first row).
void columnasDe(sqlite3_stmt* s, bool hayFila, QStringList& nombres, QVector<int>& tipos) {
  for (int i = 0; i < sqlite3_column_count(s); ++i) {
    nombres << QString::fromUtf8(sqlite3_column_name(s, i)).remove(QLatin1Char('"'));
    tipos << tipoComoQt(s, i, hayFila);
  }
}

QVector<QVariant> filaDe(sqlite3_stmt* s, TextosRepetidos& textos) {
  const int n = sqlite3_column_count(s);
  QVector<QVariant> fila;
  fila.reserve(n);
  for (int i = 0; i < n; ++i) fila.append(textos.valor(s, i));
  return fila;
}

}  // namespace

// Straight on the engine as well: a report reads tens of thousands of rows,
// and Qt's driver turns every text into UTF-16 inside the engine and copies
// each value twice more. The values come out as Qt's driver gives them.
Snapshot Database::snapshot(const QString& sql, const Params& params) {
  cuentaEscritura(sql);
  sqlite3* bd = manejador(conexion());
  Sentencia st = prepara(bd, sql, params);
  bool fila = paso(bd, st.s, sql);
  QStringList nombres;
  QVector<int> tipos;
  columnasDe(st.s, fila, nombres, tipos);
  QVector<QVector<QVariant>> filas;
  TextosRepetidos textos(int(nombres.size()));
  for (; fila; fila = paso(bd, st.s, sql)) filas.append(filaDe(st.s, textos));
  return Snapshot(Columnas(nombres), std::move(filas), std::move(tipos));
}

struct Snapshot::Lectura {
  sqlite3* bd = nullptr;
  QString sql;
  Sentencia st;  // on the row `leidas` while it is not at its end
  bool fila = false;
  int leidas = 0;
  TextosRepetidos textos{0};
};

void Snapshot::lee() const {
  Lectura& l = *lectura_;
  if (pos_ < l.leidas || pos_ >= filas_.size()) return;
  constexpr int kTanda = 256;
  const int hasta = std::min<int>(int(filas_.size()), std::max(pos_ + 1, l.leidas + kTanda));
  for (; l.leidas < hasta; ++l.leidas) {
    if (!l.fila) throw Error(QStringLiteral("Los datos han cambiado mientras se leían: vuelva a abrir el informe."));
    filas_[l.leidas] = filaDe(l.st.s, l.textos);
    l.fila = paso(l.bd, l.st.s, l.sql);
  }
  if (l.leidas == filas_.size()) l.st = {};  // all read: the reading of the database ends
}

Snapshot Database::snapshotPorPartes(const QString& sql, const Params& params) {
  cuentaEscritura(sql);
  auto l = std::make_shared<Snapshot::Lectura>();
  l->bd = manejador(conexion());
  l->sql = sql;
  l->st = prepara(l->bd, sql, params);
  // Its first step begins the reading of the database; the count, made
  // while the statement stands, sees the same rows.
  l->fila = paso(l->bd, l->st.s, sql);
  QStringList nombres;
  QVector<int> tipos;
  columnasDe(l->st.s, l->fila, nombres, tipos);
  const QString contar = QStringLiteral("SELECT count(*) FROM (%1)").arg(sql);
  int cuantas = 0;
  {
    Sentencia c = prepara(l->bd, contar, params);
    if (paso(l->bd, c.s, contar)) cuantas = sqlite3_column_int(c.s, 0);
  }
  l->textos = TextosRepetidos(int(nombres.size()));
  Snapshot r(Columnas(nombres), QVector<QVector<QVariant>>(cuantas), std::move(tipos));
  if (cuantas == 0) l->st = {};
  r.lectura_ = std::move(l);
  return r;
}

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
  params << valorClave;
  return execute(
      QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(cita(tabla), sets.join(QStringLiteral(", ")), cita(clave)),
      params);
}

void Database::transaccion(const std::function<void()>& f) {
  // A failure the engine answered by rolling back the whole transaction
  // leaves nothing to add to.
  compruebaTransaccionViva();
  const QString punto = QStringLiteral("sp%1").arg(profundidad_);
  antesDeEscribir({});
  if (profundidad_ == 0) {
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

void registraExtensiones(sqlite3* s);  // DbExtensiones.cpp

Revision revisa(const QString& ruta, bool paginas, const std::atomic<bool>* parar, QStringList* tablas) {
  const QFileInfo fi(ruta);
  if (fi.isDir()) return Revision::Ilegible;
  {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return Revision::Ilegible;
    if (f.size() == 0) return Revision::Vacia;
    if (f.read(16) != QByteArray("SQLite format 3\0", 16)) return Revision::NoEsBase;
  }
  sqlite3* bd = nullptr;
  // Opened to read and write, created never: a journal left by a cut is
  // recovered as the program's own connection would.
  if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &bd, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    qWarning().noquote() << "Revisión de" << ruta << ":" << (bd ? sqlite3_errmsg(bd) : "");
    sqlite3_close(bd);
    return Revision::Ilegible;
  }
  sqlite3_busy_timeout(bd, esperaBloqueo.load());
  registraExtensiones(bd);  // the indexes are ordered by our collation
  if (parar)
    sqlite3_progress_handler(
        bd, 1000, [](void* p) { return static_cast<const std::atomic<bool>*>(p)->load() ? 1 : 0; },
        const_cast<std::atomic<bool>*>(parar));
  Revision r = Revision::Sana;
  const auto filas = [&](const char* sql, QStringList& salida) {
    sqlite3_stmt* s = nullptr;
    int c = sqlite3_prepare_v2(bd, sql, -1, &s, nullptr);
    if (c == SQLITE_OK)
      while ((c = sqlite3_step(s)) == SQLITE_ROW)
        salida << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    if (c != SQLITE_DONE) c = sqlite3_errcode(bd);
    sqlite3_finalize(s);
    if (c != SQLITE_DONE && c != SQLITE_OK) {
      qWarning().noquote() << "Revisión de" << ruta << ":" << sqlite3_errmsg(bd);
      r = (c & 0xff) == SQLITE_INTERRUPT  ? Revision::Interrumpida
          : (c & 0xff) == SQLITE_CORRUPT || (c & 0xff) == SQLITE_NOTADB ? Revision::Danada
                                                                         : Revision::Ilegible;
    }
  };
  QStringList nombres;
  filas("SELECT name FROM sqlite_master WHERE type = 'table'", nombres);
  if (r == Revision::Sana && tablas) *tablas = nombres;
  if (r == Revision::Sana && paginas) {
    QStringList resultado;
    filas("PRAGMA quick_check", resultado);
    if (r == Revision::Sana && resultado != QStringList{QStringLiteral("ok")}) {
      qWarning().noquote() << "Revisión de" << ruta << ":" << resultado.mid(0, 5).join(QStringLiteral("; "));
      r = Revision::Danada;
    }
  }
  sqlite3_close(bd);
  return r;
}

}  // namespace db
