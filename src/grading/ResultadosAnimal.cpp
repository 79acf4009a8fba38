/*
 * Reads and changes the grades and scores of one animal, gathers the data for its enlarged views,
 * and fills the canon summary of a herd. A Modalidad or Sistema selects, through Tablas, the table
 * and column names that are set into the SQL, while keys and values are bound as parameters. Marks
 * for the grade lists are kept in the Datos column of the shared catalogue tables, so they
 * describe the last animal marked and must be renewed before showing another. Changes to scores
 * run in a transaction together with the rebuilding of the animal's score text. The canon replaces
 * the whole of T_CANON, whichever herd is asked for.
 */
#include "grading/ResultadosAnimal.h"

#include <QHash>
#include <array>
#include <map>
#include <memory>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Puntuaciones.h"
#include "lookup/Trofeos.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Numeros.h"

namespace grading {

namespace {

db::Database& bd() { return core::bd(); }

// An invalid or missing date becomes an empty text.
QString fechaCorta(const QVariant& v) {
  const QDate d = db::aFecha(v);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString texto(const db::Snapshot& rs, const char* campo) { return core::LeeCampo(rs, QString::fromLatin1(campo)); }

}  // namespace

// ---- Grades

void MarcaCategorias(Modalidad m, qint32 ficha) {
  // Category-level rows are those whose sub-category is 0 or -1. The mark is 1 when the first of
  // them holds a type key above 0. If the first holds -1 and the second 5, the mark is 0; with no
  // such row the subquery gives NULL and ifnull turns it into 0.
  const auto& t = Tablas(m);
  // The first category-level row in stored order decides.
  const QString marca = QStringLiteral(
                            "ifnull((SELECT c.%1 > 0 FROM %2 c WHERE c.A_Fichas = ? AND c.%3 = %4.%3 AND "
                            "c.%5 IN (0, -1) ORDER BY c.%6 LIMIT 1), 0)")
                            .arg(t.claveTipo, t.notas, t.claveCategoria, t.categorias, t.claveSubcategoria,
                                 QStringLiteral("A_Calificaciones_") + (m == Modalidad::Tienta ? "Tienta" : "Lidia"));
  // The mark expression appears twice in the statement, hence `ficha` twice. IS NOT skips rows
  // whose mark is already right and, unlike <>, also catches a Datos that is still NULL.
  bd().execute(QStringLiteral("UPDATE %1 SET Datos = %2 WHERE Datos IS NOT %2").arg(t.categorias, marca),
               {ficha, ficha});
}

// A sub-category is marked when the animal has at least one row in it under this category,
// whatever its type; here the type key is not looked at, unlike in MarcaCategorias. Sub-categories
// without such a row get 0, including those of other categories.
void MarcaSubcategorias(Modalidad m, qint32 ficha, qint64 categoria) {
  const auto& t = Tablas(m);
  const QString marca = QStringLiteral("EXISTS (SELECT 1 FROM %1 c WHERE c.A_Fichas = ? AND c.%2 = ? AND c.%3 = %4.%3)")
                            .arg(t.notas, t.claveCategoria, t.claveSubcategoria, t.subcategorias);
  bd().execute(QStringLiteral("UPDATE %1 SET Datos = %2 WHERE Datos IS NOT %2").arg(t.subcategorias, marca),
               {ficha, categoria, ficha, categoria});
}

void MarcaTipos(Modalidad m, qint32 ficha, qint64 categoria, qint64 subcategoria) {
  const auto& t = Tablas(m);
  // Above 0 the grade must sit in that very sub-category; 0 or a negative value means the category
  // level, stored as either 0 or -1.
  const QString nivel = subcategoria > 0 ? QStringLiteral("c.%1 = ?").arg(t.claveSubcategoria)
                                         : QStringLiteral("c.%1 IN (0, -1)").arg(t.claveSubcategoria);
  const QString marca = QStringLiteral(
                            "(%1.%2 = ? AND EXISTS (SELECT 1 FROM %3 c WHERE c.A_Fichas = ? AND c.%2 = ? AND "
                            "c.%4 = %1.%4 AND %5))")
                            .arg(t.tipos, t.claveCategoria, t.notas, t.claveTipo, nivel);
  // Values in the order of the placeholders. The category-level condition has none of its own, so
  // the sub-category is added only when it is used. They are passed twice because the expression
  // is: category 4, animal 20 and sub-category 7 give 4, 20, 4, 7, 4, 20, 4, 7.
  db::Params p{categoria, ficha, categoria};
  if (subcategoria > 0) p << subcategoria;
  bd().execute(QStringLiteral("UPDATE %1 SET Datos = %2 WHERE Datos IS NOT %2").arg(t.tipos, marca), p + p);
}

// The category is the one value to bind. For tientas `descrip` prefers Descripcion and falls back
// on DescripcionH; ConsultaCalificacionesAnimal prefers them the other way round. The type key
// closes the order, so equal Orden and code still come out in a fixed sequence.
QString ConsultaTiposAnimal(Modalidad m) {
  const auto& t = Tablas(m);
  const QString descrip = m == Modalidad::Tienta
                              ? QStringLiteral("CASE WHEN ifnull(Descripcion, '') <> '' THEN Descripcion ELSE "
                                               "DescripcionH END")
                              : QStringLiteral("Descripcion");
  return QStringLiteral("SELECT *, %1 AS descrip FROM %2 WHERE %3 = ? ORDER BY Orden, %4, %5")
      .arg(descrip, t.tipos, t.claveCategoria, t.codTipo, t.claveTipo);
}

// Adds percentage × value / 100 over the animal's grades in the category, at any sub-category
// level. Grades of 40 % with value 8 and 60 % with value 5 give 3.2 + 3.0 = 6.2. A type lacking
// either number is left out, and no grades at all give 0.
double TotalApartado(Modalidad m, qint32 ficha, qint64 categoria) {
  const auto& t = Tablas(m);
  return bd()
      .scalar(QStringLiteral("SELECT ifnull(sum(CAST(k.PorcGrupo AS REAL) * k.ValorCalificacion / 100.0), 0) "
                             "FROM %1 c JOIN %2 k ON k.%3 = c.%3 WHERE c.A_Fichas = ? AND c.%4 = ? AND "
                             "k.PorcGrupo IS NOT NULL AND k.ValorCalificacion IS NOT NULL")
                  .arg(t.notas, t.tipos, t.claveTipo, t.claveCategoria),
              {ficha, categoria})
      .toDouble();
}

QString TextoTotal(double total) { return numeros::EscribeCorto(total, 10, numeros::Miles::Espanol); }

void CambiaCalificacion(Modalidad m, qint32 ficha, qint64 categoria, qint64 subcategoria, qint64 tipo, bool dar) {
  const auto& t = Tablas(m);
  // A negative key means there is no category or sub-category to work on, and nothing is written.
  // Sub-category 0 passes: it is the category level.
  if (subcategoria < 0 || categoria < 0) return;
  if (dar) {
    bd().insert(t.notas, {{t.claveCategoria, categoria},
                          {t.claveSubcategoria, subcategoria},
                          {t.claveTipo, tipo},
                          {QStringLiteral("A_Fichas"), ficha},
                          {QStringLiteral("A_Ganaderias"), g::idGanaderia}});
    return;
  }
  // The category-level form adds "? = 0" so that both forms take four values and one parameter
  // list serves them; the value bound there is 0, so the condition holds. Rows stored with -1 are
  // deleted too.
  const QString nivel = subcategoria > 0 ? QStringLiteral("%1 = ?").arg(t.claveSubcategoria)
                                         : QStringLiteral("%1 IN (0, -1) AND ? = 0").arg(t.claveSubcategoria);
  bd().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ? AND A_Fichas = ? AND %4")
                   .arg(t.notas, t.claveCategoria, t.claveTipo, nivel),
               {categoria, tipo, ficha, subcategoria});
}

// ---- Scores

QString ConsultaNotasAnimal(Sistema s) {
  return QStringLiteral("SELECT * FROM %1 WHERE A_Fichas = ? ORDER BY A_Notas_Calificaciones").arg(Tablas(s).notas);
}

// Tells whether the value really belongs to the item, so that a pair chosen separately can be
// checked before it is stored.
bool ValorDelItem(Sistema s, qint64 valor, qint64 item) {
  const auto& t = Tablas(s);
  return bd()
             .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? AND %3 = ?").arg(t.valores, t.claveValor,
                                                                                          t.claveItem),
                     {valor, item})
             .toInt() > 0;
}

