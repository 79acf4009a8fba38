/*
 * Turns a filter into a WHERE clause with bound values, lists the current herd's animals that pass
 * it, and switches the exclusion of chosen animals on or off. The type picks the flag column, the
 * date column and the table of saved rows, so the same statements serve GL3 and GL4. A set of
 * animals reaches SQL through one temporary key table, refilled by cargaClaves before each use.
 * The printed list takes its animals by key and uses the filter only for titles and order. A
 * filter has to pass CompruebaFiltroEditor first, because the condition converts the exit year
 * without checking it.
 */
#include "herdbook/EditorGL.h"

#include "core/Busquedas.h"
#include "core/Globales.h"

namespace herdbook {

namespace {

db::Database& bd() { return core::bd(); }

// A column name cannot be bound as a parameter, so these helpers return fixed literals that are
// pasted into the SQL text.
const char* bandera(FiltroEditor::Tipo t) { return t == FiltroEditor::Tipo::GL3 ? "nomostrarGL3" : "nomostrarGL4"; }
// The hyphen is why RecuperaEditor puts this name in double quotes; bare, SQL would read it as a
// subtraction.
const char* fechaDocumento(FiltroEditor::Tipo t) { return t == FiltroEditor::Tipo::GL3 ? "FechaGL-3" : "FechaGL-4"; }
const char* guardados(FiltroEditor::Tipo t) {
  return t == FiltroEditor::Tipo::GL3 ? "T_EJEMPLARES_GL3" : "T_EJEMPLARES_GL4";
}
QString nombreTipo(FiltroEditor::Tipo t) {
  return t == FiltroEditor::Tipo::GL3 ? QStringLiteral("GL3") : QStringLiteral("GL4");
}

// Left joins keep an animal without destination or exit cause, such as one still in the herd. The
// text ends in a space because the condition is appended straight to it.
const QString kDesde = QStringLiteral(
    " FROM T_FICHAS LEFT JOIN T_DESTINOS ON T_FICHAS.A_Destinos = T_DESTINOS.A_Destinos "
    "LEFT JOIN T_CAUSABAJA ON T_FICHAS.A_CausaBaja = T_CAUSABAJA.A_CausaBaja ");

// InformeEditor finds its columns by these aliases, so renaming one here means renaming it there
// too. guarismo and cg are not built into SQLite and must be registered on the connection.
const QString kCampos = QStringLiteral(
    "T_FICHAS.Nombre AS nombre, T_FICHAS.NumeroIdentificacion AS numeroidentificacion, "
    "T_DESTINOS.Descripcion AS destino, T_FICHAS.FechaBaja AS fechabaja, T_CAUSABAJA.Descripcion AS causabaja, "
    "guarismo(T_FICHAS.FechaNacimiento, 3) AS guarismo, T_FICHAS.A_Fichas AS codigo, "
    "cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero) AS COD");

// The condition of the filter with its values bound.
QString condicion(const FiltroEditor& f, db::Params& p) {
  // Placeholders are positional: each clause with a ? pushes its value in the same step, so
  // clauses can be skipped or moved only together with their value.
  QStringList c;
  const QString flag = QStringLiteral("T_FICHAS.%1").arg(QLatin1String(bandera(f.tipo)));
  if (f.excluidos == FiltroEditor::Excluidos::Si) c << flag + QStringLiteral(" <> 0");
  if (f.excluidos == FiltroEditor::Excluidos::No) c << flag + QStringLiteral(" = 0");
  // An animal without a birth date has no guarismo and passes no range.
  const QString gmo = QStringLiteral("guarismo(T_FICHAS.FechaNacimiento, 3) COLLATE BINARY");
  // Both ends are included and compared as text, so a bound needs its leading zeros: "015" sorts
  // before "020", but "15" sorts after it. A range from "998" to "003" passes nothing.
  if (!f.guarismoDesde.isEmpty()) {
    c << QStringLiteral("T_FICHAS.FechaNacimiento IS NOT NULL AND %1 >= ?").arg(gmo);
    p << f.guarismoDesde;
  }
  if (!f.guarismoHasta.isEmpty()) {
    c << QStringLiteral("T_FICHAS.FechaNacimiento IS NOT NULL AND %1 <= ?").arg(gmo);
    p << f.guarismoHasta;
  }
  if (f.sexo == FiltroEditor::Sexo::Macho) c << QStringLiteral("T_FICHAS.Sexo = 'M'");
  if (f.sexo == FiltroEditor::Sexo::Hembra) c << QStringLiteral("T_FICHAS.Sexo = 'H'");
  if (f.situacion == FiltroEditor::Situacion::Alta) c << QStringLiteral("T_FICHAS.FechaBaja IS NULL");
  if (f.situacion == FiltroEditor::Situacion::Baja) c << QStringLiteral("T_FICHAS.FechaBaja IS NOT NULL");
  // toInt gives 0 for text that is no number, which would silently search for year 0.
  if (!f.anoBaja.trimmed().isEmpty()) {
    c << QStringLiteral("anio(T_FICHAS.FechaBaja) = ?");
    p << f.anoBaja.trimmed().toInt();
  }
  if (!f.crotal.isEmpty()) {
    c << QStringLiteral("T_FICHAS.NumeroCrotal = ?");
    p << f.crotal;
  }
  // Added unconditionally, so the WHERE is never left empty and no other herd's animals are
  // listed.
  c << QStringLiteral("T_FICHAS.A_Ganaderias = ?");
  p << g::idGanaderia;
  return QStringLiteral("WHERE ") + c.join(QStringLiteral(" AND "));
}

// The animals of a set, in a temporary table of this connection.
void cargaClaves(const QVector<qint64>& animales) {
  // The table lasts as long as the connection, so later calls find it with the previous keys and
  // must empty it first.
  bd().execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS claves_editor (k INTEGER PRIMARY KEY)"));
  bd().execute(QStringLiteral("DELETE FROM temp.claves_editor"));
  // A repeated key is stored once: 7, 7, 9 leaves 7 and 9. An empty set leaves the table empty,
  // and the IN conditions then match nothing.
  db::Preparada alta(bd(), QStringLiteral("INSERT OR IGNORE INTO temp.claves_editor (k) VALUES (?)"));
  for (qint64 a : animales) alta.ejecuta({a});
}

}  // namespace

QString CompruebaFiltroEditor(const FiltroEditor& f) {
  // Starts true so that a blank year passes. " 2015 " is accepted after trimming; "2015a" or a
  // number too big for an int is refused.
  bool ok = true;
  if (!f.anoBaja.trimmed().isEmpty()) f.anoBaja.trimmed().toInt(&ok);
  return ok ? QString() : QStringLiteral("El año de baja debe ser un número, por ejemplo 2015.");
}

db::Snapshot EjemplaresEditor(const FiltroEditor& f) {
  db::Params p;
  // Built in its own statement because it also fills p, and C++ does not fix the order in which a
  // call's arguments are evaluated.
  const QString cond = condicion(f, p);
  // The key breaks ties, so animals with equal or no identification number keep a fixed order.
  const QString orden = f.orden == FiltroEditor::Orden::Codigo
                            ? QStringLiteral(" ORDER BY T_FICHAS.A_Fichas")
                            : QStringLiteral(" ORDER BY T_FICHAS.NumeroIdentificacion, T_FICHAS.A_Fichas");
  return bd().snapshot(QStringLiteral("SELECT T_FICHAS.%1 AS declarado, ").arg(QLatin1String(bandera(f.tipo))) +
                           kCampos + kDesde + cond + orden,
                       p);
}

// Only the flag changes; the document date and saved rows stay. The keys are taken as given, with
// no check of herd or filter.
void ExcluyeEditor(FiltroEditor::Tipo t, const QVector<qint64>& animales) {
  bd().transaccion([&] {
    cargaClaves(animales);
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET %1 = 1 WHERE A_Fichas IN (SELECT k FROM temp.claves_editor)")
                     .arg(QLatin1String(bandera(t))));
  });
}

