/*
 * Steps one prepared SQLite statement row by row, keeping no result set. The constructor does all
 * the preparing, so a finished Lectura has its values bound and stands before the first row;
 * siguiente() must return true before the column readers are used. Engine failures leave as Error
 * through Datos::falla.
 */
#include "platform/Lectura.h"

#include <sqlite3.h>

#include "platform/MotorSql.h"

namespace db {

struct Lectura::Datos {
  sqlite3* bd = nullptr;
  sqlite3_stmt* sentencia = nullptr;
  QString sql;
  ~Datos() { sqlite3_finalize(sentencia); }
  [[noreturn]] void falla() const {
    // The code and message are those of the connection's latest call, so falla must run before
    // anything else uses the connection.
    throw Error::delMotor(sqlite3_errcode(bd), QString::fromUtf8(sqlite3_errmsg(bd)), sql);
  }
};

// A throw from the body still frees the statement: d_ is already built, and finalizing a null
// statement does nothing.
Lectura::Lectura(Database& bd, const QString& sql, const Params& params) : d_(new Datos) {
  d_->bd = motor::manejador(bd.conexion());
  d_->sql = sql;
  if (motor::escribe(sql)) throw Error(QStringLiteral("Una lectura no puede escribir."), 0, sql);
  const QByteArray texto = sql.toUtf8();
  if (sqlite3_prepare_v2(d_->bd, texto.constData(), int(texto.size()), &d_->sentencia, nullptr) != SQLITE_OK ||
      !d_->sentencia)
    d_->falla();
  // SQLite reads an unbound parameter as NULL, so a differing count stops here.
  if (sqlite3_bind_parameter_count(d_->sentencia) != params.size())
    throw Error(QStringLiteral("La sentencia espera %1 valores y recibe %2.")
                    .arg(sqlite3_bind_parameter_count(d_->sentencia))
                    .arg(params.size()),
                0, sql);
  if (!motor::enlaza(d_->sentencia, params)) d_->falla();
}

Lectura::~Lectura() = default;

bool Lectura::siguiente() {
  // Stop at the first false: stepping a finished statement again restarts it.
  const int r = sqlite3_step(d_->sentencia);
  if (r == SQLITE_ROW) return true;
  if (r != SQLITE_DONE) d_->falla();
  return false;
}

int Lectura::columnas() const { return sqlite3_column_count(d_->sentencia); }
Lectura::Tipo Lectura::tipo(int columna) const {
  switch (sqlite3_column_type(d_->sentencia, columna)) {
    case SQLITE_INTEGER:
      return Tipo::Entero;
    case SQLITE_FLOAT:
      return Tipo::Real;
    case SQLITE_TEXT:
      return Tipo::Texto;
    case SQLITE_BLOB:
      return Tipo::Blob;
    default:
      return Tipo::Nulo;
  }
}
qint64 Lectura::entero(int columna) const { return sqlite3_column_int64(d_->sentencia, columna); }
double Lectura::real(int columna) const { return sqlite3_column_double(d_->sentencia, columna); }

QByteArrayView Lectura::utf8(int columna) const {
  // Text first, length second: fetching may convert the value, and the length then counts UTF-8
  // bytes.
  const auto* t = sqlite3_column_text(d_->sentencia, columna);
  return t ? QByteArrayView(reinterpret_cast<const char*>(t), sqlite3_column_bytes(d_->sentencia, columna))
           : QByteArrayView();
}

QString Lectura::texto(int columna) const {
  const auto* t = sqlite3_column_text(d_->sentencia, columna);
  return t ? QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_column_bytes(d_->sentencia, columna))
           : QString();
}

}  // namespace db
