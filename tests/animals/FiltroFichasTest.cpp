// The card's list: every filter, the family lists, the orders and the searches.
#include <gtest/gtest.h>

#include "Rebano.h"
#include "animals/Fichas.h"

namespace {

using namespace animals;

// Fixture shared by the tests of the list. r is built from carpeta.bd(), so carpeta has to stay
// declared above it: members are constructed in declaration order. Tests reach an animal's key by
// name through r.id, ask for the list of herd r.A, and use r.B as a second herd whose animals
// appear when a filter looks beyond the first.
struct Prueba : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::Rebano r{carpeta.bd()};

  // Keeps the rows in the order the query returns them, which Ordenes depends on. The column is
  // looked up by name, so adding columns to the query does not disturb it.
  QStringList nombres(const Consulta& c) {
    QStringList n;
    const db::Snapshot rs = carpeta.bd().snapshot(c.sql, c.params);
    for (int i = 0; i < rs.recordCount(); ++i)
      n << rs.filas()[i].value(rs.columnas().indice(QStringLiteral("Nombre"))).toString();
    return n;
  }
  // Sorts the names, so the expected lists can be written alphabetically whatever order the filter
  // asks for. A test about order has to call nombres instead.
  QStringList lista(const FiltroFichas& f) {
    QStringList n = nombres(ConsultaFichas(f, r.A));
    n.sort();
    return n;
  }
};

