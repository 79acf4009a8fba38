// The database layer: Spanish text comparison, Null handling, keys,
// transactions and the SQL functions the queries rely on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <thread>

#include "platform/CodigoGenealogico.h"
#include "platform/Db.h"
#include "platform/Lectura.h"
#include "platform/Sincronia.h"
#include "support/Documentos.h"
#include "support/Impresion.h"

namespace {

// Tests the db layer against a scratch SQLite file that each fixture test creates anew with one
// table, t. bd() looks the connection up by path on each call, so the calls in one thread share a
// connection, and nombres reduces a query to its first column. The tests cover comparison, writes,
// transactions and SQL functions, then hold snapshots against Qt's own driver and against reading
// by parts. Two closing tests work without the fixture and check how notes beside the database
// tell whether a write-ahead log is its own.
class Db : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path has to be set before the first bd(), which opens the file by it.
    ruta_ = dir_.filePath("prueba.imp");
    bd().executeScript(
        "CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, nombre TEXT(50) COLLATE ES, n INTEGER, "
        "x REAL, f DATE, si BOOLEAN NOT NULL DEFAULT 0);");
  }
  // Closes the connection before dir_ is destroyed and its folder removed with the file in it.
  void TearDown() override { db::Database::cierra(ruta_); }
  db::Database& bd() { return db::Database::en(ruta_); }
  QStringList nombres(const QString& sql, const db::Params& p = {}) {
    QStringList r;
    const db::Snapshot s = bd().snapshot(sql, p);
    for (const auto& f : s.filas()) r << f[0].toString();
    return r;
  }
  QTemporaryDir dir_;
  QString ruta_;
};

TEST_F(Db, TextoSeComparaSinMayusculasNiAcentosYConEnieTrasN) {
  // Ñ counts as a letter after N: "numa" and "nuñez" come before "Ñuñoa", which still precedes
  // "Obispo". A byte comparison would put "Álvarez" and "Ñuñoa" at the end.
  for (const char* n : {"Ñuñoa", "NAVARRO", "marqués", "Obispo", "Álvarez", "nuñez", "numa"})
    bd().insert("t", {{"nombre", QString::fromUtf8(n)}});
  EXPECT_EQ(nombres("SELECT nombre FROM t ORDER BY nombre"),
            QStringList({"Álvarez", "marqués", "NAVARRO", "numa", "nuñez", "Ñuñoa", "Obispo"}));
  EXPECT_EQ(nombres("SELECT nombre FROM t WHERE nombre = ?", {"MARQUES"}), QStringList{"marqués"});
  // "NUNEZ" finds nothing because ñ is not an accented n, while "MARQUES" above does match
  // "marqués".
  EXPECT_EQ(nombres("SELECT nombre FROM t WHERE nombre = ?", {"NUNEZ"}), QStringList{});
  EXPECT_EQ(nombres("SELECT nombre FROM t WHERE nombre LIKE ? ORDER BY nombre", {"%UÑ%"}),
            QStringList({"nuñez", "Ñuñoa"}));
  EXPECT_EQ(nombres("SELECT nombre FROM t WHERE nombre LIKE ?", {"alv%"}), QStringList{"Álvarez"});
}

TEST_F(Db, BusquedaLiteralNoTomaComodines) {
  for (const char* n : {"50% LIDIA", "500 LIDIA", "A_B", "AXB"}) bd().insert("t", {{"nombre", n}});
  // The C++ literal '\\' reaches SQL as one backslash, the escape character that escapaLike has to
  // use. Unescaped, "50%" would also find "500 LIDIA" and "A_B" would find "AXB".
  const QString sql = "SELECT nombre FROM t WHERE nombre LIKE '%' || ? || '%' ESCAPE '\\' ORDER BY nombre";
  EXPECT_EQ(nombres(sql, {db::escapaLike("50%")}), QStringList{"50% LIDIA"});
  EXPECT_EQ(nombres(sql, {db::escapaLike("A_B")}), QStringList{"A_B"});
}