qint64 AnadeNota(Sistema s, qint32 ficha, const NotaElegida& n) {
  const auto& t = Tablas(s);
  qint64 clave = -1;
  // The score and the text derived from it change together. The rebuild has to follow the insert,
  // or it would work from the scores without the new one. The key is declared outside so that it
  // outlives the lambda.
  bd().transaccion([&] {
    clave = bd().insert(t.notas, {{QStringLiteral("Apartado"), n.apartado},
                                  {QStringLiteral("Puntuacion"), n.puntuacion},
                                  {t.itemEnNota, n.item},
                                  {QStringLiteral("A_Fichas"), ficha},
                                  {QStringLiteral("A_Ganaderias"), g::idGanaderia},
                                  {t.claveValor, n.valor}});
    core::ActualizaPuntuacionFicha(ficha);
  });
  return clave;
}

// Rewrites the row by its key but leaves its animal and herd alone. `ficha` serves only to rebuild
// the text, so it has to be the animal that owns the score.
void ModificaNota(Sistema s, qint64 clave, qint32 ficha, const NotaElegida& n) {
  const auto& t = Tablas(s);
  bd().transaccion([&] {
    bd().update(t.notas, QStringLiteral("A_Notas_Calificaciones"), clave,
                {{QStringLiteral("Apartado"), n.apartado},
                 {QStringLiteral("Puntuacion"), n.puntuacion},
                 {t.itemEnNota, n.item},
                 {t.claveValor, n.valor}});
    core::ActualizaPuntuacionFicha(ficha);
  });
}