// Runs one table of cases through two queries: the list itself, compared name by name, and the
// export's keys, compared by how many there are.
TEST_F(Prueba, CadaFiltroDaSusAnimales) {
  struct Caso {
    const char* que;
    // Receives a default FiltroFichas and sets just the fields the case is about, so nothing
    // carries over from one case to the next.
    std::function<void(FiltroFichas&)> fija;
    QStringList esperados;
  };
  // The nine animals of herd A, in alphabetical order because lista sorts. FUERA and AJENO are
  // missing since they belong to other herds; a new animal in herd A has to be added here and in
  // each case it matches.
  const QStringList todos = {"HIJA", "HIJO", "HUERFANA", "MEDIO", "NIETO", "RARO", "SEMENTAL", "SINSEXO", "VACA"};
  // Several cases split one set between them, which helps when changing the data. SINSEXO is in
  // neither hembras nor machos but does pass Sexo::Ambos, whereas RARO, with sex X, passes none of
  // the three.
  const std::vector<Caso> casos = {
      {"sin filtros", [](FiltroFichas&) {}, todos},
      {"altas", [](FiltroFichas& f) { f.estado = Estado::Altas; },
       {"HIJA", "HIJO", "HUERFANA", "MEDIO", "NIETO", "RARO", "SEMENTAL", "SINSEXO"}},
      {"bajas", [](FiltroFichas& f) { f.estado = Estado::Bajas; }, {"VACA"}},
      {"hembras", [](FiltroFichas& f) { f.sexo = Sexo::Hembras; }, {"HIJA", "HUERFANA", "MEDIO", "VACA"}},
      {"machos", [](FiltroFichas& f) { f.sexo = Sexo::Machos; }, {"HIJO", "NIETO", "SEMENTAL"}},
      {"ambos deja fuera otro sexo", [](FiltroFichas& f) { f.sexo = Sexo::Ambos; },
       {"HIJA", "HIJO", "HUERFANA", "MEDIO", "NIETO", "SEMENTAL", "SINSEXO", "VACA"}},
      {"sigla", [](FiltroFichas& f) { f.sigla = QStringLiteral("ZZZ"); }, {"RARO"}},
      {"destino", [this](FiltroFichas& f) { f.destino = Eleccion::Una, f.idDestino = r.d1; }, {"SEMENTAL"}},
      {"sin destino", [](FiltroFichas& f) { f.destino = Eleccion::Ninguna; }, {"HIJA", "HIJO"}},
      {"guarismos 2019 a 2020", [](FiltroFichas& f) { f.gmoIni = 2019, f.gmoFin = 2020; },
       {"HIJA", "HIJO", "MEDIO"}},
      {"un guarismo", [](FiltroFichas& f) { f.gmoIni = 2017, f.gmoFin = 2017; }, {"VACA"}},
      {"apartado", [this](FiltroFichas& f) { f.apartado = Eleccion::Una, f.idApartado = r.capa; },
       {"HIJA", "SEMENTAL"}},
      {"subapartado",
       [this](FiltroFichas& f) {
         // The subapartado narrows the apartado: of HIJA and SEMENTAL, who both have a CAPA row,
         // s1 keeps SEMENTAL, and the next case, without subapartado, keeps HIJA.
         f.apartado = Eleccion::Una, f.idApartado = r.capa;
         f.subapartado = Eleccion::Una, f.idSubapartado = r.s1;
       },
       {"SEMENTAL"}},
      {"sin subapartado",
       [this](FiltroFichas& f) {
         f.apartado = Eleccion::Una, f.idApartado = r.capa;
         f.subapartado = Eleccion::Ninguna;
       },
       {"HIJA"}},
      {"tipo", [this](FiltroFichas& f) {
         f.apartado = Eleccion::Una, f.idApartado = r.capa;
         f.tipoCaracteristica = Eleccion::Una, f.idTipoCaracteristica = r.t1;
       },
       {"HIJA", "SEMENTAL"}},
      {"sin tipo", [this](FiltroFichas& f) {
         // Both animals with a row in this apartado have a type, so asking for rows without one
         // gives an empty list, not the whole herd.
         f.apartado = Eleccion::Una, f.idApartado = r.capa;
         f.tipoCaracteristica = Eleccion::Ninguna;
       },
       {}},
      {"ninguna característica", [](FiltroFichas& f) { f.apartado = Eleccion::Ninguna; },
       {"HIJO", "HUERFANA", "MEDIO", "NIETO", "RARO", "SINSEXO", "VACA"}},
      {"puntuación >= 8",
       [this](FiltroFichas& f) {
         // SEMENTAL passes >= 8 and HIJO passes < 8. Those two are the animals with a lidia score,
         // and so exactly the ones missing from the case without lidia score further down.
         f.puntuacion = Eleccion::Una, f.idApartadoPuntuacion = r.pt1, f.operador = ">=", f.valor = "8";
       },
       {"SEMENTAL"}},
      {"puntuación < 8",
       [this](FiltroFichas& f) {
         f.puntuacion = Eleccion::Una, f.idApartadoPuntuacion = r.pt1, f.operador = "<", f.valor = "8";
       },
       {"HIJO"}},
      {"operador fuera de la lista no filtra",
       [this](FiltroFichas& f) {
         // An operator that is not on the accepted list drops the whole score condition, so the
         // nine animals come back. The text must not reach the SQL, where it would change the
         // condition.
         f.puntuacion = Eleccion::Una, f.idApartadoPuntuacion = r.pt1, f.operador = "= 8 OR 1=1 --", f.valor = "8";
       },
       todos},
      {"sin puntuación de lidia", [](FiltroFichas& f) { f.puntuacion = Eleccion::Ninguna; },
       {"HIJA", "HUERFANA", "MEDIO", "NIETO", "RARO", "SINSEXO", "VACA"}},
      {"sin puntuación de tienta",
       [](FiltroFichas& f) { f.puntuacion = Eleccion::Ninguna, f.tipoPuntuacion = "Tienta"; }, todos},
      {"calificación de tienta",
       [this](FiltroFichas& f) {
         // The kind of grade is set along with the category and subcategory. VACA alone has this
         // grade, and the following case, with Eleccion::Ninguna, returns the other eight.
         f.tipoCalificacion = "Tienta", f.calificacion = Eleccion::Una, f.idCategoria = r.cat;
         f.idSubcategoria = r.sub;
       },
       {"VACA"}},
      {"sin calificación de tienta",
       [](FiltroFichas& f) { f.tipoCalificacion = "Tienta", f.calificacion = Eleccion::Ninguna; },
       {"HIJA", "HIJO", "HUERFANA", "MEDIO", "NIETO", "RARO", "SEMENTAL", "SINSEXO"}},
      {"hermanos", [this](FiltroFichas& f) { f.parentesco = Parentesco::Hermanos, f.idPadreSel = r.id["HIJA"]; },
       {"HIJA", "HIJO", "MEDIO"}},
      {"hermanos en todas las ganaderías",
       [this](FiltroFichas& f) {
         // Siblings need just one parent in common: MEDIO is listed with HIJA although it is not
         // among VACA's offspring below. The chosen animal is part of its own result, and lifting
         // soloGanaderia adds FUERA.
         f.parentesco = Parentesco::Hermanos, f.idPadreSel = r.id["HIJA"], f.soloGanaderia = false;
       },
       {"FUERA", "HIJA", "HIJO", "MEDIO"}},
      {"sin padres no hay hermanos",
       [this](FiltroFichas& f) { f.parentesco = Parentesco::Hermanos, f.idPadreSel = r.id["HUERFANA"]; },
       {"HUERFANA"}},
      {"hijos", [this](FiltroFichas& f) { f.parentesco = Parentesco::Hijos, f.idPadreSel = r.id["SEMENTAL"]; },
       {"HIJA", "HIJO", "MEDIO", "SEMENTAL"}},
      {"hijos de todas las ganaderías",
       [this](FiltroFichas& f) {
         f.parentesco = Parentesco::Hijos, f.idPadreSel = r.id["SEMENTAL"], f.soloGanaderia = false;
       },
       {"FUERA", "HIJA", "HIJO", "MEDIO", "SEMENTAL"}},
      {"hijos en altas",
       [this](FiltroFichas& f) {
         // The chosen parent is normally listed with its offspring, but it has to pass the other
         // filters too. VACA has left the herd, so under Altas her two offspring remain without
         // her.
         f.parentesco = Parentesco::Hijos, f.idPadreSel = r.id["VACA"], f.estado = Estado::Altas;
       },
       {"HIJA", "HIJO"}},
      {"nietos", [this](FiltroFichas& f) { f.parentesco = Parentesco::Nietos, f.idPadreSel = r.id["SEMENTAL"]; },
       {"NIETO", "SEMENTAL"}},
      {"nietos sin descendencia",
       [this](FiltroFichas& f) { f.parentesco = Parentesco::Nietos, f.idPadreSel = r.id["NIETO"]; }, {"NIETO"}},
      {"todas las ganaderías", [](FiltroFichas& f) { f.todas = true, f.sexo = Sexo::Machos; },
       {"AJENO", "HIJO", "NIETO", "SEMENTAL"}},
  };
  // c.que is printed on failure, as it is the one thing that tells which case of the table broke.
  for (const Caso& c : casos) {
    FiltroFichas f;
    c.fija(f);
    EXPECT_EQ(lista(f), c.esperados) << c.que;
    // the export's keys are those of the list within the herd
    const db::Snapshot ids = carpeta.bd().snapshot(ConsultaIdsFichas(f, r.A).sql, ConsultaIdsFichas(f, r.A).params);
    // ConsultaIdsFichas stays within the herd even when the list goes beyond it, so the outsiders
    // are taken off the expected count. For the offspring in all herds, five names are expected
    // and FUERA is skipped, leaving four keys.
    int dentro = 0;
    for (const QString& n : c.esperados)
      if (n != "FUERA" && n != "AJENO") ++dentro;
    EXPECT_EQ(ids.recordCount(), dentro) << c.que;
  }
}

