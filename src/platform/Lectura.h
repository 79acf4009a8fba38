#pragma once
// A forward-only read straight on the engine, for long exports: each row is
// handed over as it comes and nothing is kept. Values are those a Snapshot
// gives (whole numbers as qint64, reals as double, texts as QString).

#include <QByteArrayView>
#include <QVariant>
#include <memory>

namespace db {

class Database;

class Lectura {
 public:
  // Prepares and binds a reading statement; throws Error (a statement that
  // would write is refused).
  Lectura(Database& bd, const QString& sql, const QVariantList& params = {});
  ~Lectura();
  Lectura(const Lectura&) = delete;
  Lectura& operator=(const Lectura&) = delete;
  // Moves to the next row; false at the end. Throws Error.
  bool siguiente();
  int columnas() const;
  QVariant valor(int columna) const;  // Null as a null QVariant

  // The stored kind of a value of the current row, and the value read
  // without a QVariant: a whole number, or a text as stored (UTF-8, valid
  // until the next row or another read of the column).
  enum class Tipo { Nulo, Entero, Real, Texto, Binario };
  Tipo tipo(int columna) const;
  qint64 entero(int columna) const;
  QByteArrayView utf8(int columna) const;
  // The collating sequence by which the engine orders the column: that of
  // the table column it reads as it stands ("ES", "BINARY"), "BINARY" for
  // any other expression.
  QString colacion(int columna) const;

 private:
  struct Datos;
  std::unique_ptr<Datos> d_;
};

}  // namespace db