TEST_F(Db, NuloDistintoDeVacioYCero) {
  bd().insert("t", {{"nombre", db::nulo()}, {"n", db::nulo()}});
  bd().insert("t", {{"nombre", QString("")}, {"n", 0}});
  const db::Snapshot rs = bd().snapshot("SELECT nombre, n FROM t ORDER BY id");
  EXPECT_TRUE(rs.campo("NOMBRE").isNull());
  EXPECT_TRUE(rs.campo("n").isNull());
  db::Snapshot rs2 = rs;
  rs2.moveNext();
  EXPECT_FALSE(rs2.campo("nombre").isNull());
  EXPECT_EQ(rs2.campo("nombre").toString(), "");
  EXPECT_FALSE(rs2.campo("N").isNull());
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM t WHERE nombre IS NULL").toInt(), 1);
}

// The forward-only read gives each row as a snapshot would, and reads only.
TEST_F(Db, LecturaComoInstantaneaYSoloLee) {
  bd().insert("t", {{"nombre", QString::fromUtf8("Camarón")}, {"n", 7}, {"x", 2.5}});
  bd().insert("t", {{"nombre", QString("")}, {"n", db::nulo()}});
  const QString sql = "SELECT nombre, n, x, CAST('ab' AS BLOB) FROM t WHERE id >= ? ORDER BY id";
  const db::Snapshot s = bd().snapshot(sql, {1});
  db::Lectura l(bd(), sql, {1});
  ASSERT_EQ(l.columnas(), 4);
  for (const auto& fila : s.filas()) {
    // The reader starts before the first row, so siguiente() comes before the first valor() and
    // returns false after the last row.
    ASSERT_TRUE(l.siguiente());
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(l.valor(c).isNull(), fila[c].isNull()) << c;
      EXPECT_EQ(l.valor(c).toString(), fila[c].toString()) << c;
    }
  }
  EXPECT_FALSE(l.siguiente());
  db::Lectura t(bd(), "SELECT nombre, n FROM t ORDER BY id");
  ASSERT_TRUE(t.siguiente());
  EXPECT_EQ(t.tipo(0), db::Lectura::Tipo::Texto);
  EXPECT_EQ(t.utf8(0), QByteArrayView("Camar\xc3\xb3n"));
  EXPECT_EQ(t.tipo(1), db::Lectura::Tipo::Entero);
  EXPECT_EQ(t.entero(1), 7);
  ASSERT_TRUE(t.siguiente());
  EXPECT_EQ(t.tipo(1), db::Lectura::Tipo::Nulo);
  // A statement that writes and one with an unbound parameter are both refused; the count
  // afterwards shows that the DELETE did not run.
  EXPECT_THROW(db::Lectura(bd(), "DELETE FROM t"), db::Error);
  EXPECT_THROW(db::Lectura(bd(), "SELECT * FROM t WHERE id = ?"), db::Error);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM t").toInt(), 2);
}

TEST_F(Db, ClaveNuevaDelPropioInsertYNoSeReutiliza) {
  const qint64 a = bd().insert("t", {{"nombre", "A"}});
  const qint64 b = bd().insert("t", {{"nombre", "B"}});
  EXPECT_EQ(b, a + 1);
  bd().execute("DELETE FROM t WHERE id = ?", {b});
  // With AUTOINCREMENT a deleted key stays spent: keys 1 and 2 are given, 2 is deleted, and the
  // next insert gets 3. Without it SQLite would hand out 2 again.
  EXPECT_EQ(bd().insert("t", {{"nombre", "C"}}), b + 1);
}

TEST_F(Db, DynasetAnadeYEditaPorClave) {
  db::Dynaset d = bd().dynaset("t", "id");
  d.addNew();
  d.set("nombre", "TORO");
  d.set("f", QDate(2006, 7, 1));
  d.set("si", true);
  // After addNew(), update() inserts the row and returns its key; after edit() it writes to the
  // current row. Dates are stored as ISO text and true as 1.
  const qint64 id = d.update();
  db::Dynaset e = bd().dynaset("t", "id", "id = ?", {id});
  ASSERT_FALSE(e.eof());
  EXPECT_EQ(e.campo("f").toString(), "2006-07-01");
  EXPECT_EQ(e.campo("si").toInt(), 1);
  e.edit();
  e.set("nombre", "VACA");
  e.update();
  EXPECT_EQ(bd().scalar("SELECT nombre FROM t WHERE id = ?", {id}).toString(), "VACA");
}

