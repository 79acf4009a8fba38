/*
 * Brings an exchange file into the local database in three stages: the file is checked, read whole
 * into memory, and merged. Keys differ between installations, so nothing is matched by key:
 * catalogue rows are compared by description and code, animals by the CG computed from four of
 * their fields. The merge corrects its own copy of the rows first, then adds catalogue rows, then
 * animals, and links parents last, because each step looks up what the earlier ones stored. Parent
 * links travel as CG text kept in the animal's row, which the relinking turns into local keys.
 * That last step works over the whole animal table, not just the new rows.
 */
#include "genealogy/Intercambio.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <stdexcept>

#include "animals/AltaEjemplar.h"
#include "core/Comprobaciones.h"
#include "core/Mensajes.h"
#include "genealogy/IntercambioTemporal.h"
#include "platform/CodigoGenealogico.h"
#include "platform/LectorBase.h"
#include "ui/Progreso.h"

// The import side of the genealogy exchange: reading a file, matching its
// catalogue rows with the local ones, merging its animals and relinking
// their parents.

namespace genealogy {

// Reading an exchange file

namespace {

// The tables the import reads and the columns it needs of each.
const QHash<QString, QStringList>& columnasLeidas() {
  // The least a file must hold to be accepted: CompruebaArchivoGenealogia refuses one that lacks
  // any table or column named here. The table names must be in upper case, since they are looked
  // up in the map of tablasDe; the columns may be in any case, as they are lowered before
  // comparing.
  static const QHash<QString, QStringList> c = {
      {"T_DESTINOS_GEN", {"A_Destinos", "codDestino", "Descripcion", "Cubricion", "Ganaderia", "Sexo", "GL3"}},
      {"T_RESENAS_GEN", {"codResena", "Abreviatura", "Desc_M", "Desc_H", "Basico"}},
      {"T_TOREROS_GEN", {"Nombre", "Telefono", "codTorero"}},
      {"T_FICHAS_GEN",
       {"a_fichas", "CausaBaja", "codMadre", "codPadre", "codDestino", "FechaBaja", "FechaDestete", "FechaNacimiento",
        "FechaUltimoParto", "A_Destinos", "Nombre", "Numero", "Observaciones", "Resena", "Sexo", "Sigla", "Tentado",
        "NumeroIdentificacion", "Explotacion", "FechaAlta", "A_Padre", "A_Madre", "Reproductor", "sel"}},
  };
  return c;
}

// The tables of the file by upper-case name.
QHash<QString, QString> tablasDe(lectura::Lector& l) {
  // The key is folded to upper case so that a lookup does not depend on how the file spells its
  // names, while the value keeps the file's own spelling for the calls to the reader. Of two names
  // that differ only in case, the last one listed stays.
  QHash<QString, QString> r;
  for (const QString& t : l.tablas()) r.insert(t.toUpper(), t);
  return r;
}

}  // namespace

// The checks run from the cheapest to the deepest (opening, kind of file, integrity, tables,
// columns) and stop at the first failure, so the user gets one reason.
QString CompruebaArchivoGenealogia(const QString& ruta) {
  const QString noEs = QStringLiteral("El archivo elegido no es un archivo de intercambio de genealogía.");
  QFile f(ruta);
  // Opened only to tell an unreadable file from one of the wrong kind; it is closed again before
  // the reader takes it.
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("No se puede leer el archivo elegido.");
  f.close();
  if (lectura::ClaseDeArchivo(ruta) == lectura::Clase::Desconocida) return noEs;
  try {
    auto l = lectura::AbreLector(ruta);
    // Integrity comes before the tables and columns, so that damage is reported as damage and not
    // as a missing table.
    if (!l->integro()) return QStringLiteral("El archivo elegido está dañado y no se puede importar.");
    const QHash<QString, QString> tablas = tablasDe(*l);
    // A QHash has no fixed order: when several tables are missing, which of them the message names
    // may change from run to run.
    for (auto it = columnasLeidas().cbegin(); it != columnasLeidas().cend(); ++it) {
      if (!tablas.contains(it.key())) return noEs + QStringLiteral(" Le falta la tabla %1.").arg(it.key());
      QSet<QString> tiene;
      for (const lectura::Columna& c : l->columnas(tablas.value(it.key()))) tiene.insert(c.nombre.toLower());
      for (const QString& c : it.value())
        if (!tiene.contains(c.toLower()))
          return noEs + QStringLiteral(" A la tabla %1 le falta la columna %2.").arg(it.key(), c);
    }
  } catch (const db::Error& e) {
    // Errors of the database layer become the answer to show; exceptions of other types go on to
    // the caller.
    return e.mensaje();
  }
  return {};
}

// A row becomes a hash from lower-case column name to value, so columns the import does not know
// are carried along harmlessly and one that is absent reads as an invalid QVariant.
ArchivoGenealogia ArchivoGenealogia::lee(const QString& ruta) {
  ArchivoGenealogia a;
  auto l = lectura::AbreLector(ruta);
  const QHash<QString, QString> tablas = tablasDe(*l);
  // A table that the file lacks gives an empty list, not an error. The catalogues below rely on
  // this, since CompruebaArchivoGenealogia does not demand them.
  const auto lee = [&](const char* tabla) {
    QVector<Fila> r;
    const QString nombre = tablas.value(QString::fromLatin1(tabla));
    if (nombre.isEmpty()) return r;
    const QVector<lectura::Columna> cols = l->columnas(nombre);
    for (const auto& f : l->filas(nombre)) {
      Fila fila;
      // Values and names are paired by position: the reader's rows must have their values in the
      // order that columnas() gives.
      for (int i = 0; i < cols.size(); ++i) fila.insert(cols[i].nombre.toLower(), f[i]);
      r << fila;
    }
    return r;
  };
  a.destinos = lee("T_DESTINOS_GEN");
  a.resenas = lee("T_RESENAS_GEN");
  a.toreros = lee("T_TOREROS_GEN");
  a.fichas = lee("T_FICHAS_GEN");
  // Ascending key order, with a missing key counting as 0 and equal keys staying in file order. It
  // decides the import: when two rows share a CG, the one with the lower a_fichas comes first and
  // is the one stored.
  std::stable_sort(a.fichas.begin(), a.fichas.end(), [](const Fila& x, const Fila& y) {
    return x.value(QStringLiteral("a_fichas")).toLongLong() < y.value(QStringLiteral("a_fichas")).toLongLong();
  });
  // The catalogues the key translation may need, when the file has them.
  for (const char* t : {"T_TIPOS_PUNTUACIONES_TIENTA_GEN", "T_TIPOS_PUNTUACIONES_LIDIA_GEN", "T_APARTADOS_GEN",
                        "T_SUBAPARTADOS_GEN", "T_TIPOS_CARACTERISTICAS_GEN", "T_CATEGORIAS_LIDIA_GEN",
                        "T_SUBCATEGORIAS_LIDIA_GEN", "T_TIPOS_CALIFICACIONES_LIDIA_GEN", "T_CATEGORIAS_TIENTA_GEN",
                        "T_SUBCATEGORIAS_TIENTA_GEN", "T_TIPOS_CALIFICACIONES_TIENTA_GEN",
                        "T_PUNTUACIONES_LIDIA_GEN", "T_PUNTUACIONES_TIENTA_GEN"})
    a.catalogos.insert(QString::fromLatin1(t), lee(t));
  // These three lists are also entered by table name because filaPorClave searches only in
  // catalogos. They are separate values: whoever changes a.destinos, a.toreros or a.fichas later
  // must insert them here again, as ImportaGenealogia does.
  a.catalogos.insert(QStringLiteral("T_DESTINOS_GEN"), a.destinos);
  a.catalogos.insert(QStringLiteral("T_TOREROS_GEN"), a.toreros);
  a.catalogos.insert(QStringLiteral("T_FICHAS_GEN"), a.fichas);
  return a;
}

// ---------------------------------------------------------------------------
// Matching

namespace {

using Fila = ArchivoGenealogia::Fila;

// "" rather than a null text, which would be bound as Null.
QString noNulo(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// The column may be written in any case, as it is lowered to the form of the row's keys. A Null or
// a column the file lacks gives an empty text.
QString texto(const Fila& f, const char* columna) { return f.value(QString::fromLatin1(columna).toLower()).toString(); }

// Takes the same four fields, in the same order, as the SQL function cg() is given over local
// rows, so that the two results can be compared. A change to one must be made to the other.
QString cgDeFila(const Fila& f) {
  return cg::codigo(texto(f, "Sigla"), db::aFecha(f.value(QStringLiteral("fechanacimiento"))), texto(f, "Sexo"),
                    texto(f, "Numero"));
}

// How one value of the file's row is compared with the local row.
enum class Modo {
  Descripcion,  // equal texts; a Null counts as ""
  Codigo,       // equal texts; a Null or "" matches a local Null or ""
  OrdenTexto,   // compared as texts
  OrdenNumero,  // compared as numbers
  TipoPuntuacion,  // the description of the score's type in the file
  CG,           // the CG of the file's animal
};

// One test of the WHERE clause that SacaIdEquivalente builds. Each condition adds exactly one "?"
// and one bound value, which keeps both lists in step.
struct Condicion {
  // Empty for Modo::CG, whose value comes from several columns and not from one.
  const char* columnaGen;  // column of the file's row
  const char* local;       // expression over the local row (alias x)
  Modo modo;
  // The key column of this types table must have the name given in columnaGen, since that name is
  // used for both lookups.
  const char* tablaTipo = nullptr;  // TipoPuntuacion: the file's types table
};

// One kind of key: where its row lies in the file, where its equivalents lie locally, and the
// conditions, joined by AND, that make two rows equivalent.
struct Clase {
  const char* tipo;
  const char* tablaGen;
  const char* claveGen;
  const char* tablaLocal;
  const char* claveLocal;
  QVector<Condicion> condiciones;
};

// A new kind needs an entry here and its file table loaded into catalogos by
// ArchivoGenealogia::lee; without the latter every lookup gives -1. Local names and expressions
// are put straight into the SQL text, so they must stay constants written here and never come from
// a file.
const QVector<Clase>& clases() {
  static const QVector<Clase> c = {
      {"Destinos", "T_DESTINOS_GEN", "A_Destinos", "T_DESTINOS", "A_Destinos",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion}, {"codDestino", "x.codDestino", Modo::Codigo}}},
      {"TiposPuntuacionesTienta", "T_TIPOS_PUNTUACIONES_TIENTA_GEN", "A_Tipos_Puntuaciones_Tienta",
       "T_TIPOS_PUNTUACIONES_TIENTA", "A_Tipos_Puntuaciones_Tienta",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion}, {"Orden", "x.Orden", Modo::OrdenTexto}}},
      {"TiposPuntuacionesLidia", "T_TIPOS_PUNTUACIONES_LIDIA_GEN", "A_Tipos_Puntuaciones_lidia",
       "T_TIPOS_PUNTUACIONES_LIDIA", "A_Tipos_Puntuaciones_lidia",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion}, {"Orden", "x.Orden", Modo::OrdenTexto}}},
      {"Apartados", "T_APARTADOS_GEN", "A_Apartados", "T_APARTADOS", "A_Apartados",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion}, {"Orden", "x.Orden", Modo::OrdenTexto}}},
      {"SubApartados", "T_SUBAPARTADOS_GEN", "A_SubAPartados", "T_SUBAPARTADOS", "A_SubAPartados",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion}, {"Orden", "x.Orden", Modo::OrdenNumero}}},
      {"TiposCaracteristicas", "T_TIPOS_CARACTERISTICAS_GEN", "A_Tipos_Caracteristicas", "T_TIPOS_CARACTERISTICAS",
       "A_Tipos_Caracteristicas",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion},
        {"CodCaracteristica", "x.CodCaracteristica", Modo::Codigo}}},
      {"CategoriasLidia", "T_CATEGORIAS_LIDIA_GEN", "A_Categorias_lidia", "T_CATEGORIAS_LIDIA", "A_Categorias_lidia",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion},
        {"CodCategoriaslidia", "x.CodCategoriaslidia", Modo::Codigo}}},
      {"SubCategoriasLidia", "T_SUBCATEGORIAS_LIDIA_GEN", "A_Subcategorias_lidia", "T_SUBCATEGORIAS_LIDIA",
       "A_Subcategorias_lidia",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion},
        {"CodCalificacionlidia", "x.CodCalificacionlidia", Modo::Codigo}}},
      {"TiposCalificacionesLidia", "T_TIPOS_CALIFICACIONES_LIDIA_GEN", "A_Tipos_Calificaciones_lidia",
       "T_TIPOS_CALIFICACIONES_LIDIA", "A_Tipos_Calificaciones_lidia",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion},
        {"CodCalificacionlidia", "x.CodCalificacionlidia", Modo::Codigo}}},
      {"CategoriasTienta", "T_CATEGORIAS_TIENTA_GEN", "A_Categorias_Tienta", "T_CATEGORIAS_TIENTA",
       "A_Categorias_Tienta",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion},
        {"CodCategoriasTienta", "x.CodCategoriasTienta", Modo::Codigo}}},
      {"SubCategoriasTienta", "T_SUBCATEGORIAS_TIENTA_GEN", "A_Subcategorias_Tienta", "T_SUBCATEGORIAS_TIENTA",
       "A_Subcategorias_Tienta",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion},
        {"CodCalificacionTienta", "x.CodCalificacionTienta", Modo::Codigo}}},
      {"TiposCalificacionesTienta", "T_TIPOS_CALIFICACIONES_TIENTA_GEN", "A_Tipos_Calificaciones_Tienta",
       "T_TIPOS_CALIFICACIONES_TIENTA", "A_Tipos_Calificaciones_Tienta",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion},
        {"CodCalificacionTienta", "x.CodCalificacionTienta", Modo::Codigo}}},
      {"Toreros", "T_TOREROS_GEN", "A_Toreros", "T_TOREROS", "A_Toreros",
       {{"Nombre", "x.Nombre", Modo::Descripcion}}},
      {"PuntuacionesLidia", "T_PUNTUACIONES_LIDIA_GEN", "A_Puntuaciones_lidia", "T_PUNTUACIONES_LIDIA",
       "A_Puntuaciones_lidia",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion},
        {"CodPuntuacionlidia", "x.CodPuntuacionlidia", Modo::Codigo},
        {"A_Tipos_Puntuaciones_lidia",
         "(SELECT t.Descripcion FROM T_TIPOS_PUNTUACIONES_LIDIA t "
         "WHERE t.A_Tipos_Puntuaciones_lidia = x.A_Tipos_Puntuaciones_lidia)",
         Modo::TipoPuntuacion, "T_TIPOS_PUNTUACIONES_LIDIA_GEN"}}},
      {"PuntuacionesTienta", "T_PUNTUACIONES_TIENTA_GEN", "A_Puntuaciones_Tienta", "T_PUNTUACIONES_TIENTA",
       "A_Puntuaciones_Tienta",
       {{"Descripcion", "x.Descripcion", Modo::Descripcion},
        {"CodPuntuacionTienta", "x.CodPuntuacionTienta", Modo::Codigo},
        {"A_Tipos_Puntuaciones_Tienta",
         "(SELECT t.Descripcion FROM T_TIPOS_PUNTUACIONES_TIENTA t "
         "WHERE t.A_Tipos_Puntuaciones_Tienta = x.A_Tipos_Puntuaciones_Tienta)",
         Modo::TipoPuntuacion, "T_TIPOS_PUNTUACIONES_TIENTA_GEN"}}},
      {"Fichas", "T_FICHAS_GEN", "a_fichas", "T_FICHAS", "A_Fichas",
       {{"Nombre", "x.Nombre", Modo::Descripcion},
        {"", "cg(x.Sigla, x.FechaNacimiento, x.Sexo, x.Numero)", Modo::CG}}},
  };
  return c;
}

