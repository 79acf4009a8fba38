/*
 * Finds the cows that may enter a lot and carries the chosen ones into it, using the work table
 * T_POSIBLESVACASLOTE as the shared state between calls. A load (CargaVacasPosibles or
 * CargaVacasCandidatas) must come first, since it empties and refills that table; the display,
 * search and marking functions then work on its rows. The first load leads to RenuevaLoteConVacas,
 * which reads the marks from the work table alone. The second goes with a mark kept twice, in the
 * work table and in T_FICHAS.sel, and ends in PasaVacasSeleccionadas.
 */
#include "reproduction/VacasPosibles.h"

#include "platform/CodigoGenealogico.h"
#include "reproduction/Lotes.h"

namespace reproduction {

namespace {
QString fecha(const QDate& d) { return db::fechaIso(d); }
// Shared sort key of MuestraVacasPosibles; a cow without a number sorts as 0.
const char* kPorNumero = "val(ifnull(Numero, 0))";
}  // namespace

// The joins give one row per membership and the grouping folds them back to one per cow, so the
// conditions about lots sit in HAVING. Dates are cut to ten characters because '2024-03-01
// 00:00:00' is greater than '2024-03-01' as text. A cow whose last lot ended on 2024-03-01 is left
// out for that day and listed from 2024-03-02. A cow with no lots passes because both the sum is 0
// and the latest start is null.
int CargaVacasPosibles(db::Database& bd, qint32 idGanaderia, const QDate& dia, bool todas) {
  // The clause ends in a space because the next AND is pasted straight after it.
  const QString destino =
      todas ? QString()
            : QStringLiteral("AND F.A_Destinos IN (SELECT A_Destinos FROM T_DESTINOS "
                             "WHERE pliega(Descripcion) = 'GANADERIA') ");
  const QString d = fecha(dia);
  // Emptying and refilling share one transaction, so the two take effect together.
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_POSIBLESVACASLOTE"));
    bd.execute(
        QStringLiteral("INSERT INTO T_POSIBLESVACASLOTE (a_fichas, guarismo, NumeroIdentificacion, Nombre, "
                       "maxFechaFin, FechaUltimoParto, Numero, sexo, Fechanacimiento, sel) "
                       "SELECT F.A_Fichas, %1, F.NumeroIdentificacion, F.Nombre, max(L.FechaFin), "
                       "F.FechaUltimoParto, F.Numero, F.Sexo, F.FechaNacimiento, 0 "
                       "FROM T_FICHAS AS F LEFT JOIN T_HEMBRAS_LOTE AS H ON H.A_Fichas_Vaca = F.A_Fichas "
                       "LEFT JOIN T_LOTES AS L ON L.A_Lotes = H.A_Lotes "
                       "WHERE F.A_Ganaderias = ? AND F.Sexo = 'H' %2"
                       "AND (nullif(F.FechaBaja, '') IS NULL OR substr(F.FechaBaja, 1, 10) > ?) "
                       "GROUP BY F.A_Fichas "
                       "HAVING sum(CASE WHEN H.A_Fichas_Vaca IS NOT NULL AND L.FechaFin IS NULL THEN 1 ELSE 0 END) = 0 "
                       "AND (max(L.FechaInicio) IS NULL OR (max(substr(L.FechaInicio, 1, 10)) < ? "
                       "AND max(substr(L.FechaFin, 1, 10)) < ?))")
            .arg(cg::expresionSql(QStringLiteral("F")), destino),
        {idGanaderia, d, d, d});
  });
  return bd.scalar(QStringLiteral("SELECT count(*) FROM T_POSIBLESVACASLOTE")).toInt();
}

// The order text comes only from this switch, so pasting it into the SQL takes in no outside text.
// The rowid at the end settles ties, which keeps row positions repeatable between two readings of
// the same list. BuscaPosiblePorNumero needs the Defecto or Numero order.
db::Snapshot MuestraVacasPosibles(db::Database& bd, OrdenPosibles orden) {
  const QString n = QString::fromLatin1(kPorNumero);
  QString o;
  switch (orden) {
    case OrdenPosibles::Defecto: o = n + QStringLiteral(", Nombre"); break;
    case OrdenPosibles::Numero: o = n; break;
    // Sorts by the ear tag; a missing identification becomes '' and comes first.
    case OrdenPosibles::Crotal: o = QStringLiteral("ifnull(substr(NumeroIdentificacion, -4), '')"); break;
    case OrdenPosibles::Guarismo:
      o = QStringLiteral("anioganadero(Fechanacimiento), sexo, ") + n + QStringLiteral(", Fechanacimiento");
      break;
    case OrdenPosibles::BuscaCrotal: o = QStringLiteral("NumeroIdentificacion, ") + n; break;
  }
  return bd.snapshot(QStringLiteral("SELECT * FROM T_POSIBLESVACASLOTE ORDER BY %1, rowid").arg(o));
}

