/*
 * Prepares, marks, lists, saves and closes the herd-book documents with SQL built from a Perfil,
 * which names the work table, its columns and its limits. Candidates go from T_FICHAS into a work
 * table or stay there marked by sel; the marks are then changed, the sheet's lines read back, and
 * the finished document copied to its own tables. All state lives in the database, so the
 * functions work together only through those tables and sel. Saving has to come before
 * CierraDocumento, which empties the work table whatever the answer was.
 */
#include "herdbook/DocumentosGL.h"

#include <utility>

#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herdbook/Cabeceras.h"
#include "reproduction/Lotes.h"

namespace herdbook {

namespace {

// SQL takes no bound parameter for a table or column name, so the names of a Perfil are spliced
// into the text through this quoting.
QString q(const char* nombre) { return db::cita(QString::fromLatin1(nombre)); }

// Rows of the work table that are marked (every row when it has no mark
// column).
QString condicionMarcada(const Perfil& p) {
  // The constant 1 is a true condition, so callers can put the result after WHERE or join it with
  // AND without a special case.
  return p.columnaMarca ? q(p.columnaMarca) + QStringLiteral(" <> 0") : QStringLiteral("1");
}

// Null and 0 both stand for a blank line, a work row without an animal.
QString conAnimal(const Perfil& p) { return QStringLiteral("ifnull(%1, 0) <> 0").arg(q(p.columnaFicha)); }

// The animals the document lists.
QString listados(const Perfil& p) {
  // Gives SQL text, not keys, to be nested in another statement. It holds no placeholder, so it
  // doesn't disturb the order of the values bound around it.
  return QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4")
      .arg(q(p.columnaFicha), q(p.tabla), condicionMarcada(p), conAnimal(p));
}

// With SelYFila the presence of the row is itself the mark, repeated as sel in T_FICHAS: marking
// inserts a row and unmarking deletes it.
bool marcaEnFila(const Perfil& p) { return p.marca == Marca::SelYFila; }

// The order of a sheet's lines over the work table `w` and its animal `f`:
// the work table's own, or the animals (those with a sex) before the blank
// lines, then by identification number (GL2) or by sex and ear tag (GL4).
QString ordenHoja(const Perfil& p) {
  // The query using this text must call the work table w and the animal f. LineasGL2, LineasGL4
  // and listadosEnHoja share it so that the rows printed are the rows stamped; w.rowid at the end
  // settles ties the same way each time.
  if (p.ordenDeTabla) return QStringLiteral("w.rowid");
  // The last four characters are compared as text: an identification ending in 0123 comes before
  // one ending in 045A.
  if (p.documento == Documento::GL4)
    return QStringLiteral(
        "CASE WHEN ifnull(f.Sexo, '') <> '' THEN 0 ELSE 1 END, f.Sexo, "
        "substr(ifnull(f.NumeroIdentificacion, ''), -4), w.rowid");
  return QStringLiteral(
      "CASE WHEN ifnull(f.Sexo, '') <> '' THEN 0 ELSE 1 END, ifnull(f.NumeroIdentificacion, ''), "
      "w.rowid");
}

// The lines a sheet takes at most (the work table's first in its order);
// the union's GL2 runs on over as many pages as it needs.
QString limiteHoja(const Perfil& p) {
  // With lineas = 25 a GL4 gets " LIMIT 25"; a GL2 not kept in table order gets an empty text, as
  // does a profile with lineas = 0.
  const bool limitada = p.lineas > 0 && (p.ordenDeTabla || p.documento == Documento::GL4);
  return limitada ? QStringLiteral(" LIMIT %1").arg(p.lineas) : QString();
}

// The animals the sheet lists: the marked rows its lines take, no more.
QString listadosEnHoja(const Perfil& p) {
  // The inner query picks the rows that fit the sheet and the outer one then drops the blank
  // lines, so a marked blank line still uses up a place. With three lines and the marked rows 7,
  // blank, 9, 12 in sheet order, the result is 7 and 9; animal 12 didn't fit and must not be
  // stamped.
  if (p.marca != Marca::Columna) return listados(p);
  return QStringLiteral(
             "SELECT w.%1 FROM %2 w LEFT JOIN T_FICHAS f ON f.A_Fichas = w.%1 WHERE w.%3 <> 0 "
             "AND ifnull(w.%1, 0) <> 0 AND w.rowid IN (SELECT w.rowid FROM %2 w LEFT JOIN T_FICHAS f "
             "ON f.A_Fichas = w.%1 WHERE w.%3 <> 0 ORDER BY %4%5)")
      .arg(q(p.columnaFicha), q(p.tabla), q(p.columnaMarca), ordenHoja(p), limiteHoja(p));
}

}  // namespace

int RellenaGL2(int anio, int mes) { return RellenaGL2(perfil(Variante::Union, Documento::GL2), anio, mes); }

// Replaces the list with the current herd's animals born in that month and still without this
// document, all unmarked, and gives how many were added.
int RellenaGL2(const Perfil& p, int anio, int mes) {
  const QDate desde(anio, mes, 1);
  // A month such as 0 or 13 stops here, before the delete, so the previous list survives.
  if (!desde.isValid()) return 0;
  QString sql = QStringLiteral(
                    "INSERT INTO T_GL2 (A_Fichas, Marca) SELECT f.A_Fichas, 0 FROM T_FICHAS f "
                    "WHERE f.A_Ganaderias = ? AND f.FechaNacimiento >= ? AND f.FechaNacimiento < ? AND f.%1 IS NULL")
                    .arg(q(p.fechaDocumento));
  // An animal whose hiding flag is null fails this test as well and stays out.
  if (p.ocultar) sql += QStringLiteral(" AND f.%1 = 0").arg(q(p.ocultar));
  // The condition is pasted in as written: it must refer to the animal as f, hold no placeholder,
  // and carry its own parentheses if it uses OR.
  if (p.condicion) sql += QStringLiteral(" AND ") + QString::fromLatin1(p.condicion);
  // Animals already saved in a done document are left out even when their date column is empty.
  if (p.hechos)
    sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 e WHERE e.a_fichas = f.A_Fichas)").arg(q(p.hechos));
  // The insertion order becomes the rowid order, which the profiles with ordenDeTabla later use
  // for the list and the sheet.
  sql += QStringLiteral(" ORDER BY f.A_Fichas");
  db::Database& bd = core::bd();
  int n = 0;
  // Emptying and refilling form one transaction, so the old list isn't lost without the new one
  // taking its place.
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM ") + q(p.tabla));
    // The upper end is excluded: month 12 of 2023 runs from 1 December 2023 up to, not including,
    // 1 January 2024, so the length of the month needs no care.
    n = bd.execute(sql, {g::idGanaderia, db::fechaIso(desde), db::fechaIso(desde.addMonths(1))});
  });
  return n;
}

