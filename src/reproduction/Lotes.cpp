/*
 * Reads and changes breeding lots (T_LOTES) and their cow memberships (T_HEMBRAS_LOTE), computes
 * the consanguinity of the sire with the cows, and answers the searches by sire, cow, offspring
 * and calving date. Cows chosen before their lot is stored sit under lot and sire -7, until they
 * are either taken into the real lot or discarded. Animal 1 is reserved: a calculation writes the
 * mating into it as parents, and the cow and offspring lists leave it out. Changes made of several
 * statements run in one transaction, so they apply whole or not at all.
 */
#include "reproduction/Lotes.h"

#include <QVector>
#include <utility>

#include "animals/FiltroCaracteristicas.h"
#include "core/Consanguinidad.h"
#include "platform/CodigoGenealogico.h"

namespace reproduction {

namespace {

// An invalid date is stored as null, which the queries here read as "not closed" when it is an end
// date.
QVariant fechaParam(const QDate& d) { return d.isValid() ? QVariant(db::fechaIso(d)) : db::nulo(); }

// The sire of a lot with his parents and destino.
QString consultaLotes(const QString& where) {
  // The sire is an inner join, so a lot whose sire isn't on record is not listed; parents and
  // destino are left joins and may be missing. The four-argument arg() fills the places in a
  // single pass, and `where` is added afterwards, so a percent sign in either the expressions or
  // the condition isn't taken for a place. The lot's own herd and farm keep their plain names, and
  // the sire's are GanaderiaSemental and ExplotacionSemental.
  return QStringLiteral(
             "SELECT %1 AS CodGen, %2 AS CodGenP, %3 AS CodGenM, %4 AS CodGenCorto, "
             "T_FICHAS.A_Fichas AS A_Fichas_Semental, T_FICHAS.Nombre AS Nombre, T_FICHAS.Numero AS Numero, "
             "T_FICHAS.NumeroCrotal AS NumeroCrotal, T_FICHAS.NumeroIdentificacion AS NumeroIdentificacion, "
             "T_FICHAS.FechaNacimiento AS FechaNacimiento, T_FICHAS.Sexo AS Sexo, T_FICHAS.Sigla AS Sigla, "
             "T_FICHAS.A_Ganaderias AS GanaderiaSemental, T_FICHAS.A_Explotaciones AS ExplotacionSemental, "
             "T_FICHAS.A_Destinos AS A_Destinos, T_DESTINOS.Descripcion AS Descripcion, "
             "T_FICHAS.FechaAlta AS FechaAlta, T_FICHAS.FechaBaja AS FechaBaja, T_FICHAS.Resena AS Resena, "
             "T_FICHASP.Nombre AS NombreP, T_FICHASP.Numero AS NumeroP, T_FICHASP.Sigla AS SiglaP, "
             "T_FICHASP.FechaNacimiento AS FechaNacimientoP, T_FICHASM.Nombre AS NombreM, "
             "T_FICHASM.Numero AS NumeroM, T_FICHASM.Sigla AS SiglaM, T_FICHASM.FechaNacimiento AS FechaNacimientoM, "
             "T_LOTES.A_Lotes AS A_Lotes, T_LOTES.FechaInicio AS FechaInicio, T_LOTES.FechaFin AS FechaFin, "
             "T_LOTES.FechaGL1 AS FechaGL1, T_LOTES.A_Explotaciones AS A_Explotaciones, "
             "T_LOTES.Explotacion AS Explotacion, T_LOTES.A_Ganaderias AS A_Ganaderias, "
             "T_LOTES.A_Fichas AS A_Fichas, T_LOTES.Observaciones AS Observaciones "
             "FROM T_LOTES INNER JOIN T_FICHAS ON T_FICHAS.A_Fichas = T_LOTES.A_Fichas "
             "LEFT JOIN T_FICHAS AS T_FICHASP ON T_FICHASP.A_Fichas = T_FICHAS.A_Padre "
             "LEFT JOIN T_FICHAS AS T_FICHASM ON T_FICHASM.A_Fichas = T_FICHAS.A_Madre "
             "LEFT JOIN T_DESTINOS ON T_DESTINOS.A_Destinos = T_FICHAS.A_Destinos ")
             .arg(cg::expresionSql(QStringLiteral("T_FICHAS")), cg::expresionSql(QStringLiteral("T_FICHASP")),
                  cg::expresionSql(QStringLiteral("T_FICHASM")),
                  cg::expresionSql(QStringLiteral("T_FICHAS"))) +
         where;
}

}  // namespace

db::Snapshot ListaLotes(db::Database& bd, qint32 idGanaderia, bool filtrado) {
  // The filter is pasted in as text and must not bring parameters of its own, since only the herd
  // is bound. Newest lots come first, and the id settles lots that start on the same day.
  return bd.snapshot(
      consultaLotes(
          QStringLiteral("WHERE T_LOTES.A_Ganaderias = ?") +
          (filtrado ? QStringLiteral(" AND ") + animals::CondicionFiltrados(QStringLiteral("T_FICHAS")) : QString()) +
          QStringLiteral(" ORDER BY T_LOTES.FechaInicio DESC, T_LOTES.A_Lotes DESC")),
      {idGanaderia});
}

// The days in which a cow of the lot should have calved, both ends included: 260 days after the
// start to 270 after the end. A lot from 1 January to 1 March of a common year gives 18 September
// to 26 November.
QPair<QDate, QDate> VentanaVacia(const QDate& inicio, const QDate& fin) {
  return {inicio.addDays(260), fin.addDays(270)};
}

db::Snapshot VacasLote(db::Database& bd, qint32 idLote) {
  const db::Snapshot lote =
      bd.snapshot(QStringLiteral("SELECT FechaInicio, FechaFin FROM T_LOTES WHERE A_Lotes = ?"), {idLote});
  // Both limits stay null when the lot doesn't exist or lacks a start or an end; the query then
  // can't judge any cow and leaves the mark blank.
  QVariant desde = db::nulo(), hasta = db::nulo();
  if (lote.hayFila()) {
    const QDate ini = db::aFecha(lote.campo(0)), fin = db::aFecha(lote.campo(1));
    if (fin.isValid() && ini.isValid()) {
      const auto v = VentanaVacia(ini, fin);
      desde = db::fechaIso(v.first);
      hasta = db::fechaIso(v.second);
    }
  }
  const QString codigo = cg::expresionSql(QStringLiteral("T_FICHAS"));
  // `vacia` has three values: a space when there is no window, '' when the last calving falls
  // inside it, and 'X' otherwise. A cow with no calving on record also gets the 'X', because
  // comparing null isn't true and falls to the ELSE. Dates are compared as ISO text cut to ten
  // characters, which drops a time of day. The places are filled in order: the start of the window
  // twice, its end, then the lot.
  return bd.snapshot(
      QStringLiteral(
          "SELECT ifnull(H.Consanguinidad, '') || '%' AS cons, %1 AS CodGen2, "
          "guarismo(T_FICHAS.FechaNacimiento) AS Guarismo, "
          "ifnull(substr(T_FICHAS.NumeroIdentificacion, -4), '') AS Crotal, "
          "CASE WHEN ? IS NULL THEN ' ' "
          "WHEN substr(T_FICHAS.FechaUltimoParto, 1, 10) >= ? AND substr(T_FICHAS.FechaUltimoParto, 1, 10) <= ? "
          "THEN '' ELSE 'X' END AS vacia, "
          "(SELECT count(*) FROM T_FICHAS AS T_FICHAS_1 WHERE T_FICHAS_1.A_Madre = T_FICHAS.A_Fichas) "
          "AS CuentaDeA_Fichas, "
          "T_FICHAS.A_Fichas AS A_Fichas, T_FICHAS.Nombre AS Nombre, T_FICHAS.Numero AS Numero, "
          "T_FICHAS.NumeroCrotal AS NumeroCrotal, T_FICHAS.NumeroIdentificacion AS NumeroIdentificacion, "
          "T_FICHAS.FechaNacimiento AS FechaNacimiento, T_FICHAS.Sexo AS Sexo, T_FICHAS.Sigla AS Sigla, "
          "T_FICHAS.A_Explotaciones AS ExplotacionVaca, T_FICHAS.A_Destinos AS A_Destinos, "
          "T_FICHAS.FechaAlta AS FechaAlta, T_FICHAS.FechaBaja AS FechaBaja, T_FICHAS.Resena AS Resena, "
          "T_FICHAS.FechaUltimoParto AS FechaUltimoParto, "
          "T_FICHASP.Nombre AS NombreP, T_FICHASM.Nombre AS NombreM, "
          "H.FechaInicio AS FechaInicio, H.FechaFin AS FechaFin, H.A_Fichas_Vaca AS A_Fichas_Vaca, "
          "H.A_Ganaderias AS A_Ganaderias, H.A_Hembras_Lote AS A_Hembras_Lote, H.Consanguinidad AS Consanguinidad "
          "FROM T_HEMBRAS_LOTE AS H INNER JOIN T_FICHAS ON T_FICHAS.A_Fichas = H.A_Fichas_Vaca "
          "LEFT JOIN T_FICHAS AS T_FICHASP ON T_FICHASP.A_Fichas = T_FICHAS.A_Padre "
          "LEFT JOIN T_FICHAS AS T_FICHASM ON T_FICHASM.A_Fichas = T_FICHAS.A_Madre "
          "WHERE H.A_Lotes = ? AND T_FICHAS.A_Fichas <> 1 "
          "ORDER BY CodGen2, substr(CodGen2, 4), T_FICHAS.FechaNacimiento DESC, H.A_Hembras_Lote")
          .arg(codigo),
      {desde, desde, hasta, idLote});
}

// A closed membership counts too, since FechaFin isn't looked at. A cow that has left the lot is
// therefore still "in" it for MueveVaca.
bool EstaVacaEnLote(db::Database& bd, qint32 idVaca, qint32 idLote) {
  return !bd.scalar(QStringLiteral("SELECT 1 FROM T_HEMBRAS_LOTE WHERE A_Lotes = ? AND A_Fichas_Vaca = ? LIMIT 1"),
                    {idLote, idVaca})
              .isNull();
}

bool HayVacasProvisionales(db::Database& bd) {
  return !bd.scalar(QStringLiteral("SELECT 1 FROM T_HEMBRAS_LOTE WHERE A_Lotes = -7 AND A_Fichas_Semental = -7 "
                                   "LIMIT 1"))
              .isNull();
}

// Undoes what a consanguinity calculation left in the reserved animal. It changes nothing if that
// animal doesn't exist yet.
void ReseteaFichaReservada(db::Database& bd) {
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Padre = -1, A_Madre = -1 WHERE A_Fichas = 1"));
}

// A fragment for a larger WHERE: the outer query must name the memberships H and bind one ISO date
// in the place left open. An animal whose FechaBaja is that very day no longer counts as a member,
// since the date has to be later. A membership whose cow isn't on record doesn't count either.
QString CondicionMiembroVigente() {
  return QStringLiteral("H.FechaFin IS NULL AND EXISTS (SELECT 1 FROM T_FICHAS F WHERE F.A_Fichas = H.A_Fichas_Vaca "
                        "AND (F.FechaBaja IS NULL OR substr(F.FechaBaja, 1, 10) > ?))");
}

namespace {
// The lot that a renewal closed to open `idLote`: same sire, herd and farm,
// closed on the day `idLote` starts, with the location and remarks a renewal
// copies (a blank for none), and no later lot of its sire opened that day.
QVariant loteRenovado(db::Database& bd, qint32 idLote) {
  // A renewal writes a space where the old lot had no text, so an old null or '' is compared as '
  // '. Both marks in this template are the same column name.
  const QString copia = QStringLiteral("CASE WHEN ifnull(P.%1, '') = '' THEN ' ' ELSE P.%1 END");
  // IS lets two nulls match, so lots without a farm still pair up, while the plain = on the dates
  // rejects a previous lot that is still open. The NOT EXISTS drops doubtful cases: if lot 12
  // closed the day lot 15 opened, but lot 14 of the same sire and herd opened that day too,
  // nothing tells which one renewed 12 and the result is null.
  return bd.scalar(
      QStringLiteral("SELECT P.A_Lotes FROM T_LOTES AS S JOIN T_LOTES AS P ON P.A_Lotes < S.A_Lotes "
                     "AND P.A_Fichas IS S.A_Fichas AND P.A_Ganaderias IS S.A_Ganaderias "
                     "AND P.A_Explotaciones IS S.A_Explotaciones "
                     "AND substr(P.FechaFin, 1, 10) = substr(S.FechaInicio, 1, 10) "
                     "AND S.Explotacion IS (%1) AND S.Observaciones IS (%2) "
                     "WHERE S.A_Lotes = ? AND NOT EXISTS (SELECT 1 FROM T_LOTES AS O WHERE O.A_Lotes > P.A_Lotes "
                     "AND O.A_Lotes <> S.A_Lotes AND O.A_Fichas IS P.A_Fichas AND O.A_Ganaderias IS P.A_Ganaderias "
                     "AND substr(O.FechaInicio, 1, 10) = substr(P.FechaFin, 1, 10)) "
                     "ORDER BY P.A_Lotes DESC LIMIT 1")
          .arg(copia.arg(QStringLiteral("Explotacion")), copia.arg(QStringLiteral("Observaciones"))),
      {idLote});
}
}  // namespace

// Returns the id of the lot that was given back its end date, or 0 when the deleted lot wasn't a
// renewal.
qint32 EliminaLote(db::Database& bd, qint32 idLote) {
  qint32 reabierto = 0;
  bd.transaccion([&] {
    const QVariant anterior = loteRenovado(bd, idLote);
    if (!anterior.isNull()) {
      reabierto = anterior.toInt();
      // The previous lot takes over the end date of the one being deleted: it becomes open again
      // if that one was open, or closes on its date if it had one. This has to run before the
      // deletes, because the date is read from the row that is about to go.
      bd.execute(QStringLiteral("UPDATE T_LOTES SET FechaFin = (SELECT FechaFin FROM T_LOTES WHERE A_Lotes = ?) "
                                "WHERE A_Lotes = ?"),
                 {idLote, reabierto});
    }
    bd.execute(QStringLiteral("DELETE FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?"), {idLote});
    bd.execute(QStringLiteral("DELETE FROM T_LOTES WHERE A_Lotes = ?"), {idLote});
  });
  return reabierto;
}

// Takes the id of the membership, not of the cow, so her memberships in other lots stay.
void EliminaVacaLote(db::Database& bd, qint32 idHembraLote) {
  bd.execute(QStringLiteral("DELETE FROM T_HEMBRAS_LOTE WHERE A_Hembras_Lote = ?"), {idHembraLote});
}

// Moves all provisional cows at once. Nothing in the condition tells one unsaved lot from another,
// so only one can be in preparation at a time.
void IncorporaVacasProvisionales(db::Database& bd, qint32 idLote, qint32 idSemental) {
  bd.execute(QStringLiteral("UPDATE T_HEMBRAS_LOTE SET A_Lotes = ?, A_Fichas_Semental = ? "
                            "WHERE A_Lotes = -7 AND A_Fichas_Semental = -7"),
             {idLote, idSemental});
}

// Tests the lot alone, so it also clears provisional rows that were given a sire other than -7,
// which the function above wouldn't pick up.
void DescartaVacasProvisionales(db::Database& bd) {
  bd.execute(QStringLiteral("DELETE FROM T_HEMBRAS_LOTE WHERE A_Lotes = -7"));
}

// Closes the old membership and opens a new one on the same day, keeping the old row as history.
// Returns false, with nothing written, when the cow already has a membership in the target lot.
bool MueveVaca(db::Database& bd, qint32 idHembraLote, qint32 idVaca, qint32 idLote, qint32 idSemental,
               const QDate& fecha) {
  if (EstaVacaEnLote(bd, idVaca, idLote)) return false;
  bd.transaccion([&] {
    bd.execute(QStringLiteral("UPDATE T_HEMBRAS_LOTE SET FechaFin = ? WHERE A_Hembras_Lote = ?"),
               {fechaParam(fecha), idHembraLote});
    // The new row has no Consanguinidad: the old figure belonged to the mating with the previous
    // sire, so it stays empty until one of the calculations below fills it.
    bd.insert(QStringLiteral("T_HEMBRAS_LOTE"), {{QStringLiteral("FechaInicio"), fechaParam(fecha)},
                                                 {QStringLiteral("FechaFin"), db::nulo()},
                                                 {QStringLiteral("A_Fichas_Vaca"), idVaca},
                                                 {QStringLiteral("A_Lotes"), idLote},
                                                 {QStringLiteral("A_Fichas_Semental"), idSemental}});
  });
  return true;
}

// --- Consanguinity ---

QString ConsanguinidadGuardada(double porcentaje) { return genealogy::FormateaDosDecimales(porcentaje); }

namespace {

// Gives 0 when the lot isn't found, because a null result converts to 0.
qint32 sementalDe(db::Database& bd, qint32 idLote) {
  return bd.scalar(QStringLiteral("SELECT A_Fichas FROM T_LOTES WHERE A_Lotes = ?"), {idLote}).toInt();
}

// The reserved animal exists and holds the last mating computed.
void ponFichaReservada(db::Database& bd, qint32 idSemental, qint32 idVaca) {
  // The insert uses kFichaReservada while the SQL around it says 1; the two must stay equal. The
  // row is created the first time it is needed and only updated afterwards.
  if (bd.scalar(QStringLiteral("SELECT 1 FROM T_FICHAS WHERE A_Fichas = 1")).isNull())
    bd.insert(QStringLiteral("T_FICHAS"), {{QStringLiteral("A_Fichas"), kFichaReservada}});
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ? WHERE A_Fichas = 1"),
             {idSemental, idVaca});
}

}  // namespace