// A linear search giving the first row with that key, or null when the table or the key is absent.
// The pointer leads into the archive's own rows, so it holds only while the archive is left
// unchanged.
const Fila* filaPorClave(const ArchivoGenealogia& a, const char* tabla, const char* clave, qint32 id) {
  const auto t = a.catalogos.constFind(QString::fromLatin1(tabla));
  if (t == a.catalogos.constEnd()) return nullptr;
  const QVector<Fila>& filas = *t;
  const QString c = QString::fromLatin1(clave).toLower();
  for (const Fila& f : filas) {
    // The Null test matters because a Null would convert to 0 and pass for a row with key 0.
    const QVariant v = f.value(c);
    if (!v.isNull() && v.toLongLong() == id) return &f;
  }
  return nullptr;
}

}  // namespace

// Finds the file's row by key, turns its values into conditions and asks the local table for a row
// that meets them all. Say key 7 of "Destinos" is a row with description "Campo" and code "C": the
// query asks for x.Descripcion = 'Campo' and x.codDestino = 'C', and if local row 31 has both, 7
// translates to 31.
qint32 Equivalencias::SacaIdEquivalente(qint32 id, const QString& tipo) {
  // Misses are remembered as well as hits. A local row added after a key was answered with -1 is
  // not seen until olvida() is called, so catalogue rows should be inserted before the first
  // question.
  auto& memo = cache_[tipo];
  auto m = memo.constFind(id);
  if (m != memo.constEnd()) return *m;
  const auto it = std::find_if(clases().cbegin(), clases().cend(),
                               [&](const Clase& c) { return tipo == QLatin1String(c.tipo); });
  // The kind is compared letter for letter, case included, with the names in clases().
  if (it == clases().cend()) throw std::invalid_argument("SacaIdEquivalente: tipo desconocido");
  const Clase& c = *it;
  qint32 r = -1;
  const Fila* f = filaPorClave(archivo_, c.tablaGen, c.claveGen, id);
  if (f) {
    QStringList donde;
    db::Params p;
    for (const Condicion& k : c.condiciones) {
      const QString local = QString::fromLatin1(k.local);
      // An empty columnaGen stands for no single column; the value is then left invalid, and the
      // CG case does not use it.
      const QVariant v = *k.columnaGen ? f->value(QString::fromLatin1(k.columnaGen).toLower()) : QVariant();
      switch (k.modo) {
        case Modo::Descripcion:
          donde << local + QStringLiteral(" = ? COLLATE ES");
          p << noNulo(v.toString());
          break;
        case Modo::Codigo:
          // COALESCE makes a local Null equal to the empty text bound for a Null code; a plain "="
          // against Null would never be true in SQL.
          donde << QStringLiteral("COALESCE(%1, '') = ? COLLATE ES").arg(local);
          p << noNulo(v.toString());
          break;
        case Modo::OrdenTexto:
          // The cast lets a local column holding numbers be compared with the file's value, which
          // is bound as text.
          donde << QStringLiteral("CAST(%1 AS TEXT) = ? COLLATE ES").arg(local);
          p << noNulo(v.toString());
          break;
        case Modo::OrdenNumero:
          // Both sides go through val, one in SQL and one here, so the comparison is between
          // numbers and not between spellings.
          donde << QStringLiteral("val(COALESCE(%1, '')) = ?").arg(local);
          p << db::val(v.toString());
          break;
        // The type's key means nothing in another installation, so it is followed to its
        // description in the file and compared with the description that the local subquery finds.
        // If the key is Null or its type is not in the file, the empty text is bound, which
        // matches a local row whose type has no description or is not found.
        case Modo::TipoPuntuacion: {
          const Fila* t = v.isNull() ? nullptr
                                     : filaPorClave(archivo_, k.tablaTipo, k.columnaGen, v.toInt());
          donde << QStringLiteral("COALESCE(%1, '') = ? COLLATE ES").arg(local);
          p << noNulo(t ? t->value(QStringLiteral("descripcion")).toString() : QString());
          break;
        }
        case Modo::CG:
          donde << local + QStringLiteral(" = ? COLLATE ES");
          p << cgDeFila(*f);
          break;
      }
    }
    // With several equivalent rows the lowest key wins, so the answer does not depend on the order
    // in which the database visits them. The values in p are bound in the order their conditions
    // were added.
    const QVariant v = datos_.scalar(QStringLiteral("SELECT x.%1 FROM %2 AS x WHERE %3 ORDER BY x.%1 LIMIT 1")
                                         .arg(QLatin1String(c.claveLocal), QLatin1String(c.tablaLocal),
                                              donde.join(QStringLiteral(" AND "))),
                                     p);
    if (!v.isNull()) r = v.toInt();
  }
  memo.insert(id, r);
  return r;
}

