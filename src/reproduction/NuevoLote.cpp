/*
 * Builds a new lot around a shared scratch state: rows of T_HEMBRAS_LOTE that carry -7 as both lot
 * and sire. CopiaVacasLote adds such rows from an earlier lot, VacasNuevoLote lists them, and
 * GrabaNuevoLote inserts the lot and hands them over to it. The staged rows carry no mark of which
 * new lot they are for, so the save takes whatever is staged at that moment. The sire is picked
 * from a query that depends on the lot's dates, so the dates have to be known first.
 */
#include "reproduction/NuevoLote.h"

#include "platform/CodigoGenealogico.h"
#include "reproduction/Lotes.h"
#include "reproduction/VacasPosibles.h"

namespace reproduction {

namespace {
// An invalid date becomes NULL rather than an empty text. For FechaFin that NULL is what marks the
// lot as open, and LotesCerrados tests for it.
QVariant fecha(const QDate& d) { return d.isValid() ? QVariant(db::fechaIso(d)) : db::nulo(); }
}  // namespace

// Both scratch values must match, lot and sire. The bound values follow the order of the question
// marks in the text: the current year first, then -7 twice. The age is a difference of calendar
// years, so a cow born in December 2020 shows 1 in January 2021; without a birth date it is NULL.
db::Snapshot VacasNuevoLote(db::Database& bd) {
  return bd.snapshot(
      QStringLiteral("SELECT %1 AS cg, F.NumeroIdentificacion AS numeroidentificacion, F.FechaNacimiento AS "
                     "fechanacimiento, F.Nombre AS Nombre, F.FechaUltimoParto AS FechaUltimoParto, "
                     "CASE WHEN F.FechaNacimiento IS NULL THEN NULL ELSE (? - CAST(substr(F.FechaNacimiento, 1, 4) "
                     "AS INTEGER)) || ' años' END AS edad, H.A_Hembras_Lote AS A_Hembras_Lote "
                     "FROM T_HEMBRAS_LOTE AS H LEFT JOIN T_FICHAS AS F ON F.A_Fichas = H.A_Fichas_Vaca "
                     "WHERE H.A_Lotes = ? AND H.A_Fichas_Semental = ? ORDER BY H.A_Hembras_Lote")
          .arg(cg::expresionSql(QStringLiteral("F"), cg::Variante::BlancoNumero)),
      {QDate::currentDate().year(), kLoteProvisional, kLoteProvisional});
}

// The SELECT has no FROM, so it gives one row with 1 when at least one table has rows and no row
// otherwise. A null scalar therefore means that all three tables are empty.
bool HayCaracteristicasDefinidas(db::Database& bd) {
  return !bd.scalar(QStringLiteral("SELECT 1 WHERE EXISTS (SELECT 1 FROM T_TIPOS_CARACTERISTICAS) "
                                   "OR EXISTS (SELECT 1 FROM T_SUBAPARTADOS) OR EXISTS (SELECT 1 FROM T_APARTADOS)"))
              .isNull();
}

// The insert comes first because the staged cows need the id it gives. Both steps share one
// transaction, so a lot is not left behind without its cows when the second step fails.
qint32 GrabaNuevoLote(db::Database& bd, qint32 idGanaderia, const DatosNuevoLote& d) {
  qint32 nuevo = 0;
  bd.transaccion([&] {
    nuevo = static_cast<qint32>(
        bd.insert(QStringLiteral("T_LOTES"),
                  {{QStringLiteral("A_Fichas"), d.semental},
                   {QStringLiteral("A_Ganaderias"), idGanaderia},
                   {QStringLiteral("FechaInicio"), fecha(d.inicio)},
                   {QStringLiteral("FechaFin"), fecha(d.fin)},
                   {QStringLiteral("fechafinGL1"), fecha(d.finGL1)},
                   {QStringLiteral("Explotacion"), d.ubicacion.isEmpty() ? db::nulo() : QVariant(d.ubicacion)}}));
    IncorporaVacasProvisionales(bd, nuevo, d.semental);
  });
  return nuevo;
}

// The dates enter once through the one-row table P, and the outer query and the subquery both
// refer to them by name. An open lot has no end, so its start fills both places and
// CondicionChoque is told which case applies.
db::Snapshot CargaSementales(db::Database& bd, const QDate& inicio, const QDate& fin, bool todosDestinos,
                             OrdenSementales orden) {
  const bool abierto = !fin.isValid();
  const QString s = db::fechaIso(inicio);
  // The end also decides who is alive. For a lot closed on 2024-06-30, a sire with FechaBaja
  // 2024-06-30 is left out and one with 2024-07-01 stays in, because the comparison is strict.
  const QString e = abierto ? s : db::fechaIso(fin);
  QString o;
  // Only fixed column lists reach the ORDER BY. F.A_Fichas is appended after each of them, so
  // equal sires keep a stable order.
  switch (orden) {
    case OrdenSementales::Apertura: o = QStringLiteral("F.Numero, F.Nombre"); break;
    case OrdenSementales::Identificacion: o = QStringLiteral("F.NumeroIdentificacion, val(F.Numero)"); break;
    case OrdenSementales::Numero: o = QStringLiteral("val(F.Numero), F.Nombre"); break;
  }
  // The subquery drops lots without a sire because a single NULL in a NOT IN list would keep the
  // condition from ever being true, and no sire would be listed. The SEMENTAL filter also removes
  // animals with no destino, since the left join gives them NULL. The pieces are put in by one arg
  // call, so a percent mark inside a piece is not taken for a placeholder.
  return bd.snapshot(
      QStringLiteral("WITH P AS (SELECT ? AS s, ? AS e) "
                     "SELECT F.A_Fichas, F.Nombre, F.Numero, F.NumeroIdentificacion, CASE WHEN ifnull(F.FechaNacimiento, '') = '' "
                     "THEN F.Sigla ELSE %1 END AS cg "
                     "FROM P, T_FICHAS AS F LEFT JOIN T_DESTINOS AS D ON D.A_Destinos = F.A_Destinos "
                     "WHERE F.A_Ganaderias > 0 AND upper(F.Sexo) = 'M' AND ifnull(F.Numero, '') <> '' %2"
                     "AND (nullif(F.FechaBaja, '') IS NULL OR substr(F.FechaBaja, 1, 10) > %3) "
                     "AND F.A_Fichas NOT IN (SELECT L.A_Fichas FROM P, T_LOTES AS L WHERE L.A_Fichas IS NOT NULL AND %4) "
                     "ORDER BY %5, F.A_Fichas")
          .arg(cg::expresionSql(QStringLiteral("F")),
               todosDestinos ? QString() : QStringLiteral("AND upper(D.Descripcion) = 'SEMENTAL' "),
               abierto ? QStringLiteral("P.s") : QStringLiteral("P.e"), CondicionChoque(abierto), o),
      {s, e});
}

// These lines put the filters of CargaSementales into words, so a change to its conditions has to
// be repeated here. The parameter must follow the same test used there, an invalid end date
// meaning an open lot.
QString MensajeSinSementales(bool abierto) {
  QStringList l{QStringLiteral("No hay ningún semental que se pueda seleccionar, ya que aparte de tener número a fuego, "
                               "tienen que cumplir estos requisitos: ")};
  if (abierto)
    l << QStringLiteral(" - Dado que la fecha fin del lote que se está intentando dar de alta es NULL (LOTE ABIERTO):")
      << QStringLiteral("- El semental debe estar vivo a la fecha de inicio del lote")
      << QStringLiteral("- No debe tener otro lote con fecha de inicio o fecha de fin POSTERIOR a la fecha de inicio de "
                        "este lote")
      << QStringLiteral("- El semental no puede estar en otro lote con fecha de inicio ANTERIOR a la establecida en el "
                        "nuevo lote y fecha fin NULA (lote anterior no cerrado)")
      << QStringLiteral(" - El semental no puede tener otro lote con fecha fin POSTERIOR a la fecha de inicio "
                        "establecida en el nuevo lote");
  else
    l << QStringLiteral(" - Dado que es un lote cerrado (con fecha inicio y fin cumpliemntadas):")
      << QStringLiteral("  - El semental debe estar vivo a la fecha de fin del lote:")
      << QStringLiteral(" - El semental no puede tener otro lote que cumpla cualquiera de estos requisitos:")
      << LineasChoqueCerrado(false);
  l << QString() << QStringLiteral("Vuelva atrás e Intente modificar la fecha del lote si es incorrecta.");
  return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The left join keeps a lot whose sire has no animal row. Its codgen is then forced to NULL
// instead of being built from missing columns. Lots that start on the same day are ordered by id,
// the latest first.
db::Snapshot LotesCerrados(db::Database& bd, qint32 idGanaderia) {
  return bd.snapshot(QStringLiteral("SELECT L.A_Lotes AS A_Lotes, L.FechaInicio AS FechaInicio, L.FechaFin AS FechaFin, "
                                    "L.FechaGL1 AS FechaGL1, CASE WHEN F.A_Fichas IS NULL THEN NULL ELSE %1 END "
                                    "AS codgen, F.Nombre AS Nombre "
                                    "FROM T_LOTES AS L LEFT JOIN T_FICHAS AS F ON F.A_Fichas = L.A_Fichas "
                                    "WHERE L.A_Ganaderias = ? AND L.FechaFin IS NOT NULL "
                                    "ORDER BY L.FechaInicio DESC, L.A_Lotes DESC")
                         .arg(cg::expresionSql(QStringLiteral("F"))),
                     {idGanaderia});
}

namespace {
// The living cows of the herd in a lot, each once, in lot order.
const char* kVivasLote =
    "SELECT H.A_Fichas_Vaca FROM T_HEMBRAS_LOTE AS H INNER JOIN T_FICHAS AS F ON F.A_Fichas = H.A_Fichas_Vaca "
    "WHERE H.A_Lotes = ? AND nullif(F.FechaBaja, '') IS NULL AND F.A_Ganaderias = ? "
    "GROUP BY H.A_Fichas_Vaca ORDER BY min(H.A_Hembras_Lote)";
}  // namespace

// The query takes the lot and then the herd. A cow with several memberships appears once, at the
// place of her lowest membership id.
QList<qint32> VacasVivasLote(db::Database& bd, qint32 idLote, qint32 idGanaderia) {
  QList<qint32> r;
  const db::Snapshot s = bd.snapshot(QString::fromLatin1(kVivasLote), {idLote, idGanaderia});
  for (const auto& f : s.filas()) r << f[0].toInt();
  return r;
}

// The values are bound in text order: the herd to store, then the lot and herd of the inner query,
// then the destination twice. The literal -7 pair must stay equal to kLoteProvisional. With
// destination 0 only the staged rows are checked: if the lot has living cows 11, 12 and 13 and 12
// is staged, two rows are added, and a second call adds none.
int CopiaVacasLote(db::Database& bd, qint32 idLote, qint32 idGanaderia, qint32 idLoteDestino) {
  return bd.execute(QStringLiteral("INSERT INTO T_HEMBRAS_LOTE (A_Fichas_Vaca, A_Lotes, A_Fichas_Semental, A_Ganaderias) "
                                   "SELECT V.A_Fichas_Vaca, -7, -7, ? FROM (%1) AS V WHERE NOT EXISTS "
                                   "(SELECT 1 FROM T_HEMBRAS_LOTE AS X WHERE X.A_Fichas_Vaca = V.A_Fichas_Vaca AND "
                                   "((X.A_Lotes = -7 AND X.A_Fichas_Semental = -7) OR (? > 0 AND X.A_Lotes = ?)))")
                        .arg(QString::fromLatin1(kVivasLote)),
                    {idGanaderia, idLote, idGanaderia, idLoteDestino, idLoteDestino});
}

}  // namespace reproduction