// The characteristics filters look up each animal's rows by its key, never
// by walking the herd's rows for every animal (minutes on a large herd).
TEST_F(Prueba, FiltrosDeCaracteristicasBuscanPorElAnimal) {
  // Three shapes of the condition: a given apartado, the same with a subapartado, and no
  // characteristic at all. The last one is a negated search, which could get a different plan from
  // the others.
  const std::vector<std::function<void(FiltroFichas&)>> casos = {
      [this](FiltroFichas& f) { f.apartado = Eleccion::Una, f.idApartado = r.capa; },
      [this](FiltroFichas& f) {
        f.apartado = Eleccion::Una, f.idApartado = r.capa;
        f.subapartado = Eleccion::Una, f.idSubapartado = r.s1;
      },
      [](FiltroFichas& f) { f.apartado = Eleccion::Ninguna; }};
  for (const auto& fija : casos) {
    FiltroFichas f;
    fija(f);
    // ConsultaClavesLista is derived from the full query, so it is planned separately and has to
    // use the index as well. Three filters by two queries make six plans.
    for (const Consulta& c : {ConsultaFichas(f, r.A), ConsultaClavesLista(ConsultaFichas(f, r.A))}) {
      // SQLite describes the plan instead of running the query. The same parameters are bound,
      // since the statement still has its placeholders.
      const db::Snapshot plan = carpeta.bd().snapshot("EXPLAIN QUERY PLAN " + c.sql, c.params);
      QStringList pasos;
      // The fourth column of EXPLAIN QUERY PLAN holds the readable description of the step.
      for (const auto& fila : plan.filas()) pasos << fila.value(3).toString();
      const QString todo = pasos.join('\n');
      // SEARCH with A_Fichas=? means the index is entered by the animal's key; a walk over the
      // table would read SCAN. The parenthesis is left open so that further index columns in the
      // condition would still match. The text depends on the alias TC and on the index name, so
      // renaming either one breaks the test.
      EXPECT_TRUE(todo.contains("SEARCH TC USING INDEX ix_caracteristicas_ficha (A_Fichas=?")) << todo.toStdString();
    }
  }
}

