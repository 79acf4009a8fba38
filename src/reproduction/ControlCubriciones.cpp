/*
 * Turns a lot's start date into month captions and the days typed under them into the text stored
 * per cow and month. A caption is more than a heading: CaptionMes writes it and DameDiasMes parses
 * it back for the month length that ValidaDiasCubricion checks against. What that check leaves in
 * `valor` is meant for GuardaMesCubricion, which only updates, so SincronizaControlCubriciones
 * must have created the cow's row first. The only state kept is in the database.
 */
#include "reproduction/ControlCubriciones.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Numeros.h"

namespace reproduction {

namespace {
// Twelve abbreviations of exactly three letters run together: month m starts at (m - 1) * 3, and
// both functions below depend on that width.
const QString kMeses = QStringLiteral("enefebmarabrmayjunjulagosepoctnovdic");
}

// Month 1 is the start month itself. A lot starting 15/11/2011 has n = 4 three months on, in
// February 2012: "feb-12". addMonths shortens a day the target month lacks, so a start on the 31st
// skips no month.
QString CaptionMes(const QDate& inicio, int n) {
  if (!inicio.isValid()) return {};
  const QDate d = inicio.addMonths(n - 1);
  return kMeses.mid((d.month() - 1) * 3, 3) + QLatin1Char('-') + QString::number(d.year() % 100).rightJustified(2, '0');
}

// Works back from the text: "feb" is found at 3, 3 / 3 + 1 is month 2, and "12" is read as 2012,
// hence 29 days. The century is fixed at 20.
int DameDiasMes(const QString& caption) {
  const int p = kMeses.indexOf(caption.left(3));
  bool ok = false;
  const int ano = (QStringLiteral("20") + caption.right(2)).toInt(&ok);
  // A match must begin on a multiple of three; "nef" is found at 1, across two months, and gives
  // 0.
  if (p < 0 || p % 3 != 0 || !ok) return 0;
  return QDate(ano, p / 3 + 1, 1).daysInMonth();
}

namespace {
// The number typed, as every box reads one.
bool numeroInicial(const QString& t, double& valor) {
  const std::optional<double> n = numeros::Lee(t);
  valor = n.value_or(0);
  return n.has_value();
}

// Checks one day; `dia` gets it as the cell keeps it: the digits as typed
// ("07" stays), any other form the reader took for a whole day ("7,0",
// " 7") as its number, so that the cell reads back as the same days.
QString validaDia(const QString& texto, const QString& caption, int dias, QString& dia) {
  double v = 0;
  if (!numeroInicial(texto, v)) return QStringLiteral("El valor del día del mes ") + texto + QStringLiteral(" deben ser numérico.");
  // Tested on the double, before any cast, or 7.5 would pass as 7.
  if (v != std::floor(v))
    return QStringLiteral("El valor del dia mes ") + texto + QStringLiteral(" debe ser valor entero, sin decimales.");
  // When `dias` is 0, from an unreadable caption, no number passes. The range also keeps the cast
  // below within int.
  if (v <= 0 || v > dias)
    return QStringLiteral("El valor ") + texto + QStringLiteral(" del mes de ") + caption +
           QStringLiteral(" tiene que tener valores entre el día 1 y el día ") + QString::number(dias) +
           QStringLiteral(" - Debe corregir los días.");
  const bool cifras = std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  dia = cifras ? texto : QString::number(static_cast<int>(v));
  return {};
}
}  // namespace

// Stops at the first box that fails, and one empty box is accepted. "07" and "21" give "07,21", in
// box order. `valor` may be used only when the returned message is empty, since the length check
// comes after it is written.
QString ValidaDiasCubricion(const QString& dia1, const QString& dia2, const QString& caption, QString& valor) {
  const int dias = DameDiasMes(caption);
  if (dia1.isEmpty() && dia2.isEmpty())
    return QStringLiteral("Debe cumplimentar al menos un día de cubrición para almacenarlo.");
  QStringList leidos;
  for (const QString& t : {dia1, dia2}) {
    if (t.isEmpty()) continue;
    QString dia;
    const QString m = validaDia(t, caption, dias, dia);
    if (!m.isEmpty()) return m;
    leidos << dia;
  }
  valor = leidos.join(QLatin1Char(','));
  // Two days of two digits and the comma make 5. "007" is kept as typed, so "007,12" reaches 6 and
  // is refused.
  if (valor.size() > 5)
    return QStringLiteral("Los días de cubrición no caben en el mes: escríbalos sin ceros ni espacios de más.");
  return {};
}

// Matches 0 only: a null cow is not equal to 0 and stays, which is why the queries below test IS
// NOT NULL.
void BorraHembrasSinVaca(db::Database& bd) {
  bd.execute(QStringLiteral("DELETE FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = 0"));
}

// Zero rows go first, so that no control row is made for cow 0. A cow who left the lot loses her
// recorded days with her row; those who stay keep theirs, and a second run changes nothing more.
void SincronizaControlCubriciones(db::Database& bd, qint32 idLote) {
  bd.transaccion([&] {
    BorraHembrasSinVaca(bd);
    // A single null in the subquery would make NOT IN true for no row, and nothing would be
    // deleted; hence the IS NOT NULL.
    bd.execute(QStringLiteral("DELETE FROM T_CONTROL_CUBRICIONES WHERE A_lotes = ? AND a_fichas_vaca NOT IN "
                              "(SELECT A_Fichas_Vaca FROM T_HEMBRAS_LOTE WHERE A_Lotes = ? AND A_Fichas_Vaca IS NOT "
                              "NULL)"),
               {idLote, idLote});
    // DISTINCT gives one row to a cow entered twice in the lot, and NOT EXISTS leaves existing
    // rows and their months untouched.
    bd.execute(QStringLiteral("INSERT INTO T_CONTROL_CUBRICIONES (A_lotes, a_fichas_vaca) SELECT DISTINCT ?, "
                              "A_Fichas_Vaca FROM T_HEMBRAS_LOTE h WHERE h.A_Lotes = ? AND h.A_Fichas_Vaca IS NOT NULL "
                              "AND NOT EXISTS (SELECT 1 FROM "
                              "T_CONTROL_CUBRICIONES c WHERE c.A_lotes = ? AND c.a_fichas_vaca = h.A_Fichas_Vaca) "
                              "ORDER BY A_Fichas_Vaca"),
               {idLote, idLote, idLote});
  });
}

db::Snapshot DatosControlCubriciones(db::Database& bd, qint32 idLote, bool porCrotal) {
  // The left joins keep a control row in the grid even when its cow, lot or sire is not found.
  // guarismo, formato and anioganadero are not SQLite built-ins, so the connection must provide
  // them.
  QString sql = QStringLiteral(
      "SELECT substr(ifnull(F.NumeroIdentificacion, ''), -4) AS crotal, "
      "CASE WHEN F.A_Fichas IS NULL THEN '' ELSE ifnull(F.Sigla, '') || ifnull(guarismo(F.FechaNacimiento), '') || "
      "ifnull(F.Sexo, '') || ifnull(formato(F.Numero, '000'), '') END AS CG, "
      "ifnull(S.Sigla, '') || ifnull(guarismo(S.FechaNacimiento), '') || ifnull(S.Sexo, '') || "
      "ifnull(formato(S.Numero, '000'), '') AS CGSemental, F.Nombre AS Nombre, "
      "C.Mes1, C.Mes2, C.Mes3, C.Mes4, C.Mes5, C.Mes6, C.Mes7, C.Mes8, C.Mes9, C.Mes10, C.Mes11, "
      "C.a_fichas_vaca AS A_Fichas, C.A_lotes AS a_lotes, S.Nombre AS NombreSemental, L.FechaInicio, L.FechaFin "
      "FROM T_CONTROL_CUBRICIONES C LEFT JOIN T_FICHAS F ON C.a_fichas_vaca = F.A_Fichas "
      "LEFT JOIN T_LOTES L ON C.A_lotes = L.A_Lotes LEFT JOIN T_FICHAS S ON L.A_Fichas = S.A_Fichas "
      "WHERE C.A_lotes = ? ");
  // Both orders compare text, the first by the last four characters of the identification, with a
  // missing one sorted as '0'.
  sql += porCrotal ? QStringLiteral("ORDER BY substr(ifnull(F.NumeroIdentificacion, '0'), -4), F.Nombre")
                   : QStringLiteral("ORDER BY ifnull(anioganadero(F.FechaNacimiento), '') || ifnull(F.Sexo, '') || "
                                    "ifnull(formato(F.Numero, '000'), ''), F.Nombre");
  return bd.snapshot(sql, {idLote});
}

CabeceraControlCubriciones LeeCabeceraControlCubriciones(db::Database& bd, qint32 idLote) {
  CabeceraControlCubriciones c;
  // The sire hangs from the lot by a left join, so a lot without one still returns its dates.
  db::Snapshot s = bd.snapshot(QStringLiteral("SELECT S.Nombre AS Nombre, CASE WHEN S.A_Fichas IS NULL THEN '' ELSE "
                                              "ifnull(S.Sigla, '') || ifnull(guarismo(S.FechaNacimiento), '') || "
                                              "ifnull(S.Sexo, '') || ifnull(formato(S.Numero, '000'), '') END AS CG, "
                                              "L.FechaInicio, L.FechaFin FROM T_LOTES L LEFT JOIN T_FICHAS S ON "
                                              "L.A_Fichas = S.A_Fichas WHERE L.A_Lotes = ?"),
                               {idLote});
  if (s.eof()) return c;
  c.Semental = s.campo(QStringLiteral("Nombre")).toString();
  c.CGSemental = s.campo(QStringLiteral("CG")).toString();
  c.FechaInicio = db::aFecha(s.campo(QStringLiteral("FechaInicio")));
  c.FechaFin = db::aFecha(s.campo(QStringLiteral("FechaFin")));
  return c;
}

void GuardaMesCubricion(db::Database& bd, qint32 idLote, qint32 idVaca, int mes, const QString& valor) {
  // `mes` becomes part of a column name, which cannot be bound as a parameter; this range keeps it
  // to Mes1..Mes11, and any other month writes nothing.
  if (mes < 1 || mes > 11) return;
  bd.execute(QStringLiteral("UPDATE T_CONTROL_CUBRICIONES SET Mes%1 = ? WHERE A_lotes = ? AND a_fichas_vaca = ?")
                 .arg(mes),
             {valor, idLote, idVaca});
}

}  // namespace reproduction