// The row is deleted by key alone; `ficha` is not compared with it and must be its owner, or
// another animal's text would be rebuilt. A key that no longer exists deletes nothing and the
// rebuild still runs.
void EliminaNota(Sistema s, qint64 clave, qint32 ficha) {
  bd().transaccion([&] {
    bd().execute(QStringLiteral("DELETE FROM %1 WHERE A_Notas_Calificaciones = ?").arg(Tablas(s).notas), {clave});
    core::ActualizaPuntuacionFicha(ficha);
  });
}

// ---- Enlarged views

std::optional<FichaCalificable> LeeFichaCalificable(qint32 ficha) {
  // The genealogical code is computed by the query from the animal's columns; no alias is passed
  // because T_FICHAS has none here.
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT A_Fichas, A_Ganaderias, Nombre, %1 AS codigo FROM T_FICHAS WHERE A_Fichas = ?")
          .arg(cg::expresionSql(QString())),
      {ficha});
  if (rs.vacio()) return std::nullopt;
  return FichaCalificable{static_cast<qint32>(rs.campo(0).toLongLong()), static_cast<qint32>(rs.campo(1).toLongLong()),
                          texto(rs, "Nombre"), texto(rs, "codigo")};
}

bool HayCategorias(Modalidad m) {
  return bd().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Tablas(m).categorias)).toInt() > 0;
}

