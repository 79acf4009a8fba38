/*
 * Supplies three grouped reports: bullfights by plaza, bullfights by torero and tientas by torero.
 * The user's choice lives in the `sel` column of T_PLAZAS and T_TOREROS, so it has to be stored
 * through the mark functions before the rows are read. Each Filas function returns a snapshot of
 * the marked entries sorted by group, and the matching Documento function hands that snapshot to
 * one shared layout. The layout finds its values by column name, so the aliases in a query and the
 * names in its column list must change together.
 */
#include "bullfights/InformesToros.h"

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"

namespace bullfights {

namespace {

db::Database& bd() { return core::bd(); }

// Table and key names can't be bound as parameters, so they are put into the SQL text. They come
// from the enum and from nowhere else.
QString tabla(Marcas m) { return m == Marcas::Plazas ? QStringLiteral("T_PLAZAS") : QStringLiteral("T_TOREROS"); }
QString clave(Marcas m) { return m == Marcas::Plazas ? QStringLiteral("A_Plazas") : QStringLiteral("A_Toreros"); }

// The expression refers to T_FICHAS by its full name, so a query that embeds it must join that
// table without an alias.
QString codGen() { return cg::expresionSql(QStringLiteral("T_FICHAS"), cg::Variante::NumeroTalCual2); }

// Extends a query that already has its WHERE clause, and adds the two values in the same step, so
// placeholders and parameters stay in line. date() drops a time of day, which keeps entries from
// the last day inside the range. While the range is active, rows with a null date fall out.
void rango(QString& sql, db::Params& p, const QString& campo, const RangoFechas& r) {
  if (!r.activo()) return;
  sql += QStringLiteral(" AND date(%1) BETWEEN ? AND ?").arg(campo);
  p << db::fechaIso(r.desde) << db::fechaIso(r.hasta);
}

}  // namespace

db::Snapshot ListaMarcas(Marcas m) {
  // The second %2 adds the key to the order, so equal names keep a fixed sequence. The first
  // column is named after the key, A_Plazas or A_Toreros, depending on the list.
  return bd().snapshot(
      QStringLiteral("SELECT %2, Nombre, sel FROM %1 ORDER BY Nombre, %2").arg(tabla(m), clave(m)));
}

void MarcaTodas(Marcas m, bool marcar) {
  bd().execute(QStringLiteral("UPDATE %1 SET sel = ?").arg(tabla(m)), {marcar ? 1 : 0});
}

void CambiaMarca(Marcas m, qint64 id) {
  // ifnull is needed because NOT NULL stays null in SQL: a row never marked would remain unmarked.
  // Here null and 0 become 1, and 1 becomes 0.
  bd().execute(QStringLiteral("UPDATE %1 SET sel = NOT ifnull(sel, 0) WHERE %2 = ?").arg(tabla(m), clave(m)), {id});
}

int BuscaNombreMarcas(const db::Snapshot& lista, const QString& texto) {
  // A snapshot without a Nombre column gives -1, as a failed search does.
  const int c = lista.columnas().indice(QStringLiteral("Nombre"));
  if (c < 0) return -1;
  const auto& f = lista.filas();
  // The whole list is tried for an equal name before beginnings are considered. In a list with
  // "Ronda Vieja" before "Ronda", the text "Ronda" gives row 1, not row 0.
  for (int i = 0; i < f.size(); ++i)
    if (!f[i][c].isNull() && db::comparaTexto(f[i][c].toString(), texto) == 0) return i;
  // Both sides are folded with pliegaTexto before comparing. A text that folds to nothing matches
  // the first row with a name, since every string starts with the empty one.
  const QString p = db::pliegaTexto(texto);
  for (int i = 0; i < f.size(); ++i)
    if (!f[i][c].isNull() && db::pliegaTexto(f[i][c].toString()).startsWith(p)) return i;
  return -1;
}

db::Snapshot FilasInformePlazas(qint32 idGanaderia) {
  // The plain JOIN drops marked plazas without bullfights, while the LEFT JOINs keep a bullfight
  // that has no bulls yet as one row with empty animal columns. That is why Encierro is tested in
  // the ON clause: in the WHERE clause it would remove those rows. Sorting by name and then key
  // keeps two plazas of the same name apart.
  const QString sql =
      QStringLiteral(
          "SELECT %1 AS CodGen, T_FICHAS.PuntuaTemp AS puntuatemp, T_PLAZAS.A_Plazas AS a_plazas, "
          "T_TOREROS.A_Toreros, T_TOREROS.Nombre AS NombreTorero, T_FICHAS.Nombre AS NombreFicha, T_FICHAS.Numero, "
          "T_LIDIAS.FechaLidia, T_PLAZAS.Nombre AS NombrePlaza, T_REPRESENTANTES.Nombre AS NombreRepresentante, "
          "T_LOCALIDADES.Localidad, T_EMPRESARIOS.Nombre AS NombreEmpresario "
          "FROM T_PLAZAS JOIN T_LIDIAS ON T_PLAZAS.A_Plazas = T_LIDIAS.A_Plazas "
          "LEFT JOIN T_REPRESENTANTES ON T_LIDIAS.A_Representantes = T_REPRESENTANTES.A_Representantes "
          "LEFT JOIN T_LOCALIDADES ON T_LIDIAS.A_Localidades = T_LOCALIDADES.A_Localidades "
          "LEFT JOIN T_EMPRESARIOS ON T_LIDIAS.A_Empresarios = T_EMPRESARIOS.A_Empresarios "
          "LEFT JOIN T_TOROS_LIDIA ON T_LIDIAS.A_Lidias = T_TOROS_LIDIA.A_Lidias AND T_TOROS_LIDIA.Encierro = 0 "
          "LEFT JOIN T_FICHAS ON T_TOROS_LIDIA.A_Fichas = T_FICHAS.A_Fichas "
          "LEFT JOIN T_TOREROS ON T_TOROS_LIDIA.A_Toreros = T_TOREROS.A_Toreros "
          "WHERE T_PLAZAS.sel <> 0 AND T_LIDIAS.A_Ganaderias = ? "
          "ORDER BY T_PLAZAS.Nombre, T_PLAZAS.A_Plazas, date(T_LIDIAS.FechaLidia), T_LIDIAS.A_Lidias, "
          "T_TOREROS.Nombre, T_TOROS_LIDIA.A_Toros_Lidia")
          .arg(codGen());
  return bd().snapshot(sql, {idGanaderia});
}

db::Snapshot FilasInformeToreros(qint32 idGanaderia, const RangoFechas& r) {
  // Starts from the torero, so bullfights whose bulls have no torero don't appear. The text stops
  // after the WHERE clause because the date range still has to go in before the order.
  QString sql =
      QStringLiteral(
          "SELECT T_TOROS_LIDIA.A_Toros_Lidia, T_TOREROS.A_Toreros, T_FICHAS.PuntuaTemp AS puntuatemp, "
          "T_TOREROS.Nombre AS NombreTorero, T_FICHAS.Nombre AS NombreFicha, T_FICHAS.Numero, T_LIDIAS.FechaLidia, "
          "T_PLAZAS.Nombre AS NombrePlaza, T_REPRESENTANTES.Nombre AS NombreRepresentante, %1 AS CodGen, "
          "T_LOCALIDADES.Localidad, T_EMPRESARIOS.Nombre AS NombreEmpresario "
          "FROM T_TOREROS JOIN T_TOROS_LIDIA ON T_TOREROS.A_Toreros = T_TOROS_LIDIA.A_Toreros "
          "AND T_TOROS_LIDIA.Encierro = 0 "
          "JOIN T_LIDIAS ON T_TOROS_LIDIA.A_Lidias = T_LIDIAS.A_Lidias "
          "LEFT JOIN T_PLAZAS ON T_LIDIAS.A_Plazas = T_PLAZAS.A_Plazas "
          "LEFT JOIN T_REPRESENTANTES ON T_LIDIAS.A_Representantes = T_REPRESENTANTES.A_Representantes "
          "LEFT JOIN T_LOCALIDADES ON T_LIDIAS.A_Localidades = T_LOCALIDADES.A_Localidades "
          "LEFT JOIN T_EMPRESARIOS ON T_LIDIAS.A_Empresarios = T_EMPRESARIOS.A_Empresarios "
          "LEFT JOIN T_FICHAS ON T_TOROS_LIDIA.A_Fichas = T_FICHAS.A_Fichas "
          "WHERE T_TOREROS.sel <> 0 AND T_LIDIAS.A_Ganaderias = ?")
          .arg(codGen());
  // The herd comes first because its placeholder stands before those that rango appends.
  db::Params p{idGanaderia};
  rango(sql, p, QStringLiteral("T_LIDIAS.FechaLidia"), r);
  sql += QStringLiteral(
      " ORDER BY T_TOREROS.Nombre, T_TOREROS.A_Toreros, date(T_LIDIAS.FechaLidia), T_TOROS_LIDIA.A_Toros_Lidia");
  return bd().snapshot(sql, p);
}

db::Snapshot FilasInformeTorerosTienta(qint32 idGanaderia, const RangoFechas& r) {
  // Tientas carry their own herd, so no bullfight table takes part. Entries without an animal key
  // are left out; one whose key has no row in T_FICHAS still appears, with empty animal columns.
  QString sql = QStringLiteral(
                    "SELECT T_TIENTAS.FechaTienta AS fechatienta, T_TIENTAS.Lugar AS lugar, T_TOREROS.A_Toreros, "
                    "T_FICHAS.PuntuaTemp, T_TOREROS.Nombre AS NombreTorero, T_FICHAS.Nombre AS NombreFicha, "
                    "T_FICHAS.Numero, %1 AS CodGen "
                    "FROM T_TOREROS JOIN T_TIENTAS ON T_TOREROS.A_Toreros = T_TIENTAS.A_Toreros "
                    "LEFT JOIN T_FICHAS ON T_TIENTAS.A_Fichas = T_FICHAS.A_Fichas "
                    "WHERE T_TIENTAS.A_Fichas IS NOT NULL AND T_TOREROS.sel <> 0 AND T_TIENTAS.A_Ganaderias = ?")
                    .arg(codGen());
  db::Params p{idGanaderia};
  rango(sql, p, QStringLiteral("T_TIENTAS.FechaTienta"), r);
  sql += QStringLiteral(
      " ORDER BY T_TOREROS.Nombre, T_TOREROS.A_Toreros, date(T_TIENTAS.FechaTienta), T_TIENTAS.A_Tientas");
  return bd().snapshot(sql, p);
}

namespace {

using informe::Columna;
using informe::mm;

// Shared by the three reports. `campoGrupo` decides where a group begins and `campoNombreGrupo` is
// what the reader sees, so two toreros of the same name get separate groups.
informe::Documento documento(const QString& titulo, const QString& ganaderia, const db::Snapshot& filas,
                             const QVector<Columna>& columnas, const QString& campoGrupo,
                             const QString& rotuloGrupo, const QString& campoNombreGrupo, const QString& textoGrupo) {
  informe::Documento d(titulo, true);
  // The heading is drawn from `red.y` downwards, and each step adds the measured height of the
  // text plus a gap of 1 or 4 mm, so a taller font pushes the table down by itself. Title and herd
  // are captured by value.
  informe::Redactor r(d, [titulo, ganaderia](informe::Redactor& red) {
    const informe::Fuente f = informe::Fuente().tam(14).bold();
    red.texto(QRectF(red.izquierda(), red.y, red.anchoUtil(), informe::alto(titulo, f)), titulo, f,
              Qt::AlignHCenter | Qt::AlignTop);
    red.y += informe::alto(titulo, f) + mm(1);
    const informe::Fuente g = informe::Fuente().tam(11);
    const QString linea = QStringLiteral("Ganadería: ") + ganaderia;
    red.texto(QRectF(red.izquierda(), red.y, red.anchoUtil(), informe::alto(linea, g)), linea, g,
              Qt::AlignHCenter | Qt::AlignTop);
    red.y += informe::alto(linea, g) + mm(4);
  });
  informe::OpcionesTabla o;
  o.cuerpo = informe::Fuente().tam(9);
  o.cabecera = informe::Fuente().tam(9).bold();
  o.campoGrupo = campoGrupo;
  // "Plaza: X" on the page; the name in its own column in Excel.
  o.tituloGrupo = [rotuloGrupo, campoNombreGrupo](const db::Snapshot& s) {
    return rotuloGrupo + QStringLiteral(": ") + core::TextoDeValor(s.campo(campoNombreGrupo));
  };
  o.columnaGrupoExcel = rotuloGrupo;
  // Hands over the raw value, while the page title above turns it into text.
  o.valorGrupoExcel = [campoNombreGrupo](const db::Snapshot& s) { return s.campo(campoNombreGrupo); };
  o.textoTotalGrupo = textoGrupo;
  o.textoTotal = QStringLiteral("Total");
  informe::tabla(r, filas, columnas, o);
  // Called after the table and before the document is returned, as the writer works on `d` by
  // reference.
  r.termina();
  return d;
}

Columna fecha(const QString& titulo, const QString& campo) {
  Columna c(titulo, mm(22), Qt::AlignLeft);
  // The column gets no field name; this function fetches the value and formats it as a date
  // instead.
  c.valor = [campo](const db::Snapshot& s) { return informe::fecha(s.campo(campo)); };
  return c;
}

}  // namespace

informe::Documento DocumentoInformePlazas(const db::Snapshot& filas, const QString& ganaderia) {
  // The widths add up to 267 mm, with 22 for the date, so widening one column means narrowing
  // another to keep the total. The plaza has no column because it heads each group.
  return documento(
      QStringLiteral("Espectáculos por plaza"), ganaderia, filas,
      {fecha(QStringLiteral("Fecha"), QStringLiteral("FechaLidia")),
       Columna(QStringLiteral("Localidad"), mm(34), Qt::AlignLeft, QStringLiteral("Localidad")),
       Columna(QStringLiteral("Empresario"), mm(36), Qt::AlignLeft, QStringLiteral("NombreEmpresario")),
       Columna(QStringLiteral("Representante"), mm(36), Qt::AlignLeft, QStringLiteral("NombreRepresentante")),
       Columna(QStringLiteral("Cod. Genealógico"), mm(26), Qt::AlignLeft, QStringLiteral("CodGen")),
       Columna(QStringLiteral("Nombre"), mm(34), Qt::AlignLeft, QStringLiteral("NombreFicha")),
       Columna(QStringLiteral("Torero"), mm(38), Qt::AlignLeft, QStringLiteral("NombreTorero")),
       Columna(QStringLiteral("Puntuación"), mm(41), Qt::AlignLeft, QStringLiteral("puntuatemp"))},
      QStringLiteral("a_plazas"),
      QStringLiteral("Plaza"), QStringLiteral("NombrePlaza"),
      QStringLiteral("Total"));
}

informe::Documento DocumentoInformeToreros(const db::Snapshot& filas, const QString& ganaderia) {
  // Same rows as a bullfight listing, but with the plaza as a column and the torero as group
  // heading. The widths add up to 253 mm.
  return documento(
      QStringLiteral("Espectáculos por torero"), ganaderia, filas,
      {fecha(QStringLiteral("Fecha"), QStringLiteral("FechaLidia")),
       Columna(QStringLiteral("Plaza"), mm(36), Qt::AlignLeft, QStringLiteral("NombrePlaza")),
       Columna(QStringLiteral("Localidad"), mm(32), Qt::AlignLeft, QStringLiteral("Localidad")),
       Columna(QStringLiteral("Empresario"), mm(34), Qt::AlignLeft, QStringLiteral("NombreEmpresario")),
       Columna(QStringLiteral("Representante"), mm(34), Qt::AlignLeft, QStringLiteral("NombreRepresentante")),
       Columna(QStringLiteral("Cod. Genealógico"), mm(26), Qt::AlignLeft, QStringLiteral("CodGen")),
       Columna(QStringLiteral("Nombre"), mm(34), Qt::AlignLeft, QStringLiteral("NombreFicha")),
       Columna(QStringLiteral("Puntuación"), mm(35), Qt::AlignLeft, QStringLiteral("puntuatemp"))},
      QStringLiteral("A_Toreros"),
      QStringLiteral("Torero"), QStringLiteral("NombreTorero"),
      QStringLiteral("Total"));
}

informe::Documento DocumentoInformeTorerosTienta(const db::Snapshot& filas, const QString& ganaderia) {
  // Uses the aliases of the tienta query, `fechatienta` and `lugar`. With five columns the score
  // gets 95 mm, and the total is again 267.
  return documento(
      QStringLiteral("Tientas por torero"), ganaderia, filas,
      {fecha(QStringLiteral("Fecha"), QStringLiteral("fechatienta")),
       Columna(QStringLiteral("Lugar"), mm(60), Qt::AlignLeft, QStringLiteral("lugar")),
       Columna(QStringLiteral("Cod. Genealógico"), mm(30), Qt::AlignLeft, QStringLiteral("CodGen")),
       Columna(QStringLiteral("Nombre"), mm(60), Qt::AlignLeft, QStringLiteral("NombreFicha")),
       Columna(QStringLiteral("Puntuación"), mm(95), Qt::AlignLeft, QStringLiteral("PuntuaTemp"))},
      QStringLiteral("A_Toreros"),
      QStringLiteral("Torero"), QStringLiteral("NombreTorero"),
      QStringLiteral("Total"));
}

}  // namespace bullfights
