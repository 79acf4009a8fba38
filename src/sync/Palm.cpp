#include "sync/Palm.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Db.h"
#include "platform/Lectura.h"

namespace sincro {

namespace {

const QString kTabla = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS t_palm (a_fichas INTEGER, a_padre INTEGER, a_madre INTEGER, codigo TEXT, "
    "fechanacimiento DATE, destino TEXT, fechatienta DATE, obseranimal TEXT, nombre TEXT, "
    "numeroidentificacion TEXT, fechabaja DATE, puntuaciones TEXT)");

// The scores text of every animal (or of those `donde` keeps), in one read:
// its scores in entry order, joined with " - ".
QHash<qint64, QString> puntuaciones(const QString& donde = {}, const db::Params& params = {}) {
  QHash<qint64, QString> r;
  db::Lectura rs(core::bd(),
                 QStringLiteral("SELECT A_Fichas, Puntuacion FROM T_NOTAS_TIENTA") + donde +
                     QStringLiteral(" ORDER BY rowid"),
                 params);
  using Tipo = db::Lectura::Tipo;
  while (rs.siguiente()) {
    QString& t = r[rs.tipo(0) == Tipo::Entero ? rs.entero(0) : rs.valor(0).toLongLong()];
    if (!t.isEmpty()) t += QStringLiteral(" - ");
    switch (rs.tipo(1)) {
      case Tipo::Nulo: break;
      case Tipo::Texto:
        // An empty score still makes the text empty rather than none.
        if (const QByteArrayView b = rs.utf8(1); !b.isEmpty())
          t += QString::fromUtf8(b);
        else if (t.isNull())
          t = QString(QLatin1String(""));
        break;
      default: t += rs.valor(1).toString();
    }
  }
  return r;
}

}  // namespace

QString RutaPalm() { return archivos::ruta(QStringLiteral("datos/Palm97.mdb")); }

QString DamePuntuacionesTienta(qint32 idFicha) {
  return puntuaciones(QStringLiteral(" WHERE A_Fichas = ?"), {idFicha}).value(idFicha);
}

int ExportaPalm() {
  const QHash<qint64, QString> notas = puntuaciones();
  QDir().mkpath(QFileInfo(RutaPalm()).path());
  db::Database& palm = db::Database::en(RutaPalm());
  palm.execute(kTabla);
  // The rows go across inside the engine, the animals' database attached
  // for the while; the scores texts wait in a table of the connection.
  palm.execute(QStringLiteral("ATTACH DATABASE ? AS principal"), {g::rutaBaseDatos});
  int filas = 0;
  try {
    palm.transaccion([&] {
      palm.execute(QStringLiteral("DELETE FROM t_palm"));
      palm.execute(QStringLiteral("CREATE TEMP TABLE palm_puntuaciones (a_fichas INTEGER PRIMARY KEY, texto TEXT)"));
      {
        db::Preparada anade(palm, QStringLiteral("INSERT INTO palm_puntuaciones VALUES (?, ?)"));
        // In key order, so that each row goes at the end of the table.
        QList<qint64> claves = notas.keys();
        std::sort(claves.begin(), claves.end());
        for (qint64 k : claves) anade.ejecuta({k, notas.value(k)});
      }
      filas = palm.execute(
          QStringLiteral("INSERT INTO t_palm (a_fichas, a_padre, a_madre, codigo, fechanacimiento, destino, "
                         "fechatienta, obseranimal, nombre, numeroidentificacion, fechabaja, puntuaciones) "
                         "SELECT f.A_Fichas, f.A_Padre, f.A_Madre, %1, f.FechaNacimiento, d.Descripcion, "
                         "t.FechaTienta, t.ObserAnimal, f.Nombre, f.NumeroIdentificacion, f.FechaBaja, p.texto "
                         "FROM principal.T_FICHAS f LEFT JOIN principal.T_DESTINOS d ON f.A_Destinos = d.A_Destinos "
                         "LEFT JOIN principal.T_TIENTAS t ON f.A_Fichas = t.A_Fichas "
                         "LEFT JOIN temp.palm_puntuaciones p ON p.a_fichas = f.A_Fichas "
                         "ORDER BY f.A_Fichas, t.A_Tientas")
              .arg(cg::expresionSql(QStringLiteral("f"), cg::Variante::Compacto2)));
      palm.execute(QStringLiteral("DROP TABLE temp.palm_puntuaciones"));
    });
  } catch (...) {
    palm.execute(QStringLiteral("DETACH DATABASE principal"));
    throw;
  }
  palm.execute(QStringLiteral("DETACH DATABASE principal"));
  return filas;
}

}  // namespace sincro
