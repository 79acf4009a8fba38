/*
 * Builds the converted database under a temporary name beside the destination and renames it only
 * once it is filled, upgraded and checked. ReconstruyeBaseDatos takes the table and column lists
 * from a reader, attaches the source to the new database's connection and, in one transaction, has
 * each table prepared, filled by a single INSERT and indexed again before termina finishes the
 * file. Until the rename succeeds, an exception at any step makes BaseNueva remove its temporary
 * file. The two version functions stand apart: they read and compare a version without building
 * anything.
 */
#include "tools/Reconstruccion.h"

#include <QFile>
#include <QVersionNumber>
#include <QtDebug>

#include "core/Actualizaciones.h"
#include "core/Arranque.h"
#include "core/Instalacion.h"
#include "platform/Archivos.h"
#include "platform/Db.h"
#include "ui/Progreso.h"

namespace tools {

namespace {

// The connection is closed before the file is removed. The side files go too, since SQLite could
// apply a leftover journal or WAL to a new database of the same name.
void quita(const QString& ruta) {
  db::Database::cierra(ruta);
  for (const char* s : {"", "-wal", "-shm", "-journal"}) QFile::remove(ruta + QLatin1String(s));
}

// Texto leaves the switch for the last return, so text columns added from the source get the ES
// collation.
QString tipoSql(lectura::Tipo t) {
  switch (t) {
    case lectura::Tipo::Entero:
      return QStringLiteral("INTEGER");
    case lectura::Tipo::Real:
      return QStringLiteral("REAL");
    case lectura::Tipo::Fecha:
      return QStringLiteral("DATE");
    case lectura::Tipo::SiNo:
      return QStringLiteral("BOOLEAN");
    case lectura::Tipo::Binario:
      return QStringLiteral("BLOB");
    case lectura::Tipo::Texto:
      break;
  }
  return QStringLiteral("TEXT COLLATE ES");
}

// The name in `nombres` equal to `nombre` but for case; "" when none.
QString entre(const QStringList& nombres, const QString& nombre) {
  for (const QString& n : nombres)
    if (n.compare(nombre, Qt::CaseInsensitive) == 0) return n;
  return {};
}

}  // namespace

// The existence test comes before anything is written. A temporary file left by an interrupted run
// is then removed, so creation starts from nothing.
BaseNueva::BaseNueva(const QString& destino, const QString& carpetaPrograma)
    : destino_(destino), temporal_(destino + QStringLiteral(".convirtiendo")), carpeta_(carpetaPrograma) {
  if (QFile::exists(destino)) throw db::Error(QStringLiteral("Ya existe el archivo %1.").arg(destino));
  quita(temporal_);
  try {
    core::CreaBaseDatos(temporal_, carpetaPrograma);
    // A file thrown away on any failure needs no journal while it is
    // filled; it goes out to the disk once whole.
    for (const char* pragma : {"PRAGMA journal_mode = OFF", "PRAGMA synchronous = OFF", "PRAGMA cache_size = -262144",
                               "PRAGMA temp_store = MEMORY"})
      bd().execute(QString::fromLatin1(pragma));
    // Keys are upper case because SQLite matches table names without regard to case: T_Fichas and
    // t_fichas both find the entry T_FICHAS, whose value keeps the spelling of our schema.
    const db::Snapshot tablas = bd().snapshot(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
    for (const auto& f : tablas.filas()) locales_.insert(f[0].toString().toUpper(), f[0].toString());
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the cleaning is
    // repeated here.
    quita(temporal_);
    throw;
  }
}

BaseNueva::~BaseNueva() {
  if (!terminada_) quita(temporal_);
}

db::Database& BaseNueva::bd() { return db::Database::en(temporal_); }

QString BaseNueva::preparaTabla(const QString& tabla, const QVector<lectura::Columna>& columnas) {
  db::Database& b = bd();
  QString local = locales_.value(tabla.toUpper());
  // Only names and types are taken from the source. The new name also enters locales_, so a later
  // lookup finds the table.
  if (local.isEmpty()) {
    QStringList decl;
    for (const auto& c : columnas) decl << db::cita(c.nombre) + QLatin1Char(' ') + tipoSql(c.tipo);
    b.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(db::cita(tabla), decl.join(QStringLiteral(", "))));
    locales_.insert(tabla.toUpper(), local = tabla);
    resultado_.tablasAnadidas << tabla;
  } else {
    const QStringList tiene = b.columnas(local);
    for (const auto& c : columnas)
      if (!tiene.contains(c.nombre, Qt::CaseInsensitive)) {
        b.execute(
            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(db::cita(local), db::cita(c.nombre), tipoSql(c.tipo)));
        resultado_.columnasAnadidas << local + QLatin1Char('.') + c.nombre;
      }
    // The source's rows replace what a first start puts there.
    b.execute(QStringLiteral("DELETE FROM %1").arg(db::cita(local)));
  }
  // Indexes are built once after the rows rather than row by row.
  const db::Snapshot indices = b.snapshot(
      QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"),
      {local});
  // Indexes with Null sql are the ones SQLite makes for PRIMARY KEY and UNIQUE. They cannot be
  // dropped, so those constraints still hold while the rows go in.
  QStringList& quitados = indices_[local];
  for (const auto& ix : indices.filas()) {
    b.execute(QStringLiteral("DROP INDEX %1").arg(db::cita(ix[0].toString())));
    quitados << ix[1].toString();
  }
  return local;
}

// take removes the list as it hands it over, so a second call for the same table does nothing and
// termina can sweep up whatever remains.
void BaseNueva::rehaceIndices(const QString& tabla) {
  for (const QString& sql : indices_.take(tabla)) bd().execute(sql);
}

ResultadoConversion BaseNueva::termina() {
  for (const QString& t : indices_.keys()) rehaceIndices(t);
  // The upgrade steps run after the copy so that they work on the source's rows, not on those of a
  // first start.
  core::EjecutaActualizaciones(bd(), carpeta_);
  bd().execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
  // Closed before the flush, the check and the rename, so that this connection no longer holds the
  // file.
  db::Database::cierra(temporal_);
  if (!archivos::vuelcaADisco(temporal_))
    throw db::Error(QStringLiteral("No se ha podido escribir %1.").arg(destino_));
  // The check a database passes to take the live one's place (but for its
  // soundness: it was written here just now); the tables only the source
  // had are accepted there as they are here.
  const QString motivo = core::CompruebaBaseRestaurada(temporal_, false);
  if (!motivo.isEmpty()) throw db::Error(QStringLiteral("La base de datos convertida no es válida: %1.").arg(motivo));
  // QFile::rename does not overwrite, so a file that appeared at the destination since the
  // constructor's test ends in this error and is left as it was.
  if (!QFile::rename(temporal_, destino_))
    throw db::Error(QStringLiteral("No se ha podido escribir %1.").arg(destino_));
  terminada_ = true;
  return resultado_;
}

ResultadoConversion ReconstruyeBaseDatos(const QString& origen, const QString& destino,
                                         const QString& carpetaPrograma, ui::Avance* avance) {
  // The reader gives the tables (virtual ones left out) and their columns,
  // generated ones left out; the rows go across inside the engine.
  auto lector = lectura::AbreLector(origen);
  const QStringList tablas = lector->tablas();
  QVector<QVector<lectura::Columna>> columnas;
  for (const QString& t : tablas) columnas << lector->columnas(t);
  // The reader is released before the same file is attached below.
  lector.reset();

  BaseNueva nueva(destino, carpetaPrograma);
  db::Database& bd = nueva.bd();
  // Nothing the source's schema holds may run on reading it.
  bd.execute(QStringLiteral("PRAGMA trusted_schema = OFF"));
  bd.execute(QStringLiteral("ATTACH DATABASE ? AS origen"), {origen});
  // Declared outside the try so that the handler can name the table being copied when the failure
  // came.
  QString tabla;
  try {
    if (avance) avance->total(tablas.size());
    bd.transaccion([&] {
      for (int k = 0; k < tablas.size(); ++k) {
        tabla = tablas[k];
        if (avance) {
          avance->hecho(k);
          avance->sigue();
        }
        const QString local = nueva.preparaTabla(tabla, columnas[k]);
        // With no columns there is nothing to insert; any indexes taken off wait for termina.
        if (columnas[k].isEmpty()) continue;
        QStringList nombres;
        for (const auto& c : columnas[k]) nombres << db::cita(c.nombre);
        const QString lista = nombres.join(QStringLiteral(", "));
        // The same column list stands on both sides, so values are paired by name whatever the
        // column order of each table. Columns only our schema has are not listed and take their
        // defaults.
        bd.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM origen.%3")
                       .arg(db::cita(local), lista, db::cita(tabla)));
        nueva.rehaceIndices(local);
      }
    });
  } catch (const db::Error& e) {
    qWarning().noquote() << "Reconstrucción de" << origen << "tabla" << tabla << ":" << e.mensaje() << e.detalle();
    // A failed DETACH is swallowed so that it does not hide the first error.
    try {
      bd.execute(QStringLiteral("DETACH DATABASE origen"));
    } catch (const db::Error&) {
    }
    throw db::Error(QStringLiteral("los datos de la tabla %1 no caben en la base de datos del programa").arg(tabla));
  } catch (...) {
    // Other exceptions, such as a cancellation, pass through unchanged after the same detaching.
    try {
      bd.execute(QStringLiteral("DETACH DATABASE origen"));
    } catch (const db::Error&) {
    }
    throw;
  }
  // DETACH fails inside a transaction, so it waits until the copy has ended. It comes before
  // termina so that the upgrade steps see only the new database.
  bd.execute(QStringLiteral("DETACH DATABASE origen"));
  // The loop reports tables already finished, so with 40 tables it stops at 39 and this call
  // completes the count.
  if (avance) avance->hecho(tablas.size());
  return nueva.termina();
}