void RecuperaEditor(FiltroEditor::Tipo t, const QVector<qint64>& animales) {
  bd().transaccion([&] {
    cargaClaves(animales);
    // Removes the animals from every saved document of the type, not just the latest. It shares
    // the transaction with the update below, so an animal cannot lose its saved rows and still
    // stay excluded.
    bd().execute(QStringLiteral("DELETE FROM %1 WHERE a_fichas IN (SELECT k FROM temp.claves_editor)")
                     .arg(QLatin1String(guardados(t))));
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET %1 = 0, \"%2\" = NULL "
                                "WHERE A_Fichas IN (SELECT k FROM temp.claves_editor)")
                     .arg(QLatin1String(bandera(t)), QLatin1String(fechaDocumento(t))));
  });
}

QString Titulo1Editor(const FiltroEditor& f, const QString& ganaderia, const QDate& hoy) {
  // The three values go in one arg call, so a herd name containing "%1" is not substituted again.
  return QStringLiteral("Informe %1(%2) - %3")
      .arg(nombreTipo(f.tipo), hoy.toString(QStringLiteral("dd/MM/yyyy")), ganaderia);
}

QString Titulo2Editor(const FiltroEditor& f) {
  QString t;
  switch (f.excluidos) {
    case FiltroEditor::Excluidos::Todos: t += QStringLiteral("Declarados y No declarados - "); break;
    case FiltroEditor::Excluidos::No: t += QStringLiteral("No Declarados - "); break;
    case FiltroEditor::Excluidos::Si: t += QStringLiteral("Declarados - "); break;
  }
  const bool d = !f.guarismoDesde.isEmpty(), h = !f.guarismoHasta.isEmpty();
  if (d && h)
    t += QStringLiteral("Guarismos mayor que %1 y menor que %2 - ").arg(f.guarismoDesde, f.guarismoHasta);
  else if (d)
    t += QStringLiteral("Guarismos mayor que %1 - ").arg(f.guarismoDesde);
  else if (h)
    t += QStringLiteral("Guarismos menor que %1 - ").arg(f.guarismoHasta);
  else
    t += QStringLiteral("Todos los guarismos - ");
  switch (f.sexo) {
    case FiltroEditor::Sexo::Macho: t += QStringLiteral("Sexo: Macho - "); break;
    case FiltroEditor::Sexo::Hembra: t += QStringLiteral("Sexo: Hembra - "); break;
    case FiltroEditor::Sexo::Ambos: t += QStringLiteral("Sexo: Todos - "); break;
  }
  switch (f.situacion) {
    case FiltroEditor::Situacion::Alta: t += QStringLiteral("Ejemplares Alta - "); break;
    case FiltroEditor::Situacion::Baja: t += QStringLiteral("Ejemplares Baja - "); break;
    case FiltroEditor::Situacion::Todos: t += QStringLiteral("Ejemplares Alta y Baja - "); break;
  }
  return t;
}