// With several tientas the one with the lowest key is given, not the latest by date. The left join
// keeps a tienta without a known torero, whose name is then empty.
std::optional<DatosTienta> LeeDatosTienta(qint32 ficha) {
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT t.FechaTienta, t.Lugar, t.ObserAnimal, t.ObserTorero, r.Nombre FROM T_TIENTAS t "
                     "LEFT JOIN T_TOREROS r ON r.A_Toreros = t.A_Toreros WHERE t.A_Fichas = ? ORDER BY t.A_Tientas"),
      {ficha});
  if (rs.vacio()) return std::nullopt;
  return DatosTienta{fechaCorta(rs.campo(0)), texto(rs, "Nombre"), texto(rs, "Lugar"), texto(rs, "ObserAnimal"),
                     texto(rs, "ObserTorero")};
}

// Picks one row when the animal has several: dated before undated, then the latest date, then a
// bullfight before an encierro of the same day, then the highest key. Among an undated row, one of
// 2019 and one of 2021, the last is given. Each side join carries the Encierro flag because
// A_Lidias holds a key of T_ENCIERROS or of T_LIDIAS depending on it, and equal numbers could
// otherwise match in both.
std::optional<DatosLidia> LeeDatosLidia(qint32 ficha) {
  // A bull row takes its date, plaza and people from its bullfight or, when
  // it is an encierro's, from the encierro.
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral(
          "SELECT tl.a_trofeos_toro, tl.a_trofeos_torero, tl.PesoVivo, tl.PesoCanal, tl.ObservacionesA, "
          "tl.ObservacionesT, tl.OrdenSalida, tl.Indultado, tl.Encierro, "
          "CASE WHEN tl.Encierro THEN e.FechaTienta ELSE l.FechaLidia END AS FechaLidia, "
          "CASE WHEN tl.Encierro THEN e.FechaContrato ELSE l.FechaContrato END AS FechaContrato, "
          "r.Nombre AS Torero, p.Nombre AS Plaza, re.Nombre AS Representante, em.Nombre AS Empresario "
          "FROM T_TOROS_LIDIA tl "
          "LEFT JOIN T_LIDIAS l ON NOT tl.Encierro AND l.A_Lidias = tl.A_Lidias "
          "LEFT JOIN T_ENCIERROS e ON tl.Encierro AND e.A_Tientas = tl.A_Lidias "
          "LEFT JOIN T_TOREROS r ON r.A_Toreros = tl.A_Toreros "
          "LEFT JOIN T_PLAZAS p ON p.A_Plazas = CASE WHEN tl.Encierro THEN e.A_Plazas ELSE l.A_Plazas END "
          "LEFT JOIN T_REPRESENTANTES re ON re.A_Representantes = "
          "CASE WHEN tl.Encierro THEN e.A_Representantes ELSE l.A_Representantes END "
          "LEFT JOIN T_EMPRESARIOS em ON em.A_Empresarios = "
          "CASE WHEN tl.Encierro THEN e.A_Empresarios ELSE l.A_Empresarios END "
          "WHERE tl.A_Fichas = ? "
          "ORDER BY (CASE WHEN tl.Encierro THEN e.FechaTienta ELSE l.FechaLidia END) IS NULL, "
          "CASE WHEN tl.Encierro THEN e.FechaTienta ELSE l.FechaLidia END DESC, tl.Encierro, tl.A_Toros_Lidia DESC "
          "LIMIT 1"),
      {ficha});
  if (rs.vacio()) return std::nullopt;
  DatosLidia d;
  // The row holds only the keys of the trophies; their texts come from the lookup functions.
  d.trofeoMatador = lookup::DameTrofeoTorero(lookup::ClaveDe(rs.campo(QStringLiteral("a_trofeos_torero"))));
  d.trofeoToro = lookup::DameTrofeoToro(lookup::ClaveDe(rs.campo(QStringLiteral("a_trofeos_toro"))));
  d.pesoVivo = texto(rs, "PesoVivo");
  d.pesoCanal = texto(rs, "PesoCanal");
  // The flags are handed over as display texts. A NULL reads as 0 and so becomes "NO".
  d.indultado = rs.campo(QStringLiteral("Indultado")).toInt() != 0 ? QStringLiteral("SI") : QStringLiteral("NO");
  d.encierro = rs.campo(QStringLiteral("Encierro")).toInt() != 0 ? QStringLiteral("SI") : QStringLiteral("NO");
  d.ordenSalida = texto(rs, "OrdenSalida");
  d.empresario = texto(rs, "Empresario");
  d.representante = texto(rs, "Representante");
  d.fechaContrato = fechaCorta(rs.campo(QStringLiteral("FechaContrato")));
  d.fechaLidia = fechaCorta(rs.campo(QStringLiteral("FechaLidia")));
  d.torero = texto(rs, "Torero");
  d.plaza = texto(rs, "Plaza");
  d.obsAnimal = texto(rs, "ObservacionesA");
  d.obsTorero = texto(rs, "ObservacionesT");
  return d;
}

