/*
 * Builds the cow production report and the sire index reports. T_INFOPRODUCCION is the shared
 * working table: RellenaInfoProduccion empties it and enters the chosen cows,
 * CalculaProduccionVacas writes five years of calves, sires, calving dates and the rate on those
 * rows, and the document functions read them back joined to T_FICHAS. The calls must come in that
 * order, and refilling discards what was calculated. The sire indices also need CalculaDatos,
 * which counts covered cows and calves directly from the lots and the animals' records.
 */
#include "reports/Produccion.h"

#include <QHash>

#include "core/Busquedas.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "reproduction/Partos.h"

namespace reports {

// Chooses the cows of one herd and one destino and returns how many were entered. Rows from the
// previous run are deleted in every case, so an unknown destino leaves the table empty and returns
// 0.
int RellenaInfoProduccion(db::Database& bd, const QString& destino, bool soloVivas, int anos, qint32 ganaderia,
                          const QDate& hoy) {
  // The first destino of that name, letter case aside (accents count).
  std::optional<qint32> clave;
  const db::Snapshot destinos =
      bd.snapshot(QStringLiteral("SELECT A_Destinos, Descripcion FROM T_DESTINOS WHERE Descripcion IS NOT NULL "
                                 "ORDER BY rowid"));
  // The comparison is made on QString, whose toLower also folds accented capitals: "CRÍA" finds
  // "Cría" but not "Cria". Several rows may share a name, and the lowest rowid wins.
  for (const auto& f : destinos.filas())
    if (f[1].toString().toLower() == destino.toLower()) {
      clave = f[0].toInt();
      break;
    }
  int filas = 0;
  // Deleting and inserting share one transaction, so that a failure between them does not leave
  // the table half replaced.
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_INFOPRODUCCION"));
    // This leaves only the lambda: the deletion above still takes effect and filas stays at 0.
    if (!clave) return;
    // A cow that has left still counts if she did so within the last anos years: with 5 years and
    // today 2024-05-10, a FechaBaja from 2019-05-10 on is accepted. The dates are ISO text, whose
    // alphabetical order is also their date order.
    QString sql = QStringLiteral(
        "INSERT INTO T_INFOPRODUCCION (a_fichas, anos) SELECT f.A_Fichas, ? FROM T_FICHAS f "
        "JOIN T_DESTINOS d ON d.A_Destinos = f.A_Destinos WHERE d.A_Destinos = ? AND upper(f.Sexo) = 'H' "
        "AND f.A_Ganaderias = ? AND (f.FechaBaja IS NULL OR f.FechaBaja >= ?)");
    // Makes the previous date condition irrelevant, since only cows without a FechaBaja remain;
    // its marker is still in the text, so its value must still be bound.
    if (soloVivas) sql += QStringLiteral(" AND f.FechaBaja IS NULL");
    filas = bd.execute(sql, {anos, *clave, ganaderia, hoy.addYears(-anos).toString(Qt::ISODate)});
  });
  return filas;
}

namespace {

// Gives the SQL expression for the year of a date column: the calendar year in mode "ano", the
// result of anioganadero in every other mode. The column name goes into the SQL text, so it must
// come from code and not from input.
QString anoDe(const QString& fecha, const QString& modo) {
  return modo == QLatin1String("ano") ? QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)").arg(fecha)
                                      : QStringLiteral("anioganadero(%1)").arg(fecha);
}

}  // namespace