// IS NOT 0 also catches null marks, which <> 0 would pass over, so both columns end at 0 in every
// row. The two marks are updated apart so that a row with just one of them set is not rewritten
// for the other.
void DesmarcaFichas(db::Database& bd) {
  bd.transaccion([&] {
    // Only the rows whose mark changes: rewriting every row of the herds
    // (and both marks' indexes) is most of the cost.
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel IS NOT 0"));
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 0 WHERE selgen IS NOT 0"));
  });
}

// Touches only the work table; CambiaSeleccionVaca is the one that keeps T_FICHAS.sel in step. NOT
// leaves a null as null, so the flip depends on both loads having written 0 or 1 there.
void CambiaMarcaVaca(db::Database& bd, qint32 idFicha) {
  bd.execute(QStringLiteral("UPDATE T_POSIBLESVACASLOTE SET sel = NOT sel WHERE a_fichas = ?"), {idFicha});
}

// With a lot ended on 1 January, 16 January is 15 days later and gives false, while 17 January is
// 16 days later and gives true. An end after `dia` counts as negative days and gives false too.
// Lots without a valid end date are passed over here.
bool CompruebaIntervaloLotes(db::Database& bd, qint32 idFicha, const QDate& dia) {
  const db::Snapshot s = bd.snapshot(QStringLiteral("SELECT L.FechaFin FROM T_HEMBRAS_LOTE AS H "
                                                    "LEFT JOIN T_LOTES AS L ON L.A_Lotes = H.A_Lotes "
                                                    "WHERE H.A_Fichas_Vaca = ?"),
                                     {idFicha});
  for (const auto& f : s.filas()) {
    const QDate fin = db::aFecha(f[0]);
    if (fin.isValid() && fin.daysTo(dia) < 16) return false;
  }
  return true;
}

// When several animals share the code the lowest A_Fichas is taken. The open-lot test comes before
// the mark, so a cow refused for that reason keeps her row unchanged. The mark goes to a row of
// the work table, which must therefore have been loaded beforehand.
InclusionCodigo IncluyeVacaPorCodigo(db::Database& bd, qint32 idGanaderia, const QString& codigo) {
  const QVariant id = bd.scalar(QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE A_Ganaderias = ? AND %1 = ? "
                                               "ORDER BY A_Fichas LIMIT 1")
                                    .arg(cg::expresionSql(QStringLiteral("T_FICHAS"))),
                                {idGanaderia, codigo});
  if (id.isNull()) return InclusionCodigo::NoEncontrada;
  if (!bd.scalar(QStringLiteral("SELECT 1 FROM T_HEMBRAS_LOTE AS H LEFT JOIN T_LOTES AS L ON L.A_Lotes = H.A_Lotes "
                                "WHERE H.A_Fichas_Vaca = ? AND L.FechaFin IS NULL LIMIT 1"),
                 {id})
           .isNull())
    return InclusionCodigo::EnLoteAbierto;
  bd.execute(QStringLiteral("UPDATE T_POSIBLESVACASLOTE SET sel = 1 WHERE a_fichas = ?"), {id});
  return InclusionCodigo::Incluida;
}

// With numbers 3, 7 and 12, looking for 7 gives row 1 with `exacto` true, 8 gives row 2 with it
// false, and 20 gives -1. Values are compared as numbers, so "07" finds 7, and text that is not a
// number is looked up as 0.
int BuscaPosiblePorNumero(const db::Snapshot& s, const QString& texto, bool& exacto) {
  const int col = s.columnas().indice(QStringLiteral("Numero"));
  const double buscado = texto.trimmed().toDouble();
  int mayor = -1;
  exacto = false;
  for (int i = 0; i < s.filas().size(); ++i) {
    const double v = s.filas()[i][col].toString().trimmed().toDouble();
    if (v == buscado) {
      exacto = true;
      return i;
    }
    // Only the first greater row is remembered, and the loop goes on because an equal value
    // further down still wins.
    if (v > buscado && mayor < 0) mayor = i;
  }
  return mayor;
}

