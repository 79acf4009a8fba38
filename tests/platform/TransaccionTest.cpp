// Saves that fail at the end or under another program's lock: nothing is
// half-written, the user is told in Spanish, the next save works.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "platform/Db.h"

namespace {

class Transaccion : public ::testing::Test {
 protected:
  void SetUp() override {
    db::pruebas::fijaEsperaBloqueo(200);
    ruta_ = dir_.filePath("prueba.imp");
    bd().executeScript(
        "CREATE TABLE padre (id INTEGER PRIMARY KEY);"
        "CREATE TABLE t (id INTEGER PRIMARY KEY, nombre TEXT, "
        "  padre INTEGER REFERENCES padre(id) DEFERRABLE INITIALLY DEFERRED);");
  }
  void TearDown() override {
    if (otra_) sqlite3_close(otra_);
    db::Database::cierra(ruta_);
    db::pruebas::fijaEsperaBloqueo(10000);
  }
  db::Database& bd() { return db::Database::en(ruta_); }
  int filas() { return bd().scalar("SELECT count(*) FROM t").toInt(); }
  // Another program with the same file open.
  sqlite3* otra() {
    if (!otra_) sqlite3_open(ruta_.toUtf8().constData(), &otra_);
    return otra_;
  }
  QTemporaryDir dir_;
  QString ruta_;
  sqlite3* otra_ = nullptr;
};

TEST_F(Transaccion, CommitFallidoDeshaceTodoYLaSiguienteGuarda) {
  try {
    bd().transaccion([&] {
      bd().insert("t", {{"nombre", "UNO"}});
      bd().insert("t", {{"nombre", "DOS"}, {"padre", 99}});  // broken reference, found at commit
    });
    FAIL() << "the commit should fail";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.mensaje(),
              "Los datos no cumplen una regla de la base de datos (un valor repetido, que falta o que otros datos "
              "usan). No se ha guardado ningún cambio.");
  }
  EXPECT_FALSE(bd().enTransaccion());
  EXPECT_EQ(filas(), 0);
  bd().transaccion([&] { bd().insert("t", {{"nombre", "TRES"}}); });
  db::Database::cierra(ruta_);
  EXPECT_EQ(filas(), 1) << "the next save is kept";
}

