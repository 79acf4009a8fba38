/*
 * Builds one line of text by running queries made from a table of names. The family picks a
 * Descriptor, whose table and column names are set into the SQL, so the same code serves the three
 * catalogues. One query lists the categories, and for each of them further queries find its
 * sub-categories and values. Pieces are appended with their separators behind them and the end is
 * cut off last, so the separators and the chop lengths must change together.
 */
#include "reports/BloquesHoja.h"

#include <QStringList>

#include "core/Mensajes.h"
#include "platform/Db.h"

namespace reports {

namespace {

// The tables and columns of one catalogue family.
struct Descriptor {
  const char* categorias;     // category table
  const char* claveCategoria;  // its key, also the category column elsewhere
  const char* ordenCategoria;
  const char* subcategorias;
  const char* claveSub;
  const char* ordenSub;
  const char* valores;
  const char* claveValor;
  const char* filas;  // the animal's rows
  const char* primerTexto;  // value text tried first
  const char* otroTexto;    // when the first reads empty
};

// The initialisers are positional and must follow the field order of Descriptor; a swapped pair
// still compiles and only shows up in the SQL.
const Descriptor kCaracteristicas{"T_APARTADOS",           "A_Apartados",     "codApartados",
                                  "T_SUBAPARTADOS",        "A_SubApartados",  "CodCalificacion",
                                  "T_TIPOS_CARACTERISTICAS", "A_Tipos_Caracteristicas", "T_CARACTERISTICAS",
                                  "Descripcion",           "DescripcionH"};
// This family reads DescripcionH first and falls back on Descripcion, the reverse of the other
// two.
const Descriptor kTienta{"T_CATEGORIAS_TIENTA",           "A_Categorias_Tienta",
                         "CodCategoriasTienta",           "T_SUBCATEGORIAS_TIENTA",
                         "A_Subcategorias_Tienta",        "CodCalificacionTienta",
                         "T_TIPOS_CALIFICACIONES_TIENTA", "A_Tipos_Calificaciones_Tienta",
                         "T_CALIFICACIONES_TIENTA",       "DescripcionH",
                         "Descripcion"};
const Descriptor kLidia{"T_CATEGORIAS_LIDIA",           "A_Categorias_Lidia",
                        "CodCategoriasLidia",           "T_SUBCATEGORIAS_LIDIA",
                        "A_Subcategorias_Lidia",        "CodCalificacionLidia",
                        "T_TIPOS_CALIFICACIONES_LIDIA", "A_Tipos_Calificaciones_Lidia",
                        "T_CALIFICACIONES_LIDIA",       "Descripcion",
                        "DescripcionH"};

const Descriptor& descriptor(Familia f) {
  switch (f) {
    case Familia::Caracteristicas:
      return kCaracteristicas;
    case Familia::CalificacionesTienta:
      return kTienta;
    case Familia::CalificacionesLidia:
      // Leaves the switch for the final return, so the function returns a descriptor on every
      // path.
      break;
  }
  return kLidia;
}

// Removes blanks (only blanks) at both ends.
QString quitaBlancos(const QString& t) {
  int i = 0, j = t.size();
  while (i < j && t[i] == QLatin1Char(' ')) ++i;
  while (j > i && t[j - 1] == QLatin1Char(' ')) --j;
  return t.mid(i, j - i);
}

}  // namespace

QString ComponeBloque(db::Database& bd, qint32 idFicha, Familia familia, FinalBloque final) {
  const Descriptor& d = descriptor(familia);
  // Table and column names cannot be bound as SQL parameters, so they are written into the text
  // from the constants above; the keys are bound.
  const QString cat = QString::fromLatin1(d.claveCategoria), sub = QString::fromLatin1(d.claveSub),
                val = QString::fromLatin1(d.claveValor), filas = QString::fromLatin1(d.filas);
  // The catalogue rows the animal's rows name (a value of -1 holds nothing):
  // what a marking of the catalogue would flag.
  const QString suyas = QStringLiteral("SELECT %1 FROM %2 WHERE A_Fichas = ? AND %3 <> -1");
  const QString categorias =
      QStringLiteral("SELECT %1 AS clave, Descripcion FROM %2 WHERE %1 IN (%3) ORDER BY %4, %1")
          .arg(cat, QString::fromLatin1(d.categorias), suyas.arg(cat, filas, val), QString::fromLatin1(d.ordenCategoria));
  // Binds the category first and the animal second. Only existence matters, hence LIMIT 1.
  const QString hayValores = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 IN (%4) LIMIT 1")
                                 .arg(QString::fromLatin1(d.valores), cat, val, suyas.arg(val, filas, val));
  const QString subcategorias =
      QStringLiteral("SELECT %1 AS clave, Descripcion FROM %2 WHERE %3 = ? AND %1 IN (%4) ORDER BY %5, %1")
          .arg(sub, QString::fromLatin1(d.subcategorias), cat, suyas.arg(sub, filas, val),
               QString::fromLatin1(d.ordenSub));
  // The values the animal holds in a category (and, with a sub-category,
  // under it), each once, by their place in the category.
  const QString valoresSql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? AND %5 IN "
                                            "(SELECT %5 FROM %6 WHERE A_Fichas = ? AND %4 = ?%7) ORDER BY Orden, %5");
  const QString valoresA = valoresSql.arg(QString::fromLatin1(d.primerTexto), QString::fromLatin1(d.otroTexto),
                                          QString::fromLatin1(d.valores), cat, val, filas, QString());
  // Same query narrowed by sub-category. Its marker comes last, so the bound values are category,
  // animal, category, sub-category; valoresA takes the first three.
  const QString valoresB = valoresSql.arg(QString::fromLatin1(d.primerTexto), QString::fromLatin1(d.otroTexto),
                                          QString::fromLatin1(d.valores), cat, val, filas,
                                          QStringLiteral(" AND %1 = ?").arg(sub));
  auto textos = [](const db::Snapshot& rs) {
    QStringList l;
    for (const auto& f : rs.filas()) {
      // A value with both texts empty still adds an empty entry, so an empty list means that no
      // row was found, not that the texts were blank.
      QString t = core::TextoDeValor(f[0], false);
      if (t.isEmpty()) t = core::TextoDeValor(f[1], false);
      l << t;
    }
    return l;
  };