// Computes first and opens the transaction only to write. The pedigree is loaded before the
// reserved animal changes, so the calculation doesn't see this mating in it.
QString ConsanguinidadVacaLote(db::Database& bd, qint32 idLote, qint32 idVaca) {
  const qint32 semental = sementalDe(bd, idLote);
  const genealogy::Pedigri pedigri = genealogy::Pedigri::carga(bd);
  genealogy::Calculador calc(pedigri);
  const genealogy::Resultado r = calc.pareja(semental, idVaca);
  // An empty text means there is no result; the stored figure and the reserved animal are then
  // left as they were.
  if (!r.calculado()) return {};
  const QString texto = ConsanguinidadGuardada(r.valor());
  bd.transaccion([&] {
    ponFichaReservada(bd, semental, idVaca);
    const QVariant fila = bd.scalar(QStringLiteral("SELECT A_Hembras_Lote FROM T_HEMBRAS_LOTE "
                                                   "WHERE A_Lotes = ? AND A_Fichas_Vaca = ? "
                                                   "ORDER BY A_Hembras_Lote LIMIT 1"),
                                    {idLote, idVaca});
    // A cow who isn't a member still gets her figure returned and the reserved animal updated, but
    // no membership is written. If she has several in this lot, the one with the lowest id
    // receives it.
    if (!fila.isNull())
      bd.execute(QStringLiteral("UPDATE T_HEMBRAS_LOTE SET Consanguinidad = ? WHERE A_Hembras_Lote = ?"),
                 {texto, fila});
  });
  return texto;
}