// Works on the window from anoFinal - 4 to anoFinal and rewrites the five year slots of each
// selected cow. With a lot, only its cows are recalculated and the other rows of the table keep
// their values.
void CalculaProduccionVacas(db::Database& bd, int anosParto, const QString& modo, int anoFinal,
                            const std::optional<LoteProduccion>& lote) {
  // This text is used twice: to list the cows and, nested in the query for the calves, to limit
  // the mothers. A condition added to it applies to both, and its parameters must go into p.
  QString vacas = QStringLiteral(
      "SELECT i.a_fichas AS a_fichas, f.FechaNacimiento AS nace FROM T_INFOPRODUCCION i "
      "JOIN T_FICHAS f ON f.A_Fichas = i.a_fichas WHERE f.selgen <> 0 AND f.Sexo = 'H'");
  db::Params p;
  if (lote) {
    vacas += QStringLiteral(" AND f.A_Fichas IN (SELECT A_Fichas_Vaca FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?)");
    p << lote->lote;
  }
  const db::Snapshot filas = bd.snapshot(vacas, p);
  // First year in which a calving is expected of each cow: born in 2015 with anosParto 3 gives
  // 2018. Its keys also decide which rows are updated at the end.
  QHash<qint32, int> primerAno;
  for (const auto& f : filas.filas()) {
    const QDate nace = db::aFecha(f[1]);
    // Without a birth date the whole window counts as productive.
    primerAno.insert(f[0].toInt(), nace.isValid() ? nace.year() + anosParto : anoFinal - 4);
  }
  // The kind of year chosen here must agree with anoDe; otherwise the calving dates and the calves
  // of a slot would belong to different years.
  const QHash<qint32, reproduction::PartosPorAno> partos = reproduction::CalculaPartosPorAnoVarias(
      primerAno, modo == QLatin1String("ano") ? reproduction::TipoAno::Natural : reproduction::TipoAno::Guarismo,
      anoFinal);

  // Every calf of those cows in the window; the first per cow and year counts.
  db::Params pc = p;
  // The parameters of p go first because the lot's marker, inside the nested cow query, stands
  // before the two markers of BETWEEN.
  pc << anoFinal - 4 << anoFinal;
  // The calf is written as sex and the last four characters of its identification, such as
  // "H-1234", and its sire as number and year, such as "S - 45/2012". Both %1 receive the same
  // year expression. The rowid order fixes which calf is the first of a year.
  const db::Snapshot crias = bd.snapshot(
      QStringLiteral("SELECT c.A_Madre, %1 AS ano, ifnull(c.Sexo, '') || '-' || ifnull(substr(c.NumeroIdentificacion, "
                     "-4), ''), c.A_Padre, 'S - ' || ifnull(s.Numero, '') || '/' || CASE WHEN s.FechaNacimiento IS "
                     "NULL THEN '' ELSE substr('0000' || anioganadero(s.FechaNacimiento), -4) END "
                     "FROM T_FICHAS c LEFT JOIN T_FICHAS s ON s.A_Fichas = c.A_Padre "
                     "WHERE c.A_Madre IN (SELECT a_fichas FROM (%2)) AND c.FechaNacimiento IS NOT NULL "
                     "AND %1 BETWEEN ? AND ? ORDER BY c.rowid")
          .arg(anoDe(QStringLiteral("c.FechaNacimiento"), modo), vacas),
      pc);
  struct Anio {
    QString cria, padre;
  };
  // Calves by cow and then by year, at most one for each pair. Cows without calves in the window
  // have no entry here.
  QHash<qint32, QHash<int, Anio>> porVaca;
  for (const auto& f : crias.filas()) {
    QHash<int, Anio>& anios = porVaca[f[0].toInt()];
    const int ano = f[1].toInt();
    if (anios.contains(ano)) continue;
    QString cria = f[2].toString();
    // The mark is explained by the legend of TextoFiltroProduccion. It becomes part of the stored
    // text, so it also reaches the printed cell and the Excel cell.
    if (lote && f[3].toInt() == lote->semental) cria.prepend(QStringLiteral("** "));
    anios.insert(ano, {cria, f[4].toString()});
  }

  // Slots run backwards in time: k = 0, the final year, goes to Ano10, Ano5 and FechaParto1, and k
  // = 4 to Ano6, Ano1 and FechaParto5. The columns 10 to 6 hold the calf and 5 to 1 its sire.
  // DocumentoProduccion reads them by the same arithmetic, so both must change together.
  QString sets;
  for (int k = 0; k < 5; ++k)
    sets += QStringLiteral("Ano%1 = ?, ano%1pro = ?, Ano%2 = ?, ano%2pro = ?, FechaParto%3 = ?, ")
                .arg(10 - k)
                .arg(5 - k)
                .arg(k + 1);
  // Each repetition in sets ends with a comma, which joins it to the media column.
  const QString sql = QStringLiteral("UPDATE T_INFOPRODUCCION SET %1media = ? WHERE a_fichas = ?").arg(sets);
  // One prepared statement serves all the cows, and the single transaction spares a commit for
  // each of them.
  bd.transaccion([&] {
    db::Preparada actualiza(bd, sql);
    // Goes through every selected cow, not only those with calves, so that values left from an
    // earlier calculation are overwritten with false, empty text or null.
    for (auto it = primerAno.cbegin(); it != primerAno.cend(); ++it) {
      const qint32 vaca = it.key();
      const QHash<int, Anio> anios = porVaca.value(vaca);
      const reproduction::PartosPorAno pa = partos.value(vaca);
      db::Params v;
      for (int k = 0; k < 5; ++k) {
        const auto a = anios.constFind(anoFinal - k);
        const bool hay = a != anios.cend();
        // Five values for each slot in the order of the SET list: flag and text of the calf, flag
        // and text of the sire, calving date. Five slots make 25 values, and the rate and the
        // cow's key complete the 27 markers.
        v << hay << (hay ? a->cria : QString()) << hay << (hay ? a->padre : QString())
          << (pa.fechas[k].isValid() ? QVariant(pa.fechas[k].toString(Qt::ISODate)) : db::nulo());
      }
      v << pa.media << vaca;
      actualiza.ejecuta(v);
    }
  });
}