TEST_F(Db, TransaccionSeDeshaceEnteraSiFallaLaUltimaSentencia) {
  bd().executeScript("CREATE UNIQUE INDEX ux ON t(nombre);");
  bd().insert("t", {{"nombre", "EXISTE"}});
  // The index takes the ES collation of the column, so "existe" repeats "EXISTE" and throws. The
  // rollback must also undo the insert of "UNO" and the UPDATE, which had set n to 5 in both rows.
  EXPECT_THROW(bd().transaccion([&] {
    bd().insert("t", {{"nombre", "UNO"}});
    bd().execute("UPDATE t SET n = 5");
    bd().insert("t", {{"nombre", "existe"}});  // duplicate under the Spanish collation
  }),
               db::Error);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM t").toInt(), 1);
  EXPECT_TRUE(bd().scalar("SELECT n FROM t").isNull());
  EXPECT_FALSE(bd().enTransaccion());
}

TEST_F(Db, TransaccionAnidadaDeshaceSoloSuParte) {
  bd().transaccion([&] {
    bd().insert("t", {{"nombre", "FUERA"}});
    try {
      // The inner exception is caught inside the outer block, so the outer transaction goes on and
      // commits "FUERA" while "DENTRO" is undone.
      bd().transaccion([&] {
        bd().insert("t", {{"nombre", "DENTRO"}});
        throw db::Error("fallo");
      });
    } catch (const db::Error&) {
    }
  });
  EXPECT_EQ(nombres("SELECT nombre FROM t"), QStringList{"FUERA"});
}

TEST_F(Db, ClaveDuplicadaSeReconoce) {
  bd().executeScript("CREATE UNIQUE INDEX ux ON t(nombre);");
  bd().insert("t", {{"nombre", "ABC"}});
  try {
    bd().insert("t", {{"nombre", "abc"}});
    FAIL();
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.esClaveDuplicada());
  }
}

// The type of esperado chooses the comparison: a string is compared as text, other types as
// double, so 2007 and 2.5 share one path.
struct CasoFuncion {
  const char* expresion;
  QVariant esperado;
};

TEST_F(Db, FuncionesSql) {
  // The year turns over on 1 July: 2006-06-30 gives 2006 and "006", 2006-07-01 gives 2007 and
  // "007", and 1999-12-31 falls in 2000, hence "000". An impossible day such as 30 February yields
  // Null, caught by ifnull. val skips blanks, reads the leading number and gives 0 where there is
  // none.
  const CasoFuncion casos[] = {
      {"guarismo('2006-06-30')", "006"},
      {"guarismo('2006-07-01')", "007"},
      {"guarismo('1999-12-31')", "000"},
      {"guarismo('1999-12-31', 4)", "2000"},
      {"guarismo(NULL)", ""},
      {"anioganadero('2006-07-01')", 2007},
      {"anioganadero('2006-06-30')", 2006},
      {"ifnull(anioganadero('2010-02-30'), -1)", -1},
      {"anioganadero('1/7/2006')", 2007},
      {"cg('ABC', '2006-03-01', 'H', '12')", "ABC006H012"},
      {"cg('ABC', '2006-03-01', 'H', '12', 1)", "ABC 006 H 012"},
      {"cg('ABC', NULL, 'H', '12', 1)", "ABC  H 012"},
      {"cg('ABC', '2006-03-01', 'M', '1234', 3)", "ABC 2006 M 1234"},
      {"formato('7', '000')", "007"},
      {"formato('1234', '000')", "1234"},
      {"formato(NULL, '000')", ""},
      {"val('12abc')", 12},
      {"val(' 1 2')", 12},
      {"val('')", 0},
      {"val(NULL)", 0},
      {"val('2.5x')", 2.5},
      {"val('0042')", 42},
      {"val('123456789012345678')", 123456789012345678.0},
      {"amp('A', NULL, 'B')", "AB"},
      {"anio('2020-02-29')", 2020},
      {"mes('2020-02-29')", 2},
  };
  for (const auto& c : casos) {
    const QVariant v = bd().scalar(QString("SELECT ") + c.expresion);
    if (c.esperado.typeId() == QMetaType::QString)
      EXPECT_EQ(v.toString(), c.esperado.toString()) << c.expresion;
    else
      EXPECT_DOUBLE_EQ(v.toDouble(), c.esperado.toDouble()) << c.expresion;
  }
}