// The whole tag must be given: "1234" finds a number ending in 1234, "234" does not. The rows may
// be in any order, and the first match wins. Null identifications are skipped, so an empty text
// does not match them.
int BuscaPosiblePorCrotal(const db::Snapshot& s, const QString& texto) {
  const int col = s.columnas().indice(QStringLiteral("NumeroIdentificacion"));
  for (int i = 0; i < s.filas().size(); ++i) {
    const QVariant v = s.filas()[i][col];
    if (!v.isNull() && v.toString().right(4) == texto) return i;
  }
  return -1;
}

// Counts through T_FICHAS with the same subquery that RenuevaLoteConVacas inserts from, so the
// figure is the number of marked cows that would go into the new lot. A mark whose animal no
// longer has a record is not counted.
int VacasPosiblesMarcadas(db::Database& bd) {
  return bd.scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE A_Fichas IN "
                                  "(SELECT a_fichas FROM T_POSIBLESVACASLOTE WHERE sel)"))
      .toInt();
}

// All the steps share one transaction, so a lot is not closed without its successor. The new lot
// must be inserted first because both membership inserts need its id. A missing lot leaves the
// lambda early with `nuevo` still 0.
qint32 RenuevaLoteConVacas(db::Database& bd, qint32 idLote, qint32 idSemental, qint32 idGanaderia, const QDate& dia) {
  qint32 nuevo = 0;
  bd.transaccion([&] {
    const db::Snapshot l = bd.snapshot(QStringLiteral("SELECT * FROM T_LOTES WHERE A_Lotes = ?"), {idLote});
    if (l.vacio()) return;
    // Null and empty texts are both written as a single space in the new lot.
    auto oBlanco = [&](const char* campo) {
      const QVariant v = l.campo(QString::fromLatin1(campo));
      return v.isNull() || v.toString().isEmpty() ? QVariant(QStringLiteral(" ")) : v;
    };
    nuevo = static_cast<qint32>(bd.insert(QStringLiteral("T_LOTES"),
                                          {{QStringLiteral("FechaInicio"), fecha(dia)},
                                           {QStringLiteral("Explotacion"), oBlanco("Explotacion")},
                                           {QStringLiteral("A_Explotaciones"), l.campo(QStringLiteral("A_Explotaciones"))},
                                           {QStringLiteral("A_Fichas"), l.campo(QStringLiteral("A_Fichas"))},
                                           {QStringLiteral("Observaciones"), oBlanco("Observaciones")},
                                           {QStringLiteral("A_Ganaderias"), l.campo(QStringLiteral("A_Ganaderias"))}}));
    // Copied members keep their own sire and consanguinity, whatever `idSemental` says.
    bd.execute(QStringLiteral("INSERT INTO T_HEMBRAS_LOTE (A_Fichas_Vaca, A_Ganaderias, A_Fichas_Semental, "
                              "Consanguinidad, A_Lotes) SELECT A_Fichas_Vaca, A_Ganaderias, A_Fichas_Semental, "
                              "Consanguinidad, ? FROM T_HEMBRAS_LOTE AS H WHERE A_Lotes = ? AND %1 "
                              "ORDER BY A_Hembras_Lote")
                   .arg(CondicionMiembroVigente()),
               {nuevo, idLote, db::fechaIso(dia)});
    // Marked cows take the sire and herd given by the caller, and no consanguinity is written for
    // them. Nothing here compares them with the members just copied: that rests on the list coming
    // from CargaVacasPosibles, which leaves out cows in an open lot.
    bd.execute(QStringLiteral("INSERT INTO T_HEMBRAS_LOTE (A_Fichas_Vaca, A_Lotes, A_Ganaderias, A_Fichas_Semental) "
                              "SELECT A_Fichas, ?, ?, ? FROM T_FICHAS WHERE A_Fichas IN "
                              "(SELECT a_fichas FROM T_POSIBLESVACASLOTE WHERE sel) ORDER BY A_Fichas"),
               {nuevo, idGanaderia, idSemental});
    // The old lot ends on the very day the new one starts.
    bd.execute(QStringLiteral("UPDATE T_LOTES SET FechaFin = ? WHERE A_Lotes = ?"), {fecha(dia), idLote});
  });
  return nuevo;
}

}  // namespace reproduction