// Counts the bull rows alone, without asking whether their bullfight or encierro still exists.
bool TieneFilaToro(qint32 ficha) {
  return bd().scalar(QStringLiteral("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Fichas = ?"), {ficha}).toInt() > 0;
}


QString ConsultaCalificacionesAnimal(Modalidad m, bool ordenadas) {
  const auto& t = Tablas(m);
  // For tientas DescripcionH comes first and Descripcion stands in when it is empty; for lidias
  // the reverse.
  const QString texto = m == Modalidad::Tienta
                            ? QStringLiteral("CASE WHEN ifnull(k.DescripcionH, '') <> '' THEN k.DescripcionH ELSE "
                                             "k.Descripcion END")
                            : QStringLiteral("CASE WHEN ifnull(k.Descripcion, '') <> '' THEN k.Descripcion ELSE "
                                             "k.DescripcionH END");
  // The names are set in two steps because one call to arg takes at most nine texts here: the
  // first fills %1 to %9, the second the remaining %10. That one is either a sort column with its
  // own comma or nothing, which leaves the order by key. Left joins keep a grade whose category,
  // sub-category or type is missing.
  return QStringLiteral(
             "SELECT c.%1 AS clave, ca.Descripcion AS Categoria, s.Descripcion AS Subcategoria, %2 AS Calificacion "
             "FROM %3 c LEFT JOIN %4 k ON k.%5 = c.%5 LEFT JOIN %6 ca ON ca.%7 = c.%7 "
             "LEFT JOIN %8 s ON s.%9 = c.%9 WHERE c.A_Fichas = ? ORDER BY %10c.%1")
      .arg(QStringLiteral("A_Calificaciones_") + (m == Modalidad::Tienta ? "Tienta" : "Lidia"), texto, t.notas, t.tipos,
           t.claveTipo, t.categorias, t.claveCategoria, t.subcategorias, t.claveSubcategoria)
      .arg(ordenadas ? QStringLiteral("ca.%1, ").arg(t.codCategoria) : QString());
}

QString ConsultaNotasVista(Sistema s, bool ordenadas) {
  const auto& t = Tablas(s);
  QString orden;
  // Lidia orders pass through val, with a missing one counted as 0; tienta orders are used as
  // stored. The comma belongs to the text so that an empty one leaves a valid ORDER BY.
  if (ordenadas) orden = s == Sistema::Lidia ? QStringLiteral("val(ifnull(i.Orden, 0)), ") : QStringLiteral("i.Orden, ");
  // The item is reached through the score's value, not through the item key stored in the note. If
  // that value no longer exists, the score is still listed, with an empty Apartado.
  return QStringLiteral(
             "SELECT n.A_Notas_Calificaciones AS clave, i.Descripcion AS Apartado, n.Puntuacion FROM %1 n "
             "LEFT JOIN %2 v ON v.%3 = n.%3 LEFT JOIN %4 i ON i.%5 = v.%5 WHERE n.A_Fichas = ? "
             "ORDER BY %6n.A_Notas_Calificaciones")
      .arg(t.notas, t.valores, t.claveValor, t.items, t.claveItem, orden);
}