// The SQL code and guarismo agree with the program's on the usual values
// and on awkward ones: Null parts, other date layouts, impossible days,
// signed, padded, long and integer numbers, letters beyond ASCII.
TEST_F(Db, CodigoSqlIgualAlDelPrograma) {
  // The columns have no declared type, so SQLite stores each value as it was bound, and 42, "007"
  // and " 7 " reach the functions unconverted.
  bd().executeScript("CREATE TABLE a (sigla, fecha, sexo, numero);");
  const QVariant nulo;
  const QVariantList siglas{"ABC", nulo, "", QString::fromUtf8("ÑAB")};
  const QVariantList fechas{"2006-03-01", "2006-07-01", "1999-12-31", nulo, "", "2007-02-30", "30/06/2006",
                            "2006-06-30 10:00", "0000-01-01", 20060301};
  const QVariantList sexos{"H", nulo, " M"};
  const QVariantList numeros{"12", "0", "007", "1234", nulo, "", " 7 ", "-5", "12a", "1234567890123456", 42, 3.5,
                             QString::fromUtf8("１２")};
  // The lists of 4, 10, 3 and 13 values combine into 1560 rows, the size asserted below.
  for (const QVariant& s : siglas)
    for (const QVariant& f : fechas)
      for (const QVariant& x : sexos)
        for (const QVariant& n : numeros)
          bd().execute("INSERT INTO a VALUES (?, ?, ?, ?)", {s, f, x, n});
  // Columns 0 to 3 are the raw values, 4 to 6 guarismo with 3, 2 and 4 digits, and from 7 on one
  // cg column per variant; the indexes in the loop depend on this order.
  QString columnas = "sigla, fecha, sexo, numero, guarismo(fecha), guarismo(fecha, 2), guarismo(fecha, 4)";
  for (int v = 0; v < cg::kNumVariantes; ++v) columnas += QString(", cg(sigla, fecha, sexo, numero, %1)").arg(v);
  const db::Snapshot rs = bd().snapshot("SELECT " + columnas + " FROM a");
  ASSERT_EQ(rs.filas().size(), siglas.size() * fechas.size() * sexos.size() * numeros.size());
  for (const auto& r : rs.filas()) {
    const QDate d = r[1].isNull() ? QDate() : cg::leeFecha(r[1].toString());
    const QString caso = QStringList{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString()}.join('|');
    EXPECT_EQ(r[4].toString(), cg::guarismo(d, 3)) << caso.toStdString();
    EXPECT_EQ(r[5].toString(), cg::guarismo(d, 2)) << caso.toStdString();
    EXPECT_EQ(r[6].toString(), cg::guarismo(d, 4)) << caso.toStdString();
    for (int v = 0; v < cg::kNumVariantes; ++v)
      EXPECT_EQ(r[7 + v].toString(),
                cg::codigo(r[0].toString(), d, r[2].toString(), r[3].toString(), static_cast<cg::Variante>(v)))
          << caso.toStdString() << " variante " << v;
  }
}