TEST_F(Prueba, ColumnasDeLaLista) {
  FiltroFichas f;
  f.orden = Orden::Nombre;
  const Consulta c = ConsultaFichas(f, r.A);
  const db::Snapshot rs = carpeta.bd().snapshot(c.sql, c.params);
  EXPECT_EQ(rs.columnas().cuenta(), 36);
  // The row is found by key, so the checks don't depend on the order. It must be known to be valid
  // before it is used as an index, hence the ASSERT.
  const int hija = FilaDeFicha(rs, r.id["HIJA"]);
  ASSERT_GE(hija, 0);
  auto campo = [&](int fila, const char* n) {
    return rs.filas()[fila].value(rs.columnas().indice(QString::fromLatin1(n))).toString();
  };
  // The code is the sigla, the last three digits of the birth year, the sex and the number: born
  // in 2019, HIJA gives 019.
  EXPECT_EQ(campo(hija, "CG"), "AAA 019 H 003");
  // The ear tag is split before its last four characters, which go to NumB, while whatever comes
  // before them goes to NumA.
  EXPECT_EQ(campo(hija, "NumA"), "ES010000000");
  EXPECT_EQ(campo(hija, "NumB"), "3456");
  // The sire's and dam's columns carry their table alias in the name, because the animal's own row
  // has fields with the same names.
  EXPECT_EQ(campo(hija, "T_FICHASP.A_Fichas").toInt(), r.id["SEMENTAL"]);
  EXPECT_EQ(campo(hija, "T_FICHASM.A_Fichas").toInt(), r.id["VACA"]);
  EXPECT_EQ(campo(hija, "GuarismoM"), "017");
  const int hijo = FilaDeFicha(rs, r.id["HIJO"]);
  EXPECT_EQ(campo(hijo, "NumA"), "");  // four characters: all in the second column
  EXPECT_EQ(campo(hijo, "NumB"), "1111");
  EXPECT_EQ(campo(FilaDeFicha(rs, r.id["RARO"]), "CG"), "ZZZ  X ");  // no birth date: two blanks after the sigla
  const int nieto = FilaDeFicha(rs, r.id["NIETO"]);
  // The dam's own sire comes with the row, so the list can give the maternal grandsire without
  // another query.
  EXPECT_EQ(campo(nieto, "T_FICHASM.A_Padre").toInt(), r.id["SEMENTAL"]);
  // NIETO has no sire, so the join finds no row and the key is null, not 0 or -1.
  EXPECT_TRUE(rs.filas()[nieto].value(rs.columnas().indice("T_FICHASP.A_Fichas")).isNull());
  EXPECT_EQ(FilaDeFicha(rs, 1), -1);  // the reserved animal is never listed
}

