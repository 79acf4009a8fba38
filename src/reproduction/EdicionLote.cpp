/*
 * Renews a lot when cows are taken out of it, and saves edits to its data. For a renewal the
 * caller holds the marked membership keys and passes them to each call; RenuevaLote then closes
 * the old lot and copies the remaining members to a new one. For an edit, staged memberships carry
 * -7 as lot and sire until GuardaLote gives them the real keys. Neither writing function repeats
 * the checks, so CompruebaFechaCambio or CompruebaLote has to be called first.
 */
#include "reproduction/EdicionLote.h"

#include "platform/CodigoGenealogico.h"
#include "reproduction/Lotes.h"

namespace reproduction {

namespace {
QVariant fecha(const QDate& d) { return d.isValid() ? QVariant(db::fechaIso(d)) : db::nulo(); }
// Null and empty text both become a single blank, the same value GuardaLote stores for an empty
// location.
QVariant oBlanco(const QVariant& v) {
  return v.isNull() || v.toString().isEmpty() ? QVariant(QStringLiteral(" ")) : v;
}
}  // namespace

namespace {
// "?,?,?" for the ids, bound after `p`.
QString marcas(const QList<qint32>& ids, db::Params& p) {
  // The ids go to the end of p, so in the SQL text their placeholders must come after those of the
  // values already in it.
  for (qint32 id : ids) p << id;
  // With no ids the list is an empty subquery: NOT IN is then true for every row and IN for none.
  // A literal NULL in the list would make NOT IN drop every row.
  return ids.isEmpty() ? QStringLiteral("SELECT NULL WHERE 0") : db::marcas(ids.size());
}
}  // namespace

db::Snapshot VacasParaSacar(db::Database& bd, qint32 idLote, const QList<qint32>& sacadas) {
  db::Params p{idLote};
  const QString fuera = marcas(sacadas, p);
  // The inner join leaves out memberships whose animal record is missing. The sort key is one
  // joined text, so the number is padded: 7 becomes 007 and comes before 012.
  return bd.snapshot(QStringLiteral("SELECT %1 AS codgen2, T_FICHAS.Nombre AS Nombre, H.A_Hembras_Lote AS A_Hembras_Lote "
                                    "FROM T_HEMBRAS_LOTE AS H INNER JOIN T_FICHAS ON T_FICHAS.A_Fichas = H.A_Fichas_Vaca "
                                    "WHERE H.A_Lotes = ? AND H.A_Hembras_Lote NOT IN (%2) "
                                    "ORDER BY guarismo(T_FICHAS.FechaNacimiento) || ifnull(T_FICHAS.Sexo, '') || "
                                    "formato(T_FICHAS.Numero, '000'), T_FICHAS.FechaNacimiento DESC")
                         .arg(cg::expresionSql(QStringLiteral("T_FICHAS")), fuera),
                     p);
}

namespace {
// The left join keeps a membership whose animal record is missing. `donde` is inserted as SQL
// text, so its values must come as placeholders with the parameters bound by the caller.
QString codigosVacas(const QString& donde) {
  return QStringLiteral("SELECT %1 AS codgen2, T_FICHAS.Nombre AS Nombre, H.A_Hembras_Lote AS A_Hembras_Lote "
                        "FROM T_HEMBRAS_LOTE AS H LEFT JOIN T_FICHAS ON T_FICHAS.A_Fichas = H.A_Fichas_Vaca "
                        "WHERE %2 ORDER BY H.A_Hembras_Lote")
      .arg(cg::expresionSql(QStringLiteral("T_FICHAS")), donde);
}
}  // namespace

db::Snapshot VacasConCodigo(db::Database& bd, qint32 idLote) {
  return bd.snapshot(codigosVacas(QStringLiteral("H.A_Lotes = ?")), {idLote});
}

db::Snapshot VacasSacadas(db::Database& bd, const QList<qint32>& sacadas) {
  db::Params p;
  const QString ids = marcas(sacadas, p);
  // With nothing marked this gives no rows but the same columns, so the caller can treat both
  // cases alike.
  return bd.snapshot(codigosVacas(QStringLiteral("H.A_Hembras_Lote IN (%1)").arg(ids)), p);
}

QString CompruebaFechaCambio(db::Database& bd, qint32 idLote, const QDate& dia) {
  const QDate inicio =
      db::aFecha(bd.scalar(QStringLiteral("SELECT FechaInicio FROM T_LOTES WHERE A_Lotes = ?"), {idLote}));
  // The start day itself is accepted. A lot without a start date, or one that does not exist,
  // passes here; RenuevaLote answers the second case with 0.
  if (inicio.isValid() && dia < inicio)
    return QStringLiteral("La fecha del cambio no puede ser anterior a la fecha de inicio del lote (%1)")
        .arg(inicio.toString(QStringLiteral("dd/MM/yyyy")));
  return {};
}

qint32 RenuevaLote(db::Database& bd, qint32 idLote, const QDate& dia, const QList<qint32>& sacadas) {
  qint32 nuevo = 0;
  // Closing, opening and copying succeed or fail as one, so a failure cannot leave a closed lot
  // without its successor.
  bd.transaccion([&] {
    const db::Snapshot l = bd.snapshot(QStringLiteral("SELECT * FROM T_LOTES WHERE A_Lotes = ?"), {idLote});
    // Leaves only the lambda; nuevo is still 0 and nothing has been written.
    if (l.vacio()) return;
    bd.execute(QStringLiteral("UPDATE T_LOTES SET FechaFin = ? WHERE A_Lotes = ?"), {fecha(dia), idLote});
    // The new lot starts on the very day the old one ends. Its other values come from `l`, which
    // was read before the update.
    nuevo = static_cast<qint32>(bd.insert(QStringLiteral("T_LOTES"),
                                          {{QStringLiteral("FechaInicio"), fecha(dia)},
                                           {QStringLiteral("FechaFin"), db::nulo()},
                                           {QStringLiteral("FechaGL1"), l.campo(QStringLiteral("FechaGL1"))},
                                           {QStringLiteral("Explotacion"), oBlanco(l.campo(QStringLiteral("Explotacion")))},
                                           {QStringLiteral("A_Explotaciones"), l.campo(QStringLiteral("A_Explotaciones"))},
                                           {QStringLiteral("A_Fichas"), l.campo(QStringLiteral("A_Fichas"))},
                                           {QStringLiteral("A_Ganaderias"), l.campo(QStringLiteral("A_Ganaderias"))},
                                           {QStringLiteral("Observaciones"),
                                            oBlanco(l.campo(QStringLiteral("Observaciones")))}}));
    // The order follows the placeholders: the new key for the selected A_Lotes, the old lot, the
    // day for the condition of CondicionMiembroVigente, then the marked keys.
    db::Params p{nuevo, idLote, db::fechaIso(dia)};
    const QString fuera = marcas(sacadas, p);
    // The copies do not take over the start and end of the old stays. Ordering by the old key
    // inserts the cows in the same sequence.
    bd.execute(QStringLiteral("INSERT INTO T_HEMBRAS_LOTE (A_Fichas_Vaca, A_Ganaderias, A_Fichas_Semental, "
                              "Consanguinidad, A_Lotes) SELECT A_Fichas_Vaca, A_Ganaderias, A_Fichas_Semental, "
                              "Consanguinidad, ? FROM T_HEMBRAS_LOTE AS H WHERE A_Lotes = ? AND %1 "
                              "AND A_Hembras_Lote NOT IN (%2) ORDER BY A_Hembras_Lote")
                   .arg(CondicionMiembroVigente(), fuera),
               p);
  });
  return nuevo;
}

db::Snapshot CargaVacasLote(db::Database& bd, qint32 idLote, qint32 idSemental, qint32 idGanaderia) {
  // Staged rows match through -7, the lot's own rows through their keys; a row of the lot recorded
  // under another sire is not listed. The age is the difference of calendar years: born in
  // December 2020, a cow shows 4 from January 2024.
  return bd.snapshot(
      QStringLiteral("SELECT %1 AS cg, T_FICHAS.Nombre AS Nombre, T_FICHAS.FechaUltimoParto AS FechaUltimoParto, "
                     "CASE WHEN T_FICHAS.FechaNacimiento IS NULL THEN NULL ELSE "
                     "(CAST(strftime('%Y', 'now', 'localtime') AS INTEGER) - "
                     "CAST(substr(T_FICHAS.FechaNacimiento, 1, 4) AS INTEGER)) || ' años' END AS edad, "
                     "H.A_Hembras_Lote AS A_Hembras_Lote, L.fechafinGL1 AS fechafinGL1, "
                     "L.FechaInicio AS fechainicio, L.FechaFin AS fechafin "
                     "FROM T_HEMBRAS_LOTE AS H INNER JOIN T_FICHAS ON T_FICHAS.A_Fichas = H.A_Fichas_Vaca "
                     "LEFT JOIN T_LOTES AS L ON L.A_Lotes = H.A_Lotes "
                     "WHERE T_FICHAS.A_Ganaderias = ? AND (H.A_Lotes = -7 OR H.A_Lotes = ?) "
                     "AND (H.A_Fichas_Semental = -7 OR H.A_Fichas_Semental = ?) ORDER BY H.A_Hembras_Lote")
          .arg(cg::expresionSql(QStringLiteral("T_FICHAS"), cg::Variante::BlancoNumero)),
      {idGanaderia, idLote, idSemental});
}

QDate FechaFinGL1Propuesta(db::Database& bd, qint32 idLote) {
  const db::Snapshot l = bd.snapshot(
      QStringLiteral("SELECT fechafinGL1, FechaFin, FechaInicio FROM T_LOTES WHERE A_Lotes = ?"), {idLote});
  if (!l.vacio())
    for (const char* campo : {"fechafinGL1", "FechaFin", "FechaInicio"}) {
      // A field without a valid date falls through to the next one, so the order of the names is
      // the order of preference.
      const QDate d = db::aFecha(l.campo(QString::fromLatin1(campo)));
      if (d.isValid()) return d;
    }
  return QDate::currentDate();
}

QString CompruebaLote(qint32 idSemental, const DatosLote& d) {
  if (idSemental == 0) return QStringLiteral("Primero debe seleccionar un Semental");
  // daysTo gives 0 when either date is invalid, so without a start date this check and the next
  // one pass. Equal dates pass as well; an end one day before the start gives -1 and is refused.
  if (d.fin.isValid() && d.inicio.daysTo(d.fin) < 0)
    return QStringLiteral("La fecha de fin debe ser posterior a la fecha de inicio");
  if (d.gl1.isValid() && d.inicio.daysTo(d.gl1) < 0)
    return QStringLiteral("La fecha de gl1 debe ser posterior a la fecha de inicio");
  return {};
}

void GuardaLote(db::Database& bd, qint32 idLote, qint32 idSemental, qint32 idGanaderia, const DatosLote& d) {
  bd.transaccion([&] {
    bd.execute(QStringLiteral("UPDATE T_LOTES SET A_Fichas = ?, A_Ganaderias = ?, FechaInicio = ?, FechaFin = ?, "
                              "FechaGL1 = ?, fechafinGL1 = ?, Explotacion = ? WHERE A_Lotes = ?"),
               {idSemental, idGanaderia, fecha(d.inicio), fecha(d.fin), fecha(d.gl1), fecha(d.finGL1),
                d.ubicacion.isEmpty() ? QStringLiteral(" ") : d.ubicacion, idLote});
    // Takes every staged row of the table, whoever staged it, and must stay in the same
    // transaction as the lot's own update.
    bd.execute(QStringLiteral("UPDATE T_HEMBRAS_LOTE SET A_Lotes = ?, A_Fichas_Semental = ? "
                              "WHERE A_Lotes = -7 AND A_Fichas_Semental = -7"),
               {idLote, idSemental});
    // Carries a change of sire to the cows already in the lot; CargaVacasLote filters by sire and
    // would otherwise stop listing them.
    bd.execute(QStringLiteral("UPDATE T_HEMBRAS_LOTE SET A_Fichas_Semental = ? WHERE A_Lotes = ?"),
               {idSemental, idLote});
  });
}

}  // namespace reproduction