// One query separates three cases: no row means the animal does not exist, while a count of 0 or
// more tells whether it has a tienta.
EstadoTienta EstadoTientaFicha(qint32 ficha) {
  const db::Snapshot rs =
      bd().snapshot(QStringLiteral("SELECT (SELECT count(*) FROM T_TIENTAS t WHERE t.A_Fichas = f.A_Fichas) FROM "
                                   "T_FICHAS f WHERE f.A_Fichas = ?"),
                    {ficha});
  if (rs.vacio()) return EstadoTienta::SinFicha;
  return rs.campo(0).toInt() > 0 ? EstadoTienta::ConTienta : EstadoTienta::SinTienta;
}

// Two years after birth, or today when the birth date is unknown. addMonths keeps to the month's
// end: 29 February 2020 gives 28 February 2022.
QDate FechaTientaEnBlanco(const QDate& nacimiento) {
  return nacimiento.isValid() ? nacimiento.addMonths(24) : QDate::currentDate();
}

void CreaTientaEnBlanco(qint32 ficha) {
  const db::Snapshot rs =
      bd().snapshot(QStringLiteral("SELECT A_Ganaderias, FechaNacimiento FROM T_FICHAS WHERE A_Fichas = ?"), {ficha});
  if (rs.vacio()) return;
  // The date is settled before the transaction, and the herd is copied from the animal's own row
  // rather than taken from the current herd.
  const QDate fecha = FechaTientaEnBlanco(db::aFecha(rs.campo(1)));
  // The tienta and the Tentado flag are written together, so the flag can't be left behind. No
  // existing tienta is looked for here; EstadoTientaFicha answers that. Torero 0 stands for none
  // chosen yet.
  bd().transaccion([&] {
    bd().insert(QStringLiteral("T_TIENTAS"), {{QStringLiteral("A_Toreros"), 0},
                                              {QStringLiteral("FechaTienta"), fecha},
                                              {QStringLiteral("A_Fichas"), ficha},
                                              {QStringLiteral("A_Ganaderias"), rs.campo(0)}});
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET Tentado = 1 WHERE A_Fichas = ?"), {ficha});
  });
}

// ---- Canon summary

namespace {
// T_CANON has its grades in numbered columns, Calificacion1 to Calificacion120; raising this needs
// the columns to exist.
constexpr int kColumnasCanon = 120;

// A category or sub-category code right-aligned in three places; an empty
// or blank code gives three blanks.
QString codigoTres(const QString& c, bool alineado) {
  if (c.trimmed().isEmpty()) return QStringLiteral("   ");
  // Padding only adds blanks: a code longer than three characters is kept whole.
  return alineado ? c.rightJustified(3, QLatin1Char(' ')) : c;
}
}  // namespace

// Codes "5", "12" and "3" give "  5- 12-3", and without a sub-category "  5-   -3". With codes of
// up to three characters the first two parts and their hyphens take 8 places, which leaves 8 of
// the 16 for the type, the only part not aligned.
QString TextoCalificacionCanon(const QString& categoria, const QString& subcategoria, const QString& tipo) {
  return (codigoTres(categoria, true) + QLatin1Char('-') + codigoTres(subcategoria, true) + QLatin1Char('-') +
          codigoTres(tipo, false))
      .left(16);
}

