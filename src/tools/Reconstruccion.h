#pragma once
// Building a database of ours out of another database file: a fresh database
// made from our own schema, as a first start makes it, into which the data of
// every table and column of the source is copied by name. Tables and columns
// our schema lacks come along as plain tables and columns (no constraint,
// index or default of theirs), so that nothing of the source's schema
// survives but its data. A restored backup, a backup of the older program
// and the older installation's import all go through here.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "platform/LectorBase.h"

namespace db {
class Database;
}
namespace ui {
class Avance;
}

namespace tools {

struct ResultadoConversion {
  QStringList tablasAnadidas;    // source tables our schema lacks
  QStringList columnasAnadidas;  // "TABLA.Columna" our schema lacks
  int fechasImposibles = 0;      // dates no calendar has, left Null
};

// A fresh database of ours being filled beside `destino`, which it takes the
// place of only at termina(); dropped unfinished, it leaves nothing behind.
class BaseNueva {
 public:
  // `destino` must not exist. Throws db::Error.
  BaseNueva(const QString& destino, const QString& carpetaPrograma);
  ~BaseNueva();
  BaseNueva(const BaseNueva&) = delete;
  BaseNueva& operator=(const BaseNueva&) = delete;

  db::Database& bd();

  // A table of ours ready to take the source table `tabla` with `columnas`:
  // created plain, or given the plain columns it lacks, emptied of the rows
  // a first start puts there and stripped of its indexes until the rows are
  // in. Gives our name of the table.
  QString preparaTabla(const QString& tabla, const QVector<lectura::Columna>& columnas);
  // Builds again the indexes preparaTabla took off `tabla` (our name).
  void rehaceIndices(const QString& tabla);
  // Runs the upgrade steps, checks the result as the start-up swap would and
  // moves it onto `destino`. Throws db::Error with the reason.
  ResultadoConversion termina();

 private:
  QString destino_, temporal_, carpeta_;
  QHash<QString, QString> locales_;          // upper-case name -> our name
  QHash<QString, QStringList> indices_;      // our name -> CREATE INDEX statements
  ResultadoConversion resultado_;
  bool terminada_ = false;
};

// Rebuilds the database file `origen` (of our kind, already judged by
// core::CompruebaBaseRestaurada) at `destino`. Nothing of `origen` runs: its
// triggers, views, defaults, checks and generated columns are never used.
// Throws db::Error with a Spanish reason, or ui::Cancelado.
ResultadoConversion ReconstruyeBaseDatos(const QString& origen, const QString& destino,
                                         const QString& carpetaPrograma, ui::Avance* avance = nullptr);

// Tables every database of the program (and of the older one) holds.
inline const QStringList kTablasClave = {QStringLiteral("t_sistema"), QStringLiteral("T_FICHAS"),
                                         QStringLiteral("T_GANADERIAS")};

// The VERSION of a database of the program or of the older one: its
// t_sistema with a VERSION that is not Null in its first row, and the key
// tables. nullopt when the file is something else. Throws db::Error when the
// file cannot be read.
std::optional<QString> VersionDelPrograma(lectura::Lector& lector);

// True when `version` is later than the program's own database version.
bool VersionPosterior(const QString& version);

}  // namespace tools