// Starts a selection from nothing. The sel column is shared by all herds and documents, so marks
// left by another window would otherwise turn up in this one; the reset is therefore not limited
// to the current herd.
void PreparaSeleccion(const Perfil& p) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM ") + q(p.tabla));
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel = 1"));
  });
}

// Lists the current herd's animals without an exit date that can still be marked. The text of
// orden goes into the SQL as it stands, so it must be a valid ORDER BY list over f or the result's
// columns; when empty, the animal key decides.
db::Snapshot CandidatosSel(const Perfil& p, const QString& orden) {
  QString sql = QStringLiteral(
      "SELECT f.A_Fichas, f.Tentado, f.Sigla, f.Sexo, f.sel, f.FechaNacimiento, formato(f.Numero, '000') AS numero, "
      "f.FechaBaja, f.Nombre, guarismo(f.FechaNacimiento) AS GUARISMO, f.A_Ganaderias FROM T_FICHAS f "
      "WHERE f.A_Ganaderias = ? AND f.FechaBaja IS NULL");
  // The date, hiding and done-document filters each apply only if the profile names the column or
  // table for it.
  if (p.fechaDocumento) sql += QStringLiteral(" AND f.%1 IS NULL").arg(q(p.fechaDocumento));
  if (p.ocultar) sql += QStringLiteral(" AND f.%1 = 0").arg(q(p.ocultar));
  if (p.hechos)
    sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 e WHERE e.a_fichas = f.A_Fichas)").arg(q(p.hechos));
  // A GL3 needs animals with a number; ifnull makes a null number count as an empty one.
  if (p.documento == Documento::GL3) sql += QStringLiteral(" AND ifnull(f.Numero, '') <> ''");
  sql += orden.isEmpty() ? QStringLiteral(" ORDER BY f.A_Fichas") : QStringLiteral(" ORDER BY ") + orden;
  return core::bd().snapshot(sql, {g::idGanaderia});
}

// Counts wherever the profile keeps its marks: sel within the current herd, work rows that hold an
// animal, or rows with the mark column set.
int CuentaMarcados(const Perfil& p) {
  if (p.marca == Marca::Sel)
    return core::bd()
        .scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE sel <> 0 AND A_Ganaderias = ?"), {g::idGanaderia})
        .toInt();
  if (marcaEnFila(p))
    return core::bd().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(q(p.tabla), conAnimal(p))).toInt();
  // Blank lines that are marked count here too, and without a mark column every row does;
  // CuentaAnimalesDocumento gives the animals alone.
  return core::bd()
      .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(q(p.tabla), condicionMarcada(p)))
      .toInt();
}

// Turns one animal's mark over and reports the new count, or the refusal when the profile's limit
// is already reached.
ResultadoMarca CambiaMarca(const Perfil& p, qint64 ficha) {
  db::Database& bd = core::bd();
  ResultadoMarca r;
  if (p.marca == Marca::Sel) {
    // The flip relies on sel being 0 or 1: 1 - 0 gives 1 and 1 - 1 gives 0, while null stays null.
    // No limit is tested for this kind of mark, and cambiada is false when the key matches no
    // animal.
    r.cambiada = bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 - sel WHERE A_Fichas = ?"), {ficha}) > 0;
    r.cuenta = CuentaMarcados(p);
    return r;
  }
  // Count, limit test and write share a transaction, so the limit is judged on the same state that
  // is then changed.
  bd.transaccion([&] {
    const int cuenta = CuentaMarcados(p);
    bool marcada = false;
    if (marcaEnFila(p)) {
      marcada =
          bd.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(q(p.tabla), q(p.columnaFicha)), {ficha})
              .toInt() > 0;
    } else {
      // If the animal has several rows, one marked row makes it marked. With no row at all max
      // gives null, which reads as 0.
      marcada = bd.scalar(QStringLiteral("SELECT max(%1) FROM %2 WHERE %3 = ?")
                              .arg(q(p.columnaMarca), q(p.tabla), q(p.columnaFicha)),
                          {ficha})
                    .toInt() != 0;
    }
    // The limit stops marking but not unmarking, and 0 means no limit. With limite = 50, the mark
    // that takes the count from 49 to 50 passes and the next is refused.
    if (!marcada && p.cuando == Limite::AlMarcar && p.limite > 0 && cuenta >= p.limite) {
      // The return below leaves just the lambda; r is captured by reference, so the caller still
      // receives the limit flag and the unchanged count.
      r.limite = true;
      r.cuenta = cuenta;
      return;
    }
    if (marcaEnFila(p)) {
      if (marcada)
        bd.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q(p.tabla), q(p.columnaFicha)), {ficha});
      else
        bd.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(q(p.tabla), q(p.columnaFicha)), {ficha});
      // Row and sel have to change together, because counts and sheets read the row while the
      // candidate list shows sel.
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE A_Fichas = ?"), {marcada ? 0 : 1, ficha});
    } else {
      bd.execute(
          QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(q(p.tabla), q(p.columnaMarca), q(p.columnaFicha)),
          {marcada ? 0 : 1, ficha});
    }
    r.cambiada = true;
    // Worked out from the earlier count instead of counted again: 12 marks become 11 or 13. This
    // holds while each animal has a single row in the work table.
    r.cuenta = cuenta + (marcada ? -1 : 1);
  });
  return r;
}