  QString texto;
  const db::Snapshot cats = bd.snapshot(categorias, {idFicha});
  for (const auto& c : cats.filas()) {
    const QVariant clave = c[0];
    const QString nombre = core::TextoDeValor(c[1], false);
    const bool conValores = !bd.snapshot(hayValores, {clave, idFicha}).vacio();
    const db::Snapshot subs = bd.snapshot(subcategorias, {clave, idFicha});
    texto += nombre;
    // A category without values or sub-categories is just its name; with sub-categories alone it
    // gives "Name:  S1 / S2,  ".
    if (!conValores && subs.vacio()) {
      texto += QStringLiteral(",  ");
    } else if (!conValores) {
      QStringList l;
      for (const auto& s : subs.filas()) l << core::TextoDeValor(s[1], false);
      texto += QStringLiteral(":  ") + l.join(QStringLiteral(" / ")) + QStringLiteral(",  ");
    } else if (subs.vacio()) {
      const QStringList l = textos(bd.snapshot(valoresA, {clave, idFicha, clave}));
      if (!l.isEmpty()) texto += QStringLiteral(":  ") + l.join(QStringLiteral(" / ")) + QStringLiteral(",  ");
    } else {
      for (const auto& s : subs.filas()) {
        const QStringList l = textos(bd.snapshot(valoresB, {clave, idFicha, clave, s[0]}));
        // A sub-category that the animal's rows name but that yields no value is left out. One
        // with values A and B adds "-> S: A / B  ".
        if (l.isEmpty()) continue;
        texto += QStringLiteral("-> ") + core::TextoDeValor(s[1], false) + QStringLiteral(": ") +
                 l.join(QStringLiteral(" / ")) + QStringLiteral("  ");
      }
      texto += QStringLiteral(",  ");
    }
  }
  if (texto.isEmpty()) return {};
  if (familia == Familia::Caracteristicas) {
    // The blanks must go first so that the last character is the comma: "Name:  A / B,  " becomes
    // "Name:  A / B," and then "Name:  A / B".
    texto = quitaBlancos(texto);
    texto.chop(1);
    return texto;
  }
  // The separator is three characters long, a comma and two blanks: "X:  A,  " ends as "X:  A"
  // with 3 and as "X:  A," with 2.
  texto.chop(final == FinalBloque::UnaHoja ? 3 : 2);
  return texto;
}

}  // namespace reports