// Returns the rows of the working table with the cow's and her sire's data, for the columns that
// DocumentoProduccion names. It calculates nothing, so the slots must be filled beforehand.
db::Snapshot FilasProduccion(db::Database& bd, const DatosInformeProduccion& d) {
  // The two codes differ in the year: the cow's has four digits and the sire's two, so 2015
  // appears as "2015" in CodGen and as "15" in CodGenP. A missing sire gives an empty code. The
  // selgen condition also removes rows whose animal no longer exists, in spite of the outer join.
  QString sql = QStringLiteral(
      "SELECT ifnull(T_FICHAS.Sigla, '') || CASE WHEN T_FICHAS.FechaNacimiento IS NULL THEN '' ELSE substr('0000' || anioganadero(T_FICHAS.FechaNacimiento), -4) END "
      "|| ifnull(T_FICHAS.Sexo, '') || ifnull(T_FICHAS.Numero, '') AS CodGen, "
      "CASE WHEN T_FICHAS_1.A_Fichas IS NULL THEN '' ELSE ifnull(T_FICHAS_1.Sigla, '') || "
      "CASE WHEN T_FICHAS_1.FechaNacimiento IS NULL THEN '' ELSE substr('00' || anioganadero(T_FICHAS_1.FechaNacimiento), -2) END || ifnull(T_FICHAS_1.Sexo, '') || "
      "ifnull(T_FICHAS_1.Numero, '') END AS CodGenP, i.*, T_FICHAS.puntuatemp, T_FICHAS.FechaNacimiento, "
      "T_FICHAS.Nombre, T_FICHAS.Numero, T_FICHAS.Sigla, T_FICHAS.Sexo, T_FICHAS.NumeroIdentificacion, "
      "T_FICHAS.A_Padre, T_FICHAS_1.Nombre AS NombreP "
      "FROM T_INFOPRODUCCION i LEFT JOIN T_FICHAS ON i.a_fichas = T_FICHAS.A_Fichas "
      "LEFT JOIN T_FICHAS AS T_FICHAS_1 ON T_FICHAS.A_Padre = T_FICHAS_1.A_Fichas WHERE T_FICHAS.selgen <> 0");
  db::Params p;
  if (d.lote) {
    sql += QStringLiteral(" AND T_FICHAS.A_Fichas IN (SELECT A_Fichas_Vaca FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?)");
    p << d.lote->lote;
  }
  // By rate the highest comes first, and the code only settles ties. Otherwise the year leads with
  // four digits, so that the text order follows the years across a change of century.
  sql += d.orden == OrdenProduccion::Tasa
             ? QStringLiteral(" ORDER BY i.media DESC, ifnull(T_FICHAS.Sigla, '') || substr('00' || "
                              "ifnull(anioganadero(T_FICHAS.FechaNacimiento), ''), -2) || ifnull(T_FICHAS.Sexo, '') || "
                              "ifnull(T_FICHAS.Numero, '')")
             : QStringLiteral(" ORDER BY CASE WHEN T_FICHAS.FechaNacimiento IS NULL THEN '' ELSE substr('0000' || anioganadero(T_FICHAS.FechaNacimiento), -4) END || "
                              "formato(T_FICHAS.Numero, '000')");
  return bd.snapshot(sql, p);
}

// Describes the lot filter in the report's heading. The line breaks are carriage return and line
// feed, which DocumentoProduccion reduces to line feeds before drawing.
QString TextoFiltroProduccion(const std::optional<LoteProduccion>& lote) {
  if (!lote) return QStringLiteral("\r\nFiltros: TODOS los lotes (sementales)");
  return QStringLiteral("Lote: Semental ") + lote->nombre + QStringLiteral(" (") + lote->codgen +
         QStringLiteral(")\r\n           Fecha Inicio: ") + lote->inicio + QStringLiteral(" - Fecha Fin: ") +
         lote->fin +
         QStringLiteral("\r\n(**) - Indica que el parto se relaciona con el semental del lote seleccionado");
}