// Loads the pedigree once for the whole lot and keeps the results in memory while it works through
// the rows, so the database isn't held in a transaction during a long calculation. A cancelled run
// still stores what was finished: stopped at the fourth of five cows, with none omitted, it writes
// three figures and sets `cancelado`.
ResultadoLote ConsanguinidadLote(db::Database& bd, qint32 idLote, genealogy::Progreso* progreso) {
  const qint32 semental = sementalDe(bd, idLote);
  const db::Snapshot filas = bd.snapshot(
      QStringLiteral("SELECT A_Hembras_Lote, A_Fichas_Vaca FROM T_HEMBRAS_LOTE WHERE A_Lotes = ? "
                     "ORDER BY A_Hembras_Lote"),
      {idLote});
  const genealogy::Pedigri pedigri = genealogy::Pedigri::carga(bd);
  genealogy::Calculador calc(pedigri);
  ResultadoLote res;
  QVector<QPair<qint64, QString>> valores;
  // -1 stands for "no cow calculated yet" and decides below whether the reserved animal is
  // touched.
  qint32 ultimaVaca = -1;
  const int total = filas.recordCount();
  for (int i = 0; i < total; ++i) {
    // Cancelling is looked for here between cows, and again in the result of each calculation,
    // which may itself be interrupted.
    if (progreso && progreso->cancelado()) {
      res.cancelado = true;
      break;
    }
    const auto& f = filas.filas()[i];
    const qint32 vaca = f[1].toInt();
    const genealogy::Resultado r = calc.pareja(semental, vaca);
    // Tested before calculado(), so that the interrupted cow isn't reported among the omitted
    // ones.
    if (r.estado == genealogy::Resultado::Estado::Cancelado) {
      res.cancelado = true;
      break;
    }
    if (r.calculado()) {
      valores.append({f[0].toLongLong(), ConsanguinidadGuardada(r.valor())});
      ultimaVaca = vaca;
    } else {
      // Looks the cow up only to name her in the final message, by code and name, or by her bare
      // id when she isn't on record. Her stored figure isn't changed.
      const db::Snapshot c = bd.snapshot(
          QStringLiteral("SELECT %1, ifnull(Nombre, '') FROM T_FICHAS WHERE A_Fichas = ?")
              .arg(cg::expresionSql(QStringLiteral("T_FICHAS"))),
          {vaca});
      res.omitidas << (c.vacio() ? QString::number(vaca)
                                 : (c.campo(0).toString() + QLatin1Char(' ') + c.campo(1).toString()).trimmed());
    }
    // Omitted cows count as progress too, so the last call reaches the total.
    if (progreso) progreso->avance(i + 1, total);
  }
  bd.transaccion([&] {
    // The reserved animal keeps the last mating that gave a result. An empty lot writes -1 as the
    // dam, the same "no parent" value as ResetaFichaReservada uses, while a lot in which no cow
    // could be calculated leaves the animal alone.
    if (ultimaVaca >= 0 || total == 0) ponFichaReservada(bd, semental, ultimaVaca);
    for (const auto& v : valores)
      bd.execute(QStringLiteral("UPDATE T_HEMBRAS_LOTE SET Consanguinidad = ? WHERE A_Hembras_Lote = ?"),
                 {v.second, v.first});
  });
  res.escritas = valores.size();
  return res;
}

