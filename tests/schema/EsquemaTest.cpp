// The installed database: every table and column the program uses, the rows
// it ships with, its keys and indexes, and the genealogy exchange template.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "Tablas.h"
#include "core/Actualizaciones.h"
#include "core/Instalacion.h"
#include "support/Entorno.h"

namespace {

using prueba::kTablasBaseDatos;
using prueba::kTablasGenealogia;

// Skipping empty parts lets an entry with an empty column list yield no names at all, so for such
// a table only its existence gets checked. "Marca A_Fichas" gives two names; doubled blanks
// between names do no harm.
QStringList columnasDe(const char* lista) {
  return QString::fromLatin1(lista).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A database created from the installation scripts, closed on destruction.
class BaseNueva {
 public:
  // The flag picks both the file name and the set of scripts: the exchange template when true, the
  // full database otherwise. Each object creates its file in a temporary directory of its own, so
  // a test can hold one of each kind at the same time without their paths meeting.
  explicit BaseNueva(bool genealogia = false) {
    ruta_ = dir_.filePath(genealogia ? "ferrumbagenealogia.imp" : "ferrumba.imp");
    if (genealogia)
      core::CreaBaseGenealogia(ruta_);
    else
      core::CreaBaseDatos(ruta_, dir_.path());
  }
  // The body runs before the members are destroyed, so the connection is closed before dir_
  // removes the folder with the file in it. Keep the close here: left to a later moment, the
  // folder would be deleted under an open database.
  ~BaseNueva() { db::Database::cierra(ruta_); }
  // The connection is found by path on each call, and a reference kept from here must not be used
  // after this object ends, because the destructor closes that path.
  db::Database& bd() { return db::Database::en(ruta_); }

 private:
  QTemporaryDir dir_;
  QString ruta_;
};

// Views are listed along with tables, so an unexpected view is noticed too. The name filter drops
// SQLite's own tables, such as sqlite_sequence, which appears as soon as a table uses
// AUTOINCREMENT.
QStringList tablasDe(db::Database& bd) {
  QStringList r;
  const db::Snapshot s = bd.snapshot(
      "SELECT name FROM sqlite_master WHERE type IN ('table','view') AND "
      "name NOT LIKE 'sqlite%' ORDER BY name");
  for (const auto& f : s.filas()) r << f[0].toString();
  return r;
}

QString sqlDe(db::Database& bd, const QString& tabla) {
  return bd.scalar("SELECT sql FROM sqlite_master WHERE lower(name) = lower(?)", {tabla}).toString();
}

// Compares in both directions for tables, but in one for columns: a listed table or column that is
// absent fails, and so does a table that is not listed, while an extra column in a listed table
// goes unreported. The range is half open, as std::begin and std::end give it.
void compruebaTablas(db::Database& bd, const prueba::TablaEsperada* desde, const prueba::TablaEsperada* hasta) {
  QSet<QString> esperadas;
  for (auto t = desde; t != hasta; ++t) {
    esperadas << QString::fromLatin1(t->nombre).toLower();
    // ASSERT leaves only this helper, which is why it returns void; the calling test carries on. A
    // missing table therefore ends the comparison here, before its columns are asked for, and the
    // tables after it are not looked at.
    ASSERT_TRUE(bd.existeTabla(t->nombre)) << t->nombre;
    for (const QString& c : columnasDe(t->columnas))
      EXPECT_TRUE(bd.existeColumna(t->nombre, c)) << t->nombre << "." << c.toStdString();
  }
  // esperadas holds lower-case names, so the name read from the database has to be lowered as
  // well; T_CampanaSaneamiento would otherwise be reported as surplus for its capitals alone.
  for (const QString& t : tablasDe(bd)) EXPECT_TRUE(esperadas.contains(t.toLower())) << "sobra " << t.toStdString();
}

TEST(Esquema, InstalacionTieneCadaTablaYColumnaYNadaMas) {
  BaseNueva base;
  compruebaTablas(base.bd(), std::begin(kTablasBaseDatos), std::end(kTablasBaseDatos));
  // The comparison above already rejects tables missing from the list. This one still fails if
  // somebody adds a run-time table to both the scripts and kTablasBaseDatos, where the two would
  // agree with each other.
  for (const char* t : prueba::kTablasDeEjecucion) EXPECT_FALSE(base.bd().existeTabla(t)) << t;
}

TEST(Esquema, PlantillaGenealogiaTieneSusVeintitresTablas) {
  BaseNueva plantilla(true);
  // Guards the expected list itself: an entry dropped from it together with its script would
  // otherwise pass unnoticed.
  EXPECT_EQ(std::size(kTablasGenealogia), 23u);
  compruebaTablas(plantilla.bd(), std::begin(kTablasGenealogia), std::end(kTablasGenealogia));
}

// Each column of the exchange file has the type of the same-named column of
// its source table, so values travel unchanged.
TEST(Esquema, ColumnasDeGenealogiaComoLasDeSuOrigen) {
  BaseNueva base;
  BaseNueva plantilla(true);
  for (const auto& t : kTablasGenealogia) {
    const QString gen = QString::fromLatin1(t.nombre);
    // Removes the four characters of "_GEN" to get the source table: T_TOREROS_GEN, thirteen
    // characters, becomes T_TOREROS, nine. A template table whose name breaks this pattern would
    // be compared with the wrong table or with none.
    const QString origen = gen.left(gen.size() - 4);
    for (const QString& c : columnasDe(t.columnas)) {
      // A column with no counterpart in the source has no type to be compared with, so it is
      // passed over instead of failing.
      if (!base.bd().existeColumna(origen, c)) continue;  // a_ganaderias of the five per-animal tables
      EXPECT_EQ(plantilla.bd().tipoColumna(gen, c), base.bd().tipoColumna(origen, c))
          << gen.toStdString() << "." << c.toStdString();
    }
  }
  // The exchange keeps the exporting database's keys: no table renumbers them.
  for (const QString& t : tablasDe(plantilla.bd()))
    EXPECT_FALSE(sqlDe(plantilla.bd(), t).contains("PRIMARY KEY")) << t.toStdString();
}

// integrity_check answers with the single row "ok" when it finds nothing and with a list of
// problems otherwise. The last loop demands that no table declares a foreign key, so SQLite
// neither blocks nor cascades the deletion of a row that others point to; the program has to look
// after those links itself.
TEST(Esquema, IntegridadYSinClavesAjenas) {
  BaseNueva base;
  EXPECT_EQ(base.bd().scalar("PRAGMA integrity_check").toString(), "ok");
  EXPECT_TRUE(base.bd().snapshot("PRAGMA foreign_key_check").vacio());
  for (const QString& t : tablasDe(base.bd()))
    EXPECT_TRUE(base.bd().snapshot(QString("SELECT * FROM pragma_foreign_key_list('%1')").arg(t)).vacio())
        << t.toStdString();
}

// The pattern looks at the start of each line, not at whole statements. A trigger body or a CASE
// whose BEGIN or END opens a line would match as well, so scripts have to keep those words further
// along the line.
TEST(Esquema, LosScriptsNoAbrenNiCierranTransacciones) {
  // The installation runs every script inside one transaction of its own.
  const QRegularExpression transaccion("^\\s*(BEGIN|COMMIT|END|ROLLBACK|SAVEPOINT|RELEASE)\\b",
                                       QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
  const QStringList scripts = core::scriptsBaseDatos() + core::scriptsGenealogia();
  // Without a lower bound, an empty list of scripts would let the loop run zero times and the test
  // pass having read nothing.
  ASSERT_GE(scripts.size(), 10);
  for (const QString& s : scripts) {
    QFile f(s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s.toStdString();
    EXPECT_FALSE(transaccion.match(QString::fromUtf8(f.readAll())).hasMatch()) << s.toStdString();
  }
}

// One expected row of T_CAUSABAJA, its fields in the same order as the columns the test selects.
struct Causa {
  int clave;
  const char* letra;
  const char* texto;
};

// The keys are fixed data, gap included: 14 and 15 do not exist. The letter does not identify a
// cause, since T stands on both 5 and 16, so code that needs one particular cause has to go by key
// or description.
TEST(Esquema, CausasDeBaja) {
  BaseNueva base;
  const Causa causas[] = {{1, "A", "ABORTO"},
                          {2, "M", "MUERTE NATURAL"},
                          {3, "S", "CAMPAÑA SANEAMIENTO"},
                          {4, "G", "VENTA A OTRA GANADERIA"},
                          {5, "T", "DESECHO TIENTA"},
                          {6, "D", "CALIDAD DESCENDENCIA"},
                          {7, "I", "IMPRODUCTIVIDAD"},
                          {8, "V", "DESVIEJE"},
                          {9, "O", "OTRAS"},
                          {10, "L", "LIDIA"},
                          {11, "C", "MATADERO"},
                          {12, "F", "SACRIFICIO"},
                          {13, "E", "LIDIA EN CALLE"},
                          {16, "T", "TEMPORAL"}};
  const db::Snapshot s = base.bd().snapshot(
      "SELECT A_CausaBaja, codcausabaja, Descripcion FROM T_CAUSABAJA "
      "ORDER BY A_CausaBaja");
  // The loop uses the row number as index into causas, so a different count has to stop the test
  // here before it reads past the end of the array. ORDER BY on the key keeps the two in step.
  ASSERT_EQ(s.recordCount(), static_cast<int>(std::size(causas)));
  for (int i = 0; i < s.recordCount(); ++i) {
    EXPECT_EQ(s.filas()[i][0].toInt(), causas[i].clave);
    EXPECT_EQ(s.filas()[i][1].toString(), QString::fromUtf8(causas[i].letra));
    EXPECT_EQ(s.filas()[i][2].toString(), QString::fromUtf8(causas[i].texto));
  }
  // The exits look their cause up by a text contained in the description.
  const auto busca = [&](const char* texto) {
    // The first and last percent signs of the pattern stay as LIKE wildcards and only %1 is
    // replaced, so "sacrificio" becomes "%sacrificio%". When several descriptions contain the text
    // the lowest key wins: "LIDIA" occurs in 10 and in 13, and the answer would be 10.
    return base.bd()
        .scalar("SELECT A_CausaBaja FROM T_CAUSABAJA WHERE Descripcion LIKE ? ORDER BY A_CausaBaja",
                {QString("%%1%").arg(QString::fromUtf8(texto))})
        .toInt();
  };
  EXPECT_EQ(busca("VENTA A OTRA GANADERIA"), 4);
  EXPECT_EQ(busca("sacrificio"), 12);
  // SQLite's built-in LIKE ignores case for ASCII letters only. Finding CAMPAÑA from lower-case
  // text needs a comparison on this connection that also treats ñ and Ñ as equal.
  EXPECT_EQ(busca("campaña saneamiento"), 3);
}

// These rows are reached by code, by description and by fixed key, so each of the three is pinned.
// A renamed description or a renumbered row breaks a lookup even though the table still looks
// complete.
TEST(Esquema, DestinosQueElProgramaBusca) {
  BaseNueva base;
  db::Database& bd = base.bd();
  const auto clave = [&](const QString& sql, const QVariant& v) { return bd.scalar(sql, {v}).toInt(); };
  EXPECT_EQ(clave("SELECT A_Destinos FROM T_DESTINOS WHERE codDestino = ?", "S"), 3);
  EXPECT_EQ(clave("SELECT A_Destinos FROM T_DESTINOS WHERE codDestino = ?", "g"), 7);
  EXPECT_EQ(clave("SELECT A_Destinos FROM T_DESTINOS WHERE Descripcion = ?", "No definido"), 1);
  // Descriptions compared in capitals by some windows and exactly by others.
  for (const char* d : {"Semental", "Ganadería", "No definido", "SEMENTAL", "INSEMINAR", "GANADERIA", "GANADERÍA",
                        "LIDIA CALLE", "RTNTA MTDRO", "VACA MADRE"})
    EXPECT_EQ(clave("SELECT count(*) FROM T_DESTINOS WHERE Descripcion = ?", QString::fromUtf8(d)), 1) << d;
  // Five is left out of the keys required here, so its presence or absence does not affect the
  // test.
  for (int k : {1, 2, 3, 4, 6, 7}) EXPECT_EQ(clave("SELECT count(*) FROM T_DESTINOS WHERE A_Destinos = ?", k), 1) << k;
  // Key 3 is the row found above by code S and is for males; key 7, found by g, is for females.
  EXPECT_EQ(bd.scalar("SELECT Sexo FROM T_DESTINOS WHERE A_Destinos = 3").toString(), "M");
  EXPECT_EQ(bd.scalar("SELECT Sexo FROM T_DESTINOS WHERE A_Destinos = 7").toString(), "H");
  // pliega is a function the connection supplies, not one of SQLite's. The codes must still differ
  // after passing through it: if two of ten rows folded to the same code the comparison would be 9
  // = 10, which gives 0. A null code fails too, because count(DISTINCT) leaves nulls out.
  EXPECT_EQ(bd.scalar("SELECT count(DISTINCT pliega(codDestino)) = count(*) FROM T_DESTINOS").toInt(), 1);
}

TEST(Esquema, FilasQueVienenConLaBaseDeDatos) {
  BaseNueva base;
  db::Database& bd = base.bd();
  const db::Snapshot sistema = bd.snapshot("SELECT * FROM t_sistema");
  // ASSERT, because the fields read next need a row to be there; the same holds for the two
  // snapshots below.
  ASSERT_EQ(sistema.recordCount(), 1);
  EXPECT_EQ(sistema.campo("VERSION").toString(), "4.19");

  // Key 33 is the only herd shipped, so the first herd a user adds gets 34.
  const db::Snapshot par = bd.snapshot("SELECT * FROM T_GANADERIAS WHERE A_Ganaderias = 33");
  ASSERT_EQ(par.recordCount(), 1);
  EXPECT_EQ(par.campo("SIGLA").toString(), "PAR");
  EXPECT_EQ(par.campo("NOMBRE").toString(), "GANADERO PARTICULAR (NO DESEO DECLARAR NINGUNA GANADERIA)");
  // A null type is neither equal nor unequal to a value in SQL, so a query that filters herds by
  // type with = or <> passes this row over.
  EXPECT_TRUE(par.campo("TIPOGANADERIA").isNull());
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GANADERIAS").toInt(), 1);

  // Key 1 is a reserved animal that belongs to no herd. Counts of real animals have to leave it
  // out, by key or by requiring a herd. Its parents are -1, so a test such as A_Padre > 0 treats
  // it as having none.
  const db::Snapshot reservado = bd.snapshot("SELECT * FROM T_FICHAS");
  ASSERT_EQ(reservado.recordCount(), 1);
  EXPECT_EQ(reservado.campo("A_Fichas").toInt(), 1);
  EXPECT_EQ(reservado.campo("A_Padre").toInt(), -1);
  EXPECT_EQ(reservado.campo("A_Madre").toInt(), -1);
  EXPECT_TRUE(reservado.campo("A_Ganaderias").isNull());

  for (const char* t :
       {"T_TIPOS_DESPARASITADO", "T_COMPLEJOS_VITAMINICOS", "T_INFECCIONES", "T_TIPOS_CURAS", "T_OTROS_TRATAMIENTOS"}) {
    // The five catalogues name their key column differently, so the rows are read by position:
    // column 0 is the code and column 1 the description. Reordering the columns in a script would
    // change what is checked here.
    const db::Snapshot s = bd.snapshot(QString("SELECT * FROM %1").arg(t));
    // A minimum, not an exact count, so rows can be added to these catalogues without touching the
    // test.
    EXPECT_GE(s.recordCount(), 5) << t;
    for (const auto& f : s.filas()) {
      EXPECT_FALSE(f[0].toString().trimmed().isEmpty()) << t;
      EXPECT_FALSE(f[1].toString().trimmed().isEmpty()) << t;
    }
  }
  EXPECT_EQ(bd.scalar("SELECT Descripcion FROM T_TABLAS_INFORMES WHERE A_Tablas_Informes = 1").toString(), "Fichas");
  // Catalogues the user fills in himself start empty.
  for (const char* t : {"T_RAZAS", "T_RESENAS", "T_PELOS_TIPOS", "T_APARTADOS", "T_CATEGORIAS_TIENTA",
                        "T_TIPOS_PUNTUACIONES_TIENTA", "T_EXPLOTACIONES"})
    EXPECT_EQ(bd.scalar(QString("SELECT count(*) FROM %1").arg(t)).toInt(), 0) << t;
}

TEST(Esquema, EspanaConSusCincuentaYDosProvincias) {
  BaseNueva base;
  db::Database& bd = base.bd();
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_PROVINCIAS p JOIN T_PAISES s ON s.A_Paises = p.A_Paises "
                      "WHERE s.Pais = 'ESPAÑA'")
                .toInt(),
            52);
  // The code is text of two characters, with its zero in front: "06" counts, "6" does not.
  // Fifty-two different codes within a range of fifty-two numbers leave no gap.
  EXPECT_EQ(bd.scalar("SELECT count(DISTINCT idprovincia) FROM T_PROVINCIAS WHERE length(idprovincia) = 2 AND "
                      "CAST(idprovincia AS INTEGER) BETWEEN 1 AND 52")
                .toInt(),
            52);
  // The counts would still hold if two provinces had swapped codes; these samples, with both ends
  // of the range among them, tie names to codes.
  const QList<QPair<QString, QString>> algunas = {
      {"ÁLAVA", "01"}, {"BADAJOZ", "06"}, {"SALAMANCA", "37"}, {"SEVILLA", "41"}, {"MADRID", "28"}, {"MELILLA", "52"}};
  for (const auto& [nombre, codigo] : algunas)
    EXPECT_EQ(bd.scalar("SELECT idprovincia FROM T_PROVINCIAS WHERE Provincia = ?", {nombre}).toString(), codigo)
        << nombre.toStdString();
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_LOCALIDADES").toInt(), 0);
}

// Keys grow with each insert and a deleted key is never given again; the
// shipped rows hold the low keys the program names.
TEST(Esquema, ClavesAutonumericasNoSeReutilizan) {
  BaseNueva base;
  db::Database& bd = base.bd();
  // The animals the characteristics filter chose are keyed by the animals' own keys.
  for (const QString& t : tablasDe(bd)) {
    // The stored statement has to be read as text because AUTOINCREMENT does not show in the
    // column information.
    const QString sql = sqlDe(bd, t);
    // Plain INTEGER PRIMARY KEY gives the highest key present plus one, so after the last row is
    // deleted its key would return and old references would point to a different record.
    if (sql.contains("INTEGER PRIMARY KEY") && t != "T_FILTRO_CARACTERISTICAS") {
      EXPECT_TRUE(sql.contains("AUTOINCREMENT")) << t.toStdString();
    }
  }
  const qint64 primero = bd.insert("T_FICHAS", {{"Nombre", "PRIMERA"}});
  // The reserved animal holds 1, so the first real one is 2.
  EXPECT_EQ(primero, 2);
  bd.execute("DELETE FROM T_FICHAS WHERE A_Fichas = ?", {primero});
  // Row 2 has just been deleted and the next key is still 3; without AUTOINCREMENT it would be 2
  // again.
  EXPECT_EQ(bd.insert("T_FICHAS", {{"Nombre", "SEGUNDA"}}), primero + 1);
  EXPECT_EQ(bd.insert("T_GANADERIAS", {{"SIGLA", "ABC"}, {"TIPOGANADERIA", "U"}}), 34);
  // The highest shipped cause is 16, hence 17: the free keys 14 and 15 are not filled in.
  EXPECT_EQ(bd.insert("T_CAUSABAJA", {{"Descripcion", "OTRA"}}), 17);
}

// Every table takes a bare insert (the windows leave the other columns at
// their defaults); yes/no columns then read No, and a Null written to one
// reads No as well.
TEST(Esquema, SiNoNuncaNuloYTextosConColacionEspanola) {
  BaseNueva base;
  db::Database& bd = base.bd();
  // Accepts TEXT with or without a length, as TEXT or TEXT(50).
  const QRegularExpression texto("^TEXT(\\(\\d+\\))?$", QRegularExpression::CaseInsensitiveOption);
  // A type of its own, so the catch below swallows only this planned exit; an error raised by the
  // database still reaches the test framework and fails the test.
  struct Rollback {};
  try {
    bd.transaccion([&] {
      for (const QString& t : tablasDe(bd)) {
        // An insert without values works only if each NOT NULL column has a default, so a new
        // mandatory column without one fails here. The returned key serves as rowid in the queries
        // below.
        const qint64 fila = bd.insert(t, {});
        // notnull is an SQLite keyword and has to be quoted to be read as a column name.
        const db::Snapshot columnas =
            bd.snapshot(QString("SELECT name, type, \"notnull\" FROM pragma_table_info('%1')").arg(t));
        for (const auto& c : columnas.filas()) {
          const QString nombre = c[0].toString();
          const QString tipo = c[1].toString();
          const QString donde = t + "." + nombre;
          if (tipo == "BOOLEAN") {
            // The yes/no columns of t_sistema are exempt from the rule against nulls.
            if (t == "t_sistema") continue;
            EXPECT_EQ(c[2].toInt(), 1) << donde.toStdString();
            // Quoting keeps the name whole whatever it contains; FechaGL-5, unquoted, would be
            // read as a subtraction.
            const QString sel = QString("SELECT \"%1\" FROM %2 WHERE rowid = ?").arg(nombre, t);
            EXPECT_EQ(bd.scalar(sel, {fila}).toInt(), 0) << donde.toStdString();
            // The update itself has to succeed. A plain NOT NULL would refuse it, so the column
            // must replace the null, as NOT NULL ON CONFLICT REPLACE does with the column's
            // default.
            bd.execute(QString("UPDATE %1 SET \"%2\" = NULL WHERE rowid = ?").arg(t, nombre), {fila});
            EXPECT_FALSE(bd.scalar(sel, {fila}).isNull()) << donde.toStdString();
          } else if (texto.match(tipo).hasMatch() && nombre.compare("pass", Qt::CaseInsensitive) != 0) {
            const QRegularExpression decl(
                QString("\"?%1\"?\\s+TEXT(\\(\\d+\\))?\\s+COLLATE ES\\b").arg(QRegularExpression::escape(nombre)),
                QRegularExpression::CaseInsensitiveOption);
            EXPECT_TRUE(decl.match(sqlDe(bd, t)).hasMatch()) << donde.toStdString();
          } else {
            // The closed list of declared types: a script that introduces another, such as
            // VARCHAR, fails here with the table, the column and the type in the message.
            EXPECT_TRUE(tipo == "INTEGER" || tipo == "REAL" || tipo == "DATE" || texto.match(tipo).hasMatch())
                << donde.toStdString() << " " << tipo.toStdString();
          }
        }
      }
      // Leaves the transaction by exception after the last table, so that it does not end normally
      // with the trial rows in place.
      throw Rollback{};
    });
  } catch (const Rollback&) {
  }
}

// Names and types are compared as ordered lists, so a column added to T_FICHAS must be added to
// T_FICHAS2 at the same position. That lets whole rows be copied between them by position.
// Defaults and NOT NULL are not compared.
TEST(Esquema, CopiaDeFichasTieneLasMismasColumnas) {
  BaseNueva base;
  const auto columnas = [&](const char* t) {
    QStringList r;
    const db::Snapshot s = base.bd().snapshot(QString("SELECT name, type FROM pragma_table_info('%1')").arg(t));
    for (const auto& f : s.filas()) r << f[0].toString() + " " + f[1].toString();
    return r;
  };
  EXPECT_EQ(columnas("T_FICHAS2"), columnas("T_FICHAS"));
}

// A column counts as indexed when it comes first in the primary key or first in some index. An
// index on (A_Lotes, A_Fichas) serves a search by A_Lotes but not one by A_Fichas alone, so the
// second column would give false.
bool indexadaPor(db::Database& bd, const QString& tabla, const QString& columna) {
  if (bd.scalar(QString("SELECT pk FROM pragma_table_info('%1') WHERE lower(name) = lower(?)").arg(tabla), {columna})
          .toInt() == 1)
    return true;
  const db::Snapshot indices = bd.snapshot(QString("SELECT name FROM pragma_index_list('%1')").arg(tabla));
  for (const auto& i : indices.filas()) {
    // seqno counts the columns of an index from 0, so this reads the leading one.
    const QVariant primera =
        bd.scalar(QString("SELECT name FROM pragma_index_info('%1') WHERE seqno = 0").arg(i[0].toString()));
    if (primera.toString().compare(columna, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

TEST(Esquema, IndicesDeClavesYEnlaces) {
  BaseNueva base;
  db::Database& bd = base.bd();
  const char* indices[][2] = {{"T_FICHAS", "A_Ganaderias"},
                              {"T_FICHAS", "A_Padre"},
                              {"T_FICHAS", "A_Madre"},
                              {"T_FICHAS", "A_Explotaciones"},
                              {"T_FICHAS", "A_Destinos"},
                              {"T_FICHAS", "Sigla"},
                              {"T_FICHAS", "NumeroIdentificacion"},
                              {"T_FICHAS", "FechaNacimiento"},
                              {"T_REGISTRO", "A_Explotaciones"},
                              {"T_REGISTRO", "A_Fichas"},
                              {"T_REGISTRO", "FechaAltaBaja"},
                              {"T_EXPLOTACIONES", "A_Ganaderias"},
                              {"T_LOTES", "A_Ganaderias"},
                              {"T_HEMBRAS_LOTE", "A_Lotes"},
                              {"T_TOROS_LIDIA", "A_Lidias"},
                              {"T_LIDIAS", "A_Ganaderias"},
                              {"T_GANADERIAS", "SIGLA"},
                              {"T_FICHAS_EXPLOTACIONES", "a_explotacion"},
                              {"T_REGISTROCONF", "a_Explotaciones"}};
  for (const auto& i : indices) EXPECT_TRUE(indexadaPor(bd, i[0], i[1])) << i[0] << "." << i[1];

  // Every table of rows that belong to an animal is indexed by the animal,
  // except the one-off work tables that are read whole.
  const QSet<QString> leidasEnteras = {"t_canon",           "t_ejemplarcalidad", "t_fichaindividual",
                                       "t_estcalificacion", "t_estpuntuacion",   "corvino"};
  // The exempt names are written in lower case because they are looked up with the lowered table
  // name; a capital in that set would never match.
  for (const QString& t : tablasDe(bd)) {
    if (leidasEnteras.contains(t.toLower())) continue;
    for (const char* c : {"A_Fichas", "a_ficha", "Id_Ficha", "A_Fichas_Vaca"})
      if (bd.existeColumna(t, c)) {
        // The animal's key goes by four names across the schema, and each one present must be
        // indexed. A new table that links to an animal under some other name is not noticed here,
        // so its column has to be added to the loop.
        EXPECT_TRUE(indexadaPor(bd, t, c)) << t.toStdString() << "." << c;
      }
  }
}

// The start-up steps find a fresh installation up to date: they add only the
// tables and the view they own and change no installed table.
TEST(Esquema, ActualizacionesNoCambianUnaInstalacionNueva) {
  BaseNueva base;
  db::Database& bd = base.bd();
  // Maps each object to its stored CREATE statement. With no filter on type, indexes, triggers and
  // views are compared along with the tables.
  const auto esquema = [&] {
    QMap<QString, QString> r;
    const db::Snapshot s = bd.snapshot("SELECT name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite%'");
    for (const auto& f : s.filas()) r[f[0].toString()] = f[1].toString();
    return r;
  };
  const auto antes = esquema();
  core::EjecutaActualizaciones(bd, "/datos");
  const auto despues = esquema();
  // ALTER TABLE rewrites the stored statement, so even one added column shows as a difference. An
  // object that was dropped gives an empty text from value() and fails as well.
  for (auto it = antes.cbegin(); it != antes.cend(); ++it)
    EXPECT_EQ(despues.value(it.key()), it.value()) << it.key().toStdString();
  // Any new object counts, indexes included, so a start-up step that adds an index to an installed
  // table breaks this test.
  QStringList nuevas;
  for (auto it = despues.cbegin(); it != despues.cend(); ++it)
    if (!antes.contains(it.key())) nuevas << it.key().toUpper();
  // The map was ordered by the names as stored, before they were put in capitals, so both lists
  // are sorted again to compare equal.
  nuevas.sort();
  // With the eight numbered tables added below, eleven names are expected. A start-up step that
  // creates another object needs its name here.
  QStringList esperadas = {"Q_VIDEOS", "T_VIDEOS_URL", "T_AUX_LOTE_MAX"};
  for (int n = 1; n <= 8; ++n) esperadas << QString("T_AUX_LOTE_%1").arg(n);
  esperadas.sort();
  EXPECT_EQ(nuevas, esperadas);
  EXPECT_EQ(bd.scalar("PRAGMA integrity_check").toString(), "ok");
}

}  // namespace
