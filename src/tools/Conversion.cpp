#include "tools/Conversion.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <memory>

#include "core/Actualizaciones.h"
#include "core/Arranque.h"
#include "core/Instalacion.h"
#include "platform/Archivos.h"
#include "platform/Db.h"
#include "platform/LectorBase.h"
#include "ui/Progreso.h"

namespace tools {

namespace {

void quita(const QString& ruta) {
  db::Database::cierra(ruta);
  for (const char* s : {"", "-wal", "-shm", "-journal"}) QFile::remove(ruta + QLatin1String(s));
}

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

}  // namespace

ResultadoConversion ConvierteBaseDatos(lectura::Lector& origen, const QString& destino,
                                       const QString& carpetaPrograma, ui::Avance* avance) {
  if (QFile::exists(destino)) throw db::Error(QStringLiteral("Ya existe el archivo %1.").arg(destino));
  const QString temporal = destino + QStringLiteral(".convirtiendo");
  quita(temporal);
  ResultadoConversion r;
  try {
    core::CreaBaseDatos(temporal, carpetaPrograma);
    db::Database& bd = db::Database::en(temporal);
    // A file of our own making, thrown away on any failure: no log on disk
    // and no waiting for the disk until it is whole.
    bd.execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    bd.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    QHash<QString, QString> locales;
    const db::Snapshot tablas =
        bd.snapshot(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
    for (const auto& f : tablas.filas()) locales.insert(f[0].toString().toUpper(), f[0].toString());
    // A cancel also stops a tool that reads the file.
    const int fechasAntes = origen.fechasImposibles();
    struct Latido {
      lectura::Lector& l;
      ~Latido() { l.fijaLatido({}); }
    } latido{origen};
    if (avance) origen.fijaLatido([avance] { avance->sigue(); });
    const QStringList suyas = origen.tablas();
    if (avance) avance->total(suyas.size());
    bd.transaccion([&] {
      for (int k = 0; k < suyas.size(); ++k) {
        const QString& t = suyas[k];
        if (avance) {
          avance->rotulo(QStringLiteral("Convirtiendo %1...").arg(t));
          avance->hecho(k);
          avance->sigue();
        }
        const QVector<lectura::Columna> cols = origen.columnas(t);
        QString local = locales.value(t.toUpper());
        if (local.isEmpty()) {
          QStringList decl;
          for (const auto& c : cols) decl << db::cita(c.nombre) + QLatin1Char(' ') + tipoSql(c.tipo);
          bd.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(db::cita(t), decl.join(QStringLiteral(", "))));
          locales.insert(t.toUpper(), local = t);
          r.tablasAnadidas << t;
        } else {
          const QStringList tiene = bd.columnas(local);
          for (const auto& c : cols)
            if (!tiene.contains(c.nombre, Qt::CaseInsensitive)) {
              bd.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                             .arg(db::cita(local), db::cita(c.nombre), tipoSql(c.tipo)));
              r.columnasAnadidas << local + QLatin1Char('.') + c.nombre;
            }
          // The source's rows replace what a first start puts there.
          bd.execute(QStringLiteral("DELETE FROM %1").arg(db::cita(local)));
        }
        if (cols.isEmpty()) continue;
        // Indexes are built once after the rows rather than row by row.
        const db::Snapshot indices = bd.snapshot(
            QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT "
                           "NULL"),
            {local});
        for (const auto& ix : indices.filas())
          bd.execute(QStringLiteral("DROP INDEX %1").arg(db::cita(ix[0].toString())));
        QStringList nombres, marcas;
        for (const auto& c : cols) {
          nombres << db::cita(c.nombre);
          marcas << QStringLiteral("?");
        }
        // Many rows to a statement: the rows go in far fewer round trips.
        const QString fila = QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        const auto sentencia = [&](int filas) {
          QStringList v;
          for (int i = 0; i < filas; ++i) v << fila;
          return std::make_unique<db::Preparada>(
              bd, QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                      .arg(db::cita(local), nombres.join(QStringLiteral(", ")), v.join(QStringLiteral(", "))));
        };
        const int porSentencia = std::max(1, std::min(200, 30000 / int(cols.size())));
        std::unique_ptr<db::Preparada> bloque;
        db::Params p;
        p.reserve(porSentencia * cols.size());
        int enBloque = 0;
        origen.recorre(t, [&](QVector<QVariant>& f) {
          for (QVariant& v : f) p << (v.isNull() ? db::nulo() : std::move(v));
          if (++enBloque < porSentencia) return;
          if (!bloque) bloque = sentencia(porSentencia);
          bloque->ejecuta(p);
          p.clear();
          enBloque = 0;
        });
        if (enBloque > 0) sentencia(enBloque)->ejecuta(p);
        for (const auto& ix : indices.filas()) bd.execute(ix[1].toString());
      }
    });
    r.fechasImposibles = origen.fechasImposibles() - fechasAntes;
    core::EjecutaActualizaciones(bd, carpetaPrograma);
    db::Database::cierra(temporal);
    if (!archivos::vuelcaADisco(temporal))
      throw db::Error(QStringLiteral("No se ha podido escribir %1.").arg(temporal));
    // The check a database passes to take the live one's place; the tables
    // only the older program had are accepted there as they are here.
    const QString motivo = core::CompruebaBaseRestaurada(temporal);
    if (!motivo.isEmpty())
      throw db::Error(QStringLiteral("La base de datos convertida no es válida: %1.").arg(motivo));
    if (!QFile::rename(temporal, destino))
      throw db::Error(QStringLiteral("No se ha podido escribir %1.").arg(destino));
  } catch (...) {
    quita(temporal);
    throw;
  }
  return r;
}

QString AvisoConversion(const ResultadoConversion& r) {
  if (r.fechasImposibles == 0) return {};
  return r.fechasImposibles == 1
             ? QStringLiteral("Una fecha de la base de datos anterior no era una fecha válida y se ha dejado en blanco.")
             : QStringLiteral("%1 fechas de la base de datos anterior no eran fechas válidas y se han dejado en blanco.")
                   .arg(r.fechasImposibles);
}

}  // namespace tools
