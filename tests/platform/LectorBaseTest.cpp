// Reading databases of another kind: the kind by the first bytes, our own
// kind read-only, and Jet files through stand-ins of the mdbtools programs.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "core/Instalacion.h"
#include "platform/Db.h"
#include "platform/LectorBase.h"
#include "support/Documentos.h"
#include "support/HerramientasJet.h"

namespace {

using lectura::Clase;
using lectura::Tipo;

struct LectorBase : ::testing::Test {
  QTemporaryDir dir;
  void TearDown() override {
    lectura::fijaCarpetaHerramientas({});
    lectura::fijaEsperaHerramientas(120000);
  }
  QString archivo(const QString& nombre, const QByteArray& contenido) {
    const QString r = dir.filePath(nombre);
    prueba::escribeArchivo(r, contenido);
    return r;
  }
  // Written as mdbtools writes them: a Null column left out, Currency and
  // Numeric with their decimals, OLE and Binary in base64, a date outside
  // the tools' calendar as day 0 of January 1900.
  QString jetConUnaTabla(const QString& herramienta = {}) {
    const QString r = prueba::creaHerramientasJet(
        dir.path(),
        {{"T_FICHAS",
          {"[A_Fichas]\t\t\tLong Integer NOT NULL, \n[Nombre]\t\t\tText (30), \n[FechaNacimiento]\t\t\tDateTime, \n"
           "[Reproductor]\t\t\tBoolean NOT NULL, \n[Precio]\t\t\tCurrency, \n[Observaciones]\t\t\tMemo/Hyperlink (255), \n"
           "[Peso]\t\t\tNumeric (18, 2), \n[Edad]\t\t\tByte NOT NULL, \n[Foto]\t\t\tOLE (255), \n[Firma]\t\t\tBinary",
           "{\"A_Fichas\":1,\"Nombre\":\"Señorito \\\"El Niño\\\"\",\"FechaNacimiento\":\"2008-09-01 00:00:00\","
           "\"Reproductor\":1,\"Precio\":12.5000,\"Observaciones\":\"O'Neill\",\"Peso\":431.25,\"Edad\":7,"
           "\"Foto\":{\"$binary\": \"/9j/AAH+\", \"$type\": \"00\"},\"Firma\":{\"$binary\": \"\", \"$type\": \"00\"}}\n"
           "{\"A_Fichas\":2,\"FechaNacimiento\":\"1900-01-00 00:00:00\",\"Reproductor\":0,\"Edad\":0}\n"}}});
    if (!herramienta.isEmpty()) prueba::escribeArchivo(dir.filePath("mdb-json"), herramienta.toUtf8());
    return r;
  }
  // The reading's message, or "" when it read.
  static QString falla(const std::function<void()>& lee) {
    try {
      lee();
    } catch (const db::Error& e) {
      return e.mensaje();
    }
    return {};
  }
};

TEST_F(LectorBase, LaClasePorLosPrimerosBytes) {
  QByteArray jet(32, '\0'), ace(32, '\0');
  jet.replace(4, 15, "Standard Jet DB");
  ace.replace(4, 15, "Standard ACE DB");
  const QString sqlite = dir.filePath("a.imp");
  core::CreaBaseGenealogia(sqlite);
  const struct {
    QString ruta;
    Clase clase;
  } casos[] = {{sqlite, Clase::Sqlite},
               {archivo("j.mdb", jet), Clase::Jet},
               {archivo("a.accdb", ace), Clase::Jet},
               {archivo("t.txt", "Standard Jet DB al principio"), Clase::Desconocida},
               {dir.filePath("no-existe"), Clase::Desconocida}};
  for (const auto& c : casos) EXPECT_EQ(lectura::ClaseDeArchivo(c.ruta), c.clase) << c.ruta.toStdString();
  try {
    lectura::AbreLector(dir.filePath("t.txt"));
    FAIL();
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.mensaje().contains("no es una base de datos")) << e.mensaje().toStdString();
  }
}