TEST_F(Prueba, Ordenes) {
  struct Caso {
    Orden orden;
    // Just the start of the list; enough names to tell the order from the others.
    QStringList primeros;
  };
  const Caso casos[] = {
      {Orden::SexoNumero, {"SINSEXO", "HIJA", "MEDIO", "HUERFANA", "VACA"}},  // Null sex first, then H by number
      {Orden::Nombre, {"HIJA", "HIJO", "HUERFANA"}},
      {Orden::FechaNacimiento, {"NIETO", "MEDIO", "HIJO"}},  // youngest first
      {Orden::FechaNacNumero, {"RARO", "SEMENTAL", "VACA"}},  // oldest first, no date before
      {Orden::Guarismo, {"RARO", "SEMENTAL", "VACA", "SINSEXO"}},
      {Orden::Crotal,
       {"HUERFANA", "MEDIO", "NIETO", "RARO", "SINSEXO", "HIJO", "SEMENTAL", "VACA", "HIJA"}},  // "0" for none
  };
  // mid cuts the list to the length of primeros, so the animals after that point are left
  // unchecked.
  for (const Caso& c : casos) {
    FiltroFichas f;
    f.orden = c.orden;
    EXPECT_EQ(nombres(ConsultaFichas(f, r.A)).mid(0, c.primeros.size()), c.primeros) << TextoOrden(c.orden).toStdString();
  }
  // Eight texts are offered, although the table above runs six of the orders.
  EXPECT_EQ(TextosOrden().size(), 8);
  EXPECT_EQ(OrdenDeTexto(QStringLiteral("Sexo Y Número")), Orden::SexoNumero);
  EXPECT_FALSE(OrdenDeTexto(QStringLiteral("otro")).has_value());
}

TEST_F(Prueba, BuscaEnLaListaYEnOtrasGanaderias) {
  FiltroFichas f;
  // VACA has left the herd, so she is not in these rows; the search for her below depends on that.
  f.estado = Estado::Altas;
  const Consulta c = ConsultaFichas(f, r.A);
  const db::Snapshot rs = carpeta.bd().snapshot(c.sql, c.params);
  // The search ignores case: hija finds HIJA. Searching by sex uses the third field for the
  // number, and there 03 finds number 003.
  EXPECT_EQ(BuscaFila(rs, {Criterio::Nombre, "hija", {}}), FilaDeFicha(rs, r.id["HIJA"]));
  EXPECT_EQ(BuscaFila(rs, {Criterio::Sexo, "h", "03"}), FilaDeFicha(rs, r.id["HIJA"]));
  EXPECT_EQ(BuscaFila(rs, {Criterio::Crotal, "3456", {}}), FilaDeFicha(rs, r.id["HIJA"]));
  // BuscaFila looks only through the rows it is given, so an animal the filter left out gives -1
  // even though it exists.
  EXPECT_EQ(BuscaFila(rs, {Criterio::Nombre, "VACA", {}}), -1);
  // With the last argument true, the beginning of a name is enough: HU reaches HUERFANA.
  EXPECT_EQ(BuscaFila(rs, {Criterio::Nombre, "HU", {}}, true), FilaDeFicha(rs, r.id["HUERFANA"]));
  EXPECT_EQ(BuscaFila(rs, {Criterio::Sexo, "M", "5"}, true), FilaDeFicha(rs, r.id["HIJO"]));

  // an exited animal of the herd shown while the list shows Altas
  Localizacion l = LocalizaEjemplar("Altas", {Criterio::Crotal, "2345", {}}, false, Orden::Crotal, r.A);
  EXPECT_EQ(l.texto, "El ejemplar buscado se encuentra dado de baja, seleccione bajas en mostrar y vuelva a realizar "
                     "la búsqueda");
  // No herd to change to: the animal is in this one, and the message alone tells the user what to
  // do.
  EXPECT_EQ(l.ganaderia, 0);
  l = LocalizaEjemplar("Todos", {Criterio::Crotal, "2345", {}}, false, Orden::Crotal, r.A);
  // The same tag with everything shown gives no message, since exited animals are already in that
  // list.
  EXPECT_EQ(l.texto, "");
  // another own herd holds it
  l = LocalizaEjemplar("Altas", {Criterio::Crotal, "9999", {}}, true, Orden::Crotal, r.A);
  EXPECT_EQ(l.texto,
            "El ejemplar buscado se encuentra en otra ganadería del programa,¿desea trabajar con esa ganadería?");
  // Besides the question, the result carries the herd and the animal, which is what a caller needs
  // to switch and go to it.
  EXPECT_EQ(l.ganaderia, r.B);
  EXPECT_EQ(l.ficha, r.id["FUERA"]);
  // only another breeder's herd holds it
  l = LocalizaEjemplar("Todos", {Criterio::Crotal, "7777", {}}, true, Orden::Crotal, r.A);
  EXPECT_EQ(l.texto, "");
  EXPECT_EQ(l.ganaderia, 0);
  // a name with an apostrophe is sought as typed
  l = LocalizaEjemplar("Todos", {Criterio::Nombre, "O'HARA", {}}, true, Orden::Nombre, r.A);
  EXPECT_EQ(l.ganaderia, 0);
}