TEST_F(Db, NombresDeTablaYColumnaEntreComillas) {
  bd().executeScript("CREATE TABLE \"Ventas 2024\" (id INTEGER PRIMARY KEY, \"Fecha-GL\" TEXT, \"order\" INTEGER);");
  // The space, the hyphen and the reserved word "order" need quoted names; the update below also
  // accepts a column in square brackets.
  const qint64 k = bd().insert("Ventas 2024", {{"Fecha-GL", "2024-01-01"}, {"order", 1}});
  bd().update("Ventas 2024", "id", k, {{"[Fecha-GL]", "2024-02-02"}});
  db::Dynaset d = bd().dynaset("Ventas 2024", "id");
  EXPECT_EQ(d.campo("Fecha-GL").toString(), "2024-02-02");
  EXPECT_EQ(db::cita("a\"b"), "\"a\"\"b\"");
  // Names from another file that only look quoted stay one name.
  for (const QString& n : {QStringLiteral("[a] ; DROP TABLE T; --]"), QStringLiteral("\"a\" ; x \""),
                           QStringLiteral("`a` ; x `")}) {
    // Each of these begins and ends like a quoted name but closes its quote in the middle, so cita
    // has to wrap it whole. Taking off the outer quotes and halving the doubled ones must give the
    // name back.
    const QString c = db::cita(n);
    EXPECT_TRUE(c.startsWith('"') && c.endsWith('"')) << c.toStdString();
    EXPECT_EQ(c.mid(1, c.size() - 2).replace("\"\"", "\""), n) << c.toStdString();
  }
  // A name that is already quoted correctly is left alone, not quoted twice.
  EXPECT_EQ(db::cita("\"a\"\"b\""), "\"a\"\"b\"");
  bd().executeScript("CREATE TABLE \"[a] ; DROP TABLE T; --]\" (x);");
  bd().execute(QStringLiteral("INSERT INTO %1 VALUES (1)").arg(db::cita("[a] ; DROP TABLE T; --]")));
  EXPECT_TRUE(bd().existeColumna("T", "NOMBRE"));
}

// Scratch marks are written without waiting for the disk; the connection
// gets its setting back whatever happens, and inside a transaction nothing
// changes.
TEST_F(Db, SinEsperarAlDiscoVuelveASuAjuste) {
  // SQLite reports 1 for NORMAL and 2 for FULL; in WAL mode NORMAL does not sync the log at each
  // commit.
  const auto ajuste = [&] { return bd().scalar("PRAGMA synchronous").toInt(); };
  ASSERT_EQ(bd().scalar("PRAGMA journal_mode").toString(), "wal");
  const int antes = ajuste();
  ASSERT_GT(antes, 1);
  int durante = -1;
  db::sinEsperarAlDisco(bd(), [&] {
    durante = ajuste();
    bd().execute("UPDATE t SET si = 1");
  });
  EXPECT_EQ(durante, 1);
  EXPECT_EQ(ajuste(), antes);
  EXPECT_THROW(db::sinEsperarAlDisco(bd(), [&] { bd().execute("UPDATE no_existe SET si = 1"); }), db::Error);
  EXPECT_EQ(ajuste(), antes);
  // SQLite does not let this setting change inside a transaction, so the block runs with the old
  // value.
  bd().transaccion([&] { db::sinEsperarAlDisco(bd(), [&] { durante = ajuste(); }); });
  EXPECT_EQ(durante, antes);
}

