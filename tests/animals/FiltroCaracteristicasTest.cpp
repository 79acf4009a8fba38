// The filter of animals by characteristics: the animals it chooses and the
// lines that describe it.
#include "animals/CaracteristicasPrueba.h"
#include "animals/FiltroCaracteristicas.h"

namespace {

using namespace animals;

// Fixture shared by the tests below. It adds four animals to those of the base class and gives
// each test the same known characteristics, so expected results can be written as lists of
// animals.
class Filtro : public prueba::CatalogoPrueba {
 protected:
  // The base SetUp runs first because the rest needs its open database. The values given to da are
  // animal, apartado, subapartado and tipo, with the herd as an optional last one; 0 means none,
  // as in Negro with no subapartado for toro.
  void SetUp() override {
    CatalogoPrueba::SetUp();
    const qint32 otra = prueba::anadeGanaderia(bd(), "OTR", "Otra");
    // toro: Negro alone; vaca: Negro under Bragado; ajena (another herd,
    // exited): Colorado under Lucero; muerta: Bragado alone; cornudo: Cornalon.
    ajena = anadeFicha("H", otra);
    bd().execute("UPDATE T_FICHAS SET FechaBaja = '2020-01-01' WHERE A_Fichas = ?", {ajena});
    muerta = anadeFicha("H");
    cornudo = anadeFicha("M");
    nadie = anadeFicha("M");
    da(toro, pelo, 0, negro);
    da(vaca, pelo, bragado, negro);
    da(ajena, pelo, lucero, colorado, otra);
    da(muerta, pelo, bragado, 0);
    da(cornudo, cuerna, -1, cornalon);
    // A choice left from before, for an animal with no characteristics. No test expects nadie in
    // its result, so a filter that only added rows would fail.
    bd().execute("INSERT INTO T_FILTRO_CARACTERISTICAS VALUES (?)", {nadie});
  }
  // This flips the mark rather than setting it: a second call with the same key takes the mark off
  // again.
  void marca(const QString& tabla, qint64 k) { InvierteMarca(tabla, k); }
  // Sorts by number, not as text, where "10" would come before "9". An empty list gives an empty
  // string, the same as joining an empty selection.
  QString ids(std::initializer_list<qint32> l) {
    QStringList r;
    for (qint32 i : l) r << QString::number(i);
    std::sort(r.begin(), r.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return r.join(',');
  }
  qint32 ajena = 0, muerta = 0, cornudo = 0, nadie = 0;
};

TEST_F(Filtro, MarcasAnimalesYDescripcion) {
  const QString A = "T_APARTADOS", S = "T_SUBAPARTADOS", T = "T_TIPOS_CARACTERISTICAS";
  const QString cualquiera = QString::fromUtf8("Características: Cualquier o ninguna Característica");
  struct Caso {
    const char* nombre;
    QVector<QPair<QString, qint64>> marcas;
    QString animales;
    QStringList lineas;
  };
  // Marking Negro alone chooses toro but not vaca, whose Negro sits under Bragado: a tipo without
  // a marked subapartado matches only animals that have none. Several tipos add up, and an
  // apartado marked beside one of its own tipos does not widen the result. Lines come out in a
  // fixed order, not that of marking: Colorado precedes Negro though Negro was marked first.
  const QVector<Caso> casos = {
      {"nada", {}, "", {}},
      {"un tipo", {{T, negro}}, ids({toro}), {"Apartado: Pelo Subapartado: Ninguno Caracteristica: Negro"}},
      {"tipo y sub", {{T, negro}, {S, bragado}}, ids({vaca}),
       {"Apartado: Pelo Subapartado: Bragado Caracteristica: Negro"}},
      // Only the first subapartado (by code) narrows the tipo.
      {"tipo y dos subs", {{T, colorado}, {S, lucero}, {S, bragado}}, "",
       {"Apartado: Pelo Subapartado: Bragado Caracteristica: Colorado"}},
      {"dos tipos", {{T, negro}, {T, colorado}}, ids({toro}),
       {"Apartado: Pelo Subapartado: Ninguno Caracteristica: Colorado",
        "Apartado: Pelo Subapartado: Ninguno Caracteristica: Negro"}},
      {"apartado y tipo", {{A, pelo}, {T, negro}}, ids({toro}),
       {"Apartado: Pelo Subapartado: Ninguno Caracteristica: Negro"}},
      {"apartado solo", {{A, pelo}}, ids({toro, vaca, ajena, muerta}),
       {"Apartado :Pelo Subapartado : Cualquier Subapartado " + cualquiera}},
      {"sub solo", {{S, lucero}}, ids({ajena}), {"Apartado :Pelo Subapartado :Lucero " + cualquiera}},
      {"sub y apartado", {{S, bragado}, {A, pelo}, {A, cuerna}}, ids({vaca, muerta, cornudo}),
       {"Apartado :Pelo Subapartado :Bragado " + cualquiera,
        "Apartado :Encornadura Subapartado : Cualquier Subapartado " + cualquiera}},
      // -1 means no subapartado.
      {"otro apartado", {{T, cornalon}}, ids({cornudo}),
       {"Apartado: Encornadura Subapartado: Ninguno Caracteristica: Cornalon"}},
  };
  for (const Caso& c : casos) {
    // Marks are zeroed directly in the tables. As marca toggles, one left by the previous case
    // would be switched off instead of on.
    for (const char* t : {"T_APARTADOS", "T_SUBAPARTADOS", "T_TIPOS_CARACTERISTICAS"})
      bd().execute(QStringLiteral("UPDATE %1 SET Datos = 0").arg(t));
    for (const auto& [tabla, k] : c.marcas) marca(tabla, k);
    // Emptied so that no animal chosen by the previous case can pass for a result of this one.
    QuitaSeleccionEjemplares();
    AplicaFiltro();
    EXPECT_EQ(seleccionados().join(','), c.animales) << c.nombre;
    QStringList lineas;
    // Skipping empty parts drops the piece after the last line break, so that final break is
    // checked separately below.
    for (const QString& l : DescribeFiltro().split('\n', Qt::SkipEmptyParts)) lineas << l;
    EXPECT_EQ(lineas, c.lineas) << c.nombre;
    EXPECT_TRUE(c.lineas.isEmpty() || DescribeFiltro().endsWith('\n'));
  }
}

TEST_F(Filtro, AceptarEsTodoONada) {
  marca("T_TIPOS_CARACTERISTICAS", negro);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { FiltraEjemplares(); }), 2);
  // Run again after the atomicity check, it must leave toro alone, without the row for nadie
  // stored by SetUp.
  FiltraEjemplares();
  EXPECT_EQ(seleccionados(), QStringList{QString::number(toro)});
}