TEST_F(LectorBase, NuestraClaseSoloLectura) {
  const QString ruta = dir.filePath("a.imp");
  core::CreaBaseGenealogia(ruta);
  db::Database::en(ruta).insert("T_TOREROS_GEN", {{"A_Toreros", 4}, {"Nombre", "Paco"}});
  // A virtual table is not read (its module would run), however its
  // statement is written.
  db::Database::en(ruta).executeScript(
      "CREATE VIRTUAL TABLE busqueda USING fts5(texto); CREATE VIRTUAL TABLE disimulada USING fts5(texto);"
      "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE /* */ virtual TABLE disimulada "
      "USING fts5(texto)' WHERE name = 'disimulada'; CREATE TABLE virtual (x);");
  db::Database::cierra(ruta);
  auto l = lectura::AbreLector(ruta);
  EXPECT_TRUE(l->tablas().contains("T_TOREROS_GEN"));
  EXPECT_FALSE(l->tablas().contains("busqueda"));
  EXPECT_FALSE(l->tablas().contains("disimulada"));
  EXPECT_TRUE(l->tablas().contains("virtual"));
  const auto cols = l->columnas("T_TOREROS_GEN");
  ASSERT_EQ(cols[0].nombre, "A_Toreros");
  EXPECT_EQ(cols[0].tipo, Tipo::Entero);
  const auto filas = l->filas("T_TOREROS_GEN");
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0][0].toInt(), 4);
  EXPECT_TRUE(filas[0][2].isNull());
}

TEST_F(LectorBase, JetPorLasHerramientas) {
  auto l = lectura::AbreLector(jetConUnaTabla());
  EXPECT_EQ(l->tablas(), QStringList{"T_FICHAS"});
  const auto cols = l->columnas("T_FICHAS");
  // A decimal's type carries a comma of its own: "Numeric (18, 2)".
  ASSERT_EQ(cols.size(), 10);
  const Tipo tipos[] = {Tipo::Entero, Tipo::Texto, Tipo::Fecha,  Tipo::SiNo,    Tipo::Real,
                        Tipo::Texto,  Tipo::Real,  Tipo::Entero, Tipo::Binario, Tipo::Binario};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(cols[i].tipo, tipos[i]) << cols[i].nombre.toStdString();
  const auto f = l->filas("T_FICHAS");
  ASSERT_EQ(f.size(), 2);
  EXPECT_EQ(f[0][1].toString(), QString::fromUtf8("Señorito \"El Niño\""));
  EXPECT_EQ(f[0][2].toString(), "2008-09-01");
  EXPECT_EQ(f[0][3].toInt(), 1);
  EXPECT_DOUBLE_EQ(f[0][4].toDouble(), 12.5);
  EXPECT_EQ(f[0][5].toString(), "O'Neill");
  EXPECT_DOUBLE_EQ(f[0][6].toDouble(), 431.25);
  EXPECT_EQ(f[0][7].typeId(), QMetaType::LongLong);
  EXPECT_EQ(f[0][7].toInt(), 7);
  EXPECT_EQ(f[0][8].toByteArray(), QByteArray::fromHex("ffd8ff0001fe"));
  EXPECT_EQ(f[0][8].typeId(), QMetaType::QByteArray);
  EXPECT_FALSE(f[0][9].isNull());
  EXPECT_TRUE(f[0][9].toByteArray().isEmpty());
  EXPECT_TRUE(f[1][1].isNull());
  EXPECT_TRUE(f[1][2].isNull());  // day 0 of January 1900
  EXPECT_EQ(f[1][3].toInt(), 0);
  EXPECT_TRUE(f[1][8].isNull());
  EXPECT_EQ(l->fechasImposibles(), 1);
}

TEST_F(LectorBase, HerramientasQueFallanOTardan) {
  const struct {
    QString programa;
    const char* espera;
  } casos[] = {
      {"#!/bin/sh\necho roto >&2\nexit 1\n", "ha fallado"},
      {"#!/bin/sh\necho 'esto no es json'\n", "no se entienden"},
      {"#!/bin/sh\necho '{\"Foto\":{\"$binary\": \"no*es*base64\", \"$type\": \"00\"}}'\n", "no se entienden"},
      {"#!/bin/sh\nsleep 5\n", "no ha terminado a tiempo"},
  };
  lectura::fijaEsperaHerramientas(500);
  for (const auto& c : casos) {
    auto l = lectura::AbreLector(jetConUnaTabla(c.programa));
    const QString m = falla([&] { l->filas("T_FICHAS"); });
    EXPECT_TRUE(m.contains(c.espera)) << c.espera << " / " << m.toStdString();
  }
  const QString jet = jetConUnaTabla();
  lectura::fijaCarpetaHerramientas(dir.filePath("vacia"));
  const QString m = falla([&] { lectura::AbreLector(jet)->tablas(); });
  EXPECT_TRUE(m.contains("mdbtools")) << m.toStdString();
}