// A snapshot reads the engine itself; what it gives must stay what Qt's driver gave: the same values of the
// same types, Null apart from "", the names and the types of the columns, an error for a second statement.
TEST_F(Db, InstantaneaComoElControladorDeQt) {
  // The rows put different storage types in the same column: f holds text, then an integer, then
  // an empty blob, and x ends with a blob that contains a zero byte.
  bd().insert("t", {{"nombre", QString::fromUtf8("Ñandú \"el\" 😀")}, {"n", 7}, {"x", 2.5}, {"f", "2020-02-29"}});
  bd().insert("t", {{"nombre", QString("")}, {"n", db::nulo()}, {"x", 3}, {"f", 20200229}, {"si", true}});
  bd().insert("t", {{"nombre", db::nulo()}, {"x", QByteArray("\x01\x00z", 3)}, {"f", QByteArray()}});
  // The second query stresses computed columns: aliases with a dot and a quote, an infinite real,
  // and the smallest 64-bit integer, written as a subtraction because its literal would become a
  // real. The third returns no rows yet must still give the column names.
  const QStringList consultas = {
      "SELECT * FROM t ORDER BY id",
      "SELECT nombre AS \"t.Nombre\", n AS \"a\"\"b\", n + 0.5, n * 2, x || '', substr(nombre, 1, 1), NULL, '', "
      "zeroblob(0), 1e300 * 1e300, -9223372036854775807 - 1, typeof(f) FROM t ORDER BY id",
      "SELECT n, nombre, f, 1 + 1 AS dos FROM t WHERE id < 0",
      "SELECT n, nombre FROM t WHERE nombre = ? OR n = ? OR f = ?",
  };
  const db::Params params = {QString::fromUtf8("Ñandú \"el\" 😀"), 7, QDate(2020, 2, 29)};
  for (const QString& sql : consultas) {
    const db::Params p = sql.contains('?') ? params : db::Params{};
    QSqlQuery q(bd().conexion());
    q.setForwardOnly(true);
    ASSERT_TRUE(q.prepare(sql));
    for (int i = 0; i < p.size(); ++i) q.bindValue(i, db::valorParaGuardar(p[i]));
    ASSERT_TRUE(q.exec()) << sql.toStdString();
    // Read whole, and read by parts as a long listing reads it.
    const db::Snapshot s = bd().snapshot(sql, p);
    db::Snapshot partes = bd().snapshotPorPartes(sql, p);
    ASSERT_EQ(partes.recordCount(), s.recordCount()) << sql.toStdString();
    ASSERT_EQ(partes.columnas().nombres(), s.columnas().nombres()) << sql.toStdString();
    for (partes.moveFirst(); !partes.eof(); partes.moveNext())
      for (int i = 0; i < s.columnas().cuenta(); ++i) {
        const QVariant a = s.filas()[partes.posicion()][i], b = partes.campo(i);
        // QString treats null and empty as equal, so the isNull checks are needed to tell Null
        // from "".
        EXPECT_TRUE(a.typeId() == b.typeId() && a == b && a.isNull() == b.isNull() &&
                    a.toString().isNull() == b.toString().isNull())
            << sql.toStdString() << " fila " << partes.posicion() << " columna " << i;
      }
    const QSqlRecord rec = q.record();
    ASSERT_EQ(s.columnas().cuenta(), rec.count()) << sql.toStdString();
    for (int i = 0; i < rec.count(); ++i) {
      EXPECT_EQ(s.columnas().nombre(i), rec.fieldName(i)) << sql.toStdString();
      EXPECT_EQ(s.esSiNo(rec.fieldName(i)), rec.field(i).metaType().id() == QMetaType::Bool) << rec.fieldName(i).toStdString();
    }
    int fila = 0;
    while (q.next()) {
      ASSERT_LT(fila, s.recordCount()) << sql.toStdString();
      for (int i = 0; i < rec.count(); ++i) {
        const QVariant a = q.value(i), b = s.filas()[fila][i];
        const std::string donde = sql.toStdString() + " fila " + std::to_string(fila) + " columna " + std::to_string(i);
        EXPECT_EQ(a.typeId(), b.typeId()) << donde;
        EXPECT_EQ(a.isNull(), b.isNull()) << donde;
        EXPECT_EQ(a, b) << donde;
        if (a.typeId() == QMetaType::QString) {
          EXPECT_EQ(a.toString().isNull(), b.toString().isNull()) << donde;
        }
      }
      ++fila;
    }
    EXPECT_EQ(fila, s.recordCount()) << sql.toStdString();
  }
  try {
    // The second statement must raise an error, not be dropped silently; the count of 3 below
    // shows that the DELETE did not run.
    bd().snapshot("SELECT 1; DELETE FROM t");
    ADD_FAILURE() << "two statements ran";
  } catch (const db::Error&) {
  }
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM t").toInt(), 3);
  EXPECT_THROW(bd().snapshot("SELECT nada FROM t"), db::Error);
  EXPECT_THROW(bd().snapshot("SELECT n FROM t WHERE n = ?"), db::Error);
  EXPECT_THROW(bd().snapshotPorPartes("SELECT 1; DELETE FROM t"), db::Error);
  EXPECT_THROW(bd().snapshotPorPartes("SELECT n FROM t WHERE n = ?"), db::Error);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM t").toInt(), 3);
}

