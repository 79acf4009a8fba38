// Reading databases of another kind: the kind by the first bytes, our own
// kind read-only, and Jet files through stand-ins of the mdbtools programs.
#include <gtest/gtest.h>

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
  QString jetConUnaTabla(const QString& herramienta = {}) {
    const QString r = prueba::creaHerramientasJet(
        dir.path(),
        {{"T_FICHAS",
          {"\t[A_Fichas]\t\t\tLong Integer, \n\t[Nombre]\t\t\tText (30), \n\t[FechaNacimiento]\t\t\tDateTime, \n"
           "\t[Reproductor]\t\t\tBoolean NOT NULL, \n\t[Precio]\t\t\tCurrency, \n\t[Observaciones]\t\t\tMemo/Hyperlink, \n"
           "\t[Peso]\t\t\tNumeric (18, 2)",
           "{\"A_Fichas\":1,\"Nombre\":\"Señorito \\\"El Niño\\\"\",\"FechaNacimiento\":\"2008-09-01 00:00:00\","
           "\"Reproductor\":1,\"Precio\":12.5,\"Observaciones\":\"O'Neill\",\"Peso\":\"431.25\"}\n"
           "{\"A_Fichas\":2,\"Reproductor\":0}\n"}}});
    if (!herramienta.isEmpty()) prueba::escribeArchivo(dir.filePath("mdb-json"), herramienta.toUtf8());
    return r;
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
  ASSERT_EQ(cols.size(), 7);
  const Tipo tipos[] = {Tipo::Entero, Tipo::Texto, Tipo::Fecha, Tipo::SiNo, Tipo::Real, Tipo::Texto, Tipo::Real};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(cols[i].tipo, tipos[i]) << cols[i].nombre.toStdString();
  const auto f = l->filas("T_FICHAS");
  ASSERT_EQ(f.size(), 2);
  EXPECT_EQ(f[0][1].toString(), QString::fromUtf8("Señorito \"El Niño\""));
  EXPECT_EQ(f[0][2].toString(), "2008-09-01");
  EXPECT_EQ(f[0][3].toInt(), 1);
  EXPECT_DOUBLE_EQ(f[0][4].toDouble(), 12.5);
  EXPECT_EQ(f[0][5].toString(), "O'Neill");
  EXPECT_DOUBLE_EQ(f[0][6].toDouble(), 431.25);
  EXPECT_TRUE(f[1][1].isNull());
  EXPECT_TRUE(f[1][2].isNull());
  EXPECT_EQ(f[1][3].toInt(), 0);
}

TEST_F(LectorBase, HerramientasQueFallanOTardan) {
  const struct {
    QString programa;
    const char* espera;
  } casos[] = {
      {"#!/bin/sh\necho roto >&2\nexit 1\n", "ha fallado"},
      {"#!/bin/sh\necho 'esto no es json'\n", "no se entienden"},
      {"#!/bin/sh\nsleep 5\n", "no ha terminado a tiempo"},
  };
  lectura::fijaEsperaHerramientas(500);
  for (const auto& c : casos) {
    auto l = lectura::AbreLector(jetConUnaTabla(c.programa));
    try {
      l->filas("T_FICHAS");
      ADD_FAILURE() << c.espera;
    } catch (const db::Error& e) {
      EXPECT_TRUE(e.mensaje().contains(c.espera)) << e.mensaje().toStdString();
    }
  }
  const QString jet = jetConUnaTabla();
  lectura::fijaCarpetaHerramientas(dir.filePath("vacia"));
  try {
    lectura::AbreLector(jet)->tablas();
    ADD_FAILURE();
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.mensaje().contains("mdbtools")) << e.mensaje().toStdString();
  }
}

// The real tools on a Jet file the tester names.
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
}

}  // namespace