TEST_F(Prueba, DatosDelEjemplar) {
  auto& bd = carpeta.bd();
  // Two scores with nulls before and between them: the notes must read 7 and 8, with no gap left
  // by the empty rows.
  bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", r.id["HIJA"]}, {"Puntuacion", db::nulo()}});
  bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", r.id["HIJA"]}, {"Puntuacion", "7"}});
  bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", r.id["HIJA"]}, {"Puntuacion", db::nulo()}});
  bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", r.id["HIJA"]}, {"Puntuacion", "8"}});
  bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", r.id["SEMENTAL"]}, {"Puntuacion", "9"}});
  // One update prepares two checks: a five-character coat text to be cut up, and a grandsire who
  // now belongs to a herd other than the one asked about.
  bd.execute("UPDATE T_FICHAS SET Resena = 'A1B2C', A_Ganaderias = ? WHERE A_Fichas = ?", {r.B, r.id["SEMENTAL"]});
  // NIETO reaches SEMENTAL through its dam HIJA, so one load covers the missing sire, the dam and
  // the maternal grandsire.
  const auto d = CargaDatosFicha(r.id["NIETO"], r.A);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->sigla, "AAA022M001");
  EXPECT_EQ(d->nacimiento, "01/03/2022");
  EXPECT_EQ(d->padre.codigo, "");  // -1: no sire
  EXPECT_FALSE(d->padre.existe);
  EXPECT_EQ(d->madre.codigo, "AAA019H003");
  EXPECT_EQ(d->madre.nombre, "HIJA");
  EXPECT_EQ(d->madre.notas, "7  8");
  EXPECT_FALSE(d->madre.otraGanaderia);
  EXPECT_EQ(d->abueloMaterno.codigo, "AAA015M005");
  EXPECT_EQ(d->abueloMaterno.notas, "9");
  EXPECT_TRUE(d->abueloMaterno.otraGanaderia);
  const auto s = CargaDatosFicha(r.id["SEMENTAL"], r.B);
  // The text is cut in pairs into seven cells. A1B2C gives A1 and B2, the odd last character is
  // padded with a blank in front, and the other four cells are empty.
  EXPECT_EQ(s->pelos, (QStringList{"A1", "B2", " C", "", "", "", ""}));
  const auto raro = CargaDatosFicha(r.id["RARO"], r.A);
  EXPECT_EQ(raro->sigla, "ZZZX");
  EXPECT_EQ(raro->edad, "");
  EXPECT_EQ(CargaDatosFicha(999999, r.A), std::nullopt);
  // Empty notes are skipped before joining, so no separator is left at the start or doubled in the
  // middle.
  EXPECT_EQ(UneNotas({"", "8"}), "8");
  EXPECT_EQ(UneNotas({"7", "", "8"}), "7  8");
}

TEST(CausaBaja, Textos) {
  EXPECT_EQ(ColocaCausaBaja("T"), "DESECHO TIENTA");
  EXPECT_EQ(ColocaCausaBaja("O"), "OTRAS");
  // Anything else gives an empty text, including lowercase, the empty code and codes of two
  // letters.
  for (const char* c : {"L", "C", "F", "E", "a", "", "AB"}) EXPECT_EQ(ColocaCausaBaja(c), "") << c;
}