ResultadoCanon LlenaCanon(qint32 ganaderia) {
  ResultadoCanon r;
  const auto codigo = [](const char* a) { return cg::expresionSql(QLatin1String(a), cg::Variante::BlancoNumero); };
  // Grades count only when their type has a description and its key is not -1. Animal 1 is left
  // out here and again when the lines are inserted; the two conditions have to agree.
  const db::Snapshot grados = bd().snapshot(
      QStringLiteral("SELECT c.A_Fichas, ca.CodCategoriasTienta, s.CodCalificacionTienta, k.CodCalificacionTienta "
                     "FROM T_CALIFICACIONES_TIENTA c JOIN T_FICHAS f ON f.A_Fichas = c.A_Fichas "
                     "LEFT JOIN T_TIPOS_CALIFICACIONES_TIENTA k ON k.A_Tipos_Calificaciones_Tienta = "
                     "c.A_Tipos_Calificaciones_Tienta "
                     "LEFT JOIN T_SUBCATEGORIAS_TIENTA s ON s.A_Subcategorias_Tienta = c.A_Subcategorias_Tienta "
                     "LEFT JOIN T_CATEGORIAS_TIENTA ca ON ca.A_Categorias_Tienta = c.A_Categorias_Tienta "
                     "WHERE f.A_Ganaderias = ? AND f.A_Fichas <> 1 AND ifnull(k.Descripcion, '') <> '' AND "
                     "c.A_Tipos_Calificaciones_Tienta <> -1 ORDER BY c.A_Fichas, c.A_Calificaciones_Tienta"),
      {ganaderia});
  // The grades of each animal, in the animals' order.
  std::map<qint64, QStringList> calificaciones;
  // The rows come sorted by animal and grade key, so each list keeps the order in which its grades
  // will fill the columns.
  for (const auto& f : grados.filas())
    calificaciones[f[0].toLongLong()] << TextoCalificacionCanon(f[1].toString(), f[2].toString(), f[3].toString());

  const db::Snapshot notas = bd().snapshot(
      QStringLiteral("SELECT n.A_Fichas, upper(i.Descripcion), ifnull(v.Descripcion, '') FROM T_NOTAS_TIENTA n "
                     "JOIN T_FICHAS f ON f.A_Fichas = n.A_Fichas "
                     "LEFT JOIN T_PUNTUACIONES_TIENTA v ON v.A_Puntuaciones_Tienta = n.A_Puntuaciones_Tienta "
                     "LEFT JOIN T_TIPOS_PUNTUACIONES_TIENTA i ON i.A_Tipos_Puntuaciones_Tienta = "
                     "v.A_Tipos_Puntuaciones_Tienta "
                     "WHERE f.A_Ganaderias = ? AND i.Descripcion IN ('CABALLO', 'TORERO', 'CONJUNTO') "
                     "ORDER BY n.A_Fichas, n.A_Notas_Calificaciones"),
      {ganaderia});
  // The first score read of each item.
  std::map<qint64, std::array<QVariant, 3>> puntuaciones;
  for (const auto& f : notas.filas()) {
    const QString item = f[1].toString();
    // The query lets through just these three items, so the last branch can only be CONJUNTO. The
    // index is also the column order of the temporary table.
    const int i = item == QLatin1String("CABALLO") ? 0 : item == QLatin1String("TORERO") ? 1 : 2;
    QVariant& v = puntuaciones[f[0].toLongLong()][i];
    // An untouched slot is an invalid QVariant, whereas an empty text is a valid one. So a first
    // score with an empty description holds its place and a later one does not replace it.
    if (!v.isValid()) v = f[2].toString();
  }

  // Emptying and refilling form one transaction, so that a failure halfway does not leave a
  // half-filled summary.
  bd().transaccion([&] {
    bd().execute(QStringLiteral("DELETE FROM T_CANON"));
    // The lines go in inside the engine, the scores from a table of the
    // connection; the grades are added to the animals that have them.
    bd().execute(QStringLiteral(
        "CREATE TEMP TABLE canon_puntuaciones (a_fichas INTEGER PRIMARY KEY, caballo TEXT, torero TEXT, conjunto TEXT)"));
    {
      // The inner block ends the prepared insert before the table is dropped further down. Items
      // without a score are bound as invalid values and arrive as NULL, which the next statement
      // turns into empty texts.
      db::Preparada anade(bd(), QStringLiteral("INSERT INTO canon_puntuaciones VALUES (?, ?, ?, ?)"));
      for (const auto& [id, v] : puntuaciones) anade.ejecuta({id, v[0], v[1], v[2]});
    }
    // Creates one line per animal of the herd, with or without grades and scores, and keeps their
    // number for the result. The parents are joined by key alone, so they may belong to another
    // herd; a missing one gives an empty name and code.
    r.ejemplares = bd().execute(
        QStringLiteral("INSERT INTO T_CANON (a_fichas, nombreejem, codejem, nombrep, codp, nombrem, codm, caballo, "
                       "torero, conjunto) "
                       "SELECT f.A_Fichas, ifnull(f.Nombre, ''), %1, ifnull(p.Nombre, ''), "
                       "CASE WHEN p.A_Fichas IS NULL THEN '' ELSE %2 END, ifnull(m.Nombre, ''), "
                       "CASE WHEN m.A_Fichas IS NULL THEN '' ELSE %3 END, ifnull(s.caballo, ''), "
                       "ifnull(s.torero, ''), ifnull(s.conjunto, '') FROM T_FICHAS f "
                       "LEFT JOIN T_FICHAS p ON p.A_Fichas = f.A_Padre LEFT JOIN T_FICHAS m ON m.A_Fichas = f.A_Madre "
                       "LEFT JOIN temp.canon_puntuaciones s ON s.a_fichas = f.A_Fichas "
                       "WHERE f.A_Ganaderias = ? AND f.A_Fichas <> 1 ORDER BY f.A_Fichas")
            .arg(codigo("f"), codigo("p"), codigo("m")),
        {ganaderia});
    // Dropped within the same transaction, since the CREATE would fail on the next run over the
    // same connection if the table were still there.
    bd().execute(QStringLiteral("DROP TABLE temp.canon_puntuaciones"));
    // Each animal's line by its row key (the table has no index).
    QHash<qint64, std::pair<qint64, QString>> lineas;
    {
      // Read once into a hash, so that the updates go straight to a rowid instead of scanning the
      // table for each animal.
      const db::Snapshot l = bd().snapshot(QStringLiteral("SELECT a_fichas, rowid, codejem FROM T_CANON"));
      for (const auto& f : l.filas()) lineas.insert(f[0].toLongLong(), {f[1].toLongLong(), f[2].toString()});
    }
    // One prepared update per number of grades, made when first needed: animals with three grades
    // share the one that sets three columns. That means at most 120 statements, however many
    // animals there are.
    std::map<int, std::unique_ptr<db::Preparada>> cambios;
    db::Params p;
    for (const auto& [id, c] : calificaciones) {
      const auto linea = lineas.constFind(id);
      if (linea == lineas.cend()) continue;
      // With 125 grades the first 120 are stored, the other five are dropped, and the animal's
      // code goes into the result so that the caller can report it.
      if (c.size() > kColumnasCanon) r.recortados << linea->second;
      const int n = std::min<int>(c.size(), kColumnasCanon);
      auto& cambio = cambios[n];
      if (!cambio) {
        QStringList columnas;
        // n is at least 1, because an animal enters the map only with its first grade; the SET
        // list is therefore not empty.
        for (int i = 1; i <= n; ++i) columnas << QStringLiteral("Calificacion%1 = ?").arg(i);
        cambio = std::make_unique<db::Preparada>(
            bd(), QStringLiteral("UPDATE T_CANON SET %1 WHERE rowid = ?").arg(columnas.join(QStringLiteral(", "))));
      }
      p.clear();
      for (int i = 0; i < n; ++i) p << c[i];
      // The rowid goes last, as its placeholder follows those of the grades. There must be exactly
      // n grades before it.
      p << linea->first;
      cambio->ejecuta(p);
    }
  });
  return r;
}

}  // namespace grading