QString MensajeFinConsanguinidadLote(const ResultadoLote& r) {
  QString m = QStringLiteral("El calculo de la consanguinidad del lote ha concluido.");
  // The second paragraph appears only when some cow was omitted, with one cow per line.
  if (!r.omitidas.isEmpty())
    m += QStringLiteral("\n\nNo se ha podido calcular la consanguinidad de estas hembras porque su genealogía es "
                        "incoherente:\n") +
         r.omitidas.join(QLatin1Char('\n'));
  return m;
}

// --- Finders ---

QPair<QDate, QDate> VentanaHijos(const QDate& inicio, const QDate& fin) {
  // Widens the lot by 15 days on each side and moves it nine months on. A lot from 1 February to
  // 31 May gives 17 October to 15 March. The order matters at the end of a month: 16 May becomes
  // 31 May and then the last day of February, because addMonths shortens a day that doesn't exist.
  return {inicio.addDays(-15).addMonths(9), fin.addDays(15).addMonths(9)};
}

// Reads the digits at the start and stops at the first other character: "12B" gives 12, while
// "B12" and an empty text give 0.
qint64 NumeroBuscado(const QString& texto) {
  QString digitos;
  const QString t = texto.trimmed();
  for (QChar c : t) {
    if (!c.isDigit()) break;
    digitos += c;
  }
  // Any 18 digits fit in 64 bits. A longer number would overflow and convert to 0, so it is cut to
  // its first 18.
  return digitos.isEmpty() ? 0 : digitos.left(18).toLongLong();
}