namespace reproduction {

// The text only works inside a query that names the lot L and has a row P with ISO dates s and e.
// For a new closed lot from 1 to 31 March, one that ended on 28 February is clear, while one that
// ended on 1 March clashes. For an open lot from 1 March that same 1 March end is clear, but a lot
// starting in April clashes. Comparisons with a null end are not true, so lots still open need
// their own terms.
QString CondicionChoque(bool abierto) {
  const QString ini = QStringLiteral("substr(L.FechaInicio, 1, 10)");
  const QString fin = QStringLiteral("substr(L.FechaFin, 1, 10)");
  if (abierto)
    return QStringLiteral("(%1 >= P.s OR %2 > P.s OR (%1 <= P.s AND L.FechaFin IS NULL))").arg(ini, fin);
  return QStringLiteral("((%1 <= P.s AND L.FechaFin IS NULL) OR (%1 >= P.s AND %1 <= P.e AND L.FechaFin IS NULL) "
                        "OR (%1 <= P.s AND %2 >= P.s) OR (%1 <= P.s AND %2 >= P.e) OR (%1 >= P.s AND %2 <= P.e) "
                        "OR (%1 >= P.s AND %1 <= P.e))")
      .arg(ini, fin);
}

// The WHERE text and its parameters grow side by side, so each clause must add its value in the
// same step or the later placeholders shift. With only a destino set and `todas` false, the bound
// list ends up as s, e, destino, herd, leaving date.
int CargaVacasCandidatas(db::Database& bd, qint32 idGanaderia, const QDate& inicio, const QDate& fin,
                         const FiltroCandidatas& f, bool conservar) {
  const bool abierto = !fin.isValid();
  QString donde = QStringLiteral("F.A_Ganaderias > 0 AND F.Sexo = 'H' AND ifnull(F.Numero, '') <> '' ");
  db::Params p;
  const QString s = db::fechaIso(inicio);
  // For an open lot P.e is only a filler, because the open form of CondicionChoque does not read
  // it.
  const QString e = abierto ? s : db::fechaIso(fin);
  if (!f.destino.isEmpty()) {
    donde += QStringLiteral("AND D.Descripcion = ? ");
    p << f.destino;
  }
  if (!f.sigla.isEmpty()) {
    donde += QStringLiteral("AND F.Sigla = ? ");
    p << f.sigla;
  }
  // A cow without a birth date counts as year 0 against the lower bound and 9999 against the upper
  // one. With 2015 and 2020 as bounds she fails either test, and with no bounds she stays in.
  if (!f.gmoDesde.isEmpty()) {
    donde += QStringLiteral("AND ifnull(anioganadero(F.FechaNacimiento), 0) >= ? ");
    p << f.gmoDesde.toInt();
  }
  if (!f.gmoHasta.isEmpty()) {
    donde += QStringLiteral("AND CASE WHEN F.FechaNacimiento IS NULL THEN 9999 ELSE anioganadero(F.FechaNacimiento) "
                            "END <= ? ");
    p << f.gmoHasta.toInt();
  }
  if (!f.todas) {
    donde += QStringLiteral("AND F.A_Ganaderias = ? ");
    p << idGanaderia;
  }
  // A cow must still be in the herd after the last day of a closed lot, or after the first day of
  // an open one; leaving on that very day rules her out.
  donde += QStringLiteral("AND (nullif(F.FechaBaja, '') IS NULL OR substr(F.FechaBaja, 1, 10) > ?) ");
  p << (abierto ? s : e);
  donde += QStringLiteral("AND NOT EXISTS (SELECT 1 FROM T_HEMBRAS_LOTE AS H INNER JOIN T_LOTES AS L "
                          "ON L.A_Lotes = H.A_Lotes WHERE H.A_Fichas_Vaca = F.A_Fichas AND %1)")
               .arg(CondicionChoque(abierto));
  // The dates belong to the WITH clause, which comes first in the SQL. They go in front only now,
  // end before start, so that the start finishes first.
  p.prepend(e);
  p.prepend(s);
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_POSIBLESVACASLOTE"));
    // Here maxFechaFin is the end of the cow's lot with the highest id, null if that lot is open,
    // whereas CargaVacasPosibles stores the latest end date. With `conservar` a null mark in
    // T_FICHAS is stored as 0.
    bd.execute(QStringLiteral("WITH P AS (SELECT ? AS s, ? AS e) "
                              "INSERT INTO T_POSIBLESVACASLOTE (a_fichas, guarismo, NumeroIdentificacion, Nombre, "
                              "maxFechaFin, FechaUltimoParto, Numero, sexo, Fechanacimiento, sel) "
                              "SELECT F.A_Fichas, %1, F.NumeroIdentificacion, F.Nombre, "
                              "(SELECT L.FechaFin FROM T_LOTES AS L WHERE L.A_Lotes = "
                              "(SELECT max(A_Lotes) FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = F.A_Fichas)), "
                              "F.FechaUltimoParto, F.Numero, F.Sexo, F.FechaNacimiento, %2 "
                              "FROM P, T_FICHAS AS F LEFT JOIN T_DESTINOS AS D ON D.A_Destinos = F.A_Destinos "
                              "WHERE %3 ORDER BY F.A_Fichas")
                   .arg(cg::expresionSql(QStringLiteral("F")),
                        conservar ? QStringLiteral("ifnull(F.sel, 0)") : QStringLiteral("0"), donde),
               p);
  });
  return bd.scalar(QStringLiteral("SELECT count(*) FROM T_POSIBLESVACASLOTE")).toInt();
}

