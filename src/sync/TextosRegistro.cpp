/*
 * Builds a line of text for one animal out of a catalogue of sections, subsections and types, for
 * three families that differ in table names, separators and choice of label. The constructor reads
 * the catalogue and the entries of all animals into hashes; texto then works from memory alone, so
 * many animals can be asked for without further queries. Rows changed in the database afterwards
 * are not seen until a new object is made.
 */
#include "sync/TextosRegistro.h"

#include <QSet>
#include <algorithm>

#include "platform/Db.h"

namespace sincro {

namespace {

// What sets one family apart from another. The names are pasted into the SQL text, because
// identifiers cannot be bound as parameters, so they must stay fixed strings and never come from
// data.
struct Tablas {
  const char* seccion;
  const char* claveSeccion;
  const char* codigoSeccion;
  const char* sub;
  const char* claveSub;
  const char* codigoSub;
  const char* tipo;
  const char* claveTipo;
  const char* entradas;
  QString separador;
  QString finSub;
  bool hembraPrimero;
};

// The three sets are static, so the pointer kept in Datos stays valid while the program runs. A
// value added to Familia would fall into the last branch and read the lidia tables.
const Tablas& tablas(Familia f) {
  static const Tablas c{"T_APARTADOS",
                        "A_Apartados",
                        "codApartados",
                        "T_SUBAPARTADOS",
                        "A_SubApartados",
                        "CodCalificacion",
                        "T_TIPOS_CARACTERISTICAS",
                        "A_Tipos_Caracteristicas",
                        "T_CARACTERISTICAS",
                        QStringLiteral(", "),
                        QStringLiteral(" "),
                        false};
  static const Tablas t{"T_CATEGORIAS_TIENTA",
                        "A_Categorias_Tienta",
                        "CodCategoriasTienta",
                        "T_SUBCATEGORIAS_TIENTA",
                        "A_Subcategorias_Tienta",
                        "CodCalificacionTienta",
                        "T_TIPOS_CALIFICACIONES_TIENTA",
                        "A_Tipos_Calificaciones_Tienta",
                        "T_CALIFICACIONES_TIENTA",
                        QStringLiteral(",  "),
                        QStringLiteral("  "),
                        true};
  static const Tablas l{"T_CATEGORIAS_LIDIA",           "A_Categorias_Lidia",           "CodCategoriasLidia",
                        "T_SUBCATEGORIAS_LIDIA",        "A_Subcategorias_Lidia",        "CodCalificacionLidia",
                        "T_TIPOS_CALIFICACIONES_LIDIA", "A_Tipos_Calificaciones_Lidia", "T_CALIFICACIONES_LIDIA",
                        QStringLiteral(",  "),          QStringLiteral("  "),           false};
  return f == Familia::Caracteristicas ? c : f == Familia::Tienta ? t : l;
}

// As the field reader that escapes: ' doubled, " to ~, < to -.
QString escapa(const QVariant& v) {
  // Null becomes an empty text. As an example, D'Or <"a"> turns into D''Or -~a~>; the closing
  // bracket stays as it is.
  QString s = v.isNull() ? QString() : v.toString();
  return s.replace(QLatin1Char('\''), QLatin1String("''"))
      .replace(QLatin1Char('"'), QLatin1Char('~'))
      .replace(QLatin1Char('<'), QLatin1Char('-'));
}

// toLongLong would turn null into 0, which could be mistaken for a real key; -2 keeps it apart and
// is also what Elemento holds for no section.
qint64 clave(const QVariant& v) { return v.isNull() ? -2 : v.toLongLong(); }

// One catalogue row. rango is its position in reading order and the sort key of the output;
// seccion is its parent, left at -2 for the sections themselves.
struct Elemento {
  int rango = 0;
  qint64 seccion = -2;
  QString texto;
};

struct Entrada {
  qint64 seccion, sub, tipo;
};

}  // namespace

// entradas is keyed by animal, so texto reaches an animal's entries with a single lookup.
struct TextosRegistro::Datos {
  const Tablas* t;
  QHash<qint64, Elemento> secciones, subs, tipos;
  QHash<qint64, QVector<Entrada>> entradas;
};

TextosRegistro::TextosRegistro(db::Database& bd, Familia f) : d_(std::make_unique<Datos>()) {
  const Tablas& t = tablas(f);
  d_->t = &t;
  const QString sec = QString::fromLatin1(t.claveSeccion);
  const QString sub = QString::fromLatin1(t.claveSub), tipo = QString::fromLatin1(t.claveTipo);
  // rowid settles the order of rows with equal codes, so that their ranks do not vary from one
  // read to the next.
  const db::Snapshot secciones =
      bd.snapshot(QStringLiteral("SELECT %1, Descripcion FROM %2 ORDER BY %3, rowid")
                      .arg(sec, QString::fromLatin1(t.seccion), QString::fromLatin1(t.codigoSeccion)));
  const db::Snapshot subs =
      bd.snapshot(QStringLiteral("SELECT %1, %2, Descripcion FROM %3 ORDER BY %4, rowid")
                      .arg(sub, sec, QString::fromLatin1(t.sub), QString::fromLatin1(t.codigoSub)));
  const db::Snapshot tipos =
      bd.snapshot(QStringLiteral("SELECT %1, %2, Descripcion, DescripcionH FROM %3 ORDER BY Orden, rowid")
                      .arg(tipo, sec, QString::fromLatin1(t.tipo)));
  // Besides the entries of type -1, the condition drops those with a null type, since null <> -1
  // is not true in SQL.
  const db::Snapshot entradas = bd.snapshot(QStringLiteral("SELECT A_Fichas, %1, %2, %3 FROM %4 WHERE %3 <> -1")
                                                .arg(sec, sub, tipo, QString::fromLatin1(t.entradas)));
  int rango = 0;
  for (const auto& fila : secciones.filas()) d_->secciones.insert(clave(fila[0]), {rango++, -2, escapa(fila[1])});
  rango = 0;
  for (const auto& fila : subs.filas()) d_->subs.insert(clave(fila[0]), {rango++, clave(fila[1]), escapa(fila[2])});
  rango = 0;
  for (const auto& fila : tipos.filas()) {
    const QString macho = escapa(fila[2]), hembra = escapa(fila[3]);
    // An empty preferred label falls back to the other. With "Bravo" and "Brava" stored, tienta
    // shows "Brava" and the other families "Bravo"; were the female one empty, tienta would show
    // "Bravo" too.
    const QString etiqueta = t.hembraPrimero ? (hembra.isEmpty() ? macho : hembra) : (macho.isEmpty() ? hembra : macho);
    d_->tipos.insert(clave(fila[0]), {rango++, clave(fila[1]), etiqueta});
  }
  for (const auto& fila : entradas.filas())
    d_->entradas[clave(fila[0])].append({clave(fila[1]), clave(fila[2]), clave(fila[3])});
}

TextosRegistro::~TextosRegistro() = default;

QString TextosRegistro::texto(qint32 idFicha) const {
  const auto it = d_->entradas.constFind(idFicha);
  if (it == d_->entradas.constEnd()) return {};
  const QVector<Entrada>& es = *it;
  const Tablas& t = *d_->t;
  // What the marks would hold: every catalogue row an entry names.
  QSet<qint64> secciones, subs, tipos;
  for (const Entrada& e : es) {
    // Only keys found in the catalogue get in. The lookups below use operator[], which on these
    // hashes would add a blank row for an unknown key, so the contains tests must come first.
    if (d_->secciones.contains(e.seccion)) secciones.insert(e.seccion);
    if (d_->subs.contains(e.sub)) subs.insert(e.sub);
    if (d_->tipos.contains(e.tipo)) tipos.insert(e.tipo);
  }
  // A QSet gives its keys in no fixed order; sorting by rango brings back the catalogue's.
  auto ordena = [](const QHash<qint64, Elemento>& cat, QList<qint64> claves) {
    std::sort(claves.begin(), claves.end(), [&](qint64 a, qint64 b) { return cat[a].rango < cat[b].rango; });
    return claves;
  };
  auto etiquetas = [&](const QList<qint64>& claves, const QHash<qint64, Elemento>& cat) {
    QStringList r;
    for (qint64 k : ordena(cat, claves)) r << cat[k].texto;
    return r.join(QStringLiteral(" | "));
  };
  // The marked types of section s that the entries of s (and of sub, when
  // given) name.
  auto tiposNombrados = [&](qint64 s, const qint64* sub) {
    // A set, so that a type named by two entries is printed once.
    QSet<qint64> r;
    for (const Entrada& e : es)
      if (e.seccion == s && (!sub || e.sub == *sub) && tipos.contains(e.tipo) && d_->tipos[e.tipo].seccion == s)
        r.insert(e.tipo);
    return QList<qint64>(r.begin(), r.end());
  };

  QString texto;
  for (qint64 s : ordena(d_->secciones, QList<qint64>(secciones.begin(), secciones.end()))) {
    bool hayTipos = false;
    // A type counts here for the section in its own catalogue row, whatever section the entry
    // gives.
    for (qint64 k : tipos) hayTipos = hayTipos || d_->tipos[k].seccion == s;
    QList<qint64> subsDe;
    for (qint64 k : subs)
      if (d_->subs[k].seccion == s) subsDe << k;
    // Four shapes follow, shown for characteristics with section S, subsection U and types x and
    // y: "S, " with neither, "S:  U, " with subsections alone, "S:  x | y, " with types alone, and
    // "S-> U: x | y ,  " with both.
    texto += d_->secciones[s].texto;
    if (!hayTipos && subsDe.isEmpty()) {
      texto += t.separador;
    } else if (!hayTipos) {
      texto += QStringLiteral(":  ") + etiquetas(subsDe, d_->subs) + t.separador;
    } else if (subsDe.isEmpty()) {
      const QList<qint64> l = tiposNombrados(s, nullptr);
      if (!l.isEmpty()) texto += QStringLiteral(":  ") + etiquetas(l, d_->tipos) + t.separador;
    } else {
      // A subsection for which the animal's entries name no type of this section is left out of
      // this shape.
      for (qint64 u : ordena(d_->subs, subsDe)) {
        const QList<qint64> l = tiposNombrados(s, &u);
        if (!l.isEmpty())
          texto +=
              QStringLiteral("-> ") + d_->subs[u].texto + QStringLiteral(": ") + etiquetas(l, d_->tipos) + t.finSub;
      }
      texto += QStringLiteral(",  ");
    }
  }
  // Without its final separator: from the last comma on.
  const qsizetype coma = texto.lastIndexOf(QLatin1Char(','));
  // "S, T:  x | y, " becomes "S, T:  x | y"; a text with no comma is left whole.
  if (coma >= 0) texto.truncate(coma);
  return texto;
}

// Each member reads its family in its own constructor and keeps no reference to bd, so the
// database is needed only while this runs.
TextosEjemplar::TextosEjemplar(db::Database& bd)
    : caracteristicas(bd, Familia::Caracteristicas), tienta(bd, Familia::Tienta), lidia(bd, Familia::Lidia) {}

}  // namespace sincro