// Lays out the production table from rows already calculated. anoFinal must be the one given to
// CalculaProduccionVacas, because the slots carry no year and the headings are derived from it.
informe::Documento DocumentoProduccion(db::Database& bd, const DatosInformeProduccion& d) {
  using informe::mm;
  informe::Documento doc(QStringLiteral("Informe de Producción"), true, informe::Papel::A4);
  const QString ganaderia = core::DameNombreGanaderia(d.ganaderia);
  const QString carpeta = archivos::ruta(QStringLiteral("DivHie"));
  const bool porAno = d.tipoInforme == QLatin1String("ano");
  const QString filtro = TextoFiltroProduccion(d.lote);
  // The heading holds references to d and to the locals above it, so these must stay alive until
  // the Redactor has finished.
  informe::Redactor r(doc, [&](informe::Redactor& c) {
    const double y0 = c.y;
    if (!d.hierro.trimmed().isEmpty()) c.imagen(informe::rectMm(10, 8, 20, 20), carpeta, d.hierro.trimmed());
    if (!d.divisa.trimmed().isEmpty())
      c.imagen(QRectF(c.derecha() - mm(20), mm(8), mm(20), mm(20)), carpeta, d.divisa.trimmed());
    c.texto(QRectF(c.izquierda() + mm(25), y0, c.anchoUtil() - mm(50), mm(7)), QStringLiteral("Informe de Producción"),
            informe::Fuente().tam(14).bold(), Qt::AlignHCenter | Qt::AlignTop);
    c.texto(QRectF(c.izquierda() + mm(25), y0 + mm(7), c.anchoUtil() - mm(50), mm(6)), ganaderia,
            informe::Fuente().tam(11).bold(), Qt::AlignHCenter | Qt::AlignTop);
    // Positions below the herd's name are counted from y0, so the two images at the sides, placed
    // at fixed heights, do not push the text down.
    c.y = y0 + mm(14);
    c.texto(QRectF(c.izquierda() + mm(25), c.y, c.anchoUtil() - mm(50), mm(5)),
            QStringLiteral("Destino: ") + d.destino + QStringLiteral("     Edad primer parto: ") +
                QString::number(d.anosParto) + QStringLiteral(" años"),
            informe::Fuente().tam(9));
    c.y += mm(5);
    const QString f = QString(filtro).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed();
    c.texto(QRectF(c.izquierda() + mm(25), c.y, c.anchoUtil() - mm(50), mm(12)), f, informe::Fuente().tam(8));
    c.y += mm(14);
  });
  QVector<informe::Columna> cols = {{QStringLiteral("Cod. Gen."), mm(30), Qt::AlignLeft, QStringLiteral("CodGen")},
                                    {QStringLiteral("Nombre"), mm(35), Qt::AlignLeft, QStringLiteral("Nombre")}};
  // One column for each year, newest first. With anoFinal 2023 the titles run from 2023 down to
  // 2019.
  for (int k = 0; k < 5; ++k) {
    informe::Columna c((porAno ? QStringLiteral("F.Parto ") : QStringLiteral("GMO ")) + QString::number(d.anoFinal - k),
                       mm(33));
    const QString cria = QStringLiteral("ano%1pro").arg(10 - k), padre = QStringLiteral("ano%1pro").arg(5 - k);
    const QString fecha = QStringLiteral("FechaParto%1").arg(k + 1);
    // Captures the field names by value, since the loop variables are gone when the table calls
    // it. The calf's text decides whether the cell is filled: without it neither date nor sire is
    // shown.
    c.valor = [=](const db::Snapshot& s) {
      const QString t = core::LeeCampo(s, cria);
      if (t.isEmpty()) return QString();
      return t + QStringLiteral("  ") + informe::fecha(s.campo(fecha)) + QStringLiteral("\n") + core::LeeCampo(s, padre);
    };
    c.tipo = informe::Columna::Tipo::Texto;
    // In Excel the calf, the calving date (a date cell) and the sire each take a column.
    const QString ano = QString::number(d.anoFinal - k);
    // The three titles must match the three values returned below in number and order.
    c.titulosExcel = {QStringLiteral("Cría ") + ano, c.titulo, QStringLiteral("Padre ") + ano};
    c.valoresExcel = [=](const db::Snapshot& s) -> QVector<QVariant> {
      const QString t = core::LeeCampo(s, cria);
      if (t.isEmpty()) return {};
      const QDate f = db::aFecha(s.campo(fecha));
      // The date travels as a QDate and not as text, and a missing one as an empty value, so that
      // the sire stays in the third column.
      return {t, f.isValid() ? QVariant(f) : QVariant(), core::LeeCampo(s, padre)};
    };
    cols << c;
  }
  informe::Columna tasa(QStringLiteral("Tasa %"), mm(16), Qt::AlignRight, QStringLiteral("media"));
  tasa.decimales = 2;
  cols << tasa << informe::Columna(QStringLiteral("Padre"), mm(30), Qt::AlignLeft, QStringLiteral("CodGenP"));
  informe::tabla(r, FilasProduccion(bd, d), cols);
  r.termina();
  return doc;
}

// Reads the year at the start of a box's text: "2023 - x" gives 2023, while "x 2023" gives nothing
// because the reading stops at the first character that is not a digit.
std::optional<int> AnoDeCaja(const QString& texto) {
  QString d;
  for (QChar c : texto.trimmed()) {
    if (!c.isDigit()) break;
    d += c;
  }
  // Five digits at most keep the number well inside the range of int.
  if (d.isEmpty() || d.size() > 5) return std::nullopt;
  return d.toInt();
}

}  // namespace reports

