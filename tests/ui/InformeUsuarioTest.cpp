// Reports the user defines: the description kept as text in the database,
// its filters bound (quotes and % match literally), checked against the
// catalogue, and laid out as a table and as an Excel sheet.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/InformeUsuario.h"
#include "support/Documentos.h"
#include "support/Entorno.h"

namespace {

using informe::CampoCatalogo;
using informe::Operador;

// Runs user-defined report descriptions against a small fixture of eight animals, each joined to
// one holding. SetUp fills the tables and builds the catalogue that maps field names to SQL
// expressions; each test then fills in a description and passes it with that catalogue to the
// checking, reading or layout functions. The first test compares the names that come back, the
// second expects a message and an exception for descriptions that don't fit, and the third follows
// one description through to the laid-out text and the cells of an Excel file. Expected results
// depend on the insertion order, because dates, weights, the vivo flag and holdings derive from
// the row index.
struct InformeUsuario : ::testing::Test {
  prueba::Carpeta carpeta;
  informe::Catalogo cat;
  void SetUp() override {
    carpeta.bd().executeScript(
        "CREATE TABLE tu (id INTEGER PRIMARY KEY, nombre TEXT COLLATE ES, nacido DATE, peso REAL, vivo INTEGER);"
        "CREATE TABLE tg (id INTEGER PRIMARY KEY, a_tu INTEGER, ganaderia TEXT)");
    const QStringList nombres = {"Bravo",          "Bravío 50%",      "O'Brien \"el toro\"", "50% O'Brien",
                                 "Con_guion_bajo", "Con guion bajo", "bravo",               "Ñandú"};
    carpeta.bd().transaccion([&] {
      for (int i = 0; i < nombres.size(); ++i) {
        carpeta.bd().insert("tu", {{"nombre", nombres[i]},
                                   {"nacido", QDate(2020, 1, 1).addMonths(i)},
                                   {"peso", 400.25 + i},
                                   {"vivo", i % 2}});
        // The new table numbers its ids from 1 in insertion order, so a_tu = i + 1 points at the
        // animal just inserted. Rows 0 to 3 go to La Ribera and 4 to 7 to El Monte.
        carpeta.bd().insert("tg", {{"a_tu", i + 1}, {"ganaderia", i < 4 ? "La Ribera" : "El Monte"}});
      }
    });
    cat.origen = "tu LEFT JOIN tg ON tg.a_tu = tu.id";
    cat.campos = {{"nombre", "Nombre", "tu.nombre", CampoCatalogo::Tipo::Texto, 50},
                  {"nacido", "Nacimiento", "tu.nacido", CampoCatalogo::Tipo::Fecha, 25, Qt::AlignHCenter},
                  {"peso", "Peso", "tu.peso", CampoCatalogo::Tipo::Numero, 20, Qt::AlignRight, 2},
                  {"vivo", "Vivo", "tu.vivo", CampoCatalogo::Tipo::SiNo, 12},
                  {"ganaderia", "Ganadería", "tg.ganaderia", CampoCatalogo::Tipo::Texto, 40}};
  }
  QStringList nombres(const informe::DescripcionInforme& d) {
    QStringList r;
    db::Snapshot s = informe::lee(carpeta.bd(), cat, d);
    // Reads only c0, the first column of the description, so callers must put nombre first in
    // d.columnas.
    for (s.moveFirst(); !s.eof(); s.moveNext()) r << s.campo("c0").toString();
    return r;
  }
};

TEST_F(InformeUsuario, FiltrosConComillasYPorcientoSoloLoQueCoincide) {
  informe::DescripcionInforme d;
  d.columnas = {{"nombre", {}, 0}};
  // Weight settles the order of names that compare equal: Bravo at 400.25 comes before bravo at
  // 406.25.
  d.orden = {{"nombre", false}, {"peso", false}};
  struct Caso {
    Operador op;
    QVariant valor;
    QStringList esperado;
  };
  // Each value has a near miss among the names: with _ as a wildcard, "_guion_" would also bring
  // "Con guion bajo", and with the quotes read as SQL, the OR case would return rows instead of
  // none.
  const Caso casos[] = {
      {Operador::Contiene, "50%", {"50% O'Brien", "Bravío 50%"}},
      {Operador::Contiene, "O'Brien \"el", {"O'Brien \"el toro\""}},
      {Operador::EmpiezaPor, "50% O'", {"50% O'Brien"}},
      {Operador::Contiene, "_guion_", {"Con_guion_bajo"}},
      {Operador::Igual, "O'Brien \"el toro\"", {"O'Brien \"el toro\""}},
      {Operador::Igual, "x' OR '1'='1", {}},
      {Operador::Contiene, "bravo", {"Bravo", "bravo"}},  // as the program compares texts
  };
  for (const Caso& c : casos) {
    d.filtros = {{"nombre", c.op, c.valor}};
    // Kept as text in the database and read back before running.
    carpeta.bd().execute("CREATE TABLE IF NOT EXISTS td (texto TEXT)");
    carpeta.bd().execute("DELETE FROM td");
    carpeta.bd().insert("td", {{"texto", QString::fromUtf8(d.aJson())}});
    // The query runs on the description parsed back from the text, so a filter value damaged by
    // the JSON round trip shows up as a wrong list of names.
    const auto leida = informe::DescripcionInforme::deJson(carpeta.bd().scalar("SELECT texto FROM td").toString().toUtf8());
    ASSERT_TRUE(leida.has_value());
    EXPECT_EQ(nombres(*leida), c.esperado) << c.valor.toString().toStdString();
  }
  // Other types, typed and combined; sort descending.
  d.filtros = {{"nacido", Operador::MayorOIgual, QDate(2020, 5, 1)},
               {"peso", Operador::Menor, 407},
               {"ganaderia", Operador::Igual, "El Monte"},
               {"vivo", Operador::Igual, true}};
  // The four filters must all hold: the date leaves rows 4 to 7, the weight drops row 7 (407.25),
  // the holding agrees, and of rows 4 to 6 only row 5 has vivo = 1.
  d.orden = {{"peso", true}};
  EXPECT_EQ(nombres(d), QStringList{"Con guion bajo"});
  d.filtros = {{"ganaderia", Operador::NoEsNulo, {}}, {"vivo", Operador::Igual, false}};
  // Even rows have vivo = 0, and by falling weight they come as 6, 4, 2, 0.
  EXPECT_EQ(nombres(d), QStringList({"bravo", "Con_guion_bajo", "O'Brien \"el toro\"", "Bravo"}));
}

TEST_F(InformeUsuario, DescripcionQueNoEncajaConElCatalogo) {
  informe::DescripcionInforme d;
  EXPECT_EQ(informe::valida(d, cat), "El informe no tiene columnas.");
  d.columnas = {{"nombre", {}, 0}};
  struct Caso {
    informe::FiltroUsuario filtro;
    QString error;
  };
  const Caso casos[] = {
      {{"tu.nombre; DROP TABLE tu", Operador::Igual, "x"}, "El campo \"tu.nombre; DROP TABLE tu\" no existe."},
      {{"peso", Operador::Contiene, "4"}, "El campo \"Peso\" no admite esa condición."},
      {{"vivo", Operador::Mayor, true}, "El campo \"Vivo\" no admite esa condición."},
      {{"peso", Operador::Igual, "cuatro"}, "El valor del filtro de \"Peso\" no es válido."},
      {{"nacido", Operador::Igual, "31/02/2020"}, "El valor del filtro de \"Nacimiento\" no es válido."},
  };
  for (const Caso& c : casos) {
    // The column set above stays valid, so the single filter is the only thing that can be
    // rejected. Messages use the catalogue's title when the field exists and the raw name when it
    // doesn't.
    d.filtros = {c.filtro};
    EXPECT_EQ(informe::valida(d, cat), c.error);
    EXPECT_THROW(informe::lee(carpeta.bd(), cat, d), db::Error);
  }
  d.filtros.clear();
  // With the filters cleared, the sort field alone causes the error.
  d.orden = {{"1; --", false}};
  EXPECT_EQ(informe::valida(d, cat), "El campo \"1; --\" no existe.");
  EXPECT_FALSE(informe::DescripcionInforme::deJson(R"({"filtros":[{"campo":"nombre","operador":"LIKE"}]})"));
  // All eight rows are still there after the rejected descriptions.
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM tu").toInt(), 8);
}

TEST_F(InformeUsuario, TablaYHojaDeExcel) {
  informe::DescripcionInforme d;
  d.titulo = "Pesos";
  d.papel = informe::Papel::A5;
  d.apaisado = true;
  // A given title replaces the catalogue's, so nombre is headed Animal, while an empty one falls
  // back to it, as with Nacimiento.
  d.columnas = {{"nombre", "Animal", 0}, {"nacido", {}, 0}, {"peso", {}, 30}, {"vivo", {}, 0}};
  d.orden = {{"nacido", false}};
  d.filtros = {{"ganaderia", Operador::Igual, "La Ribera"}};
  const informe::Documento doc = informe::documento(cat, d, informe::lee(carpeta.bd(), cat, d));
  EXPECT_EQ(doc.formato(), (informe::Formato{informe::Papel::A5, true}));
  EXPECT_TRUE(doc.texto(0).startsWith("Pesos\nAnimal\nNacimiento\nPeso\nVivo\nBravo\n01/01/2020\n400,25\nNo\n"))
      << doc.texto(0).toStdString();
  QTemporaryDir dir;
  const QString xlsx = dir.filePath("u.xlsx");
  ASSERT_EQ(hoja::escribe(xlsx, {doc.tablaExcel()}), "");
  const auto c = prueba::leeHoja(xlsx);
  EXPECT_EQ(c["A1"].valor, "Animal");
  EXPECT_EQ(c["B2"].tipo, "d");
  EXPECT_EQ(c["C3"].tipo, "n");
  // Row 1 holds the headings, so C3 is the second animal by birth date, 400.25 + 1, stored as a
  // number with a point, where the page prints a decimal comma.
  EXPECT_EQ(c["C3"].valor, "401.25");
  EXPECT_EQ(c["D3"].valor, "Sí");
  // The four La Ribera animals fill rows 2 to 5, so a sixth row would mean the filter let others
  // in.
  EXPECT_FALSE(c.contains("A6"));
}

}  // namespace