TEST_F(Transaccion, UnLectorNoBloqueaUnGuardado) {
  bd().insert("t", {{"nombre", "UNO"}});
  sqlite3_exec(otra(), "BEGIN; SELECT count(*) FROM t;", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(otra(), "SELECT nombre FROM t", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);  // a read lock held mid-query
  bd().transaccion([&] {
    bd().insert("t", {{"nombre", "DOS"}});
    bd().execute("UPDATE t SET nombre = 'OTRO' WHERE nombre = 'UNO'");
  });
  sqlite3_finalize(st);
  sqlite3_exec(otra(), "COMMIT", nullptr, nullptr, nullptr);
  EXPECT_FALSE(bd().enTransaccion());
  db::Database::cierra(ruta_);
  EXPECT_EQ(filas(), 2);
}

TEST_F(Transaccion, RegistroPrevioQueOtroProgramaImpideAlAbrirSeActivaAlEscribir) {
  db::Database::cierra(ruta_);
  // Another program has the file open in the old journal mode and is reading.
  ASSERT_EQ(sqlite3_exec(otra(), "PRAGMA journal_mode = DELETE; BEGIN; SELECT count(*) FROM t;", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  EXPECT_EQ(bd().scalar("PRAGMA journal_mode").toString(), "delete");
  sqlite3_exec(otra(), "COMMIT", nullptr, nullptr, nullptr);
  bd().insert("t", {{"nombre", "UNO"}});
  EXPECT_EQ(bd().scalar("PRAGMA journal_mode").toString(), "wal");
  EXPECT_EQ(filas(), 1);
}

TEST_F(Transaccion, BloqueoDeOtroProgramaFallaLimpioYLuegoGuarda) {
  bd().insert("t", {{"nombre", "UNO"}});
  ASSERT_EQ(sqlite3_exec(otra(), "BEGIN IMMEDIATE; INSERT INTO t (nombre) VALUES ('AJENA')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  try {
    bd().transaccion([&] { bd().insert("t", {{"nombre", "DOS"}}); });
    FAIL() << "the save should fail while the other program writes";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.mensaje(), "La base de datos está ocupada por otro programa.");
    EXPECT_EQ(e.detalle(), "database is locked");
  }
  EXPECT_FALSE(bd().enTransaccion());
  sqlite3_exec(otra(), "ROLLBACK", nullptr, nullptr, nullptr);
  bd().transaccion([&] { bd().insert("t", {{"nombre", "TRES"}}); });
  EXPECT_EQ(bd().scalar("SELECT group_concat(nombre, ',') FROM (SELECT nombre FROM t ORDER BY id)").toString(),
            "UNO,TRES");
}

// A failure the engine answers by rolling back everything (here a trigger;
// a full disk does the same) must not let the outer save go on writing
// outside any transaction.
TEST_F(Transaccion, TrasDeshacerElMotorNadaSeGuardaAMedias) {
  bd().executeScript(
      "CREATE TRIGGER anula BEFORE INSERT ON t WHEN NEW.nombre = 'MAL' "
      "BEGIN SELECT RAISE(ROLLBACK, 'anulada'); END;");
  EXPECT_THROW(bd().transaccion([&] {
    bd().insert("t", {{"nombre", "ANTES"}});
    try {
      bd().transaccion([&] { bd().insert("t", {{"nombre", "MAL"}}); });
    } catch (const db::Error&) {
      // the outer save shrugs and carries on
    }
    try {
      bd().insert("t", {{"nombre", "DESPUES"}});
    } catch (const db::Error& e) {
      EXPECT_EQ(e.mensaje(), db::kTransaccionAnulada);
    }
  }),
               db::Error);
  EXPECT_FALSE(bd().enTransaccion());
  EXPECT_EQ(filas(), 0);
  bd().transaccion([&] { bd().insert("t", {{"nombre", "BIEN"}}); });
  EXPECT_EQ(filas(), 1);
}

struct CasoLike {
  const char* texto;
  const char* patron;
  bool coincide;
};

TEST_F(Transaccion, LikeComodinesYMayusculas) {
  const CasoLike casos[] = {
      {"", "", true},
      {"", "%", true},
      {"A", "", false},
      {"ABC", "abc", true},
      {"ABC", "a%", true},
      {"ABC", "%c", true},
      {"ABC", "%b%", true},
      {"ABC", "a_c", true},
      {"ABC", "a_", false},
      {"ABC", "___", true},
      {"ABC", "____", false},
      {"ABCABC", "%a%b%c", true},
      {"ABCABD", "%a%b%c", false},
      {"AXBXC", "a%%c", true},
      {"Ñandú", "ñAND_", true},
      {"NANDU", "ñandu", false},
      {"50% LIDIA", "50\\%%", true},
      {"500 LIDIA", "50\\%%", false},
      {"A_B", "%\\_%", true},
      {"AXB", "%\\_%", false},
      {"MISSISSIPPI", "%SIP%I", true},
      {"MISSISSIPPI", "M%S%S%S%P%", true},
      {"MISSISSIPPI", "M%S%S%S%S%P", false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(
        bd().scalar("SELECT ? LIKE ? ESCAPE '\\'", {QString::fromUtf8(c.texto), QString::fromUtf8(c.patron)}).toInt(),
        c.coincide ? 1 : 0)
        << c.texto << " LIKE " << c.patron;
  }
}

TEST_F(Transaccion, LikeRechazaPatronesDesmedidos) {
  EXPECT_EQ(bd().scalar("SELECT ? LIKE ?", {QString(5000, 'A'), QString(1000, '%')}).toInt(), 1);
  try {
    bd().scalar("SELECT 'A' LIKE ?", {QString(1001, '%')});
    FAIL();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.detalle(), "El texto buscado es demasiado largo.");
  }
}

}  // namespace