// A damaged file: the tools may read past its end for ever, flooding their
// error output. The reading stops within seconds, keeping only the end of
// what they wrote, and a cancel stops it too.
TEST_F(LectorBase, JetDanadoSeRechazaEnSegundos) {
  const QString dano = "el archivo está dañado o incompleto";
  const QString jet = jetConUnaTabla();
  // Cut inside a page; the tools never run.
  for (const qint64 largo : {4095, 2048 + 100, 1000}) {
    const QString cortado = archivo("cortado.mdb", prueba::leeArchivo(jet).left(largo));
    EXPECT_TRUE(falla([&] { lectura::AbreLector(cortado); }).contains(dano)) << largo;
  }
  // Rows that mdb-json could not reach and did not mention: the table
  // counts more.
  prueba::escribeArchivo(dir.filePath("mdb-count"), "#!/bin/sh\necho 3\n");
  EXPECT_TRUE(falla([&] { lectura::AbreLector(jet)->filas("T_FICHAS"); }).contains(dano));
  jetConUnaTabla();
  QElapsedTimer reloj;
  reloj.start();
  lectura::fijaEsperaHerramientas(60000);
  // Reads past the end of the file, over and over.
  prueba::herramientaQueInunda(dir.path(), "mdb-tables");
  EXPECT_TRUE(falla([&] { lectura::AbreLector(jet)->tablas(); }).contains(dano));
  // Words the reader does not know: the short time-out of mdb-tables and
  // mdb-schema ends it, and the log gets only the end of the flood.
  lectura::fijaEsperaHerramientas(1500);
  for (const char* programa : {"mdb-tables", "mdb-schema"}) {
    prueba::herramientaQueInunda(dir.path(), programa, "página 3 leída otra vez");
    try {
      auto l = lectura::AbreLector(jet);
      l->tablas();
      l->columnas("T_FICHAS");
      ADD_FAILURE() << programa;
    } catch (const db::Error& e) {
      EXPECT_TRUE(e.mensaje().contains("no ha terminado a tiempo")) << e.mensaje().toStdString();
      EXPECT_LE(e.sql().toUtf8().size(), 4096);
      EXPECT_TRUE(e.sql().startsWith("página 3 leída otra vez\n")) << e.sql().left(100).toStdString();
    }
    jetConUnaTabla();
  }
  // Endless output: past what the file can hold the tool is stopped.
  prueba::escribeArchivo(dir.filePath("mdb-tables"), "#!/bin/sh\nexec yes T_FICHAS\n");
  EXPECT_TRUE(falla([&] { lectura::AbreLector(jet)->tablas(); }).contains(dano));
  EXPECT_LT(reloj.elapsed(), 15000);
  // A cancel while the tool runs stops it at once.
  lectura::fijaEsperaHerramientas(60000);
  prueba::herramientaQueInunda(dir.path(), "mdb-json", "página 3 leída otra vez");
  auto l = lectura::AbreLector(jet);
  int latidos = 0;
  l->fijaLatido([&] {
    if (++latidos == 4) throw std::runtime_error("anulado");
  });
  reloj.restart();
  EXPECT_THROW(l->filas("T_FICHAS"), std::runtime_error);
  EXPECT_LT(reloj.elapsed(), 5000);
}

// The real tools on a Jet file the tester names: every table read whole, and
// the file cut short anywhere refused within seconds.
TEST_F(LectorBase, MuestraRealDeJet) {
  const QString muestra = qEnvironmentVariable("FERRUMBA_JET_MUESTRA");
  if (muestra.isEmpty()) GTEST_SKIP() << "FERRUMBA_JET_MUESTRA sin definir";
  auto l = lectura::AbreLector(muestra);
  const QStringList tablas = l->tablas();
  ASSERT_FALSE(tablas.isEmpty());
  for (const QString& t : tablas) {
    const auto cols = l->columnas(t);
    for (const auto& f : l->filas(t)) ASSERT_EQ(f.size(), cols.size()) << t.toStdString();
  }
  const QByteArray entera = prueba::leeArchivo(muestra);
  for (qint64 largo = entera.size() / 16; largo < entera.size() - 1000; largo += entera.size() / 16) {
    QElapsedTimer reloj;
    reloj.start();
    const QString cortado = archivo("cortado.mdb", entera.left(largo));
    EXPECT_FALSE(falla([&] {
                   auto c = lectura::AbreLector(cortado);
                   for (const QString& t : c->tablas()) c->filas(t);
                 }).isEmpty()) << largo;
    EXPECT_LT(reloj.elapsed(), 10000);
  }
}

}  // namespace