// Marks every row that holds an animal, or none when they exceed the limit. It writes the mark
// column, so the profile must have one.
ResultadoMarca MarcaTodos(const Perfil& p) {
  db::Database& bd = core::bd();
  ResultadoMarca r;
  bd.transaccion([&] {
    const int n = bd.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(q(p.tabla), conAnimal(p))).toInt();
    // Too many animals clears the existing marks as well instead of marking the first ones: with
    // limite = 50, 50 animals are all marked, while 51 leave no mark and a count of 0.
    if (p.cuando == Limite::AlMarcar && p.limite > 0 && n > p.limite) {
      bd.execute(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 <> 0").arg(q(p.tabla), q(p.columnaMarca)));
      r.limite = true;
      r.cuenta = 0;
      return;
    }
    bd.execute(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3").arg(q(p.tabla), q(p.columnaMarca), conAnimal(p)));
    r.cambiada = true;
    // Counted again because n leaves out blank lines, and one marked earlier still counts as a
    // mark.
    r.cuenta = CuentaMarcados(p);
  });
  return r;
}

void DesmarcaTodos(const Perfil& p) {
  // Marks kept as sel and a work row: every sel of the database and every row go.
  if (p.marca == Marca::SelYFila) return PreparaSeleccion(p);
  if (p.marca == Marca::Sel) {
    // Clears sel in every herd, though CuentaMarcados counts it only in the current one.
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0"));
    return;
  }
  // Rows without an animal are passed over, so a mark on a blank line stays.
  core::bd().execute(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %3").arg(q(p.tabla), q(p.columnaMarca), conAnimal(p)));
}

// Sets the hiding flag on the marked animals, which keeps them out of later fills and candidate
// lists, and gives the number of animals changed. The profile must name the hiding column.
int OcultaMarcados(const Perfil& p) {
  db::Database& bd = core::bd();
  int n = 0;
  bd.transaccion([&] {
    // Has to run before the delete below, since the list of animals is read from the rows that it
    // removes.
    n = bd.execute(QStringLiteral("UPDATE T_FICHAS SET %1 = 1 WHERE A_Fichas IN (%2)").arg(q(p.ocultar), listados(p)));
    // A selection keeps its marks and work rows: the hidden animals are
    // still printed and saved. A work list drops their rows.
    if (!marcaEnFila(p))
      bd.execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND %3").arg(q(p.tabla), condicionMarcada(p), conAnimal(p)));
  });
  return n;
}

// Brings the marks down to the limit after the fact, keeping the earliest rows of the table; true
// when marks were removed.
bool RecortaMarcas(const Perfil& p) {
  if (p.limite <= 0 || CuentaMarcados(p) <= p.limite) return false;
  // SQLite accepts OFFSET only after LIMIT, and -1 means no upper bound. With 53 marks and limite
  // = 50 the first 50 by rowid are skipped and the last three lose their mark.
  core::bd().execute(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE rowid IN (SELECT rowid FROM %1 WHERE %2 <> 0 "
                                    "ORDER BY rowid LIMIT -1 OFFSET ?)")
                         .arg(q(p.tabla), q(p.columnaMarca)),
                     {p.limite});
  return true;
}

namespace {

// Left joins keep the line when the row is blank or a parent is unknown; the columns concerned are
// then null.
const char* kPadresGL2 =
    "LEFT JOIN T_FICHAS f ON f.A_Fichas = w.A_Fichas LEFT JOIN T_FICHAS m ON m.A_Fichas = f.A_Madre "
    "LEFT JOIN T_FICHAS p ON p.A_Fichas = f.A_Padre ";
const char* kColumnasGL2 =
    "w.Marca, f.Nombre, f.Resena, f.NumeroIdentificacion, f.Sexo, w.A_Fichas, f.Sigla, "
    "guarismo(f.FechaNacimiento) AS GUARISMO, m.Sigla AS SiglaM, guarismo(m.FechaNacimiento) AS GUARISMOM, "
    "m.Numero AS NumeroM, m.Nombre AS NombreM, p.Sigla AS SiglaP, guarismo(p.FechaNacimiento) AS GUARISMOP, "
    "p.Numero AS NumeroP, f.FechaNacimiento, f.Numero ";

}  // namespace

namespace {
// Lists marked and unmarked rows alike, for choosing among them, and joins the mother's data into
// one text. The order is pasted in, so it must come from code.
db::Snapshot listaGL2(const char* orden) {
  return core::bd().snapshot(QStringLiteral("SELECT ") + kColumnasGL2 +
                             ", amp(m.Sigla, guarismo(m.FechaNacimiento), m.Sexo, m.Numero, ' ', m.Nombre) "
                             "AS DatosMadre FROM T_GL2 w " +
                             kPadresGL2 + "ORDER BY " + orden);
}
}  // namespace

// Rows without an identification number sort first here as empty text, whereas the sheet's order
// puts the animals with a sex ahead of the blank lines.
db::Snapshot ListaGL2() { return listaGL2("ifnull(f.NumeroIdentificacion, ''), w.rowid"); }

// Under ordenDeTabla the list and the sheet both follow rowid, so the user sees the lines in the
// order they will be printed.
db::Snapshot ListaGL2(const Perfil& p) { return p.ordenDeTabla ? listaGL2("w.rowid") : ListaGL2(); }

db::Snapshot LineasGL2() { return LineasGL2(perfil(Variante::Union, Documento::GL2)); }

// Reads the marked rows with the same order and limit as listadosEnHoja; changing them here alone
// would make CierraDocumento stamp other animals than those printed.
db::Snapshot LineasGL2(const Perfil& p) {
  return core::bd().snapshot(QStringLiteral("SELECT ") + kColumnasGL2 + "FROM T_GL2 w " + kPadresGL2 +
                             "WHERE w.Marca <> 0 ORDER BY " + ordenHoja(p) + limiteHoja(p));
}

namespace {
// The animals of a registration work table (T_GL3, T_GL5), the guarismo
// with `digitos` digits.
db::Snapshot lineasRegistro(const char* tabla, int digitos) {
  // There is no mark filter: every row of the table is a line, and the left join keeps those
  // without an animal.
  return core::bd().snapshot(
      QStringLiteral("SELECT w.a_RegistroDefinitivo, w.a_fichas, f.Sigla AS sigla, f.FechaNacimiento, f.Sexo, "
                     "formato(f.Numero, '000') AS numero, f.Nombre, guarismo(f.FechaNacimiento, %1) AS GUARISMO "
                     "FROM %2 w LEFT JOIN T_FICHAS f ON f.A_Fichas = w.a_fichas ORDER BY w.a_RegistroDefinitivo")
          .arg(digitos)
          .arg(q(tabla)));
}
}  // namespace

db::Snapshot LineasGL3() { return lineasRegistro("T_GL3", 2); }

// Counts rows that are marked and hold an animal, without applying the sheet's line limit.
int CuentaAnimalesDocumento(const Perfil& p) {
  return core::bd().scalar(QStringLiteral("SELECT count(*) FROM (%1)").arg(listados(p))).toInt();
}

namespace {
// A document done: its row in `tabla` and, in the same transaction, its
// animals (`animales`, an INSERT ... SELECT taking the new key). Gives the key.
qint64 guardaRealizado(const char* tabla, const QVector<QPair<QString, QVariant>>& valores, const char* animales) {
  // The statement in animales must have exactly one placeholder, in the position of the document
  // key.
  db::Database& bd = core::bd();
  qint64 id = 0;
  bd.transaccion([&] {
    // The document row goes first because its new key is what ties the animals to it.
    id = bd.insert(QString::fromLatin1(tabla), valores);
    bd.execute(QString::fromLatin1(animales), {id});
  });
  return id;
}
}  // namespace

// Stores the place and period with the marked rows of T_GL2, in table order.
qint64 GuardaGL2(const DatosDocumento& d) {
  return guardaRealizado("T_GL2_REALIZADOS",
                         {{"fechaGL2", db::fechaIso(d.FechaExpedicion)},
                          {"Finca", d.NombreFinca},
                          {"Mes", d.mes},
                          {"agno", d.ano},
                          {"MunicipioFinca", d.MunicipioFinca},
                          {"ProvinciaFinca", d.ProvinciaFinca},
                          {"a_ganaderia", g::idGanaderia},
                          {"sitio", d.Sitio}},
                         "INSERT INTO T_EJEMPLARES_GL2 (id_gl2_realizado, a_fichas) "
                         "SELECT ?, A_Fichas FROM T_GL2 WHERE Marca <> 0 ORDER BY rowid");
}

// T_GL3 is read without a mark, so each row with an animal is saved, in the order LineasGL3 prints
// them.
qint64 GuardaGL3(const DatosDocumento& d) {
  return guardaRealizado("T_GL3_REALIZADOS",
                         {{"FechaGL3", db::fechaIso(d.fecha)},
                          {"Ganadero", d.ganadero},
                          {"Propietario", d.Propietario},
                          {"Ganaderia", d.ganaderia},
                          {"Sigla", d.sigla},
                          {"Ciudad", d.ciudad},
                          {"a_ganaderia", g::idGanaderia}},
                         "INSERT INTO T_EJEMPLARES_GL3 (id_gl3_realizado, a_fichas) "
                         "SELECT ?, a_fichas FROM T_GL3 WHERE ifnull(a_fichas, 0) <> 0 "
                         "ORDER BY a_RegistroDefinitivo");
}

// GL4 ------------------------------------------------------------------------------

namespace {

// The union cause of an exit as SQL over the cause key `clave` (Null when the
// key has no row in T_CAUSABAJA): `texto` true gives the text, else the code.
QString casoCausa(const QString& clave, bool texto, MapaCausas mapa = MapaCausas::Union) {
  // Keys 1 to 40 are tried and each one mapped adds a branch: if key 3 gives X, the text gains "
  // WHEN c.A_CausaBaja = 3 THEN 'X'".
  QString r = QStringLiteral("CASE");
  for (int k = 1; k <= 40; ++k) {
    const CausaUnion c = CausaSegun(mapa, k);
    // A key without a value gets no branch, and as the CASE has no ELSE the result for it is null.
    if ((texto ? c.texto : c.codigo).isNull()) continue;
    QString v = (texto ? c.texto : c.codigo).toString();
    // The value becomes an SQL literal, so an apostrophe is doubled: D'A is written 'D''A'.
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    // The value is substituted last, so a percent sign and digit inside it aren't taken for
    // another placeholder.
    r += QStringLiteral(" WHEN %1 = %2 THEN '%3'").arg(clave).arg(k).arg(v);
  }
  return r + QStringLiteral(" END");
}

}  // namespace

int RellenaGL4(const QDate& desde, const QDate& hasta) {
  return RellenaGL4(perfil(Variante::Union, Documento::GL4), desde, hasta);
}

// Replaces T_GL4 with the current herd's exits between both dates that still lack this document.
// Sex, number, birth date, name and cause are copied into the work table rather than looked up
// later.
int RellenaGL4(const Perfil& p, const QDate& desde, const QDate& hasta) {
  const QString clave = QStringLiteral("c.A_CausaBaja");
  // The three-value arg fills its placeholders in a single pass, so a percent sign inside the
  // cause texts is left alone. The union code is written only under the union's own cause map.
  QString sql =
      QStringLiteral(
          "INSERT INTO T_GL4 (Marca, A_Fichas, Sexo, Numero, FNacimiento, Nombre, Causa, causaUnion) "
          "SELECT 0, f.A_Fichas, ifnull(f.Sexo, ''), ifnull(formato(f.Numero, '000'), ''), "
          "f.FechaNacimiento, ifnull(f.Nombre, ''), %1, %2 FROM T_FICHAS f "
          "LEFT JOIN T_CAUSABAJA c ON c.A_CausaBaja = f.A_CausaBaja "
          "WHERE f.A_Ganaderias = ? AND f.FechaBaja >= ? AND f.FechaBaja < ? AND f.%3 IS NULL")
          .arg(casoCausa(clave, true, p.causas),
               p.causas == MapaCausas::Union ? casoCausa(clave, false) : QStringLiteral("NULL"), q(p.fechaDocumento));
  if (p.ocultar) sql += QStringLiteral(" AND f.%1 = 0").arg(q(p.ocultar));
  if (p.hechos)
    sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 e WHERE e.a_fichas = f.A_Fichas)").arg(q(p.hechos));
  sql += QStringLiteral(" ORDER BY f.A_Fichas");
  db::Database& bd = core::bd();
  int n = 0;
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_GL4"));
    // Both days count: with hasta on 31 March the test is before 1 April, which also takes in a
    // value of 31 March that carries a time.
    n = bd.execute(sql, {g::idGanaderia, db::fechaIso(desde), db::fechaIso(hasta.addDays(1))});
  });
  return n;
}

