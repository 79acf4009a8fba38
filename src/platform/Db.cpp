// Errors, the values as stored, and the result sets.
#include "platform/Db.h"

#include <sqlite3.h>

#include <utility>

namespace db {

// The base class receives the text as UTF-8 for what(), while mensaje_ keeps the original QString.
// detalle_ stays empty unless delMotor fills it.
Error::Error(const QString& mensaje, int codigo, const QString& sql)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje), codigo_(codigo), sql_(sql) {}

QString Error::textoCodigo(int codigo) {
  // SQLite keeps the primary code in the low byte of an extended one: 2067 (a UNIQUE violation) &
  // 0xff gives 19, SQLITE_CONSTRAINT. Every variant of a failure thus shares one text.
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

// Masked like textoCodigo, so extended forms count too: 517 (SQLITE_BUSY_SNAPSHOT) reduces to 5,
// SQLITE_BUSY.
bool Error::esBloqueo() const {
  return (codigo_ & 0xff) == SQLITE_BUSY || (codigo_ & 0xff) == SQLITE_LOCKED;
}

bool Error::esDanada() const { return (codigo_ & 0xff) == SQLITE_CORRUPT || (codigo_ & 0xff) == SQLITE_NOTADB; }

bool Error::esDiscoLleno() const { return (codigo_ & 0xff) == SQLITE_FULL; }

// Compares the whole extended code, since the low byte is the same for a missing value or a broken
// foreign key. A plain SQLITE_CONSTRAINT, without the extended part, gives false.
bool Error::esClaveDuplicada() const {
  return codigo_ == SQLITE_CONSTRAINT_UNIQUE || codigo_ == SQLITE_CONSTRAINT_PRIMARYKEY;
}

QVariant valorParaGuardar(const QVariant& v) {
  // An empty variant becomes a typed Null, not an empty text, so the column holds NULL.
  if (!v.isValid() || v.isNull()) return QVariant(QMetaType(QMetaType::QString));
  switch (v.typeId()) {
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      // Midnight is stored as a date alone: 30 June 2006 at 00:00 becomes "2006-06-30", at 10:00
      // "2006-06-30 10:00:00". aFechaHora reads both forms back. Fractions of a second are not
      // kept.
      if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
      return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::Bool:
      return v.toBool() ? 1 : 0;
    default:
      return v;
  }
}

// The comma goes before every marker but the first, so no trailing one has to be removed; 0 gives
// an empty text.
QString marcas(qsizetype n) {
  QString s;
  for (qsizetype i = 0; i < n; ++i) s += i ? QStringLiteral(",?") : QStringLiteral("?");
  return s;
}

namespace {

// True when `nombre` is one name whole between `abre` and `cierra`: nothing
// inside closes it early (a quote inside "x" or `x` only doubled).
bool yaCitado(const QString& nombre, QChar abre, QChar cierra) {
  // Two characters at least, or a lone quote would count as both the opening and the closing one.
  if (nombre.size() < 2 || nombre.front() != abre || nombre.back() != cierra) return false;
  for (qsizetype i = 1; i + 1 < nombre.size(); ++i) {
    if (nombre[i] != cierra) continue;
    // Inside brackets any ] ends the name. Inside quotes one is accepted only as half of a pair
    // that lies wholly before the closing quote: "a""b" passes, but in "a"" the second quote would
    // have to pair with the closing one, so it fails.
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
  // The whole text becomes one identifier: a"b turns into "a""b", and a dot inside it does not
  // separate a table from a column.
  QString r = nombre;
  r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + r + QLatin1Char('"');
}

QString escapaLike(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto) {
    // The backslash is escaped as well, or one typed by the user would act on the character after
    // it. 50%_a becomes 50\%\_a.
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
  // Only the first ten characters count, so "2006-06-30 10:00:00" gives its date and the time is
  // ignored.
  return QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
}

QDateTime aFechaHora(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
  const QString t = v.toString().trimmed();
  QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // A text that is not a full date and time falls back to its date at midnight; when that date is
  // invalid too, so is the result.
  if (!dt.isValid()) dt = QDateTime(aFecha(v), QTime(0, 0));
  return dt;
}

QString fechaIso(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

// ---------------------------------------------------------------- Columnas

Columnas::Columnas(QStringList nombres) : nombres_(std::move(nombres)) {
  for (int i = 0; i < nombres_.size(); ++i) {
    const QString k = nombres_[i].toLower();
    // When a query returns the same name twice, as a join may, the name leads to the first column;
    // the later one is reachable only by index.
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
  // In a result read by parts the cursor's row may not have been fetched yet, so this must come
  // before the row is touched.
  if (lectura_) lee();
  const QVector<QVariant>& fila = filas_[pos_];
  // sueltaFila leaves the row in place but empty, so the position is still valid while its values
  // are gone.
  if (indice >= fila.size()) throw Error(QStringLiteral("Los valores de esta fila ya no se guardan."));
  return fila[indice];
}

QVariant Snapshot::campo(const QString& nombre) const {
  const int i = columnas_.indice(nombre);
  if (i < 0) {
    // Checked here too, so that having no current row is reported ahead of a wrong column name,
    // the same order as in the overload by index.
    if (!hayFila()) throw Error(QStringLiteral("No hay ningún registro activo."));
    throw Error(QStringLiteral("Elemento no encontrado en esta colección: %1").arg(nombre));
  }
  return campo(i);
}

// A missing column, or one without a recorded type, gives false instead of throwing; no current
// row is needed.
bool Snapshot::esSiNo(const QString& nombre) const {
  const int i = columnas_.indice(nombre);
  return i >= 0 && i < tipos_.size() && tipos_[i] == QMetaType::Bool;
}

// ---------------------------------------------------------------- Dynaset

Dynaset::Dynaset(Database& bd, QString tabla, QString clave, const QString& where, const Params& params,
                 const QString& orden)
    : bd_(bd), tabla_(std::move(tabla)), clave_(std::move(clave)) {
  // Only the table name is quoted here; `where` and `orden` enter the statement as SQL text, so
  // values belong in `params`. All columns are read, which lets update() find the key in the row.
  QString sql = QStringLiteral("SELECT * FROM %1").arg(cita(tabla_));
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  if (!orden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orden;
  filas_ = bd_.snapshot(sql, params);
}

// Needs no current row. Values set earlier and not yet written are discarded, as edit() does too.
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
  // A column set twice keeps its first position and its last value, so the statement names it
  // once: "Sexo" = H followed by "SEXO" = M leaves a single entry with M.
  for (auto& p : pendientes_) {
    if (p.first.compare(columna, Qt::CaseInsensitive) == 0) {
      p.second = valor;
      return;
    }
  }
  pendientes_.append({columna, valor});
}

// If the write throws, the mode and the pending values remain, so the caller can try again or call
// cancelUpdate(). The rows already read are not refreshed: campo() still gives the old values
// afterwards.
qint64 Dynaset::update() {
  qint64 clave = -1;
  if (modo_ == Modo::Nuevo) {
    clave = bd_.insert(tabla_, pendientes_);
  } else if (modo_ == Modo::Edicion) {
    // The key is taken from the cursor's row now, not when edit() was called, so the cursor must
    // not move between the two.
    const QVariant k = filas_.campo(clave_);
    // An edit with no values set writes nothing but still returns the key of the row.
    if (!pendientes_.isEmpty()) bd_.update(tabla_, clave_, k, pendientes_);
    clave = k.toLongLong();
  } else {
    throw Error(QStringLiteral("Operación no válida sin AddNew o Edit."));
  }
  modo_ = Modo::Nada;
  pendientes_.clear();
  return clave;
}

// Touches only memory, so it can be called in any mode, even with nothing pending.
void Dynaset::cancelUpdate() {
  modo_ = Modo::Nada;
  pendientes_.clear();
}

}  // namespace db
