#include "sync/Palm.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Db.h"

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
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT A_Fichas, Puntuacion FROM T_NOTAS_TIENTA") + donde + QStringLiteral(" ORDER BY rowid"),
      params);
  for (const auto& f : rs.filas()) {
    QString& t = r[f[0].toLongLong()];
    if (!t.isEmpty()) t += QStringLiteral(" - ");
    t += f[1].isNull() ? QString() : f[1].toString();
  }
  return r;
}

}  // namespace

QString RutaPalm() { return archivos::ruta(QStringLiteral("datos/Palm97.mdb")); }

QString DamePuntuacionesTienta(qint32 idFicha) {
  return puntuaciones(QStringLiteral(" WHERE A_Fichas = ?"), {idFicha}).value(idFicha);
}

int ExportaPalm() {
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT f.A_Fichas, f.A_Padre, f.A_Madre, %1 AS Codigo, f.FechaNacimiento, d.Descripcion, "
                     "t.FechaTienta, t.ObserAnimal, f.Nombre, f.NumeroIdentificacion, f.FechaBaja "
                     "FROM (T_FICHAS f LEFT JOIN T_DESTINOS d ON f.A_Destinos = d.A_Destinos) "
                     "LEFT JOIN T_TIENTAS t ON f.A_Fichas = t.A_Fichas ORDER BY f.A_Fichas, t.A_Tientas")
          .arg(cg::expresionSql(QStringLiteral("f"), cg::Variante::Compacto2)));
  const QHash<qint64, QString> notas = puntuaciones();
  QDir().mkpath(QFileInfo(RutaPalm()).path());
  db::Database& palm = db::Database::en(RutaPalm());
  palm.execute(kTabla);
  palm.transaccion([&] {
    palm.execute(QStringLiteral("DELETE FROM t_palm"));
    db::Preparada alta(palm, QStringLiteral("INSERT INTO t_palm (a_fichas, a_padre, a_madre, codigo, "
                                            "fechanacimiento, destino, fechatienta, obseranimal, nombre, "
                                            "numeroidentificacion, fechabaja, puntuaciones) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const auto& f : rs.filas()) {
      db::Params p(f.begin(), f.end());
      p << notas.value(f[0].toLongLong());
      alta.ejecuta(p);
    }
  });
  return rs.recordCount();
}

}  // namespace sincro
