/*
 * Lists the animals still to be weaned, keeps their selection in the `sel` column and writes the
 * weaning date. Setting the date also clears `sel` and takes the animal off the list, which asks
 * for a null FechaDestete. Because the marks live in T_FICHAS they outlast a change of filter, and
 * MarcadosNoListados finds those the current list does not show. Reading and clearing marks is not
 * limited to the current herd.
 */
#include "reproduction/Destete.h"

#include "core/Comprobaciones.h"
#include "core/Globales.h"

namespace reproduction {

db::Snapshot AnimalesDestete(db::Database& bd, const QString& guarismoIni, const QString& guarismoFin,
                             const FiltroDestete& filtro) {
  // Parameters are positional: herd and range first, then month and year, since `mes` is appended
  // after the range conditions.
  db::Params p{g::idGanaderia, guarismoIni, guarismoFin};
  QString mes;
  // Month 0 means any birth month, and the year is then ignored too.
  if (filtro.mes > 0) {
    mes = QStringLiteral("AND CAST(strftime('%m', F.FechaNacimiento) AS INTEGER) = ? AND "
                         "CAST(strftime('%Y', F.FechaNacimiento) AS INTEGER) = ? ");
    p << filtro.mes << filtro.ano;
  }
  QString orden = QStringLiteral("ORDER BY F.FechaNacimiento DESC");
  switch (filtro.orden) {
    case FiltroDestete::Orden::SexoNumero: orden = QStringLiteral("ORDER BY F.Sexo, val(ifnull(F.Numero, 0))"); break;
    case FiltroDestete::Orden::Crotal:
      orden = QStringLiteral("ORDER BY substr(ifnull(F.NumeroIdentificacion, '0'), -4), F.Nombre");
      break;
    case FiltroDestete::Orden::NumeroMadre: orden = QStringLiteral("ORDER BY val(ifnull(M.Numero, 0)), F.Nombre"); break;
    case FiltroDestete::Orden::Nacimiento: break;
  }
  // The range includes both ends and compares text, hence the CAST. A null livestock year becomes
  // '', which falls below any non-empty start and is left out.
  return bd.snapshot(
      QStringLiteral("SELECT F.A_Ganaderias, F.sel, F.A_Fichas, F.NumeroIdentificacion, F.FechaNacimiento, F.Nombre, "
                     "M.Numero AS NumeroMadre, CASE WHEN M.A_Fichas IS NULL THEN '' ELSE ifnull(M.Sigla, '') || "
                     "ifnull(guarismo(M.FechaNacimiento), '') || ifnull(M.Sexo, '') || ifnull(formato(M.Numero, "
                     "'000'), '') END AS CodigoMadre, F.FechaDestete FROM T_FICHAS F LEFT JOIN T_FICHAS M ON "
                     "F.A_Madre = M.A_Fichas WHERE F.A_Ganaderias = ? AND F.FechaBaja IS NULL AND F.FechaDestete IS "
                     "NULL AND ifnull(CAST(anioganadero(F.FechaNacimiento) AS TEXT), '') >= ? AND "
                     "ifnull(CAST(anioganadero(F.FechaNacimiento) AS TEXT), '') <= ? ") +
          mes + orden,
      p);
}

// Every animal is checked before the first write, so one refusal throws with no date stored for
// any of them; the updates then go in one transaction.
void EstableceFechaDestete(db::Database& bd, const QVector<qint32>& ids, const QDate& fecha) {
  for (qint32 id : ids) {
    const QString motivo = core::FechaImposibleEjemplar(core::TipoFecha::Destete, fecha, id, QDate::currentDate());
    if (!motivo.isEmpty()) throw core::Rechazo(motivo);
  }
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
  // f[0] is A_Fichas, so that column must stay first in the SELECT. With 4, 7 and 9 marked and 7
  // listed, 4 and 9 remain.
  for (const auto& f : s.filas())
    if (!listados.contains(f[0].toInt())) filas.append(f);
  QVector<int> tipos;
  // The rebuilt snapshot declares each column as text, one type per column.
  for (int i = 0; i < s.columnas().cuenta(); ++i) tipos.append(QMetaType::QString);
  return db::Snapshot(s.columnas(), filas, tipos);
}

void LimpiaMarcas(db::Database& bd) { bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel = 1")); }

// Sets or clears the given animals together; marks on others stay as they were.
void MarcaAnimales(db::Database& bd, const QVector<qint32>& ids, bool marca) {
  bd.transaccion([&] {
    for (qint32 id : ids) bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE A_Fichas = ?"), {marca, id});
  });
}

// Years are those of weaning, both included. Animals not yet weaned drop out, as a null date gives
// a null year that BETWEEN does not accept.
db::Snapshot FilasInformeDestete(db::Database& bd, int anoIni, int anoFin) {
  return bd.snapshot(
      QStringLiteral("SELECT substr(ifnull(NumeroIdentificacion, ''), -4) AS Crotal, Nombre AS nombre, FechaDestete AS "
                     "fechadestete, A_Fichas AS a_fichas, ifnull(Sigla, '') || ifnull(guarismo(FechaNacimiento, 2), "
                     "'') || ifnull(Sexo, '') || ifnull(Numero, '') AS CodGen FROM T_FICHAS WHERE A_Ganaderias = ? "
                     "AND CAST(strftime('%Y', FechaDestete) AS INTEGER) BETWEEN ? AND ? ORDER BY FechaDestete"),
      {g::idGanaderia, anoIni, anoFin});
}

}  // namespace reproduction