namespace reports {

// Counts a sire's results over his closed lots that lie wholly inside the period. Three queries
// share the same lot condition, so each must receive the sire and the two dates for it.
FigurasSemental CalculaDatos(db::Database& bd, qint32 semental, const QDate& inicio, const QDate& fin) {
  FigurasSemental f;
  const QString i = inicio.toString(Qt::ISODate), fi = fin.toString(Qt::ISODate);
  const QString lotes = QStringLiteral(
      "SELECT A_Lotes FROM T_LOTES WHERE A_Fichas = ? AND FechaInicio >= ? AND FechaFin IS NOT NULL AND FechaFin <= ?");
  // A cow counts as covered if she is still present or left at least 290 days after the end of the
  // period. If the period ends on day 100, leaving on day 390 still counts and on day 389 does
  // not. DISTINCT keeps a cow that was in several lots from counting twice.
  const QString cubiertas = QStringLiteral(
      "SELECT DISTINCT h.A_Fichas_Vaca FROM T_HEMBRAS_LOTE h JOIN T_FICHAS v ON v.A_Fichas = h.A_Fichas_Vaca "
      "WHERE h.A_Lotes IN (%1) AND h.A_Fichas_Semental = ? AND (v.FechaBaja IS NULL OR "
      "(julianday(v.FechaBaja) - julianday(?) >= 290 AND julianday(v.FechaBaja) - julianday(?) >= 290))")
                                .arg(lotes);
  // Follows the markers in the text: the three of the lots, then the sire of the cow's entry and
  // the two dates compared with FechaBaja.
  const db::Params pc{semental, i, fi, semental, i, fi};
  f.cubiertas = bd.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(cubiertas), pc).toInt();
  // The father's marker comes before the nested query and the two birth limits after it, hence the
  // order in which the list is put together.
  db::Params ph{semental};
  ph += pc;
  ph << i << fi;
  // The birth window is the period moved on by 290 days: for a period from day 0 to day 100,
  // births from day 290 to day 390 count. The mother must also be one of the covered cows.
  f.hijos = bd.scalar(QStringLiteral("SELECT COUNT(*) FROM T_FICHAS c WHERE c.A_Padre = ? AND c.A_Madre IN (%1) "
                                     "AND julianday(c.FechaNacimiento) - julianday(?) >= 290 "
                                     "AND julianday(c.FechaNacimiento) - julianday(?) <= 290")
                          .arg(cubiertas),
                      ph)
                .toInt();
  const int todas = bd.scalar(QStringLiteral("SELECT COUNT(DISTINCT A_Fichas_Vaca) FROM T_HEMBRAS_LOTE WHERE A_Lotes IN (%1)")
                                  .arg(lotes),
                              {semental, i, fi})
                        .toInt();
  // The covered cows are a subset of all those in the same lots, so the difference cannot be
  // negative.
  f.bajas = todas - f.cubiertas;
  return f;
}

