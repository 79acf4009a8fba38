#pragma once
// Reading the tables of a database file of another kind: a database of our
// own kind (read-only), or a Jet/ACE file of the older program, read through
// the mdbtools programs (mdb-tables, mdb-schema, mdb-json, mdb-count). Values come as
// we store them: dates as ISO text, Yes/No as 1/0, pictures and other binary
// values as their bytes, Null kept. A date no calendar has is read as Null
// and counted.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace lectura {

enum class Clase { Desconocida, Sqlite, Jet };
// By the file's first bytes: "SQLite format 3" at 0; "Standard Jet DB" or
// "Standard ACE DB" at 4.
Clase ClaseDeArchivo(const QString& ruta);

enum class Tipo { Entero, Real, Texto, Fecha, SiNo, Binario };

struct Columna {
  QString nombre;
  Tipo tipo = Tipo::Texto;
};

class Lector {
 public:
  virtual ~Lector() = default;
  virtual QStringList tablas() = 0;
  virtual QVector<Columna> columnas(const QString& tabla) = 0;
  // Hands the rows one by one, their values in the order of columnas(); a
  // Null is a null QVariant. The row may be moved from.
  virtual void recorre(const QString& tabla, const std::function<void(QVector<QVariant>& fila)>& fila) = 0;
  // The rows read whole.
  QVector<QVector<QVariant>> filas(const QString& tabla);
  // False when the engine finds the file damaged (where it can tell).
  virtual bool integro() { return true; }
  // Dates read so far that no calendar has (such as day 0 of a month),
  // read as Null.
  int fechasImposibles() const { return fechasImposibles_; }
  // Called about every tenth of a second while the file is read; what it
  // throws stops the reading (a cancel) and is passed on.
  void fijaLatido(std::function<void()> latido) { latido_ = std::move(latido); }

 protected:
  int fechasImposibles_ = 0;
  std::function<void()> latido_;
};

// True when `sql`, the statement a database keeps for one of its tables,
// makes a virtual table (CREATE [TEMP] VIRTUAL TABLE), read word by word as
// the engine reads it, blanks and comments skipped. Told from the text so
// that the table's module is never started.
bool EsTablaVirtual(const QString& sql);

// Opens the file for reading by its kind; throws db::Error with a Spanish
// message when it is of no kind we read or cannot be read.
std::unique_ptr<Lector> AbreLector(const QString& ruta);

// Where the mdbtools programs are looked for ("" : the PATH); tests point it
// at stand-ins.
void fijaCarpetaHerramientas(const QString& carpeta);
// The longest mdb-json may run on one table, in milliseconds; mdb-tables and
// mdb-schema, which read next to nothing, get at most 15 seconds.
void fijaEsperaHerramientas(int ms);

}  // namespace lectura