// A long listing read by parts: the rows counted at the start are the rows
// read, whatever another connection writes meanwhile; texts repeated down a
// column come back equal (and an empty one stays apart from a Null one); a
// row let go is not read again but refused aloud.
TEST_F(Db, LecturaPorPartesLeeLasFilasContadas) {
  // One transaction spares a commit per row. n % 7 gives an empty text for 0 and Null for 1; the
  // rest cycle through five names, so the column is full of repeated texts.
  bd().transaccion([&] {
    for (int i = 0; i < 1000; ++i)
      bd().insert("t", {{"nombre", i % 7 == 0   ? QVariant(QString(""))
                                   : i % 7 == 1 ? db::nulo()
                                                : QVariant(QString("Nombre %1").arg(i % 5))},
                        {"n", i}});
  });
  db::Snapshot s = bd().snapshotPorPartes("SELECT id, nombre, n FROM t WHERE n >= ? ORDER BY n", {100});
  ASSERT_EQ(s.recordCount(), 900);
  s.moveFirst();
  EXPECT_EQ(s.campo("n").toInt(), 100);
  // Another connection adds and removes rows while the listing is read.
  std::thread([&] {
    // Connections are kept per path and thread, so this call opens a second one, which the thread
    // must close itself. join() ends the thread before reading goes on. The 500 rows with n from 0
    // to 499 plus the new one make 501.
    db::Database& otra = db::Database::en(ruta_);
    otra.execute("DELETE FROM t WHERE n >= 500");
    otra.insert("t", {{"nombre", QString("nueva")}, {"n", 2000}});
    EXPECT_EQ(otra.scalar("SELECT count(*) FROM t").toInt(), 501);
    db::Database::cierra(ruta_);
  }).join();
  int leidas = 0;
  for (; !s.eof(); s.moveNext(), ++leidas) {
    const int n = s.campo("n").toInt();
    // Rows from 500 to 999 are already deleted by the other connection, yet they still have to
    // appear here in order.
    ASSERT_EQ(n, 100 + leidas);
    const QVariant nombre = s.campo("nombre");
    if (n % 7 == 0) {
      EXPECT_TRUE(nombre.toString().isEmpty() && !nombre.toString().isNull()) << n;
    } else if (n % 7 == 1) {
      EXPECT_TRUE(nombre.toString().isNull()) << n;
    } else {
      EXPECT_EQ(nombre.toString(), QString("Nombre %1").arg(n % 5));
    }
    // Each row is released once read, so row 10 is gone when move(10) returns to it, and reading
    // it must throw rather than give a wrong value.
    s.sueltaFila(s.posicion());
  }
  EXPECT_EQ(leidas, 900);
  s.move(10);
  EXPECT_THROW(s.campo("n"), db::Error);
  // A result of no rows, and a jump ahead that reads the rows in between.
  db::Snapshot vacia = bd().snapshotPorPartes("SELECT n FROM t WHERE n < 0");
  EXPECT_EQ(vacia.recordCount(), 0);
  EXPECT_TRUE(vacia.eof());
  // The table now holds n from 0 to 499 and then 2000, so position and n agree up to row 499.
  // Going back to row 3 works because no row was let go here.
  db::Snapshot salto = bd().snapshotPorPartes("SELECT n FROM t ORDER BY n");
  salto.move(450);
  EXPECT_EQ(salto.campo(0).toInt(), 450);
  salto.move(3);
  EXPECT_EQ(salto.campo(0).toInt(), 3);
}

TEST_F(Db, UnaConexionPorRutaYHilo) {
  EXPECT_EQ(&db::Database::en(ruta_), &db::Database::en(ruta_));
  EXPECT_TRUE(bd().existeColumna("T", "NOMBRE"));
  EXPECT_FALSE(bd().existeColumna("t", "otra"));
  EXPECT_EQ(bd().tipoColumna("t", "si"), "BOOLEAN");
}

}  // namespace