// Both sides are compared as numbers, so a search for "007" and one for "7" find the same sires.
// The herd here is the sire's, whereas ListaLotes goes by the lot's.
db::Snapshot LotesDeSemental(db::Database& bd, const QString& numero, qint32 idGanaderia) {
  return bd.snapshot(consultaLotes(QStringLiteral("WHERE val(T_FICHAS.Numero) = ? AND T_FICHAS.A_Ganaderias = ? "
                                                  "ORDER BY T_LOTES.FechaInicio DESC, T_LOTES.A_Lotes DESC")),
                     {NumeroBuscado(numero), idGanaderia});
}

namespace {
QString consultaVacas(const QString& where) {
  // DISTINCT gives a cow with several memberships once, which works because the selected columns
  // are the same for all of them. Adding a column such as A_Lotes would repeat her.
  return QStringLiteral("SELECT DISTINCT %1 AS codgen2, T_FICHAS.A_Fichas AS A_Fichas, T_FICHAS.Nombre AS Nombre, "
                        "T_FICHAS.FechaUltimoParto AS FechaUltimoParto, T_FICHAS.Numero AS Numero, "
                        "T_FICHAS.Sigla AS Sigla, T_FICHAS.Sexo AS Sexo, T_FICHAS.FechaNacimiento AS "
                        "FechaNacimiento, T_FICHAS.A_Ganaderias AS A_Ganaderias, "
                        "T_HEMBRAS_LOTE.A_Fichas_Vaca AS A_Fichas_Vaca "
                        "FROM T_HEMBRAS_LOTE INNER JOIN T_FICHAS ON T_FICHAS.A_Fichas = T_HEMBRAS_LOTE.A_Fichas_Vaca ")
             .arg(cg::expresionSql(QStringLiteral("T_FICHAS"))) +
         where;
}
}  // namespace