// Needs vacas other than zero, which both callers check first. Seven calves from eight cows give
// "87,50".
QString PorcentajeMedio(int hijos, int vacas) {
  QString t = QString::number(hijos * 100.0 / vacas, 'f', 2);
  // Drops the zero before the decimal point for values below one: 1 of 200 is 0.50 and comes out
  // as ",50". It must run before the point is changed to a comma.
  if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
  return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

using informe::mm;

// Common rows of the sire index and short reports. With conDestino they are limited to the destino
// and sorted first by sire, an order that DocumentoGuarismoProduccion depends on.
db::Snapshot filasGuarismo(db::Database& bd, const OpcionesGuarismo& o, bool conDestino) {
  QString sql = QStringLiteral(
      "SELECT ifnull(T_FICHAS.Sigla, '') || CASE WHEN T_FICHAS.FechaNacimiento IS NULL THEN '' ELSE "
      "substr('00' || anioganadero(T_FICHAS.FechaNacimiento), -2) END || ifnull(T_FICHAS.Sexo, '') || "
      "ifnull(T_FICHAS.Numero, '') AS CodGen, CASE WHEN T_FICHAS_1.A_Fichas IS NULL THEN '' ELSE "
      "ifnull(T_FICHAS_1.Sigla, '') || CASE WHEN T_FICHAS_1.FechaNacimiento IS NULL THEN '' ELSE "
      "substr('00' || anioganadero(T_FICHAS_1.FechaNacimiento), -2) END || ifnull(T_FICHAS_1.Sexo, '') || "
      "ifnull(T_FICHAS_1.Numero, '') END AS CodGenP, i.*, T_FICHAS.Nombre, T_FICHAS.FechaUltimoParto, "
      "T_FICHAS.A_Padre AS Padre, T_FICHAS_1.Nombre AS NombreP FROM T_INFOPRODUCCION i "
      "LEFT JOIN T_FICHAS ON i.a_fichas = T_FICHAS.A_Fichas "
      "LEFT JOIN T_FICHAS AS T_FICHAS_1 ON T_FICHAS.A_Padre = T_FICHAS_1.A_Fichas "
      "LEFT JOIN T_DESTINOS d ON d.A_Destinos = T_FICHAS.A_Destinos WHERE T_FICHAS.selgen <> 0");
  db::Params p;
  if (conDestino) {
    sql += QStringLiteral(" AND upper(d.Descripcion) = upper(?)");
    p << o.destino;
  }
  if (conDestino) sql += QStringLiteral(" ORDER BY T_FICHAS.A_Padre");
  // The clause is built in two steps: with a destino it becomes "ORDER BY T_FICHAS.A_Padre,
  // i.media DESC, CodGen", and without one the chosen order follows ORDER BY directly.
  sql += conDestino ? QStringLiteral(", ") : QStringLiteral(" ORDER BY ");
  sql += o.orden == OrdenProduccion::Tasa ? QStringLiteral("i.media DESC, CodGen")
                                          : QStringLiteral("substr('0000' || ifnull(anioganadero(T_FICHAS.FechaNacimiento), 0), -4) "
                                                           "|| formato(T_FICHAS.Numero, '000')");
  return bd.snapshot(sql, p);
}

// Tells a plain number such as "2015" from a text with dates. The reports choose the label of
// their criterion by it. An empty text is not a number.
bool esNumero(const QString& t) {
  bool ok = false;
  t.trimmed().toDouble(&ok);
  return ok;
}

// Title, criterion and herd on every page.
std::function<void(informe::Redactor&)> cabeceraGuarismo(const QString& titulo, const QString& rotulo,
                                                         const QString& valor, const QString& segunda,
                                                         const QString& ganaderia) {
  // Copies its texts, because the returned function is called after this one has ended. Each text
  // moves y down, and an empty second line takes no space.
  return [=](informe::Redactor& c) {
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(7)), titulo, informe::Fuente().tam(14).bold(),
            Qt::AlignHCenter | Qt::AlignTop);
    c.y += mm(8);
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(5)), ganaderia, informe::Fuente().tam(10).bold(),
            Qt::AlignHCenter | Qt::AlignTop);
    c.y += mm(6);
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(5)), rotulo + valor, informe::Fuente().tam(9));
    c.y += mm(5);
    if (!segunda.isEmpty()) {
      c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(5)), segunda, informe::Fuente().tam(9));
      c.y += mm(5);
    }
    c.y += mm(2);
  };
}

// Draws the closing figures on the page and repeats them as Excel rows after a blank one. The
// enlotted cows are the covered ones plus those that left, the total from which CalculaDatos
// derived bajas.
void totales(informe::Redactor& r, const FigurasSemental& t) {
  const informe::Fuente f = informe::Fuente().tam(10).bold();
  QStringList l{QStringLiteral("Nº de Hijos:") + QString::number(t.hijos),
                QStringLiteral("Nº de Vacas enlotadas:") + QString::number(t.cubiertas + t.bajas)};
  // Without covered cows there is no percentage to divide for, so the line is left out.
  if (t.cubiertas != 0)
    l << QStringLiteral("Indice Medio de cubrición: ") + PorcentajeMedio(t.hijos, t.cubiertas) + QStringLiteral("%");
  l << QStringLiteral("Nº de vacas cubiertas:") + QString::number(t.cubiertas)
    << QStringLiteral("Nº de Vacas de baja:") + QString::number(t.bajas);
  r.y += mm(3);
  for (const QString& s : l) {
    r.asegura(mm(6));
    r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(5)), s, f);
    r.y += mm(5.5);
  }
  r.documento().anadeFilaExcel({});
  for (const QString& s : l) r.documento().anadeFilaExcel({s});
}

}  // namespace