// The six lines follow the six terms of the closed form of CondicionChoque in the same order, so a
// change to one calls for a change to the other. Only the fifth line differs between cows and
// sires.
QStringList LineasChoqueCerrado(bool vacas) {
  return {QStringLiteral("           - con fecha de INICIO anterior o igual a la fecha de inicio del NUEVO LOTE y FECHA "
                         "FIN vacía"),
          QStringLiteral("           - con fecha de INICIO posterior o igual a la fecha de inicio del NUEVO LOTE y FECHA "
                         "DE INICIO ANTERIOR O IGUAL A LA FECHA FIN DEL NUEVO LOTE y que tenga la FECHA FIN vacía"),
          QStringLiteral("           - con fecha de INICIO anterior o igual a la fecha de inicio del NUEVO LOTE:y No "
                         "puede tener fecha FIN POSTERIOR a la fecha INICIO del nuevo lote"),
          QStringLiteral("           - con fecha de INICIO anterior o igual a la fecha de INICIO del NUEVO LOTE y No "
                         "puede tener fecha FIN IGUAL O POSTERIOR a la fecha FIN del nuevo lote"),
          QStringLiteral("           - con fecha de INICIO POSTERIOR%1 a la fecha de INICIO del NUEVO LOTE y No puede "
                         "tener fecha FIN ANTERIOR O IGUAL a la fecha FIN del nuevo lote")
              .arg(vacas ? QStringLiteral(" O IGUAL") : QString()),
          QStringLiteral("           - con fecha de INICIO POSTERIOR a la fecha de INICIO del NUEVO LOTE y No puede "
                         "tener fecha INICIO ANTERIOR O  IGUAL a la fecha FIN del nuevo lote")};
}

// The requirements named must match the filters of CargaVacasCandidatas for the same kind of lot.
// The empty entry before the closing advice becomes a blank line once joined.
QString MensajeSinCandidatas(bool abierto) {
  QStringList l{QStringLiteral("No hay ninguna vaca que se pueda seleccionar, ya que aparte de tener número a fuego, "
                               "tienen que cumplir estos requisitos: ")};
  if (abierto)
    l << QStringLiteral(" - Dado que la fecha fin del lote que se está intentando dar de alta es NULL (LOTE ABIERTO):")
      << QStringLiteral("- Las vacas deben estar vivas a la fecha de inicio del lote")
      << QStringLiteral("- No deben estar incluídas en otro lote con fecha de inicio o fecha de fin POSTERIOR a la "
                        "fecha de inicio de este lote")
      << QStringLiteral(" - No pueden estar en otro lote con fecha de inicio ANTERIOR a la establecida en el nuevo lote "
                        "y fecha fin NULA (lote anterior no cerrado)")
      << QStringLiteral(" - No puede estar en otro lote con fecha fin POSTERIOR a la fecha de inicio establecida en el "
                        "nuevo lote");
  else
    l << QStringLiteral(" - Dado que es un lote cerrado (con fecha inicio y fin cumpliemntadas):")
      << QStringLiteral("  - La vaca debe estar viva a la fecha de fin del lote:")
      << QStringLiteral(" - La vaca no puede estar incluida en otro lote que cumpla cualquiera de estos requisitos::")
      << LineasChoqueCerrado(true);
  l << QString() << QStringLiteral("Vuelva atrás e Intente modificar la fecha del lote si es incorrecta.");
  return l.join(QStringLiteral("\r\n"));
}

