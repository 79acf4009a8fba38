// Statements run straight on the engine: bulk fills, long reads and
// snapshots, with the values as Qt's driver gives them.
#include <sqlite3.h>

#include <QByteArrayView>
#include <QHash>
#include <algorithm>
#include <utility>

#include "platform/Db.h"
#include "platform/DbInterno.h"
#include "platform/Lectura.h"

namespace db {

using namespace interno;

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

}  // namespace db
