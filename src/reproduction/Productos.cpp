/*
 * Two read-only queries over the shared database, each handing back a snapshot: one finds an
 * animal in the current herd if its cattle year lies in the range, the other lists its offspring.
 * They are independent, and both take the animal's id.
 */
#include "reproduction/Productos.h"

#include "core/Globales.h"

namespace reproduction {

// The year is compared as text, which matches number order only while both bounds have four
// digits. A missing year becomes '', which passes only when guarismoIni is empty. The page is the
// stored one plus one: 4 gives 5, and null gives -1 + 1 = 0.
db::Snapshot AnimalProductos(qint32 idFicha, const QString& guarismoIni, const QString& guarismoFin) {
  return core::bd().snapshot(
      QStringLiteral("SELECT formato(Numero, '000') AS NUMERO, NumeroIdentificacion AS numeroidentificacion, "
                     "Sexo AS SEXO, Nombre AS NOMBRE, ifnull(pagcorvino, -1) + 1 AS pagina, FechaCorvino AS "
                     "FechaImpr FROM T_FICHAS WHERE A_Ganaderias = ? AND A_Fichas = ? AND "
                     "ifnull(CAST(anioganadero(FechaNacimiento) AS TEXT), '') >= ? AND "
                     "ifnull(CAST(anioganadero(FechaNacimiento) AS TEXT), '') <= ?"),
      {g::idGanaderia, idFicha, guarismoIni, guarismoFin});
}

// The parent and page columns are pasted in because a placeholder cannot stand for a column name;
// the id stays bound. A female with two tientas yields two rows, since the left join repeats her.
// Rows without a date come last.
db::Snapshot ProductosDe(qint32 idFicha, bool deVaca) {
  const QString progenitor = deVaca ? QStringLiteral("F.A_Madre") : QStringLiteral("F.A_Padre");
  const QString pagina = deVaca ? QStringLiteral("C.NumeroPagina") : QStringLiteral("F.pagcorvino");
  return core::bd().snapshot(
      QStringLiteral("SELECT CASE WHEN F.Sexo = 'H' THEN T.FechaTienta ELSE L.FechaLidia END AS FechaTL, "
                     "F.Numero AS NUMERO, CASE WHEN F.NumeroIdentificacion IS NULL THEN '0' ELSE "
                     "substr(F.NumeroIdentificacion, -4) END AS CROTAL, F.Sexo AS SEXO, F.Nombre AS NOMBRE, ") +
          pagina +
          QStringLiteral(" AS PAGINA, C.Impreso AS Impreso FROM T_FICHAS F "
                         "LEFT JOIN T_TIENTAS T ON T.A_Fichas = F.A_Fichas "
                         "LEFT JOIN T_TOROS_LIDIA TL ON TL.A_Fichas = F.A_Fichas "
                         "LEFT JOIN T_LIDIAS L ON L.A_Lidias = TL.A_Lidias "
                         "LEFT JOIN T_DESTINOS D ON D.A_Destinos = F.A_Destinos "
                         "LEFT JOIN CORVINO C ON C.A_Fichas = F.A_Fichas WHERE ") +
          progenitor +
          QStringLiteral(" = ? AND ((F.Sexo = 'H' AND ifnull(F.PuntuaTemp, '') <> '') OR (ifnull(F.Sexo, '') <> 'H' "
                         "AND (TL.A_Fichas IS NOT NULL OR upper(D.Descripcion) IN ('SEMENTAL', 'LIDIA CALLE', "
                         "'RTNTA MTDRO')))) ORDER BY FechaTL IS NULL, FechaTL DESC"),
      {idFicha});
}

}  // namespace reproduction