std::optional<QString> VersionDelPrograma(lectura::Lector& lector) {
  const QStringList tablas = lector.tablas();
  for (const QString& t : kTablasClave)
    if (entre(tablas, t).isEmpty()) return std::nullopt;
  // Cannot be empty here, as t_sistema is one of the key tables just tested.
  const QString sistema = entre(tablas, QStringLiteral("t_sistema"));
  const QVector<lectura::Columna> cols = lector.columnas(sistema);
  int col = -1;
  for (int i = 0; i < cols.size() && col < 0; ++i)
    if (cols[i].nombre.compare(QStringLiteral("VERSION"), Qt::CaseInsensitive) == 0) col = i;
  if (col < 0) return std::nullopt;
  const auto filas = lector.filas(sistema);
  if (filas.isEmpty() || filas.first().value(col).isNull()) return std::nullopt;
  return filas.first().value(col).toString();
}

// Versions compare number by number, so 10.2 is later than 9.8 although it sorts before it as
// text. Text that does not start with a number gives a null version and so false, as does an equal
// version.
bool VersionPosterior(const QString& version) {
  const QVersionNumber suya = QVersionNumber::fromString(version.trimmed());
  return !suya.isNull() && suya > QVersionNumber::fromString(core::kVersionBaseDatos);
}

}  // namespace tools