// Unlike SacaIdEquivalente, it takes the values themselves and not a key of the file, and it says
// only whether a row exists. The import uses it to decide whether a catalogue row has to be added.
bool ExisteEquivalente(db::Database& datos, const QString& codigo, const QString& descripcion, const QString& tipo) {
  QString tabla, columnaCodigo, condicion;
  const QString descripcionNoNula = noNulo(descripcion);
  // The code goes in twice because the query has two places for it ahead of the description: one
  // tests whether it is empty, the other compares it.
  db::Params p{noNulo(codigo), noNulo(codigo)};
  if (tipo == QLatin1String("Destinos")) {
    tabla = QStringLiteral("T_DESTINOS");
    columnaCodigo = QStringLiteral("codDestino");
    condicion = QStringLiteral("Descripcion = ? COLLATE ES");
    p << descripcionNoNula;
  } else if (tipo == QLatin1String("Resenas")) {
    tabla = QStringLiteral("T_RESENAS");
    columnaCodigo = QStringLiteral("codResena");
    // A reseña has two descriptions, and the text may match either one, so it is bound twice.
    condicion = QStringLiteral("(Desc_M = ? COLLATE ES OR Desc_H = ? COLLATE ES)");
    p << descripcionNoNula << descripcionNoNula;
  } else if (tipo == QLatin1String("Toreros")) {
    tabla = QStringLiteral("T_TOREROS");
    columnaCodigo = QStringLiteral("codTorero");
    condicion = QStringLiteral("Nombre = ? COLLATE ES");
    p << descripcionNoNula;
  } else {
    throw std::invalid_argument("ExisteEquivalente: tipo desconocido");
  }
  // An empty code matches a local Null or empty code; any other must equal the local one. With
  // code "" and a local code "C", neither half holds and the row does not count as equivalent,
  // even if the descriptions agree.
  return !datos
              .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE ((? = '' AND COALESCE(%2, '') = '') OR %2 = ? "
                                     "COLLATE ES) AND %3 LIMIT 1")
                          .arg(tabla, columnaCodigo, condicion),
                      p)
              .isNull();
}