// The choice lives apart from the animals: "Aceptar" writes no row of
// T_FICHAS, replaces an earlier choice whole, and ignores rows of animals
// that no longer exist.
TEST_F(Filtro, AceptarNoReescribeLosAnimales) {
  marca("T_TIPOS_CARACTERISTICAS", negro);
  // vaca does not match Negro alone, so her earlier row must disappear.
  bd().execute("INSERT INTO T_FILTRO_CARACTERISTICAS VALUES (?)", {vaca});
  // This row matches the marks just as toro's does, but no animal has that number. Counting it
  // would make the result 2 instead of 1.
  bd().execute("INSERT INTO T_CARACTERISTICAS (A_Fichas, A_Apartados, A_SubApartados, A_Tipos_Caracteristicas) "
               "VALUES (987654, ?, 0, ?)",
               {pelo, negro});
  // The trigger notes each row of T_FICHAS that is updated, even when the values stay the same, so
  // comparing the animals before and after would prove less.
  bd().executeScript(
      "CREATE TEMP TABLE escritas (n INTEGER); CREATE TEMP TRIGGER cuenta AFTER UPDATE ON T_FICHAS "
      "BEGIN INSERT INTO escritas VALUES (NEW.A_Fichas); END;");
  EXPECT_EQ(FiltraEjemplares(), 1);
  EXPECT_EQ(seleccionados(), QStringList{QString::number(toro)});
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM escritas").toInt(), 0);
  EXPECT_TRUE(HayFiltrados(bd()));
  // The animal chosen deleted: nothing is left to filter by.
  bd().execute("DELETE FROM T_CARACTERISTICAS WHERE A_Fichas = ?", {toro});
  // The test leaves T_FILTRO_CARACTERISTICAS alone here; HayFiltrados must answer false without
  // that help.
  bd().execute("DELETE FROM T_FICHAS WHERE A_Fichas = ?", {toro});
  EXPECT_FALSE(HayFiltrados(bd()));
  // Nothing marked in the catalogue: nobody is chosen.
  marca("T_TIPOS_CARACTERISTICAS", negro);
  EXPECT_EQ(FiltraEjemplares(), 0);
  EXPECT_TRUE(seleccionados().isEmpty());
}

TEST_F(Filtro, MarcarYLimpiar) {
  marca("T_TIPOS_CARACTERISTICAS", negro);
  EXPECT_EQ(marcados("T_TIPOS_CARACTERISTICAS"), QStringList{"Negro"});
  marca("T_TIPOS_CARACTERISTICAS", negro);
  EXPECT_TRUE(marcados("T_TIPOS_CARACTERISTICAS").isEmpty());
  marca("T_TIPOS_CARACTERISTICAS", negro);
  // Sets Datos on the animals' characteristics too, so that the cleaning has something to clear
  // there as well as in the catalogue.
  bd().execute("UPDATE T_CARACTERISTICAS SET Datos = 1");
  QuitaMarcasCaracteristicas();
  EXPECT_TRUE(marcados("T_TIPOS_CARACTERISTICAS").isEmpty());
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_CARACTERISTICAS WHERE Datos <> 0").toInt(), 0);
}

}  // namespace
