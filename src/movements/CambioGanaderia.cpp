/*
 * Moves animals between herds using the flag sel stored in T_FICHAS as the selection. The marks
 * live in the database, not in the window, so LimpiaMarcasCambio should run before a new selection
 * to drop leftovers. MarcaEjemplarCambio then toggles single animals, CuentaMarcadosCambio
 * supplies the figure for the question, and CambiaGanaderia moves what is marked at that moment.
 */
#include "movements/CambioGanaderia.h"

#include "core/Globales.h"

namespace movements {

void LimpiaMarcasCambio() { core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel = 1")); }

// The parents come from two left joins of T_FICHAS to itself, so animals with an unknown father or
// mother still appear, with three spaces as that code. The key closes every order to settle ties.
db::Snapshot EjemplaresCambio(OrdenCambio orden) {
  QString ordenSql;
  switch (orden) {
    case OrdenCambio::Numero:
      ordenSql = QStringLiteral("T_FICHAS.Sexo, val(ifnull(T_FICHAS.Numero, '0')), T_FICHAS.FechaNacimiento");
      break;
    case OrdenCambio::Crotal:
      ordenSql = QStringLiteral("substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4) COLLATE BINARY");
      break;
    case OrdenCambio::Nombre:
      ordenSql = QStringLiteral("T_FICHAS.Nombre");
      break;
  }
  return core::bd().snapshot(
      QStringLiteral(
          "SELECT T_FICHAS.Numero, T_FICHAS.A_Ganaderias, T_FICHAS.sel, T_FICHAS.Sexo, T_FICHAS.A_Fichas, "
          "cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero, 1) AS CG, T_FICHAS.Nombre, "
          "T_FICHAS.NumeroIdentificacion, T_FICHAS.FechaNacimiento, "
          "CASE WHEN T_Padre.A_Fichas IS NULL THEN '   ' "
          "ELSE cg(T_Padre.Sigla, T_Padre.FechaNacimiento, T_Padre.Sexo, T_Padre.Numero, 1) END AS CodPadre, "
          "T_Padre.Nombre AS NombrePadre, "
          "CASE WHEN T_Madre.A_Fichas IS NULL THEN '   ' "
          "ELSE cg(T_Madre.Sigla, T_Madre.FechaNacimiento, T_Madre.Sexo, T_Madre.Numero, 1) END AS CodMadre "
          "FROM (T_FICHAS LEFT JOIN T_FICHAS AS T_Padre ON T_FICHAS.A_Padre = T_Padre.A_Fichas) "
          "LEFT JOIN T_FICHAS AS T_Madre ON T_FICHAS.A_Madre = T_Madre.A_Fichas "
          "WHERE T_FICHAS.A_Ganaderias = ? ORDER BY ") +
          ordenSql + QStringLiteral(", T_FICHAS.A_Fichas"),
      {g::idGanaderia});
}

db::Snapshot GanaderiasPropias() {
  return core::bd().snapshot(
      QStringLiteral("SELECT Sigla, A_Ganaderias, Nombre FROM T_GANADERIAS WHERE TipoGanaderia = 'U' "
                     "ORDER BY A_Ganaderias"));
}

void MarcaEjemplarCambio(qint32 idFicha) {
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = NOT sel WHERE A_Fichas = ?"), {idFicha});
}

// Uses the same condition as the move in CambiaGanaderia, so marks in other herds don't inflate
// the number the user confirms.
int CuentaMarcadosCambio() {
  return core::bd()
      .scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE sel = 1 AND A_Ganaderias = ?"), {g::idGanaderia})
      .toInt();
}

QString PreguntaCambio(int cuenta, const QString& nombreGanaderia) {
  const QChar cr(13);
  return QStringLiteral("Esta apunto de transladar ") + QString::number(cuenta) + QStringLiteral(" ejemplar/es") +
         QStringLiteral(" a") + cr + QStringLiteral(" la ganadería ") + nombreGanaderia + cr +
         QStringLiteral(" ¿Está seguro de realizar el transpaso?");
}

// If the current herd's sigla is AB and the target's XY, a marked animal with AB gets XY, while
// one with CD changes herd but keeps CD.
int CambiaGanaderia(qint32 idGanaderiaDestino) {
  db::Database& bd = core::bd();
  int movidos = 0;
  bd.transaccion([&] {
    const QVariant siglaOrigen =
        bd.scalar(QStringLiteral("SELECT Sigla FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {g::idGanaderia});
    const QVariant siglaDestino =
        bd.scalar(QStringLiteral("SELECT Sigla FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {idGanaderiaDestino});
    // The sigla first, while the animals are still found in the current herd.
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET Sigla = ? WHERE sel = 1 AND A_Ganaderias = ? AND Sigla = ?"),
               {siglaDestino, g::idGanaderia, siglaOrigen});
    // The result is taken from this update because the previous one skips animals with another
    // sigla.
    movidos = bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Ganaderias = ? WHERE sel = 1 AND A_Ganaderias = ?"),
                         {idGanaderiaDestino, g::idGanaderia});
    // No herd filter here: the moved animals already belong to the target herd and would otherwise
    // stay marked there.
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel = 1"));
  });
  return movidos;
}

}  // namespace movements