db::Snapshot ListaGL4(const QString& sexo, int orden) {
  QString sql = QStringLiteral(
      "SELECT guarismo(f.FechaNacimiento, 2) AS GUARISMO, w.Marca, w.Sexo, w.Numero, w.FNacimiento, w.Nombre, "
      "w.A_Fichas, w.Causa, f.Sigla, f.NumeroIdentificacion, f.FechaBaja FROM T_GL4 w "
      "LEFT JOIN T_FICHAS f ON f.A_Fichas = w.A_Fichas");
  db::Params p;
  // Any other text lists both sexes. The filter reads the animal's own record, so under M or H a
  // row without an animal drops out.
  if (sexo == QLatin1String("M") || sexo == QLatin1String("H")) {
    sql += QStringLiteral(" WHERE f.Sexo = ?");
    p << sexo;
  }
  if (orden == 1)
    sql += QStringLiteral(" ORDER BY val(ifnull(f.Numero, 0)), w.rowid");
  else if (orden == 2)
    sql += QStringLiteral(" ORDER BY substr(ifnull(f.NumeroIdentificacion, '0'), -4), f.Nombre, w.rowid");
  else
    sql += QStringLiteral(" ORDER BY f.Sexo, f.FechaNacimiento, f.Numero, w.rowid");
  return core::bd().snapshot(sql, p);
}