TEST_F(Prueba, TientaEnBlancoYLidias) {
  auto& bd = carpeta.bd();
  EXPECT_FALSE(TieneTienta(r.id["HIJA"]));
  AnadeTientaEnBlanco(r.id["HIJA"]);  // born 01/02/2019
  AnadeTientaEnBlanco(r.id["RARO"]);  // no birth date
  const db::Snapshot t = bd.snapshot("SELECT A_Toreros, FechaTienta, A_Ganaderias FROM T_TIENTAS ORDER BY A_Tientas");
  ASSERT_EQ(t.recordCount(), 2);
  EXPECT_EQ(t.filas()[0].value(0).toInt(), 0);
  // The blank tienta is dated two years after birth: 01/02/2019 gives 2021-02-01. Without a birth
  // date the field stays null.
  EXPECT_EQ(t.filas()[0].value(1).toString(), "2021-02-01");
  EXPECT_EQ(t.filas()[0].value(2).toInt(), r.A);
  EXPECT_TRUE(t.filas()[1].value(1).isNull());
  EXPECT_TRUE(TieneTienta(r.id["HIJA"]));
  // a bull row whose bullfight was deleted does not count
  const qint32 lidia = static_cast<qint32>(bd.insert("T_LIDIAS", {{"A_Ganaderias", r.A}}));
  // No bullfight has key 4242, so this row stands for a deleted one. It stays in place while the
  // valid row is added, and the result must hold the valid key alone.
  bd.insert("T_TOROS_LIDIA", {{"A_Fichas", r.id["HIJO"]}, {"A_Lidias", 4242}});
  EXPECT_TRUE(LidiasFicha(r.id["HIJO"]).isEmpty());
  bd.insert("T_TOROS_LIDIA", {{"A_Fichas", r.id["HIJO"]}, {"A_Lidias", lidia}});
  EXPECT_EQ(LidiasFicha(r.id["HIJO"]), QVector<qint32>{lidia});
}

TEST_F(Prueba, ExportacionDeLaLista) {
  auto& bd = carpeta.bd();
  // Two tientas for the same animal: the export repeats HIJA's row once per tienta, in the order
  // they were entered.
  bd.insert("T_TIENTAS", {{"A_Fichas", r.id["HIJA"]}, {"ObserAnimal", "uno"}});
  bd.insert("T_TIENTAS", {{"A_Fichas", r.id["HIJA"]}, {"ObserAnimal", "dos"}});
  const qint32 lote = static_cast<qint32>(
      bd.insert("T_LOTES", {{"A_Fichas", r.id["SEMENTAL"]}, {"FechaInicio", "2020-01-01"}, {"A_Ganaderias", r.A}}));
  // The lot joins HIJA to SEMENTAL as its bull, which is where columns 23 and 25 of her row come
  // from.
  bd.insert("T_HEMBRAS_LOTE", {{"A_Fichas_Vaca", r.id["HIJA"]}, {"A_Lotes", lote}});
  FiltroFichas f;
  f.parentesco = Parentesco::Hijos;
  f.idPadreSel = r.id["SEMENTAL"];
  f.soloGanaderia = false;  // FUERA of herd B is left out of the export
  f.orden = Orden::Nombre;
  const Consulta c = ConsultaExportacion(f, r.A);
  const db::Snapshot rs = bd.snapshot(c.sql, c.params);
  // An ASSERT, because the checks below read columns by position up to 31.
  ASSERT_EQ(rs.columnas().cuenta(), 32);
  EXPECT_EQ(rs.columnas().nombre(0), "Codigo");
  EXPECT_EQ(rs.columnas().nombre(31), "Foto");
  QStringList filas;
  for (const auto& fila : rs.filas()) filas << fila.value(1).toString() + "|" + fila.value(27).toString();
  // Five animals match the filter; FUERA drops out and HIJA counts twice, which makes five rows.
  // An animal without a tienta keeps its row with an empty observation.
  EXPECT_EQ(filas, (QStringList{"HIJA|uno", "HIJA|dos", "HIJO|", "MEDIO|", "SEMENTAL|"}));
  // The export writes the whole year and puts blanks between the parts, unlike the list's code
  // with 019. The codes of the sire and of the lot's bull have the whole year but no blanks.
  EXPECT_EQ(rs.filas()[0].value(0).toString(), "AAA 2019 H 003");
  EXPECT_EQ(rs.filas()[0].value(7).toString(), "AAA2015M005");  // CodPadre
  EXPECT_EQ(rs.filas()[0].value(25).toString(), "AAA2015M005");  // codSemental
  EXPECT_EQ(rs.filas()[0].value(23).toString(), "2020-01-01");
}

}  // namespace