// ---------------------------------------------------------------------------
// Import

namespace {

// A column missing from the row becomes a database Null, so each column of an INSERT always has a
// value to bind.
QVariant valor(const Fila& f, const char* columna) {
  const QVariant v = f.value(QString::fromLatin1(columna).toLower());
  return v.isValid() ? v : db::nulo();
}

// The rows of the file without repeats of the given columns.
QVector<const Fila*> distintas(const QVector<Fila>& filas, const QStringList& columnas) {
  // The result points into the list received, which must outlive it and not change meanwhile. Of
  // equal rows the first stays, and the order is kept.
  QVector<const Fila*> r;
  QSet<QString> vistas;
  for (const Fila& f : filas) {
    QString clave;
    // The key joins the values, ending each with the character 0x1f: otherwise ("ab", "c") and
    // ("a", "bc") would both read "abc". A Null is written as 0x01 so that it differs from an
    // empty text.
    for (const QString& c : columnas) {
      const QVariant v = f.value(c.toLower());
      clave += (v.isNull() ? QStringLiteral("\x01") : v.toString()) + QChar(0x1f);
    }
    if (vistas.contains(clave)) continue;
    vistas.insert(clave);
    r << &f;
  }
  return r;
}

// Works because the file and the local table share these column names. The row's own key is not
// among the columns the callers pass, so the file's keys do not enter the local tables as keys.
void anade(db::Database& datos, const char* tabla, const Fila& f, const QStringList& columnas) {
  QVector<QPair<QString, QVariant>> v;
  for (const QString& c : columnas) v.append({c, valor(f, c.toLatin1().constData())});
  datos.insert(QString::fromLatin1(tabla), v);
}

// A text column declared without a size holds remarks: they are kept up to
// this many characters.
constexpr int kMaximoMemo = 65535;

// The declared size of each text column of a local table, by lower-case name.
QHash<QString, int> tamanos(db::Database& datos, const QString& tabla) {
  // A column with neither a declared size nor a plain text type gets no entry, and recorta leaves
  // it alone. For example, VARCHAR(50) gives 50, TEXT gives kMaximoMemo and INTEGER gives nothing.
  QHash<QString, int> r;
  static const QRegularExpression conTamano(QStringLiteral("^\\s*(TEXT|VARCHAR|CHAR)\\s*\\(\\s*(\\d+)\\s*\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
  // In the answer of table_info, position 1 is the column's name and position 2 its declared type.
  // The table's name goes into the text of the statement as it is, so it has to be a constant.
  const db::Snapshot s = datos.snapshot(QStringLiteral("PRAGMA table_info(%1)").arg(tabla));
  for (const auto& f : s.filas()) {
    const QString tipo = f[2].toString().trimmed();
    const QRegularExpressionMatch m = conTamano.match(tipo);
    if (m.hasMatch())
      r.insert(f[1].toString().toLower(), m.captured(2).toInt());
    else if (tipo.compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0 ||
             tipo.compare(QLatin1String("MEMO"), Qt::CaseInsensitive) == 0)
      r.insert(f[1].toString().toLower(), kMaximoMemo);
  }
  return r;
}

// Cuts the row's texts that are longer than their local column; gives the
// names of the columns cut, in alphabetical order.
QStringList recorta(Fila& f, const QHash<QString, int>& tamano) {
  // Columns are found directly because both the row's keys and those of tamanos are lower case.
  // Columns of the file with no sized local namesake are not touched.
  QStringList cortadas;
  for (auto it = f.begin(); it != f.end(); ++it) {
    const auto t = tamano.constFind(it.key());
    // Only values held as text are cut; numbers, dates and Nulls pass as they are.
    if (t == tamano.constEnd() || it->typeId() != QMetaType::QString) continue;
    const QString texto = it->toString();
    if (texto.size() <= *t) continue;
    *it = texto.left(*t);
    cortadas << it.key();
  }
  // The row is a hash with no fixed order; sorting makes the warning read the same on each run.
  cortadas.sort();
  return cortadas;
}

// Shortens a value of the file to quote it in a message: runs of blanks and line breaks become one
// space, and past 20 characters the rest gives way to an ellipsis.
QString muestra(const QVariant& v) {
  const QString t = v.toString().simplified();
  return t.size() > 20 ? t.left(20) + QStringLiteral("…") : t;
}

// Checks one animal of the file as the registration form would and corrects
// the row: a sex other than M or H and an impossible date are left empty,
// texts are cut to their column. Gives why, one reason each.
QStringList corrigeFicha(Fila& f, const QHash<QString, int>& tamano, const QDate& hoy) {
  // The row is corrected in place and the reasons are returned without a final full stop, since
  // ImportaGenealogia joins them with "; " and closes the sentence itself.
  QStringList motivos;
  const QStringList cortadas = recorta(f, tamano);
  if (!cortadas.isEmpty()) {
    // Columns whose name would read badly in the message; any other is shown by its lower-case
    // column name.
    static const QHash<QString, QString> nombres = {
        {"numero", "número"}, {"numeroidentificacion", "número de identificación"},
        {"codpadre", "código del padre"}, {"codmadre", "código de la madre"}, {"explotacion", "explotación"},
        {"resena", "reseña"}, {"coddestino", "código de destino"}, {"causabaja", "causa de baja"}};
    QStringList textos;
    for (const QString& c : cortadas) textos << nombres.value(c, c);
    motivos << QStringLiteral("se han recortado textos demasiado largos (%1)").arg(textos.join(QStringLiteral(", ")));
  }
  const QString clave = QStringLiteral("sexo");
  const QVariant sexo = f.value(clave);
  if (!sexo.isNull()) {
    // Blanks and case are forgiven without a warning: " h " is stored as "H".
    const QString s = sexo.toString().trimmed().toUpper();
    if (s == QLatin1String("M") || s == QLatin1String("H")) {
      if (sexo.toString() != s) f.insert(clave, s);
    } else {
      // A sex made only of blanks is emptied silently, because nothing was lost; any other value
      // is quoted in a reason.
      f.insert(clave, db::nulo());
      if (!s.isEmpty()) motivos << QStringLiteral("el sexo \"%1\" no es válido y se ha dejado vacío").arg(muestra(sexo));
    }
  }
  using core::TipoFecha;
  // Birth must stay first in this list: the dates after it are judged against nacimiento, which is
  // filled in only when its turn has passed.
  const struct {
    const char* columna;
    TipoFecha tipo;
    const char* nombre;
  } fechas[] = {{"fechanacimiento", TipoFecha::Nacimiento, "nacimiento"},
                {"fechaalta", TipoFecha::Alta, "alta"},
                {"fechabaja", TipoFecha::Baja, "baja"},
                {"fechadestete", TipoFecha::Destete, "destete"},
                {"fechaultimoparto", TipoFecha::Parto, "último parto"}};
  QDate nacimiento;
  for (const auto& c : fechas) {
    const QString columna = QString::fromLatin1(c.columna);
    const QVariant v = f.value(columna);
    if (v.isNull()) continue;
    // A blank text means no date, so it becomes Null without a warning.
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) {
      f.insert(columna, db::nulo());
      continue;
    }
    const QDate d = db::aFecha(v);
    QString motivo;
    if (!d.isValid())
      motivo = QStringLiteral("la fecha de %1 (%2) no es una fecha válida")
                   .arg(QString::fromUtf8(c.nombre), muestra(v));
    else
      motivo = core::FechaImposible(c.tipo, d, nacimiento, {}, hoy);
    if (motivo.isEmpty()) {
      // An accepted date is stored in the one ISO form, whatever form the file had. The row is
      // written only if that changes it.
      const QString iso = db::fechaIso(d);
      if (v.typeId() != QMetaType::QString || v.toString() != iso) f.insert(columna, iso);
      // Only an accepted birth date is kept for comparison. If it was refused or absent, the later
      // dates are checked with an invalid QDate in its place.
      if (c.tipo == TipoFecha::Nacimiento) nacimiento = d;
    } else {
      f.insert(columna, db::nulo());
      // The reason becomes part of a longer sentence, so its full stop and its capital go:
      // "Texto." ends as "texto; se ha dejado vacía".
      if (motivo.endsWith(QLatin1Char('.'))) motivo.chop(1);
      motivo[0] = motivo[0].toLower();
      motivos << motivo + QStringLiteral("; se ha dejado vacía");
    }
  }
  return motivos;
}

// How the closing message names an animal.
QString nombreAnimal(const QString& nombre, const QString& identificacion, const QString& codigo) {
  // Gives "Lucero [X1]" for an animal with name and code, the name alone when the code is empty,
  // and the code alone when there is no name.
  const QString n = core::NombreEjemplar(nombre, identificacion);
  if (n.isEmpty()) return codigo;
  return codigo.isEmpty() ? n : n + QStringLiteral(" [") + codigo + QLatin1Char(']');
}

}  // namespace

// Works on a corrected copy, so the caller's archive is not altered. Corrections are made before
// the transaction opens; everything that writes to the database happens inside it.
ResultadoImportacion ImportaGenealogia(db::Database& datos, const ArchivoGenealogia& archivo, qint32 idGanaderia,
                                       ui::Avance* avance) {
  // Does nothing without a progress window. It is called within the transaction, so an exception
  // that leaves it undoes the rows already written.
  const auto anuncia = [&](const QString& rotulo, int hecho) {
    if (!avance) return;
    avance->rotulo(rotulo);
    avance->hecho(hecho);
    avance->sigue();
  };
  // The file's rows as they may come in: texts cut to the local columns,
  // and the animals checked. The CGs and the matching use these values, so
  // that a second import of the file finds what the first one stored.
  ArchivoGenealogia a = archivo;
  // The sizes come from the local database and not from the file, because it is the local columns
  // that must hold the texts.
  const QHash<QString, int> tamDestinos = tamanos(datos, QStringLiteral("T_DESTINOS"));
  for (Fila& f : a.destinos) recorta(f, tamDestinos);
  const QHash<QString, int> tamResenas = tamanos(datos, QStringLiteral("T_RESENAS"));
  for (Fila& f : a.resenas) recorta(f, tamResenas);
  const QHash<QString, int> tamToreros = tamanos(datos, QStringLiteral("T_TOREROS"));
  for (Fila& f : a.toreros) recorta(f, tamToreros);
  const QHash<QString, int> tamFichas = tamanos(datos, QStringLiteral("T_FICHAS"));
  const QDate hoy = QDate::currentDate();
  // Runs parallel to a.fichas by index, so that list must not be sorted or filtered between here
  // and the loop that inserts the animals.
  QVector<QStringList> correcciones(a.fichas.size());
  for (int i = 0; i < a.fichas.size(); ++i) correcciones[i] = corrigeFicha(a.fichas[i], tamFichas, hoy);
  // The catalogues still hold the uncut rows. If they were not replaced, a description of 60
  // characters cut to a column of 50 would be stored short but searched for long, and its animals
  // would get -1 as their destino.
  a.catalogos.insert(QStringLiteral("T_DESTINOS_GEN"), a.destinos);
  a.catalogos.insert(QStringLiteral("T_TOREROS_GEN"), a.toreros);
  a.catalogos.insert(QStringLiteral("T_FICHAS_GEN"), a.fichas);

  ResultadoImportacion r;
  datos.transaccion([&] {
    // Counts and warnings start from nothing each time the body runs, so no partial result is
    // carried over.
    r = {};
    if (avance) avance->total(100);
    anuncia(QStringLiteral("Importando destinos..."), 25);
    // Each row is tested against the table as it stands, including rows added a moment ago, so a
    // destino found equivalent to one just inserted is not added again.
    for (const Fila& f : a.destinos) {
      if (ExisteEquivalente(datos, texto(f, "codDestino"), texto(f, "Descripcion"), QStringLiteral("Destinos")))
        continue;
      anade(datos, "T_DESTINOS", f, {"codDestino", "Descripcion", "Cubricion", "Ganaderia", "Sexo", "GL3"});
      ++r.destinos;
    }
    anuncia(QStringLiteral("Importando reseñas..."), 50);
    const QStringList colResenas = {"codResena", "Abreviatura", "Desc_M", "Desc_H", "Basico"};
    // Exact repeats are dropped before any query; ExisteEquivalente then judges the rest by code
    // and the Desc_M text, which it looks for in both local descriptions.
    for (const Fila* f : distintas(a.resenas, colResenas)) {
      if (ExisteEquivalente(datos, texto(*f, "codResena"), texto(*f, "Desc_M"), QStringLiteral("Resenas"))) continue;
      anade(datos, "T_RESENAS", *f, colResenas);
      ++r.resenas;
    }
    anuncia(QStringLiteral("Importando Toreros"), 75);
    const QStringList colToreros = {"Nombre", "Telefono", "codTorero"};
    for (const Fila* f : distintas(a.toreros, colToreros)) {
      if (ExisteEquivalente(datos, texto(*f, "codTorero"), texto(*f, "Nombre"), QStringLiteral("Toreros"))) continue;
      anade(datos, "T_TOREROS", *f, colToreros);
      ++r.toreros;
    }

    anuncia(QStringLiteral("Importando fichas..."), 0);
    // The CGs already taken, folded by pliegaTexto so that they compare in one form. It starts
    // with the local animals and grows with each one inserted.
    QSet<QString> locales;
    const db::Snapshot codigos =
        datos.snapshot(QStringLiteral("SELECT cg(Sigla, FechaNacimiento, Sexo, Numero) FROM T_FICHAS"));
    for (const auto& f : codigos.filas()) locales.insert(db::pliegaTexto(f[0].toString()));
    // Turns a key of the file into a CG, since the file's parent links are keys that mean nothing
    // here. It is filled before the loop so that a parent can be named even if its row comes after
    // its calf's.
    QHash<qint32, QString> cgArchivo;
    for (const Fila& f : a.fichas) cgArchivo.insert(f.value(QStringLiteral("a_fichas")).toInt(), cgDeFila(f));
    // Null when the animal has no parent, when the parent's row is not in the file or when its CG
    // is empty. ActualizaPadresGenealogia then leaves that side alone.
    const auto cgPadre = [&](const QVariant& id) {
      const QString c = id.isNull() ? QString() : cgArchivo.value(id.toInt());
      return c.isEmpty() ? db::nulo() : QVariant(c);
    };
    // Created only after the destinos are in, because it remembers misses: asked earlier, it would
    // keep answering -1 for a destino added since.
    Equivalencias eq(datos, a);
    // Every new animal takes the same columns: one statement prepared once.
    static const char* const kCopiadas1[] = {"CausaBaja", "codMadre", "codPadre", "codDestino", "FechaBaja",
                                             "FechaDestete", "FechaNacimiento", "FechaUltimoParto"};
    // The columns are split in groups because A_Destinos and A_Ganaderias, which are worked out
    // and not copied, sit between them. The values in the loop below must be added in this same
    // order; the statement binds them by position alone.
    static const char* const kCopiadas2[] = {"Nombre", "Numero", "Observaciones", "Resena", "Sexo"};
    static const char* const kCopiadas3[] = {"Sigla", "Tentado", "NumeroIdentificacion", "Explotacion", "FechaAlta"};
    QStringList columnas;
    for (const char* c : kCopiadas1) columnas << QString::fromLatin1(c);
    columnas << QStringLiteral("A_Destinos");
    for (const char* c : kCopiadas2) columnas << QString::fromLatin1(c);
    columnas << QStringLiteral("A_Ganaderias");
    for (const char* c : kCopiadas3) columnas << QString::fromLatin1(c);
    columnas << QStringLiteral("padre_genealogia") << QStringLiteral("madre_genealogia")
             << QStringLiteral("idgenealogia") << QStringLiteral("Reproductor") << QStringLiteral("sel");
    // One "?" per column: the 25 columns give 24 times "?, " and a last "?". Adding a column above
    // changes the count by itself, but its value must be added to v too.
    db::Preparada insertaFicha(datos, QStringLiteral("INSERT INTO T_FICHAS (%1) VALUES (%2)")
                                          .arg(columnas.join(QStringLiteral(", ")),
                                               QStringLiteral("?, ").repeated(columnas.size() - 1) +
                                                   QLatin1Char('?')));
    const int n = a.fichas.size();
    for (int i = 0; i < n; ++i) {
      const Fila& f = a.fichas[i];
      // The share of rows reached: the 50th of 200 gives 50 * 100 / 200 = 25. With no animals the
      // loop is not entered, so n is never 0 here.
      anuncia(QStringLiteral("Importando fichas..."), (i + 1) * 100 / n);
      const QString codigo = cgDeFila(f);
      // Without a number, different animals with the same Sigla, birth date and sex would share a
      // CG, so a row whose number is Null is inserted even when its CG is already taken.
      const bool sinNumero = f.value(QStringLiteral("numero")).isNull();
      // An animal already held is left wholly as it is: no field is updated, its parent codes are
      // not stored and its corrections are not reported.
      if (!sinNumero && locales.contains(db::pliegaTexto(codigo))) continue;
      // Recorded at once, so that a later numbered row of the same file with this CG is skipped.
      locales.insert(db::pliegaTexto(codigo));
      const QVariant destino = f.value(QStringLiteral("a_destinos"));
      const bool elegido = f.value(QStringLiteral("sel")).toInt() != 0;
      db::Params v;
      for (const char* c : kCopiadas1) v << valor(f, c);
      // -1 stands both for an animal without destino and for one whose destino has no local
      // equivalent.
      v << (destino.isNull() ? -1 : eq.SacaIdEquivalente(destino.toInt(), QStringLiteral("Destinos")));
      for (const char* c : kCopiadas2) v << valor(f, c);
      // Only the animals that carry the mark in the file are assigned to the farm chosen for the
      // import; the others, such as ancestors that came along, get -1.
      v << (elegido ? idGanaderia : -1);
      for (const char* c : kCopiadas3) v << valor(f, c);
      // The parents go in as CG text, not as links, because a parent may not have been inserted
      // yet. Next come the animal's key in the file, kept in idgenealogia, then Reproductor, and
      // last sel, which is set to 1 on every row brought in.
      v << cgPadre(f.value(QStringLiteral("a_padre"))) << cgPadre(f.value(QStringLiteral("a_madre")))
        << valor(f, "a_fichas") << valor(f, "Reproductor") << 1;
      insertaFicha.ejecuta(v);
      ++r.fichas;
      if (!correcciones[i].isEmpty())
        r.avisos << nombreAnimal(texto(f, "Nombre"), texto(f, "NumeroIdentificacion"), codigo) +
                        QStringLiteral(": ") + correcciones[i].join(QStringLiteral("; ")) + QLatin1Char('.');
    }
    // Runs once all animals are in, so that each CG can be found, and inside the transaction, so
    // that a failure here also undoes the rows. It considers any animal with stored parent codes,
    // so the warnings may name some that were not in this file.
    r.avisos << ActualizaPadresGenealogia(datos);
  });
  return r;
}

namespace {

// What the relinking knows of every animal.
struct Ascendencia {
  // -1 means no parent known; Null and 0 in the table are brought to this value by hayEnlace.
  qint32 padre = -1, madre = -1;
  QString sexo;
  QDate nacimiento;
};

// The table has three ways of saying that there is no parent, namely Null, 0 and -1, and all count
// as unset.
bool hayEnlace(const QVariant& v) { return !v.isNull() && v.toInt() != 0 && v.toInt() != -1; }

// True when `hijo` is `id` or one of its ancestors. An explicit walk with
// its own stack, safe on looped and very deep pedigrees.
bool desciende(const QHash<qint32, Ascendencia>& todos, qint32 id, qint32 hijo) {
  QVector<qint32> pendientes{id};
  QSet<qint32> vistos;
  while (!pendientes.isEmpty()) {
    const qint32 k = pendientes.takeLast();
    if (k == hijo) return true;
    // Keys up to 1 end the branch, which covers the -1 of a missing parent. The set of visited
    // animals makes the walk end when the stored pedigree has a loop, and spares repeated work
    // when an ancestor appears on both sides.
    if (k <= 1 || vistos.contains(k)) continue;
    vistos.insert(k);
    const auto it = todos.constFind(k);
    if (it == todos.constEnd()) continue;
    pendientes << it->padre << it->madre;
  }
  return false;
}

}  // namespace

// Reads everything once, decides the links in memory and writes them at the end. Codes are never
// cleared, so a link not made now is tried again on the next call.
QStringList ActualizaPadresGenealogia(db::Database& datos) {
  // The first animal (lowest key) bearing each CG, and every animal's
  // links, sex and birth for the pedigree check.
  QHash<QString, qint32> porCg;
  // Kept up to date as links are accepted, before anything is written. If 8 has just been given 5
  // as father, a later attempt to make 8 a parent of 5 is already seen as a loop.
  QHash<qint32, Ascendencia> todos;
  QHash<qint32, int> crias;  // how many animals name each one as a parent
  // The order by key is what makes the first animal met for each CG the one with the lowest key.
  const db::Snapshot filas = datos.snapshot(
      QStringLiteral("SELECT cg(Sigla, FechaNacimiento, Sexo, Numero), A_Fichas, A_Padre, A_Madre, Sexo, "
                     "FechaNacimiento FROM T_FICHAS ORDER BY A_Fichas"));
  for (const auto& f : filas.filas()) {
    const QString c = db::pliegaTexto(f[0].toString());
    const qint32 id = f[1].toInt();
    if (!porCg.contains(c)) porCg.insert(c, id);
    const Ascendencia a{hayEnlace(f[2]) ? f[2].toInt() : -1, hayEnlace(f[3]) ? f[3].toInt() : -1, f[4].toString(),
                        db::aFecha(f[5])};
    todos.insert(id, a);
    // Counts from 2 up, the same limit at which desciende stops following keys.
    if (a.padre > 1) ++crias[a.padre];
    if (a.madre > 1) ++crias[a.madre];
  }
  // Only animals that came with at least one parent code. The lambda below reads the columns by
  // position: code and link of the father in 1 and 2, of the mother in 3 and 4, and the fields for
  // messages in 5 to 7.
  const db::Snapshot rs = datos.snapshot(
      QStringLiteral("SELECT A_Fichas, padre_genealogia, A_Padre, madre_genealogia, A_Madre, Nombre, "
                     "NumeroIdentificacion, cg(Sigla, FechaNacimiento, Sexo, Numero) FROM T_FICHAS "
                     "WHERE padre_genealogia IS NOT NULL OR madre_genealogia IS NOT NULL ORDER BY A_Fichas"));
  // A link to write: the animal, whether it is the father's side, and the parent's key or -1.
  struct Cambio {
    qint32 id;
    bool padre;
    qint32 valor;
  };
  QVector<Cambio> cambios;
  QStringList rechazos;
  const auto enlace = [&](const QVector<QVariant>& f, bool esPadre) {
    const qint32 id = f[0].toInt();
    const QVariant& codigo = f[esPadre ? 1 : 3];
    const QVariant& actual = f[esPadre ? 2 : 4];
    // A Null code says nothing about this parent, unlike an empty one, which is handled below.
    if (codigo.isNull()) return;
    // A link the user set stays as it is.
    if (hayEnlace(actual)) return;
    // Stays -1 when the code is an empty text, so an unset link that is Null or 0 is written as
    // -1.
    qint32 nuevo = -1;
    if (!codigo.toString().isEmpty()) {
      const auto it = porCg.constFind(db::pliegaTexto(codigo.toString()));
      // No animal has that CG yet. The link and the code stay as they are, so that a later call
      // can make the link once the parent exists.
      if (it == porCg.constEnd()) return;
      const Ascendencia hijo = todos.value(id);
      const Ascendencia progenitor = todos.value(*it);
      // Only an animal with calves can be among the parent's ancestors.
      const bool ciclo = *it == id || (crias.value(id) > 0 && desciende(todos, *it, id));
      const animals::FalloProgenitor fallo =
          animals::CompruebaProgenitor(esPadre, progenitor.sexo, progenitor.nacimiento, hijo.nacimiento, ciclo);
      if (fallo != animals::FalloProgenitor::Ninguno) {
        const QString quien = esPadre ? QStringLiteral("a su padre ") : QStringLiteral("a su madre ");
        QString porque;
        switch (fallo) {
          case animals::FalloProgenitor::Sexo:
            porque = esPadre ? QStringLiteral("es una hembra") : QStringLiteral("es un macho");
            break;
          case animals::FalloProgenitor::NacioDespues: porque = QStringLiteral("nació después que él"); break;
          default: porque = QStringLiteral("desciende de él"); break;
        }
        // Reads, for example, "Lucero [X1]: no se ha enlazado a su padre Y2, que es una hembra."
        rechazos << nombreAnimal(core::TextoDeValor(f[5]), core::TextoDeValor(f[6]), f[7].toString()) +
                        QStringLiteral(": no se ha enlazado ") + quien + codigo.toString() +
                        QStringLiteral(", que ") + porque + QLatin1Char('.');
        return;
      }
      nuevo = *it;
    }
    // Spares a write that would change nothing, such as -1 over -1. A Null is not skipped here,
    // since it converts to 0 and would hide the difference.
    if (!actual.isNull() && actual.toInt() == nuevo) return;
    cambios.append({id, esPadre, nuevo});
    // The change is applied in memory at once, so that the checks of the animals that follow take
    // it into account.
    Ascendencia& a = todos[id];
    qint32& enlazado = esPadre ? a.padre : a.madre;
    if (enlazado > 1) --crias[enlazado];
    enlazado = nuevo;
    if (nuevo > 1) ++crias[nuevo];
  };
  // Goes by ascending key, father before mother. The order matters when two links would together
  // close a loop: the first is accepted and the second refused.
  for (const auto& f : rs.filas()) {
    enlace(f, true);
    enlace(f, false);
  }
  // The links are written together: a few statements, however many.
  if (cambios.isEmpty()) return rechazos;
  // The changes laid out in rows of three values, in the column order of the temporary table:
  // side, animal, parent.
  db::Params valores;
  for (const Cambio& c : cambios) valores << (c.padre ? 1 : 0) << c.id << c.valor;
  // The primary key holds because each animal comes up once in the query and enlace runs once for
  // each side, so there is at most one change per pair.
  llenaTemporal(datos, QStringLiteral("enlaces_genealogia"),
                QStringLiteral("padre INTEGER, id INTEGER, valor INTEGER, PRIMARY KEY (padre, id)"), 3, valores);
  // The first pass writes the father's links and the second the mother's, with the same flag bound
  // to both places. The outer WHERE is essential: without it, animals with no change would get the
  // Null of an empty subquery and lose their links.
  for (const auto& [columna, esPadre] : {std::pair{"A_Padre", 1}, std::pair{"A_Madre", 0}})
    datos.execute(QStringLiteral("UPDATE T_FICHAS SET %1 = (SELECT e.valor FROM temp.enlaces_genealogia e WHERE "
                                 "e.padre = ? AND e.id = T_FICHAS.A_Fichas) WHERE A_Fichas IN (SELECT id FROM "
                                 "temp.enlaces_genealogia WHERE padre = ?)")
                      .arg(QLatin1String(columna)),
                  {esPadre, esPadre});
  // The table serves this call alone; dropping it keeps its rows from lingering on the connection
  // until the next one.
  datos.execute(QStringLiteral("DROP TABLE temp.enlaces_genealogia"));
  return rechazos;
}

}  // namespace genealogy