namespace {
// The notes of the logs the program writes: one that could not be written
// (a folder in its place, a full disk) is written at the next commit, so
// that the log of a cut is still known as the file's own.
TEST(NotasDelRegistro, UnaNotaQueNoSePudoEscribirSeEscribeEnElGuardadoSiguiente) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("ferrumba.imp");
  const QString notas = ruta + ".registro-propio";
  db::anotaRegistrosDe(ruta);
  db::Database& bd = db::Database::en(ruta);
  bd.execute("CREATE TABLE t (x)");
  ASSERT_TRUE(QFileInfo::exists(notas));
  ASSERT_TRUE(QFile::remove(notas));
  // A folder under the note's name makes writing the note fail. TRUNCATE then empties the log, and
  // the INSERT starts a new one whose note is lost, though the INSERT itself must succeed.
  ASSERT_TRUE(QDir().mkdir(notas));
  // The log begins anew: its note fails.
  bd.scalar("PRAGMA wal_checkpoint(TRUNCATE)");
  bd.execute("INSERT INTO t VALUES (1)");
  ASSERT_TRUE(QDir().rmdir(notas));
  // With the folder gone, this commit has to write the missing note, and the log is then
  // recognised as Propio.
  bd.execute("INSERT INTO t VALUES (2)");
  EXPECT_TRUE(QFileInfo(notas).isFile());
  EXPECT_EQ(db::origenDelDiario(ruta, ruta + "-wal"), db::Origen::Propio);
  db::Database::cierra(ruta);
}
// Only a note decides where a log comes from: every log the program wrote
// for this file stays known once its frames are in the file (old: set aside),
// the open one is its own, and one no note places (two restarts a note
// missed, notes copied with another file) is undecided, never foreign.
TEST(NotasDelRegistro, SoloUnaNotaDeEsteArchivoDecideDeDondeVieneUnRegistro) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("ferrumba.imp");
  db::anotaRegistrosDe(ruta);
  db::Database& bd = db::Database::en(ruta);
  bd.execute("CREATE TABLE t (x)");
  const auto registro = [&] { return prueba::leeArchivo(ruta + "-wal"); };
  // Empties the log by a checkpoint and writes a row, which starts a new log under a fresh header.
  const auto reinicia = [&](int v) {
    bd.scalar("PRAGMA wal_checkpoint(TRUNCATE)");
    bd.execute("INSERT INTO t VALUES (?)", {v});
  };
  const QString suelto = dir.filePath("suelto");
  // Writes the bytes to a loose file, so the verdict rests on the log's content and the notes of
  // base, not on the log's own path.
  const auto origen = [&](const QString& base, const QByteArray& bytes) {
    EXPECT_TRUE(prueba::escribeArchivo(suelto, bytes));
    return db::origenDelDiario(base, suelto);
  };
  const QByteArray primero = registro();
  reinicia(1);
  const QByteArray segundo = registro();
  for (int v = 2; v < 6; ++v) reinicia(v);
  const QByteArray actual = registro();
  // A WAL header holds its two salts in bytes 16 to 23, so the first 24 bytes tell one log from
  // the next.
  ASSERT_NE(primero.left(24), actual.left(24));
  EXPECT_EQ(origen(ruta, primero), db::Origen::Ajeno);
  EXPECT_EQ(origen(ruta, segundo), db::Origen::Ajeno);
  EXPECT_EQ(origen(ruta, actual), db::Origen::Propio);

  // The file, its log and its notes copied to another folder.
  QTemporaryDir otra;
  const QString copia = otra.filePath("ferrumba.imp");
  ASSERT_TRUE(QFile::copy(ruta, copia));
  // The copied notes were made for the original file, so for the copy they settle nothing, and
  // even the current log is Indeciso.
  ASSERT_TRUE(QFile::copy(ruta + ".registro-propio", copia + ".registro-propio"));
  EXPECT_EQ(origen(copia, actual), db::Origen::Indeciso);
  EXPECT_EQ(origen(copia, primero), db::Origen::Indeciso);

  // Two restarts of the log that no note saw, as when the notes cannot be
  // replaced on a full disk while the log reuses its room.
  sqlite3* c = nullptr;
  // A plain sqlite3 connection bypasses the db layer, so these restarts leave no note. It can
  // write to this t because the column uses no custom collation.
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(ruta).constData(), &c, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  for (const char* sql : {"PRAGMA wal_checkpoint(TRUNCATE)", "INSERT INTO t VALUES (10)", "PRAGMA wal_checkpoint(TRUNCATE)",
                          "INSERT INTO t VALUES (11)"})
    ASSERT_EQ(sqlite3_exec(c, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  // Read while connections are still open, since SQLite deletes the log when the last one closes
  // cleanly.
  EXPECT_EQ(origen(ruta, registro()), db::Origen::Indeciso);
  sqlite3_close(c);
  db::Database::cierra(ruta);
}
}  // namespace
