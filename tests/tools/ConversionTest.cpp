// Converting a database of the older program into one of ours.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Db.h"
#include "platform/LectorBase.h"
#include "support/Entorno.h"
#include "support/HerramientasJet.h"
#include "tools/Conversion.h"
#include "ui/Progreso.h"

namespace {

// Writes a small older database into a temporary folder of its own and names the converted file
// beside it. The tests open a source with lectura::AbreLector, give the reader to
// tools::ConvierteBaseDatos with the destination and the program folder, and then query the
// destination or look for what is left on disk.
struct Conversion : ::testing::Test {
  prueba::Carpeta carpeta;
  // Has to stay above antigua and destino: members are built in declaration order and both
  // initialisers call dir.
  QTemporaryDir dir;
  QString antigua = dir.filePath("antigua.imp");
  QString destino = dir.filePath("convertida.imp");

  void SetUp() override {
    // An older layout: fewer columns, one of its own, a table of its own.
    db::Database& a = db::Database::en(antigua);
    a.executeScript(
        "CREATE TABLE t_sistema (VERSION TEXT, fechaactualizacion DATE, ColumnaVieja TEXT);"
        "INSERT INTO t_sistema VALUES ('6.03', '2003-09-24', 'x');"
        "CREATE TABLE T_DESTINOS (A_Destinos INTEGER, codDestino TEXT, Descripcion TEXT);"
        "INSERT INTO T_DESTINOS VALUES (40, 'Q', 'Tentadero');"
        "CREATE TABLE T_FICHAS (A_Fichas INTEGER, Nombre TEXT, FechaNacimiento DATE, Reproductor BOOLEAN, "
        "A_Padre INTEGER, Apodo TEXT);"
        "INSERT INTO T_FICHAS VALUES (7, 'Toro', '2008-09-01', 1, NULL, 'Rubio');"
        "INSERT INTO T_FICHAS VALUES (8, NULL, NULL, 0, 7, NULL);"
        "CREATE TABLE T_ANTIGUA (clave INTEGER, texto TEXT);"
        "INSERT INTO T_ANTIGUA VALUES (1, 'se conserva');");
    // Closed before a test opens the same path through AbreLector, so the reader finds finished
    // rows in the file and no connection of ours on it.
    db::Database::cierra(antigua);
  }
  // Both settings are global to the process: a tools folder or the 60000 wait set in one test
  // would otherwise carry over into the next.
  void TearDown() override {
    lectura::fijaCarpetaHerramientas({});
    lectura::fijaEsperaHerramientas(120000);
  }
  // A null also reads as 0 here, so the tests that expect a null ask bd.scalar(...).isNull()
  // instead.
  int cuenta(const QString& sql) { return db::Database::en(destino).scalar(sql).toInt(); }
};

TEST_F(Conversion, TablasYColumnasPorNombreSinPerderNada) {
  auto l = lectura::AbreLector(antigua);
  const tools::ResultadoConversion r = tools::ConvierteBaseDatos(*l, destino, carpeta.ruta());
  EXPECT_EQ(r.tablasAnadidas, QStringList{"T_ANTIGUA"});
  EXPECT_TRUE(r.columnasAnadidas.contains("T_FICHAS.Apodo"));
  db::Database& bd = db::Database::en(destino);
  EXPECT_EQ(cuenta("SELECT COUNT(*) FROM T_DESTINOS"), 1);  // the older rows replace the first-start ones
  // The key comes over as 40 and is not renumbered. A_Padre below depends on the same rule: animal
  // 8 still points at 7, which means something only while keys are kept.
  EXPECT_EQ(cuenta("SELECT A_Destinos FROM T_DESTINOS WHERE codDestino = 'Q'"), 40);
  EXPECT_EQ(bd.scalar("SELECT Apodo FROM T_FICHAS WHERE A_Fichas = 7").toString(), "Rubio");
  EXPECT_EQ(cuenta("SELECT A_Padre FROM T_FICHAS WHERE A_Fichas = 8"), 7);
  EXPECT_TRUE(bd.scalar("SELECT Nombre FROM T_FICHAS WHERE A_Fichas = 8").isNull());
  EXPECT_EQ(bd.scalar("SELECT texto FROM T_ANTIGUA").toString(), "se conserva");
  EXPECT_EQ(bd.scalar("SELECT VERSION FROM t_sistema").toString(), "6.03");
  EXPECT_FALSE(QFile::exists(destino + ".convirtiendo"));
  db::Database::cierra(destino);
}

// As mdb-json writes them: Yes/No as 1 or 0, a Byte as a number, a picture
// in base64, a date outside the tools' calendar as day 0 of January 1900.
TEST_F(Conversion, JetConSiNoFechasBytesYFotos) {
  QByteArray foto;
  // 7 and 256 share no factor, so any 256 bytes in a row take every value once, zero included;
  // handling the picture as text at some step would alter it.
  for (int i = 0; i < 3000; ++i) foto += char(i * 7);
  const QString jet = prueba::creaHerramientasJet(
      dir.path(),
      {{"T_FICHAS",
        {"[A_Fichas]\t\t\tLong Integer NOT NULL\n[FechaNacimiento]\t\t\tDateTime\n[Reproductor]\t\t\tBoolean NOT NULL",
         "{\"A_Fichas\":3,\"FechaNacimiento\":\"2010-02-03 00:00:00\",\"Reproductor\":1}\n"
         "{\"A_Fichas\":4,\"FechaNacimiento\":\"1900-01-00 00:00:00\",\"Reproductor\":0}\n"
         "{\"A_Fichas\":5,\"FechaNacimiento\":\"1900-01-00 00:00:00\",\"Reproductor\":0}\n"}},
       {"T_HIERROS",
        {"[Clave]\t\t\tByte NOT NULL\n[Dibujo]\t\t\tOLE\n[Vacio]\t\t\tOLE",
         "{\"Clave\":200,\"Dibujo\":{\"$binary\": \"" + QString::fromLatin1(foto.toBase64()) +
             "\", \"$type\": \"00\"}}\n"}},
       {"t_sistema", {"[VERSION]\t\t\tText (10)", "{\"VERSION\":\"6.03\"}\n"}}});
  auto l = lectura::AbreLector(jet);
  const tools::ResultadoConversion r = tools::ConvierteBaseDatos(*l, destino, carpeta.ruta());
  db::Database& bd = db::Database::en(destino);
  EXPECT_EQ(bd.scalar("SELECT FechaNacimiento FROM T_FICHAS WHERE A_Fichas = 3").toString(), "2010-02-03");
  // Animals 4 and 5 carry day 0 and end as null, while 3 keeps its date; the same two are counted
  // in fechasImposibles and named in the notice.
  EXPECT_EQ(cuenta("SELECT COUNT(*) FROM T_FICHAS WHERE FechaNacimiento IS NULL"), 2);
  EXPECT_EQ(cuenta("SELECT Reproductor FROM T_FICHAS WHERE A_Fichas = 3"), 1);
  EXPECT_EQ(r.fechasImposibles, 2);
  EXPECT_EQ(tools::AvisoConversion(r),
            "2 fechas de la base de datos anterior no eran fechas válidas y se han dejado en blanco.");
  // 200 does not fit a signed byte, where it would come out as -56, and typeof shows it was stored
  // as a number and not as text.
  EXPECT_EQ(bd.scalar("SELECT typeof(Clave) || ' ' || Clave FROM T_HIERROS").toString(), "integer 200");
  EXPECT_EQ(bd.scalar("SELECT typeof(Dibujo) FROM T_HIERROS").toString(), "blob");
  EXPECT_EQ(bd.scalar("SELECT Dibujo FROM T_HIERROS").toByteArray(), foto);
  // Vacio is declared in the schema but has no key in the row, and that must give a null.
  EXPECT_TRUE(bd.scalar("SELECT Vacio FROM T_HIERROS").isNull());
  db::Database::cierra(destino);
}

TEST_F(Conversion, UnFalloOUnaAnulacionNoDejanNada) {
  auto l = lectura::AbreLector(antigua);
  // The pattern has no extension, so it catches convertida.imp and also the working file
  // convertida.imp.convirtiendo.
  const auto queda = [&] { return QDir(dir.path()).entryList({"convertida*"}, QDir::Files); };
  // With 0 no write fails, and this clean run yields the number of writes that the loop then fails
  // one by one, from the first to the last.
  db::pruebas::fallaEscritura(0);
  tools::ConvierteBaseDatos(*l, destino, carpeta.ruta());
  const int escrituras = db::pruebas::escriturasContadas();
  db::Database::cierra(destino);
  QFile::remove(destino);
  ASSERT_GT(escrituras, 5);
  for (int n = 1; n <= escrituras; ++n) {
    prueba::FalloEscritura fallo(n);
    // The same reader serves every pass, so a conversion that broke off must not stop it from
    // being read again from the start.
    EXPECT_THROW(tools::ConvierteBaseDatos(*l, destino, carpeta.ruta()), db::Error) << n;
    EXPECT_TRUE(queda().isEmpty()) << n;
  }
  ui::Avance a;
  // Cancelled before the conversion begins, and still cancelled when it is used again below for
  // the tool without an end.
  a.cancela();
  EXPECT_THROW(tools::ConvierteBaseDatos(*l, destino, carpeta.ruta(), &a), ui::Cancelado);
  EXPECT_TRUE(queda().isEmpty());
  // A cancel also stops a tool that never ends.
  const QString jet = prueba::creaHerramientasJet(dir.filePath("jet"), {});
  prueba::herramientaQueInunda(dir.filePath("jet"), "mdb-tables", "página 3 leída otra vez");
  lectura::fijaEsperaHerramientas(60000);
  QElapsedTimer reloj;
  reloj.start();
  auto sinFin = lectura::AbreLector(jet);
  EXPECT_THROW(tools::ConvierteBaseDatos(*sinFin, destino, carpeta.ruta(), &a), ui::Cancelado);
  // The wait for a tool is 60 seconds here, so ending in under 5 shows that the cancel stopped it
  // and not the timeout.
  EXPECT_LT(reloj.elapsed(), 5000);
  EXPECT_TRUE(queda().isEmpty());
}

}  // namespace