informe::Documento InformeEditor(const FiltroEditor& f, const QVector<qint64>& animales, const QDate& hoy) {
  // The filter's conditions are not applied again, so an animal changed since the listing is still
  // printed, with its present data.
  cargaClaves(animales);
  const QString cgExpr = QStringLiteral("cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero)");
  // Codigo sorts here by the cg text, whereas EjemplaresEditor sorts by A_Fichas, so paper and
  // screen can differ in order.
  const db::Snapshot filas = bd().snapshot(
      QStringLiteral("SELECT %1 AS CG, ").arg(cgExpr) + kCampos + kDesde +
      QStringLiteral("WHERE T_FICHAS.A_Fichas IN (SELECT k FROM temp.claves_editor)") +
      (f.orden == FiltroEditor::Orden::Codigo ? QStringLiteral(" ORDER BY %1, T_FICHAS.A_Fichas").arg(cgExpr)
                                               : QStringLiteral(" ORDER BY T_FICHAS.NumeroIdentificacion, "
                                                                "T_FICHAS.A_Fichas")));
  const QString titulo1 = Titulo1Editor(f, core::DameNombreGanaderia(g::idGanaderia), hoy);
  const QString titulo2 = Titulo2Editor(f);
  informe::Documento doc(titulo1);
  const informe::Fuente normal;
  // Holds the titles by reference, so they must outlive the writer. It moves r.y down 17 mm in all
  // (9 + 8), leaving the rows to start below both titles.
  auto cabecera = [&](informe::Redactor& r) {
    const double izq = r.izquierda(), ancho = r.anchoUtil();
    r.texto(QRectF(izq, r.y, ancho, informe::mm(8)), titulo1, normal.tam(13).bold(), Qt::AlignHCenter);
    r.y += informe::mm(9);
    r.texto(QRectF(izq, r.y, ancho, informe::mm(6)), titulo2, normal.tam(9), Qt::AlignHCenter);
    r.y += informe::mm(8);
  };
  informe::Redactor r(doc, cabecera);
  // The last item of each column must match an alias of the query above. The widths add up to 182
  // mm.
  const QVector<informe::Columna> columnas{
      {QStringLiteral("Código"), informe::mm(26), Qt::AlignLeft, QStringLiteral("CG")},
      {QStringLiteral("Num. Identificación"), informe::mm(30), Qt::AlignLeft, QStringLiteral("numeroidentificacion")},
      {QStringLiteral("Nombre"), informe::mm(34), Qt::AlignLeft, QStringLiteral("nombre")},
      {QStringLiteral("Destino"), informe::mm(28), Qt::AlignLeft, QStringLiteral("destino")},
      {QStringLiteral("F. Baja"), informe::mm(20), Qt::AlignLeft, QStringLiteral("fechabaja")},
      {QStringLiteral("Causa Baja"), informe::mm(32), Qt::AlignLeft, QStringLiteral("causabaja")},
      {QStringLiteral("Gmo."), informe::mm(12), Qt::AlignLeft, QStringLiteral("guarismo")}};
  informe::tabla(r, filas, columnas);
  r.termina();
  return doc;
}

}  // namespace herdbook
