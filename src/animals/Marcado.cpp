/*
 * Lists the herd's animals that lack an identification number or a number, and writes or clears
 * those two fields. Both lists are put together by lista from the same columns and joins, and
 * differ only in the test for the missing field. They are snapshots, so giving an animal its
 * number does not take it out of a list already read.
 */
#include "animals/Marcado.h"

#include "core/Globales.h"
#include "platform/CodigoGenealogico.h"

namespace animals {

namespace {

// T_FICHAS_1 is the dam; the left join keeps animals whose dam is not recorded. The text ends in
// AND, so a condition must follow, and its one question mark is the herd that lista binds.
const char* const kMadre =
    " FROM T_FICHAS LEFT JOIN T_FICHAS AS T_FICHAS_1 ON T_FICHAS.A_Madre = T_FICHAS_1.A_Fichas"
    " WHERE T_FICHAS.A_Ganaderias = ? AND T_FICHAS.FechaBaja IS NULL AND ";

// For 'ES0123456789', Crotal4 is '6789' and NumA is 'ES01234567'-style text split before those
// last four: 'ES012345 6789'. NumA is empty when the number has four characters or fewer.
QString campos() {
  return QStringLiteral(
             "SELECT T_FICHAS.A_Fichas, T_FICHAS.Sexo, T_FICHAS.FechaNacimiento, T_FICHAS.Nombre, "
             "iif(T_FICHAS_1.A_Fichas IS NULL, '', ") +
         cg::expresionSql(QStringLiteral("T_FICHAS_1")) +
         QStringLiteral(
             ") AS CodigoMadre, T_FICHAS_1.Nombre AS NombreMadre, T_FICHAS_1.NumeroIdentificacion AS "
             "IdentificacionMadre, T_FICHAS_1.Numero AS NumeroMadre, "
             "substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4) AS Crotal4, "
             "iif(length(ifnull(T_FICHAS.NumeroIdentificacion, '')) > 4, "
             "substr(T_FICHAS.NumeroIdentificacion, 1, length(T_FICHAS.NumeroIdentificacion) - 4) || ' ' || "
             "substr(T_FICHAS.NumeroIdentificacion, -4), '') AS NumA");
}

QString orden(OrdenMarcado o) {
  return o == OrdenMarcado::NumeroMadre
             ? QStringLiteral(" ORDER BY val(ifnull(T_FICHAS_1.Numero, 0)), T_FICHAS.FechaNacimiento")
             : QStringLiteral(" ORDER BY Crotal4 COLLATE BINARY, T_FICHAS.FechaNacimiento");
}

db::Snapshot lista(const QString& falta, OrdenMarcado o) {
  return core::bd().snapshot(campos() + QString::fromLatin1(kMadre) + falta + orden(o), {g::idGanaderia});
}

}  // namespace

db::Snapshot ListaChapado(OrdenMarcado o) {
  return lista(QStringLiteral("ifnull(T_FICHAS.NumeroIdentificacion, '') = ''"), o);
}

db::Snapshot ListaHerrado(OrdenMarcado o) { return lista(QStringLiteral("ifnull(T_FICHAS.Numero, '') = ''"), o); }

void AsignaIdentificacion(qint32 idFicha, const QString& numero) {
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET NumeroIdentificacion = ? WHERE A_Fichas = ?"),
                     {numero, idFicha});
}

// The code is read after the update because it is computed from the stored row and must reflect
// the new number.
QString AsignaNumero(qint32 idFicha, const QString& numero) {
  db::Database& bd = core::bd();
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET Numero = ? WHERE A_Fichas = ?"), {numero, idFicha});
  return bd.scalar(QStringLiteral("SELECT ") + cg::expresionSql(QStringLiteral("T_FICHAS"), cg::Variante::Espaciado) +
                       QStringLiteral(" FROM T_FICHAS WHERE A_Fichas = ?"),
                   {idFicha})
      .toString();
}

// ListaHerrado treats null and empty text alike, so the animal appears there again at the next
// reading, provided it is alive and in the current herd.
void QuitaNumero(qint32 idFicha) {
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET Numero = NULL WHERE A_Fichas = ?"), {idFicha});
}

}  // namespace animals
