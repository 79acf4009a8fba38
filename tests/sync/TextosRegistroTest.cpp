// The record texts of the tablet export, built in memory, against the
// literal way of marking the catalogue and reading the marks back.
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "support/Entorno.h"
#include "sync/TextosRegistro.h"

namespace {

// One family of the export, with the table and column names that marcaYLee and the fixture put
// into their SQL. The catalogue has three levels, sections, subsections and types, and entradas
// holds the rows that tie an animal to them. hembraPrimero chooses which description column is
// tried first, separador closes a section and finSub closes each subsection's list. One set of
// test rows can so be written and read for all three families.
struct Tablas {
  sincro::Familia familia;
  QString sec, claveSec, codSec, sub, claveSub, codSub, tipo, claveTipo, entradas;
  bool hembraPrimero;
  QString separador, finSub;
};

const Tablas kCaracteristicas{sincro::Familia::Caracteristicas,
                              "T_APARTADOS",
                              "A_Apartados",
                              "codApartados",
                              "T_SUBAPARTADOS",
                              "A_SubApartados",
                              "CodCalificacion",
                              "T_TIPOS_CARACTERISTICAS",
                              "A_Tipos_Caracteristicas",
                              "T_CARACTERISTICAS",
                              false,
                              ", ",
                              " "};
// The family that prefers the female description, so type t1 reads "Negra" here and "Negro" in the
// other two. Its separators have two spaces where kCaracteristicas has one.
const Tablas kTienta{sincro::Familia::Tienta,
                     "T_CATEGORIAS_TIENTA",
                     "A_Categorias_Tienta",
                     "CodCategoriasTienta",
                     "T_SUBCATEGORIAS_TIENTA",
                     "A_Subcategorias_Tienta",
                     "CodCalificacionTienta",
                     "T_TIPOS_CALIFICACIONES_TIENTA",
                     "A_Tipos_Calificaciones_Tienta",
                     "T_CALIFICACIONES_TIENTA",
                     true,
                     ",  ",
                     "  "};
const Tablas kLidia{sincro::Familia::Lidia,
                    "T_CATEGORIAS_LIDIA",
                    "A_Categorias_Lidia",
                    "CodCategoriasLidia",
                    "T_SUBCATEGORIAS_LIDIA",
                    "A_Subcategorias_Lidia",
                    "CodCalificacionLidia",
                    "T_TIPOS_CALIFICACIONES_LIDIA",
                    "A_Tipos_Calificaciones_Lidia",
                    "T_CALIFICACIONES_LIDIA",
                    false,
                    ",  ",
                    "  "};

// Null becomes an empty string, a single quote is doubled, a double quote turns into ~ and < into
// -. The > is left alone, so Ojo "claro" <raro> comes out as Ojo ~claro~ -raro>.
QString escapa(const QVariant& v) {
  QString s = v.isNull() ? QString() : v.toString();
  return s.replace("'", "''").replace("\"", "~").replace("<", "-");
}

// Mark the catalogue rows the animal's entries name, then walk the marks.
QString marcaYLee(db::Database& bd, const Tablas& t, qint32 id) {
  // The test <> -1 also drops entries whose type is NULL, since the comparison is then NULL and
  // not true. A type of 0 passes, so such an entry still marks its section and subsection.
  const db::Snapshot es = bd.snapshot(QString("SELECT %1, %2, %3 FROM %4 WHERE A_Fichas = ? AND %3 <> -1")
                                          .arg(t.claveSec, t.claveSub, t.claveTipo, t.entradas),
                                      {id});
  // Marks left by the previous animal have to go first, or its sections would show up in this
  // animal's text.
  for (const QString& tabla : {t.sec, t.sub, t.tipo})
    bd.execute(QString("UPDATE %1 SET Datos = 0 WHERE Datos = 1").arg(tabla));
  for (const auto& e : es.filas()) {
    bd.execute(QString("UPDATE %1 SET Datos = 1 WHERE %2 = ?").arg(t.sec, t.claveSec), {e[0]});
    bd.execute(QString("UPDATE %1 SET Datos = 1 WHERE %2 = ?").arg(t.sub, t.claveSub), {e[1]});
    bd.execute(QString("UPDATE %1 SET Datos = 1 WHERE %2 = ?").arg(t.tipo, t.claveTipo), {e[2]});
  }
  // The other sex's description stands in when the preferred one is NULL or empty. If both are
  // NULL the label is NULL, which escapa turns into an empty name; the type still counts as
  // listed.
  const QString etiqueta = t.hembraPrimero
                               ? "CASE WHEN ifnull(DescripcionH, '') = '' THEN Descripcion ELSE DescripcionH END"
                               : "CASE WHEN ifnull(Descripcion, '') = '' THEN DescripcionH ELSE Descripcion END";
  // Expects rows of key and label, and joins the labels in column 1.
  auto lista = [&](const db::Snapshot& rs) {
    QStringList r;
    for (const auto& f : rs.filas()) r << escapa(f[1]);
    return r.join(" | ");
  };
  QString texto;
  // Codes sort as text, so section "10" comes between "1" and "2".
  const db::Snapshot secs = bd.snapshot(
      QString("SELECT %1, Descripcion FROM %2 WHERE Datos = 1 ORDER BY %3").arg(t.claveSec, t.sec, t.codSec));
  for (const auto& s : secs.filas()) {
    const db::Snapshot tipos = bd.snapshot(
        QString("SELECT %1 FROM %2 WHERE Datos = 1 AND %3 = ?").arg(t.claveTipo, t.tipo, t.claveSec), {s[0]});
    const db::Snapshot subs =
        bd.snapshot(QString("SELECT %1, Descripcion FROM %2 WHERE Datos = 1 AND %3 = ? ORDER BY %4")
                        .arg(t.claveSub, t.sub, t.claveSec, t.codSub),
                    {s[0]});
    // Returns the marked types of the section that this animal's entries name, by Orden. With a
    // subsection it narrows to the entries under it; with nullptr it takes the whole section. IN
    // keeps a type that several entries name down to one row. The parameters follow the
    // placeholders: outer section, animal, inner section, subsection.
    auto nombrados = [&](const QVariant* sub) {
      return bd.snapshot(QString("SELECT %1, %2 FROM %3 WHERE Datos = 1 AND %4 = ? AND %1 IN (SELECT %1 FROM %5 "
                                 "WHERE A_Fichas = ? AND %4 = ? %6) ORDER BY Orden")
                             .arg(t.claveTipo, etiqueta, t.tipo, t.claveSec, t.entradas,
                                  sub ? QString("AND %1 = ?").arg(t.claveSub) : QString()),
                         sub ? db::Params{s[0], id, s[0], *sub} : db::Params{s[0], id, s[0]});
    };
    texto += escapa(s[1]);
    // Four cases follow, by whether the section has marked types and marked subsections. With
    // neither, as in "Sin nada", the name stands alone.
    if (tipos.vacio() && subs.vacio()) {
      texto += t.separador;
    } else if (tipos.vacio()) {
      texto += ":  " + lista(subs) + t.separador;
    } else if (subs.vacio()) {
      const db::Snapshot l = nombrados(nullptr);
      if (!l.vacio()) texto += ":  " + lista(l) + t.separador;
    } else {
      for (const auto& u : subs.filas()) {
        const db::Snapshot l = nombrados(&u[0]);
        if (!l.vacio()) texto += "-> " + escapa(u[1]) + ": " + lista(l) + t.finSub;
      }
      // This separator is the same in each family, so a section with subsections ends in a comma
      // and two spaces even where separador has one.
      texto += ",  ";
    }
  }
  // Cuts the separator after the last section. With no marks there is no comma, and the text stays
  // empty.
  const qsizetype coma = texto.lastIndexOf(',');
  if (coma >= 0) texto.truncate(coma);
  return texto;
}

class Textos : public ::testing::Test {
 protected:
  qint64 seccion(const Tablas& t, const QString& cod, const QString& desc) {
    return bd().insert(t.sec, {{t.codSec, cod}, {"Descripcion", desc}});
  }
  qint64 sub(const Tablas& t, qint64 sec, const QString& cod, const QString& desc) {
    return bd().insert(t.sub, {{t.claveSec, sec}, {t.codSub, cod}, {"Descripcion", desc}});
  }
  // The descriptions are QVariant so that a test can store NULL as well as an empty string; the
  // label has to treat both as missing.
  qint64 tipo(const Tablas& t, qint64 sec, int orden, const QVariant& macho, const QVariant& hembra) {
    return bd().insert(t.tipo, {{t.claveSec, sec}, {"Orden", orden}, {"Descripcion", macho}, {"DescripcionH", hembra}});
  }
  void entrada(const Tablas& t, qint32 animal, qint64 sec, qint64 sb, const QVariant& tp) {
    bd().insert(t.entradas, {{"A_Fichas", animal}, {t.claveSec, sec}, {t.claveSub, sb}, {t.claveTipo, tp}});
  }
  // A catalogue and three animals: 100 with a bit of everything, 101 with
  // nothing, 102 with only entries that do not count.
  void llena(const Tablas& t) {
    const qint64 a = seccion(t, "1", "Pelaje"), b = seccion(t, "2", "Cuerna"), c = seccion(t, "3", "Hechuras");
    const qint64 d = seccion(t, "10", "Ojo \"claro\" <raro>"), e = seccion(t, "4", "D'Aquí");
    const qint64 vacia = seccion(t, "5", "Sin nada");
    const qint64 t1 = tipo(t, a, 1, "Negro", "Negra"), t2 = tipo(t, a, 2, "Bragado", "Bragada");
    // t4 has an empty male description, so it reads "Cornalona" in the male-first families too. On
    // the next line t5 lacks the female one and t6 lacks both.
    const qint64 t3 = tipo(t, b, 1, "Veleto", "Veleta"), t4 = tipo(t, b, 2, "", "Cornalona");
    const qint64 t5 = tipo(t, d, 1, "Bizco", QVariant()), t6 = tipo(t, e, 1, QVariant(), QVariant());
    const qint64 s1 = sub(t, b, "1", "Pala"), s2 = sub(t, b, "2", "Pitón"), s3 = sub(t, c, "1", "Alto");
    const qint64 s4 = sub(t, e, "9", "Nueve"), s5 = sub(t, e, "10", "Diez");
    // The subsections 0 and -1 match no catalogue row, so Pelaje takes the branch with types and
    // no subsections.
    entrada(t, 100, a, 0, t1);
    entrada(t, 100, a, -1, t2);
    entrada(t, 100, a, 0, t2);  // named twice: listed once
    entrada(t, 100, a, 0, -1);
    entrada(t, 100, a, 0, QVariant());
    entrada(t, 100, b, s1, t3);
    entrada(t, 100, b, s2, t3);
    entrada(t, 100, b, s2, t4);
    entrada(t, 100, b, 0, t4);  // a type without subsection where others have one
    // Type 0 marks the subsection but no type, which leads to the branch that lists subsection
    // names: "Hechuras:  Alto".
    entrada(t, 100, c, s3, 0);
    entrada(t, 100, d, 0, t5);
    entrada(t, 100, e, s5, t6);
    entrada(t, 100, e, s4, t6);
    entrada(t, 100, vacia, 0, 0);
    entrada(t, 102, a, 0, -1);
    entrada(t, 102, b, s1, QVariant());
  }
  db::Database& bd() { return carpeta.bd(); }
  prueba::Carpeta carpeta;
};

TEST_F(Textos, CadaFamiliaDaElTextoDeMarcarYLeerLasMarcas) {
  for (const Tablas* t : {&kCaracteristicas, &kTienta, &kLidia}) {
    llena(*t);
    const sincro::TextosRegistro textos(bd(), t->familia);
    // Animal 100 comes again after the two empty ones, to show that its text does not depend on
    // which animals were asked for before.
    for (qint32 id : {100, 101, 102, 100})
      EXPECT_EQ(textos.texto(id), marcaYLee(bd(), *t, id)) << t->sec.toStdString() << id;
    EXPECT_EQ(textos.texto(101), "");
    EXPECT_EQ(textos.texto(102), "");
  }
}

TEST_F(Textos, ElTextoDeCaracteristicasDeUnEjemplo) {
  llena(kCaracteristicas);
  const sincro::TextosRegistro textos(bd(), sincro::Familia::Caracteristicas);
  // Pelaje, Hechuras, Cuerna and "Sin nada" each show one of the four cases. Sections 1, 10, 2 and
  // subsections 10, 9 show the text order of codes, and the two blanks after "Diez:" surround t6's
  // empty label.
  EXPECT_EQ(
      textos.texto(100),
      "Pelaje:  Negro | Bragado, Ojo ~claro~ -raro>:  Bizco, Cuerna-> Pala: Veleto -> Pitón: Veleto | Cornalona ,  "
      "Hechuras:  Alto, D''Aquí-> Diez:  -> Nueve:  ,  Sin nada");
  // Nothing is written to the catalogue's marks.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_APARTADOS WHERE Datos = 1").toInt(), 0);
}

}  // namespace