// Both marks are flipped, not copied from one to the other, so they stay equal only if they were
// equal before. The ifnull is needed because NOT of a null is null, which would leave an animal
// not marked before unchanged.
void CambiaSeleccionVaca(db::Database& bd, qint32 idFicha) {
  bd.transaccion([&] {
    CambiaMarcaVaca(bd, idFicha);
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = NOT ifnull(sel, 0) WHERE A_Fichas = ?"), {idFicha});
  });
}

// Sets the marks instead of flipping them, so a repeated id or an already marked cow does no harm.
// An id outside the list is still marked in T_FICHAS.
void MarcaVacas(db::Database& bd, const QList<qint32>& ids) {
  bd.transaccion([&] {
    for (qint32 id : ids) {
      bd.execute(QStringLiteral("UPDATE T_POSIBLESVACASLOTE SET sel = 1 WHERE a_fichas = ?"), {id});
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas = ?"), {id});
    }
  });
}

// DesmarcaFichas opens a transaction of its own inside this one, so db::Database::transaccion has
// to accept nesting.
void QuitaSeleccion(db::Database& bd) {
  bd.transaccion([&] {
    bd.execute(QStringLiteral("UPDATE T_POSIBLESVACASLOTE SET sel = 0"));
    DesmarcaFichas(bd);
  });
}

// Counts the marks in T_FICHAS, including animals that the current list does not show;
// VacasPosiblesMarcadas counts those of the list.
int CuentaSeleccionadas(db::Database& bd) {
  return bd.scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE sel")).toInt();
}

// No order is asked for, so callers must not rely on one.
db::Snapshot VacasSeleccionadas(db::Database& bd) {
  return bd.snapshot(QStringLiteral("SELECT * FROM T_POSIBLESVACASLOTE WHERE sel"));
}

// The NOT EXISTS test makes the call repeatable: with three cows marked the first call gives 3 and
// a second one 0. The marks are left as they are.
int PasaVacasSeleccionadas(db::Database& bd, qint32 idGanaderia) {
  int n = 0;
  bd.transaccion([&] {
    n = bd.execute(QStringLiteral("INSERT INTO T_HEMBRAS_LOTE (A_Fichas_Vaca, A_Lotes, A_Fichas_Semental, A_Ganaderias) "
                                  "SELECT A_Fichas, -7, -7, ? FROM T_FICHAS WHERE A_Fichas IN "
                                  "(SELECT a_fichas FROM T_POSIBLESVACASLOTE WHERE sel) AND NOT EXISTS "
                                  "(SELECT 1 FROM T_HEMBRAS_LOTE AS X WHERE X.A_Fichas_Vaca = T_FICHAS.A_Fichas "
                                  "AND X.A_Lotes = -7 AND X.A_Fichas_Semental = -7) ORDER BY A_Fichas"),
                   {idGanaderia});
  });
  return n;
}

// The first pass takes the rows coded G and the second adds the others, skipping the description
// already at the top. Rows A, GANADERIA (coded G), B give GANADERIA, A, B.
QStringList DestinosCandidatas(db::Database& bd) {
  const db::Snapshot s = bd.snapshot(
      QStringLiteral("SELECT codDestino, Descripcion FROM T_DESTINOS WHERE Sexo IN ('A', 'H') ORDER BY A_Destinos"));
  QStringList r;
  for (const auto& f : s.filas())
    if (f[0].toString() == QStringLiteral("G")) r << f[1].toString();
  const QString primero = r.value(0);
  for (const auto& f : s.filas())
    if (r.isEmpty() || f[1].toString() != primero) r << f[1].toString();
  return r;
}

// The siglas come from the animals of all herds; animals without a sex count only if they have a
// leaving date. The herd's own sigla is moved to the front only when it was among them, so a herd
// with no such animal does not see it.
QStringList SiglasCandidatas(db::Database& bd, qint32 idGanaderia) {
  const QString propia =
      bd.scalar(QStringLiteral("SELECT Sigla FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {idGanaderia}).toString();
  const db::Snapshot s = bd.snapshot(
      QStringLiteral("SELECT DISTINCT Sigla FROM T_FICHAS WHERE ifnull(Sigla, '') <> '' AND (Sexo = 'H' OR "
                     "(ifnull(Sexo, '') = '' AND FechaBaja IS NOT NULL)) ORDER BY Sigla"));
  QStringList r;
  for (const auto& f : s.filas()) r << f[0].toString();
  if (r.removeAll(propia) > 0) r.prepend(propia);
  return r;
}

}  // namespace reproduction