db::Snapshot VacasDeLote(db::Database& bd, qint32 idLote) {
  return bd.snapshot(consultaVacas(QStringLiteral("WHERE T_HEMBRAS_LOTE.A_Lotes = ? AND T_FICHAS.A_Fichas <> 1")),
                     {idLote});
}

db::Snapshot VacasPorNumero(db::Database& bd, qint64 numero, qint32 idGanaderia) {
  // The inner join on memberships means that only cows who have been in some lot are found,
  // whatever lot it was. The number is expected already converted, as NumeroBuscado does.
  return bd.snapshot(consultaVacas(QStringLiteral("WHERE val(T_FICHAS.Numero) = ? AND T_FICHAS.A_Ganaderias = ? "
                                                  "AND T_FICHAS.A_Fichas <> 1")),
                     {numero, idGanaderia});
}

db::Snapshot LotesDeVaca(db::Database& bd, qint32 idVaca, qint32 idGanaderia) {
  // The IN keeps a lot to one row even if the cow has two memberships in it. The herd is the
  // lot's, and lots whose sire id is negative are left out.
  return bd.snapshot(
      consultaLotes(QStringLiteral("WHERE T_LOTES.A_Ganaderias = ? AND T_LOTES.A_Fichas > -1 AND T_LOTES.A_Lotes IN "
                                   "(SELECT A_Lotes FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = ?) "
                                   "ORDER BY T_LOTES.FechaInicio DESC, T_LOTES.A_Lotes DESC")),
      {idGanaderia, idVaca});
}

