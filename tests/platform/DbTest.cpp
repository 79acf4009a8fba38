// The database layer: Spanish text comparison, Null handling, keys,
// transactions and the SQL functions the queries rely on.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Db.h"
#include "platform/Lectura.h"
#include "support/Impresion.h"

namespace {

class Db : public ::testing::Test {
 protected:
  void SetUp() override {
    ruta_ = dir_.filePath("prueba.imp");
    bd().executeScript(
        "CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, nombre TEXT(50) COLLATE ES, n INTEGER, "
        "x REAL, f DATE, si BOOLEAN NOT NULL DEFAULT 0);");
  }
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
  for (const char* n : {"Ñuñoa", "NAVARRO", "marqués", "Obispo", "Álvarez", "nuñez", "numa"})
    bd().insert("t", {{"nombre", QString::fromUtf8(n)}});
  EXPECT_EQ(nombres("SELECT nombre FROM t ORDER BY nombre"),
            QStringList({"Álvarez", "marqués", "NAVARRO", "numa", "nuñez", "Ñuñoa", "Obispo"}));
  EXPECT_EQ(nombres("SELECT nombre FROM t WHERE nombre = ?", {"MARQUES"}), QStringList{"marqués"});
  EXPECT_EQ(nombres("SELECT nombre FROM t WHERE nombre = ?", {"NUNEZ"}), QStringList{});
  EXPECT_EQ(nombres("SELECT nombre FROM t WHERE nombre LIKE ? ORDER BY nombre", {"%UÑ%"}),
            QStringList({"nuñez", "Ñuñoa"}));
  EXPECT_EQ(nombres("SELECT nombre FROM t WHERE nombre LIKE ?", {"alv%"}), QStringList{"Álvarez"});
}

TEST_F(Db, BusquedaLiteralNoTomaComodines) {
  for (const char* n : {"50% LIDIA", "500 LIDIA", "A_B", "AXB"}) bd().insert("t", {{"nombre", n}});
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
  EXPECT_THROW(db::Lectura(bd(), "DELETE FROM t"), db::Error);
  EXPECT_THROW(db::Lectura(bd(), "SELECT * FROM t WHERE id = ?"), db::Error);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM t").toInt(), 2);
}

TEST_F(Db, ClaveNuevaDelPropioInsertYNoSeReutiliza) {
  const qint64 a = bd().insert("t", {{"nombre", "A"}});
  const qint64 b = bd().insert("t", {{"nombre", "B"}});
  EXPECT_EQ(b, a + 1);
  bd().execute("DELETE FROM t WHERE id = ?", {b});
  EXPECT_EQ(bd().insert("t", {{"nombre", "C"}}), b + 1);
}

TEST_F(Db, DynasetAnadeYEditaPorClave) {
  db::Dynaset d = bd().dynaset("t", "id");
  d.addNew();
  d.set("nombre", "TORO");
  d.set("f", QDate(2006, 7, 1));
  d.set("si", true);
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

struct CasoFuncion {
  const char* expresion;
  QVariant esperado;
};

TEST_F(Db, FuncionesSql) {
  const CasoFuncion casos[] = {
      {"guarismo('2006-06-30')", "006"},
      {"guarismo('2006-07-01')", "007"},
      {"guarismo('1999-12-31')", "000"},
      {"guarismo('1999-12-31', 4)", "2000"},
      {"guarismo(NULL)", ""},
      {"anioganadero('2006-07-01')", 2007},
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

TEST_F(Db, NombresDeTablaYColumnaEntreComillas) {
  bd().executeScript("CREATE TABLE \"Ventas 2024\" (id INTEGER PRIMARY KEY, \"Fecha-GL\" TEXT, \"order\" INTEGER);");
  const qint64 k = bd().insert("Ventas 2024", {{"Fecha-GL", "2024-01-01"}, {"order", 1}});
  bd().update("Ventas 2024", "id", k, {{"[Fecha-GL]", "2024-02-02"}});
  db::Dynaset d = bd().dynaset("Ventas 2024", "id");
  EXPECT_EQ(d.campo("Fecha-GL").toString(), "2024-02-02");
  EXPECT_EQ(db::cita("a\"b"), "\"a\"\"b\"");
  // Names from another file that only look quoted stay one name.
  for (const QString& n : {QStringLiteral("[a] ; DROP TABLE T; --]"), QStringLiteral("\"a\" ; x \""),
                           QStringLiteral("`a` ; x `")}) {
    const QString c = db::cita(n);
    EXPECT_TRUE(c.startsWith('"') && c.endsWith('"')) << c.toStdString();
    EXPECT_EQ(c.mid(1, c.size() - 2).replace("\"\"", "\""), n) << c.toStdString();
  }
  EXPECT_EQ(db::cita("\"a\"\"b\""), "\"a\"\"b\"");
  bd().executeScript("CREATE TABLE \"[a] ; DROP TABLE T; --]\" (x);");
  bd().execute(QStringLiteral("INSERT INTO %1 VALUES (1)").arg(db::cita("[a] ; DROP TABLE T; --]")));
  EXPECT_TRUE(bd().existeColumna("T", "NOMBRE"));
}

TEST_F(Db, UnaConexionPorRutaYHilo) {
  EXPECT_EQ(&db::Database::en(ruta_), &db::Database::en(ruta_));
  EXPECT_TRUE(bd().existeColumna("T", "NOMBRE"));
  EXPECT_FALSE(bd().existeColumna("t", "otra"));
  EXPECT_EQ(bd().tipoColumna("t", "si"), "BOOLEAN");
}

}  // namespace