// Sex is read from the work table's own column. Rows with neither M nor H enter just the total:
// three M and one blank give 3, 0 and 4.
CuentaSexos MarcadosPorSexo(const Perfil& p) {
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT sum(CASE WHEN Sexo = 'M' THEN 1 ELSE 0 END), sum(CASE WHEN Sexo = 'H' THEN 1 ELSE 0 END), "
                     "count(*) FROM %1 WHERE %2")
          .arg(q(p.tabla), condicionMarcada(p)));
  // An aggregate without GROUP BY yields one row even over no data, so the first row exists; its
  // sums are then null and read as 0.
  return {s.filas()[0][0].toInt(), s.filas()[0][1].toInt(), s.filas()[0][2].toInt()};
}

QString SexoDeHoja(const Perfil& p) {
  const CuentaSexos s = MarcadosPorSexo(p);
  // A title needs every marked row to be of that sex: 4 males of 4 give MACHOS, 4 of 5 give
  // nothing. Without the test for zero an empty sheet would be titled MACHOS, as 0 equals 0.
  if (s.todos > 0 && s.machos == s.todos) return QStringLiteral("MACHOS");
  if (s.todos > 0 && s.hembras == s.todos) return QStringLiteral("HEMBRAS");
  return {};
}

qint64 GuardaGL4(const DatosDocumento& d) {
  const DatosGanaderia gan = LeeGanaderia(g::idGanaderia);
  QVector<QPair<QString, QVariant>> v = {
      {"FechaGL4", db::fechaIso(d.FechaExpedicion)}, {"Ciudad", d.Sitio}, {"a_ganaderia", g::idGanaderia}};
  // When the herd isn't found its columns are left out of the insert, and the document is still
  // saved.
  if (gan.existe)
    v << QPair<QString, QVariant>{"Ganadero", gan.representante}
      << QPair<QString, QVariant>{"Propietario", TextoCapacidad(gan.tipoRepresentante, Capacidad::PCualquierCaso)}
      << QPair<QString, QVariant>{"Ganaderia", gan.nombre} << QPair<QString, QVariant>{"Sigla", gan.sigla};
  // The cause is copied with the animal, so the saved document doesn't depend on T_GL4 once that
  // is emptied.
  return guardaRealizado("T_GL4_REALIZADOS", v,
                         "INSERT INTO T_EJEMPLARES_GL4 (id_gl4_realizado, a_fichas, causa, causaUnion) "
                         "SELECT ?, A_Fichas, ifnull(Causa, ''), ifnull(causaUnion, '') FROM T_GL4 "
                         "WHERE Marca <> 0 AND A_Fichas IS NOT NULL ORDER BY rowid");
}