db::Snapshot HijosLote(db::Database& bd, const QDate& inicio, const QDate& fin, qint32 idVaca, qint32 idSemental) {
  const auto v = VentanaHijos(inicio, fin);
  // Both parents must match, so a calf recorded without its sire isn't found. The window includes
  // its two ends. The reserved animal is excluded because a calculation may have given it this
  // very pair as parents.
  return bd.snapshot(
      QStringLiteral("SELECT T_FICHAS.*, amp(Sigla, guarismo(FechaNacimiento), Sexo, ' ', formato(Numero, '000')) AS CG "
                     "FROM T_FICHAS WHERE A_Madre = ? AND A_Padre = ? "
                     "AND substr(FechaNacimiento, 1, 10) >= ? AND substr(FechaNacimiento, 1, 10) <= ? "
                     "AND A_Fichas <> 1 ORDER BY FechaNacimiento"),
      {idVaca, idSemental, db::fechaIso(v.first), db::fechaIso(v.second)});
}

// --- Calvings ---

db::Snapshot LotesParto(db::Database& bd, qint32 idMadre, const QDate& nacimiento) {
  // Dates as "dd/mm/yyyy" and "mm/dd/yyyy"; || keeps Null propagating.
  const QString dma = QStringLiteral("strftime('%d/%m/%Y', %1)");
  // arg() replaces only a percent sign followed by a digit, so the %m, %d and %Y of strftime pass
  // through untouched.
  const QString mda = QStringLiteral("strftime('%m/%d/%Y', %1)");
  const QString ini = QStringLiteral("date(T_LOTES.FechaInicio, '-15 days')");
  const QString fin = QStringLiteral("date(T_LOTES.FechaFin, '+15 days')");
  // The last four characters of the identification, or '####' when it is null or empty, so that
  // the joined label isn't lost to a null.
  const QString crotal = QStringLiteral("iif(%1.NumeroIdentificacion IS NULL OR %1.NumeroIdentificacion = '', "
                                        "'####', substr(%1.NumeroIdentificacion, -4))");
  // Finds the lots that can explain a birth 290 days after a mating, with 15 days of margin at
  // each end. For a lot that runs from day 0 to day 60, the widened span is -15 to 75, so births
  // from day 275 to day 365 fit. An open lot has no upper limit. A membership without a lot, or a
  // lot without a start, gives a null comparison and drops out despite the left joins. The
  // membership's own dates are returned but don't filter.
  const QString sql =
      QStringLiteral("SELECT H.A_Fichas_Vaca AS A_Fichas_Vaca, "
                     "ifnull(guarismo(T_FICHAS_M.FechaNacimiento), '') AS cg_m, "
                     "ifnull(guarismo(T_FICHAS_H.FechaNacimiento), '') AS cg_h, ") +
      mda.arg(ini) + QStringLiteral(" AS ini, ") + dma.arg(ini) + QStringLiteral(" AS fechaini, ") +
      dma.arg(QStringLiteral("T_LOTES.FechaInicio")) + QStringLiteral(" || ' (' || ") + dma.arg(ini) +
      QStringLiteral(" || ')' AS fechaini_grid, ") + mda.arg(fin) + QStringLiteral(" AS fin, ") + dma.arg(fin) +
      QStringLiteral(" AS ffin, ") + dma.arg(QStringLiteral("T_LOTES.FechaFin")) + QStringLiteral(" || ' (' || ") +
      dma.arg(fin) +
      QStringLiteral(" || ')' AS ffin_grid, H.FechaFin AS FechaFin, H.FechaInicio AS FechaInicioVaca, "
                     "T_LOTES.A_Fichas AS A_Fichas_Semental, T_FICHAS_H.Nombre AS NombreH, "
                     "T_FICHAS_M.Nombre AS NombreM, T_LOTES.FechaInicio AS FechaInicioLote, ") +
      crotal.arg(QStringLiteral("T_FICHAS_H")) +
      QStringLiteral(" || ' - ' || T_FICHAS_H.Nombre || ' - ' || formato(T_FICHAS_H.Numero, '000') AS NombreH_grd, ") +
      crotal.arg(QStringLiteral("T_FICHAS_M")) +
      QStringLiteral(" || ' - ' || T_FICHAS_M.Nombre AS NombreM_grd "
                     "FROM T_HEMBRAS_LOTE AS H "
                     "LEFT JOIN T_FICHAS AS T_FICHAS_H ON H.A_Fichas_Vaca = T_FICHAS_H.A_Fichas "
                     "LEFT JOIN T_LOTES ON H.A_Lotes = T_LOTES.A_Lotes "
                     "LEFT JOIN T_FICHAS AS T_FICHAS_M ON T_LOTES.A_Fichas = T_FICHAS_M.A_Fichas "
                     "WHERE H.A_Fichas_Vaca = ? "
                     "AND julianday(?) - julianday(date(T_LOTES.FechaInicio, '-15 days')) >= 290 "
                     "AND (T_LOTES.FechaFin IS NULL "
                     "OR julianday(?) - julianday(date(T_LOTES.FechaFin, '+15 days')) <= 290) "
                     "ORDER BY T_LOTES.FechaInicio, H.A_Hembras_Lote");
  // The birth date is bound twice, once for each limit.
  return bd.snapshot(sql, {idMadre, db::fechaIso(nacimiento), db::fechaIso(nacimiento)});
}

}  // namespace reproduction