// Sire index of one destino: the cows are grouped under their own father, and his figures for the
// period given in the options follow them.
informe::Documento DocumentoGuarismoProduccion(db::Database& bd, const OpcionesGuarismo& o) {
  const bool vacias = o.modo == QLatin1String("VacasVacias");
  const QString titulo = vacias ? QStringLiteral("Informe de Vacas Vacías") : QStringLiteral("Informe Indice de Sementales");
  informe::Documento d(titulo, false);
  const bool numero = esNumero(o.guarismoIni);
  informe::Redactor r(d, cabeceraGuarismo(titulo, numero ? QStringLiteral("Destino ") : QStringLiteral("Fechas de enlotamiento "),
                                          numero ? o.destino : o.guarismoIni, {}, core::DameNombreGanaderia(o.ganaderia)));
  const db::Snapshot filas = filasGuarismo(bd, o, true);
  // Each sire's figures once, and the totals from them.
  QHash<qint32, FigurasSemental> porSemental;
  FigurasSemental total;
  for (const auto& f : filas.filas()) {
    const qint32 s = f[filas.columnas().indice(QStringLiteral("Padre"))].toInt();
    // The father repeats on the row of each daughter; skipping him saves queries and keeps his
    // figures from being added to the totals more than once.
    if (porSemental.contains(s)) continue;
    const FigurasSemental x = CalculaDatos(bd, s, o.fechaIni, o.fechaFin);
    porSemental.insert(s, x);
    total.cubiertas += x.cubiertas;
    total.bajas += x.bajas;
    total.hijos += x.hijos;
  }
  informe::OpcionesTabla ot;
  informe::Grupo g;
  g.campo = QStringLiteral("Padre");
  g.titulo = [](const db::Snapshot& s) {
    return QStringLiteral("Semental: ") + core::LeeCampo(s, QStringLiteral("CodGenP")) + QStringLiteral("  ") +
           core::LeeCampo(s, QStringLiteral("NombreP"));
  };
  g.textoTotal.clear();
  ot.grupos = {g};
  // The sire's lines under his cows: drawn row by row as each group ends.
  QVector<informe::Columna> cols = {{QStringLiteral("Cod. Gen."), mm(35), Qt::AlignLeft, QStringLiteral("CodGen")},
                                    {QStringLiteral("Nombre"), mm(55), Qt::AlignLeft, QStringLiteral("Nombre")},
                                    {QStringLiteral("Tasa %"), mm(20), Qt::AlignRight, QStringLiteral("media")}};
  // The enlotted cows are a figure of the sire (his lines below), not of a row: the sire-index mode has no
  // last column.
  if (vacias) {
    informe::Columna ultima(QStringLiteral("F.Ultimo Parto"), mm(35));
    ultima.valor = [](const db::Snapshot& s) { return informe::fecha(s.campo(QStringLiteral("FechaUltimoParto"))); };
    ultima.tipo = informe::Columna::Tipo::Fecha;
    cols << ultima;
  }
  // Lay each sire's block in turn so that his figures follow his cows.
  QVector<int> inicio;
  const int iPadre = filas.columnas().indice(QStringLiteral("Padre"));
  // Marks the first row of each sire. Fathers 7, 7, 9 give the starts 0 and 2, and the row count
  // added below closes the last block: 0, 2, 3. It works because the rows come sorted by father.
  for (int k = 0; k < filas.filas().size(); ++k)
    if (k == 0 || filas.filas()[k][iPadre] != filas.filas()[k - 1][iPadre]) inicio << k;
  inicio << filas.filas().size();
  for (int b = 0; b + 1 < inicio.size(); ++b) {
    // Each block becomes a small snapshot with the same columns, so the table can look up its
    // fields by name as in the full one.
    const db::Snapshot bloque(filas.columnas(), filas.filas().mid(inicio[b], inicio[b + 1] - inicio[b]), {});
    informe::tabla(r, bloque, cols, ot);
    const FigurasSemental x = porSemental.value(filas.filas()[inicio[b]][iPadre].toInt());
    // The test avoids a division by zero for a sire without covered cows.
    const QString pc = x.cubiertas < 1 ? QStringLiteral("0.00 %") : PorcentajeMedio(x.hijos, x.cubiertas) + QStringLiteral("%");
    for (const QString& s : {QStringLiteral("Vacas Cubiertas: ") + QString::number(x.cubiertas),
                             QStringLiteral("Vacas de Baja: ") + QString::number(x.bajas),
                             QStringLiteral("Productos Nacidos: ") + QString::number(x.hijos),
                             QStringLiteral("Porcentaje Medio: ") + pc}) {
      r.asegura(mm(5));
      r.texto(QRectF(r.izquierda() + mm(10), r.y, r.anchoUtil(), mm(4.5)), s, informe::Fuente().tam(9));
      r.y += mm(4.5);
      // Keeps the Excel rows in step with the page: the figures follow the cows of the same sire.
      d.anadeFilaExcel({s});
    }
    r.y += mm(3);
  }
  if (!vacias) totales(r, total);
  r.termina();
  return d;
}