namespace {
// Sex, number, birth date and name come from the copies in T_GL4, so a later change in T_FICHAS
// doesn't reach those columns of the sheet; GUARISMO and Sigla are read from the animal. The
// trailing space lets the caller append its ORDER BY.
const char* kLineasGL4 =
    "SELECT guarismo(f.FechaNacimiento) AS GUARISMO, w.Marca, w.Sexo, formato(w.Numero, '000') AS numero, "
    "w.FNacimiento, w.Nombre, w.A_Fichas, w.Causa, f.Sigla FROM T_GL4 w LEFT JOIN T_FICHAS f "
    "ON f.A_Fichas = w.A_Fichas WHERE w.Marca <> 0 ";
}  // namespace

db::Snapshot LineasGL4() { return LineasGL4(perfil(Variante::Union, Documento::GL4)); }

// Order and limit must stay those of listadosEnHoja, which decides the animals to stamp.
db::Snapshot LineasGL4(const Perfil& p) {
  return core::bd().snapshot(QString::fromLatin1(kLineasGL4) + "ORDER BY " + ordenHoja(p) + limiteHoja(p));
}

// GL5 ------------------------------------------------------------------------------

db::Snapshot LineasGL5() { return lineasRegistro("T_GL5", 2); }

db::Snapshot LineasGL5(const Perfil& p) { return lineasRegistro("T_GL5", p.digitosGuarismo); }

// Reads the same work table as the GL5; the difference is the number of digits.
db::Snapshot LineasSOL3() { return lineasRegistro("T_GL5", 3); }

// SOL4 ------------------------------------------------------------------------------

bool GuarismosValidos(const FiltroSol4& f) {
  // Accepts four ASCII digits and nothing else, so the toInt in condicionSol4 can't fail. With
  // 2019 and 2021 the filter is valid, with 19 and 2021 it isn't; if either end is empty the other
  // isn't examined, because the range is then ignored.
  auto anio = [](const QString& t) {
    if (t.size() != 4) return false;
    for (QChar c : t)
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
  };
  return f.desde.isEmpty() || f.hasta.isEmpty() || (anio(f.desde) && anio(f.hasta));
}

namespace {

// The conditions of the filter on T_FICHAS f, with their values.
QString condicionSol4(const FiltroSol4& f, db::Params& v) {
  // Values are appended in the order of their placeholders. Callers put the herd first in v, since
  // its placeholder stands ahead of this text.
  QString c;
  if (!f.desde.isEmpty() && !f.hasta.isEmpty()) {
    // Both ends are included; a range given backwards, such as 2021 to 2019, is not refused but
    // matches nothing.
    c += QStringLiteral(" AND anioganadero(f.FechaNacimiento) BETWEEN ? AND ?");
    v << f.desde.toInt() << f.hasta.toInt();
  }
  if (!f.sexo.isEmpty()) {
    c += QStringLiteral(" AND f.Sexo = ?");
    v << f.sexo;
  }
  if (f.estado == FiltroSol4::Estado::Altas)
    c += QStringLiteral(" AND f.FechaBaja IS NULL");
  else if (f.estado == FiltroSol4::Estado::Bajas)
    c += QStringLiteral(" AND f.FechaBaja IS NOT NULL");
  return c;
}

// Shared by the list on screen and the printed lines, so the sheet follows the default order of
// the screen; the key at the end settles ties.
const char* kOrdenSol4 = " ORDER BY f.Sexo, val(ifnull(f.Numero, 0)), f.FechaNacimiento, f.A_Fichas";

}  // namespace

db::Snapshot ListaSol4(const FiltroSol4& f, int orden) {
  db::Params v{g::idGanaderia};
  const QString c = condicionSol4(f, v);
  return core::bd().snapshot(
      QStringLiteral("SELECT f.FechaNacimiento, f.sel, f.A_Fichas, f.NumeroIdentificacion, f.Sigla, f.Sexo, "
                     "formato(f.Numero, '000') AS Numero, f.Nombre, guarismo(f.FechaNacimiento) AS Guarismo "
                     "FROM T_FICHAS f WHERE f.A_Ganaderias = ?") +
          c +
          (orden == 1 ? QStringLiteral(" ORDER BY f.NumeroIdentificacion, f.A_Fichas")
                      : QString::fromLatin1(kOrdenSol4)),
      v);
}

