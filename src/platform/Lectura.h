#pragma once
// A query read row by row straight on the engine, without a QVariant per
// value: for lists of thousands of rows whose values are turned into texts
// or sets at once. Only for reading.

#include <QByteArrayView>
#include <QString>
#include <memory>

#include "platform/Db.h"

namespace db {

class Lectura {
 public:
  Lectura(Database& bd, const QString& sql, const Params& params = {});
  ~Lectura();
  Lectura(const Lectura&) = delete;
  Lectura& operator=(const Lectura&) = delete;
  // Moves to the next row; false after the last.
  bool siguiente();
  int columnas() const;
  // The kind of value of the column in the current row; ask it before the
  // text, which may convert a number.
  enum class Tipo { Entero, Real, Texto, Blob, Nulo };
  Tipo tipo(int columna) const;
  bool nulo(int columna) const { return tipo(columna) == Tipo::Nulo; }
  bool esNumero(int columna) const { return tipo(columna) == Tipo::Entero || tipo(columna) == Tipo::Real; }
  qint64 entero(int columna) const;
  double real(int columna) const;
  // The value as the engine gives it as text (Null: a null QString).
  QString texto(int columna) const;
  // The same in UTF-8, valid until the next row (Null: empty).
  QByteArrayView utf8(int columna) const;

 private:
  struct Datos;
  std::unique_ptr<Datos> d_;
};

}  // namespace db