// One line for each animal of the working table, without grouping. The figures belong to the
// animal itself as the sire of its lots, not to its father as in DocumentoGuarismoProduccion.
informe::Documento DocumentoGuarismo(db::Database& bd, const OpcionesGuarismo& o) {
  const bool vacias = o.modo == QLatin1String("VacasVacias");
  const QString titulo = vacias ? QStringLiteral("Informe de Vacas Vacías") : QStringLiteral("Informe Indice de Sementales");
  informe::Documento d(titulo, false);
  const bool numero = esNumero(o.guarismoIni);
  informe::Redactor r(d, cabeceraGuarismo(titulo, numero ? QStringLiteral("Guarismo ") : QStringLiteral("Fechas de enlotamiento "),
                                          o.guarismoIni, numero ? QString() : o.filtroGuarismo2,
                                          core::DameNombreGanaderia(o.ganaderia)));
  const db::Snapshot filas = filasGuarismo(bd, o, false);
  // Each animal's figures over its own lots, computed once.
  QHash<qint32, FigurasSemental> por;
  FigurasSemental total;
  for (const auto& f : filas.filas()) {
    const qint32 a = f[filas.columnas().indice(QStringLiteral("a_fichas"))].toInt();
    if (por.contains(a)) continue;
    // MIN and MAX always return one row, with nulls when the animal has no closed lot, so the
    // field is tested below and not the number of rows.
    const db::Snapshot l = bd.snapshot(
        QStringLiteral("SELECT MIN(FechaInicio), MAX(FechaFin) FROM T_LOTES WHERE A_Fichas = ? AND FechaFin IS NOT NULL"), {a});
    FigurasSemental x;
    // The span from the first start to the last end takes in all the closed lots of the animal.
    // Births that follow from the gaps between lots also fall inside the window.
    if (!l.campo(0).isNull()) x = CalculaDatos(bd, a, db::aFecha(l.campo(0)), db::aFecha(l.campo(1)));
    por.insert(a, x);
    total.cubiertas += x.cubiertas;
    total.bajas += x.bajas;
    total.hijos += x.hijos;
  }
  QVector<informe::Columna> cols = {{QStringLiteral("Cod. Gen."), mm(30), Qt::AlignLeft, QStringLiteral("CodGen")},
                                    {QStringLiteral("Nombre"), mm(45), Qt::AlignLeft, QStringLiteral("Nombre")},
                                    {QStringLiteral("Padre"), mm(30), Qt::AlignLeft, QStringLiteral("CodGenP")}};
  // Makes the text function of a column from a pointer to the figure it shows, so both columns
  // share the lookup. The map is captured by value; copying a QHash only shares its data until one
  // side changes.
  const auto figura = [por](int FigurasSemental::*m) {
    return [por, m](const db::Snapshot& s) { return QString::number(por.value(s.campo(QStringLiteral("a_fichas")).toInt()).*m); };
  };
  if (vacias) {
    informe::Columna c(QStringLiteral("F.Ultimo Parto"), mm(30));
    c.valor = [](const db::Snapshot& s) { return informe::fecha(s.campo(QStringLiteral("FechaUltimoParto"))); };
    cols << c;
  } else {
    informe::Columna h(QStringLiteral("Hijos"), mm(20), Qt::AlignRight);
    h.valor = figura(&FigurasSemental::hijos);
    informe::Columna v(QStringLiteral("V.Cubiertas"), mm(25), Qt::AlignRight);
    v.valor = figura(&FigurasSemental::cubiertas);
    cols << h << v;
  }
  informe::tabla(r, filas, cols);
  if (!vacias) totales(r, total);
  r.termina();
  return d;
}

// Short listing of the working table with the rate and the sire's name. It reads the stored media,
// and anos serves only for the heading, so it should be the value the rows were filled with.
informe::Documento DocumentoAbreviado(db::Database& bd, int anos, OrdenProduccion orden, qint32 ganaderia) {
  informe::Documento d(QStringLiteral("Informe de Producción"), false);
  informe::Redactor r(d, cabeceraGuarismo(QStringLiteral("Informe de Producción"), QStringLiteral("Años: "),
                                          QString::number(anos), {}, core::DameNombreGanaderia(ganaderia)));
  // Only the order is set: without the destino filter, filasGuarismo looks at no other option.
  OpcionesGuarismo o;
  o.orden = orden;
  informe::tabla(r, filasGuarismo(bd, o, false),
                 {{QStringLiteral("Cod. Gen."), mm(30), Qt::AlignLeft, QStringLiteral("CodGen")},
                  {QStringLiteral("Nombre"), mm(45), Qt::AlignLeft, QStringLiteral("Nombre")},
                  {QStringLiteral("Padre"), mm(30), Qt::AlignLeft, QStringLiteral("CodGenP")},
                  {QStringLiteral("Nombre Padre"), mm(45), Qt::AlignLeft, QStringLiteral("NombreP")},
                  {QStringLiteral("Tasa %"), mm(20), Qt::AlignRight, QStringLiteral("media"), false, 2}});
  r.termina();
  return d;
}

}  // namespace reports