// Adds marks without clearing those outside the filter, so marking under one filter after another
// accumulates animals.
void MarcaListaSol4(const FiltroSol4& f) {
  db::Params v{g::idGanaderia};
  const QString c = condicionSol4(f, v);
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (SELECT f.A_Fichas FROM T_FICHAS f "
                                    "WHERE f.A_Ganaderias = ?") +
                         c + QStringLiteral(")"),
                     v);
}

void MarcaListaSol4(const Perfil& p, const FiltroSol4& f) {
  if (p.marca != Marca::SelYFila) return MarcaListaSol4(f);
  db::Params v{g::idGanaderia};
  const QString c = condicionSol4(f, v);
  const QString lista = QStringLiteral("SELECT f.A_Fichas FROM T_FICHAS f WHERE f.A_Ganaderias = ?") + c;
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    // Animals that already have a row are skipped, as a second one would print them twice: if the
    // filter finds 4, 7 and 9 and 7 is present, 4 and 9 are added. They go in by key, and
    // LineasSol4 prints by rowid.
    bd.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT A_Fichas FROM (%3) l WHERE NOT EXISTS "
                              "(SELECT 1 FROM %1 w WHERE w.%2 = l.A_Fichas) ORDER BY A_Fichas")
                   .arg(q(p.tabla), q(p.columnaFicha), lista),
               v);
    // The same values serve again because this statement contains the filter once, just like the
    // insert.
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (%1)").arg(lista), v);
  });
}

// Where marks are work rows the lines follow the order in which they were added, not the list's
// order; other profiles read sel in the current herd.
db::Snapshot LineasSol4(const Perfil& p) {
  if (p.marca != Marca::SelYFila) return LineasSol4();
  return core::bd().snapshot(
      QStringLiteral(
          "SELECT f.sel, w.%2 AS a_fichas, f.NumeroIdentificacion AS numeroidentificacion, f.Sigla AS sigla, "
          "f.Sexo AS sexo, formato(f.Numero, '000') AS numero, f.Nombre AS nombre, f.FechaNacimiento, "
          "guarismo(f.FechaNacimiento, %3) AS Guarismo FROM %1 w LEFT JOIN T_FICHAS f "
          "ON f.A_Fichas = w.%2 ORDER BY w.rowid")
          .arg(q(p.tabla), q(p.columnaFicha))
          .arg(p.digitosGuarismo));
}

db::Snapshot LineasSol4() {
  return core::bd().snapshot(
      QStringLiteral(
          "SELECT f.sel, f.A_Fichas AS a_fichas, f.NumeroIdentificacion AS numeroidentificacion, "
          "f.Sigla AS sigla, f.Sexo AS sexo, formato(f.Numero, '000') AS numero, f.Nombre AS nombre, "
          "guarismo(f.FechaNacimiento) AS Guarismo FROM T_FICHAS f WHERE f.A_Ganaderias = ? AND f.sel <> 0") +
          QString::fromLatin1(kOrdenSol4),
      {g::idGanaderia});
}

// GL1 ------------------------------------------------------------------------------

db::Snapshot LotesGL1(qint32 ademas, const QString& orden) {
  // Gives the batches still without a GL1 date, plus the batch ademas even if it has one. The
  // inner join leaves out a batch whose animal has no record. By default open batches come first,
  // since FechaFin IS NOT NULL is 0 for them and 1 for the ended ones.
  return core::bd().snapshot(
      QStringLiteral(
          "SELECT l.A_Lotes, l.FechaInicio, l.FechaFin, l.FechaGL1, l.A_Ganaderias, l.Observaciones, "
          "l.A_Fichas, s.Nombre, formato(s.Numero, '000') AS numero, s.FechaNacimiento, s.Sexo, "
          "guarismo(s.FechaNacimiento) AS GUARISMO, s.Sigla, l.fechafinGL1 FROM T_LOTES l "
          "JOIN T_FICHAS s ON s.A_Fichas = l.A_Fichas "
          "WHERE l.A_Fichas > 0 AND l.A_Ganaderias = ? AND (l.FechaGL1 IS NULL OR l.A_Lotes = ?) ORDER BY ") +
          (orden.isEmpty() ? QStringLiteral("l.FechaFin IS NOT NULL, l.FechaFin, l.A_Lotes") : orden),
      {g::idGanaderia, ademas});
}

// Repeats the conditions of LotesGL1 except the date: true means that the date alone keeps the
// batch off that list, and passing it as ademas would show it.
bool LoteFueraPorFechaGL1(qint32 idLote) {
  return core::bd()
             .scalar(QStringLiteral("SELECT count(*) FROM T_LOTES l JOIN T_FICHAS s ON s.A_Fichas = l.A_Fichas "
                                    "WHERE l.A_Lotes = ? AND l.A_Fichas > 0 AND l.A_Ganaderias = ? "
                                    "AND l.FechaGL1 IS NOT NULL"),
                     {idLote, g::idGanaderia})
             .toInt() > 0;
}

int PreparaLineasGL1(qint32 idLote) {
  db::Database& bd = core::bd();
  int n = 0;
  bd.transaccion([&] {
    // Removes the rows with a female key of 0 from every batch, not just this one.
    bd.execute(QStringLiteral("DELETE FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = 0"));
    // The inner join counts the rows whose female has a record in T_FICHAS.
    n = bd.scalar(QStringLiteral("SELECT count(*) FROM T_HEMBRAS_LOTE h JOIN T_FICHAS f "
                                 "ON f.A_Fichas = h.A_Fichas_Vaca WHERE h.A_Lotes = ?"),
                  {idLote})
            .toInt();
  });
  return n;
}

