#include "reproduction/Destete.h"

#include "core/Globales.h"

namespace reproduction {

db::Snapshot AnimalesDestete(db::Database& bd, const QString& guarismoIni, const QString& guarismoFin) {
  return bd.snapshot(
      QStringLiteral("SELECT F.A_Ganaderias, F.sel, F.A_Fichas, F.NumeroIdentificacion, F.FechaNacimiento, F.Nombre, "
                     "M.Numero AS NumeroMadre, CASE WHEN M.A_Fichas IS NULL THEN '' ELSE ifnull(M.Sigla, '') || "
                     "ifnull(guarismo(M.FechaNacimiento), '') || ifnull(M.Sexo, '') || ifnull(formato(M.Numero, "
                     "'000'), '') END AS CodigoMadre, F.FechaDestete FROM T_FICHAS F LEFT JOIN T_FICHAS M ON "
                     "F.A_Madre = M.A_Fichas WHERE F.A_Ganaderias = ? AND F.FechaBaja IS NULL AND F.FechaDestete IS "
                     "NULL AND ifnull(CAST(anioganadero(F.FechaNacimiento) AS TEXT), '') >= ? AND "
                     "ifnull(CAST(anioganadero(F.FechaNacimiento) AS TEXT), '') <= ? "
                     "ORDER BY F.FechaNacimiento DESC"),
      {g::idGanaderia, guarismoIni, guarismoFin});
}

void EstableceFechaDestete(db::Database& bd, const QVector<qint32>& ids, const QDate& fecha) {
  bd.transaccion([&] {
    for (qint32 id : ids)
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET FechaDestete = ?, sel = 0 WHERE A_Fichas = ?"),
                 {db::fechaIso(fecha), id});
  });
}

db::Snapshot MarcadosNoListados(db::Database& bd, const QVector<qint32>& listados) {
  db::Snapshot s = bd.snapshot(QStringLiteral(
      "SELECT A_Fichas, FechaNacimiento, Nombre, NumeroIdentificacion FROM T_FICHAS WHERE sel = 1 ORDER BY A_Fichas"));
  QVector<QVector<QVariant>> filas;
  for (const auto& f : s.filas())
    if (!listados.contains(f[0].toInt())) filas.append(f);
  QVector<int> tipos;
  for (int i = 0; i < s.columnas().cuenta(); ++i) tipos.append(QMetaType::QString);
  return db::Snapshot(s.columnas(), filas, tipos);
}

void LimpiaMarcas(db::Database& bd) { bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel = 1")); }

void MarcaAnimales(db::Database& bd, const QVector<qint32>& ids, bool marca) {
  bd.transaccion([&] {
    for (qint32 id : ids) bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE A_Fichas = ?"), {marca, id});
  });
}

db::Snapshot FilasInformeDestete(db::Database& bd, int anoIni, int anoFin) {
  return bd.snapshot(
      QStringLiteral("SELECT substr(ifnull(NumeroIdentificacion, ''), -4) AS Crotal, Nombre AS nombre, FechaDestete AS "
                     "fechadestete, A_Fichas AS a_fichas, ifnull(Sigla, '') || ifnull(guarismo(FechaNacimiento, 2), "
                     "'') || ifnull(Sexo, '') || ifnull(Numero, '') AS CodGen FROM T_FICHAS WHERE A_Ganaderias = ? "
                     "AND CAST(strftime('%Y', FechaDestete) AS INTEGER) BETWEEN ? AND ? ORDER BY FechaDestete"),
      {g::idGanaderia, anoIni, anoFin});
}

}  // namespace reproduction