#include <QDir>
#include <QFileInfo>

namespace reproduction {

// Goes through the photos marked as default and returns the first that is really inside the
// folder, as a full path, or "" when there is none. A name whose file is missing doesn't end the
// search.
QString FotoPredeterminadaLote(db::Database& bd, const QString& carpetaFotos, qint32 idFicha) {
  const db::Snapshot s = bd.snapshot(
      QStringLiteral("SELECT archivo FROM T_FOTOS WHERE A_FICHAS = ? AND PREDETERMINaDA = 1"), {idFicha});
  // Empty when the folder doesn't exist, in which case no photo is accepted.
  const QString base = QDir(carpetaFotos).canonicalPath();
  for (const auto& f : s.filas()) {
    const QString nombre = f[0].toString();
    if (nombre.isEmpty()) continue;
    const QFileInfo info(QDir(carpetaFotos).filePath(nombre));
    // Compares canonical paths, with links and ".." resolved, so a name can't lead out of the
    // folder. The slash after the base keeps a sibling such as "fotos2" from passing as part of
    // "fotos".
    if (!info.exists() || base.isEmpty() || !info.canonicalFilePath().startsWith(base + QLatin1Char('/'))) continue;
    return info.canonicalFilePath();
  }
  return {};
}

}  // namespace reproduction

namespace reproduction {

namespace {
// A one-place handover between whoever leaves a lot and whoever picks it up; 0 means there is
// none. Leaving another replaces the one before.
qint32 lotePendiente = 0;
}

void DejaLotePendiente(qint32 idLote) { lotePendiente = idLote; }

// Reads and clears in one step, so a lot is delivered once: after leaving 12, the first call
// returns 12 and the next returns 0.
qint32 TomaLotePendiente() { return std::exchange(lotePendiente, 0); }

}  // namespace reproduction