// The left join returns the batch even when its animal has no record; an unknown batch gives an
// empty result.
db::Snapshot CabeceraLoteGL1(qint32 idLote) {
  return core::bd().snapshot(
      QStringLiteral("SELECT l.A_Lotes, l.FechaInicio, l.FechaFin, l.FechaGL1, l.A_Explotaciones, l.A_Ganaderias, "
                     "l.A_Fichas, s.Nombre, s.Sigla, formato(s.Numero, '000') AS numero, "
                     "guarismo(s.FechaNacimiento) AS GUARISMOM, l.fechafinGL1, s.Resena AS resenaM FROM T_LOTES l "
                     "LEFT JOIN T_FICHAS s ON s.A_Fichas = l.A_Fichas WHERE l.A_Lotes = ?"),
      {idLote});
}

// The filter drops keys of 0 or null by itself, so reading the lines doesn't depend on
// PreparaLineasGL1 having run.
db::Snapshot LineasGL1(qint32 idLote) {
  return core::bd().snapshot(
      QStringLiteral(
          "SELECT h.A_Hembras_Lote, h.A_Fichas_Vaca, f.Sexo AS sexo, formato(f.Numero, '000') AS numeroV, "
          "f.Nombre, f.Sigla, guarismo(f.FechaNacimiento) AS GUARISMOH, guarismo(f.FechaNacimiento, 2) AS GUARISMO2, "
          "f.Resena AS resena FROM T_HEMBRAS_LOTE h "
          "LEFT JOIN T_FICHAS f ON f.A_Fichas = h.A_Fichas_Vaca "
          "WHERE h.A_Lotes = ? AND h.A_Fichas_Vaca <> 0 "
          "ORDER BY h.A_Fichas_Vaca DESC, h.A_Hembras_Lote"),
      {idLote});
}

// Overwrites any earlier date; from then on LotesGL1 lists the batch only when it is asked for as
// ademas.
void EstampaGL1(qint32 idLote, const QDate& fecha) {
  core::bd().execute(QStringLiteral("UPDATE T_LOTES SET FechaGL1 = ? WHERE A_Lotes = ?"),
                     {db::fechaIso(fecha), idLote});
}

// Gives the reason why a sale can't have this date, or an empty text when it can or when the
// profile isn't a sale. It examines the marked animals, including those beyond the sheet's last
// line.
QString FechaVentaImposible(const Perfil& p, const QDate& fecha, const QDate& hoy) {
  if (!p.sello.venta || !p.tabla) return {};
  // In descending order SQLite puts nulls last, so an animal without a birth date is picked only
  // when none has one.
  const db::Snapshot s =
      core::bd().snapshot(QStringLiteral("SELECT f.FechaNacimiento, f.Nombre, f.NumeroIdentificacion FROM T_FICHAS f "
                                         "WHERE f.A_Fichas IN (%1) ORDER BY f.FechaNacimiento DESC, f.A_Fichas LIMIT 1")
                              .arg(listados(p)));
  // The youngest animal decides: a date before its birth is before every
  // other's too; a future date is refused whoever is listed.
  if (s.vacio()) return core::FechaImposible(core::TipoFecha::Baja, fecha, {}, {}, hoy);
  return core::FechaImposible(core::TipoFecha::Baja, fecha, db::aFecha(s.campo(0)),
                              core::NombreEjemplar(core::TextoDeValor(s.campo(1)), core::TextoDeValor(s.campo(2))),
                              hoy);
}

// Ends the document: with si it stamps the listed animals, and in both cases it empties the work
// table. An impossible sale date throws before the transaction starts, leaving marks and table as
// they were.
void CierraDocumento(const Perfil& p, bool si, const QDate& fecha) {
  if (si) {
    const QString motivo = FechaVentaImposible(p, fecha, QDate::currentDate());
    if (!motivo.isEmpty()) throw core::Rechazo(motivo);
  }
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    if (si) {
      // This is SQL text that each update evaluates anew against the work table, so the delete has
      // to stay last.
      const QString lista = listadosEnHoja(p);
      if (p.sello.tablaImpreso)
        bd.execute(
            QStringLiteral("UPDATE %1 SET impreso = 1 WHERE a_fichas IN (%2)").arg(q(p.sello.tablaImpreso), lista));
      if (p.sello.venta) {
        // A sale also takes the animal out of the herd on the same date, hence the date bound
        // twice. If T_CAUSABAJA has no cause with code G the subquery gives null, and the cause
        // key is left null.
        bd.execute(QStringLiteral("UPDATE T_FICHAS SET %1 = ?, FechaBaja = ?, CausaBaja = 'G', A_CausaBaja = "
                                  "(SELECT A_CausaBaja FROM T_CAUSABAJA WHERE codcausabaja = 'G' "
                                  "ORDER BY A_CausaBaja LIMIT 1) WHERE A_Fichas IN (%2)")
                       .arg(q(p.sello.columna), lista),
                   {db::fechaIso(fecha), db::fechaIso(fecha)});
      } else if (p.sello.columna) {
        // With soloVacia an animal that already has a date keeps it, so closing a second document
        // doesn't replace the first one's stamp.
        bd.execute(QStringLiteral("UPDATE T_FICHAS SET %1 = ? WHERE A_Fichas IN (%2)%3")
                       .arg(q(p.sello.columna), lista,
                            p.sello.soloVacia ? QStringLiteral(" AND %1 IS NULL").arg(q(p.sello.columna)) : QString()),
                   {db::fechaIso(fecha)});
      }
    }
    bd.execute(QStringLiteral("DELETE FROM ") + q(p.tabla));
  });
}

}  // namespace herdbook
