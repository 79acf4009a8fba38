// Treatment groups: the animals each marking window offers, the creation of
// controls and groups, their deletion, the per-kind registers and the
// campaigns list, straight on the database.

#include "Apoyo.h"

using namespace sanitary;
using prueba::Animal;
using prueba::Sanidad;

namespace {

// Stores one small herd whose edge cases decide what a marking window offers, so both rules can be
// tried on the same animals. The numbers and the insertion order are part of the expectations:
// "10" and "4" within year 2012 tell padded order from plain text order, and V2012 is stored
// before SalioEl2 to show ties left as stored. Changing either reorders the expected lists below.
class Candidatos : public Sanidad {
 protected:
  // Cattle years 2010 (born Jul 2009), 2012, 2013 and one without birth
  // date; a male of 2012 that left on 1 May 2014, a female that left on
  // 2 May 2014; an animal of the other herd.
  void SetUp() override {
    animal({"V2010", "H", {2009, 7, 15}, {}, "3"});
    animal({"V2012", "H", {2012, 6, 30}, {}, "10"});
    animal({"T2013", "M", {2013, 1, 5}, {}, "9"});
    animal({"SinFecha", "H", {}, {}, "1"});
    animal({"SalioEl1", "M", {2012, 2, 1}, {2014, 5, 1}, "2"});
    animal({"SalioEl2", "H", {2012, 2, 1}, {2014, 5, 2}, "4"});
    animal({"Ajena", "H", {2012, 2, 1}}, otra);
  }
  // Reduces the query to its names in row order, so comparing with a list checks the sorting as
  // well as the filter. The herd is fixed here, which is why Ajena must never turn up.
  QStringList nombres(const Filtro& f, Regla r) {
    return columna(ConsultaCandidatos(f, r, herd), QStringLiteral("Nombre"));
  }
};

// Ties within a year are settled by the padded number: SalioEl2 (004) comes before V2012 (010),
// although "10" sorts before "4" as text. T2013 comes last because males follow females.
TEST_F(Candidatos, FiltrosDelControlSanitario) {
  const QDate dia{2014, 5, 1};
  // Sex 1 gives males, 2 females, and both 3 and 0 give the two together. Years 0 and 0 mean no
  // year filter, and only then does SinFecha appear. Otherwise the bounds apply as they stand: 0
  // to 2012 works as an open start, but 2010 to 0 matches nothing, like the reversed 2013 to 2010.
  const struct {
    int ini, fin, sexo;
    QStringList esperado;
  } casos[] = {
      // females first, then by three-digit guarismo (empty first), then number
      {0, 0, 3, {"SinFecha", "V2010", "SalioEl2", "V2012", "T2013"}},
      {0, 0, 0, {"SinFecha", "V2010", "SalioEl2", "V2012", "T2013"}},
      {2010, 0, 3, {}},
      {0, 2012, 3, {"V2010", "SalioEl2", "V2012"}},
      {2013, 2010, 3, {}},
      {2010, 2012, 3, {"V2010", "SalioEl2", "V2012"}},
      {0, 0, 1, {"T2013"}},
      {0, 0, 2, {"SinFecha", "V2010", "SalioEl2", "V2012"}},
  };
  for (const auto& c : casos) {
    // The day equals the exit date of SalioEl1. An animal is offered only if it leaves after that
    // day, so SalioEl1 is out and SalioEl2, gone one day later, is in.
    Filtro f{c.ini, c.fin, c.sexo, dia};
    EXPECT_EQ(nombres(f, Regla::Control), c.esperado) << c.ini << "-" << c.fin << " sexo " << c.sexo;
  }
  // Never set: the zero date lets every exit through.
  EXPECT_TRUE(nombres(Filtro{0, 0, 1}, Regla::Control).contains("SalioEl1"));
  EXPECT_TRUE(nombres(Filtro{}, Regla::Control).contains("SalioEl1"));
}

// Same animals under the other rule, which differs in three ways: sex 0 means males instead of
// both, a single year bound is ignored instead of applied, and sex plays no part in the order.
// V2012 therefore precedes SalioEl2, as inserted.
TEST_F(Candidatos, FiltrosDeLasVentanasDeUnTipo) {
  const QDate dia{2014, 5, 1};
  const struct {
    int ini, fin, sexo;
    QStringList esperado;
  } casos[] = {
      // by cattle year alone (no birth date first), then as stored
      {0, 0, 3, {"SinFecha", "V2010", "V2012", "SalioEl2", "T2013"}},
      {0, 0, 0, {"T2013"}},  // never set: males
      {0, 0, 2, {"SinFecha", "V2010", "V2012", "SalioEl2"}},
      {2010, 0, 3, {"SinFecha", "V2010", "V2012", "SalioEl2", "T2013"}},  // both bounds needed
      {2010, 2012, 3, {"V2010", "V2012", "SalioEl2"}},
  };
  for (const auto& c : casos) {
    Filtro f{c.ini, c.fin, c.sexo, dia};
    EXPECT_EQ(nombres(f, Regla::PorClase), c.esperado) << c.ini << "-" << c.fin << " sexo " << c.sexo;
  }
}

// Checks how each column is formatted. The cattle year turns over on 1 July, so 30 June 2014 gives
// 014 and 15 July 2014 gives 015. The mother, born in 2005, falls outside 2014 to 2015 and shows
// only through her calf.
TEST_F(Sanidad, ColumnasDeLosCandidatos) {
  const qint32 madre = animal({"Madre", "H", {2005, 1, 1}, {}, "12"});
  animal({"Julio", "H", {2014, 7, 15}, {}, "5", "ES0123456789AB", madre});
  animal({"Junio", "H", {2014, 6, 30}, {}, "15", "ABCD"});
  // Both calves are born after the filter's date and are still offered: the date is held against
  // exits, not births.
  const Consulta c = ConsultaCandidatos(Filtro{2014, 2015, 3, {2014, 1, 1}}, Regla::Control, herd);
  EXPECT_EQ(columna(c, "Nombre"), QStringList({"Junio", "Julio"}));
  EXPECT_EQ(columna(c, "GUARISMO"), QStringList({"014", "015"}));
  EXPECT_EQ(columna(c, "numero"), QStringList({"015", "005"}));
  // The long identifier gets a space before its last four characters; the four-character one comes
  // out empty.
  EXPECT_EQ(columna(c, "NumA"), QStringList({"", "ES01234567 89AB"}));
  // Without a mother the column holds a single space, not an empty string, because number and name
  // are joined around it.
  EXPECT_EQ(columna(c, "Madre"), QStringList({" ", "12 Madre"}));
  const Consulta d = ConsultaCandidatos(Filtro{2014, 2015, 3, {2014, 1, 1}}, Regla::PorClase, herd);
  // This rule leaves the year and the number unpadded: 14 and 5, where the control gives 014 and
  // 005.
  EXPECT_EQ(columna(d, "GUARISMO"), QStringList({"14", "15"}));
  EXPECT_EQ(columna(d, "Numero"), QStringList({"15", "5"}));
}

TEST_F(Sanidad, MarcasDeLaGanaderiaYDeTodas) {
  const qint32 a = animal({"A"}), b = animal({"B"}, otra);
  marca(a, "2 ml");
  marca(b, "3 ml");
  LimpiaMarcasGanaderia(herd);
  // Counts rows with either a mark or a dose, so clearing the mark but leaving the dose would also
  // be caught. The one row left is B, of the other herd.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE MarcaDes <> 0 OR DosisDes IS NOT NULL"), 1);
  EXPECT_EQ(CuentaMarcadas(otra), 1);
  LimpiaMarcas();
  EXPECT_EQ(CuentaMarcadas(otra), 0);
  // Every candidate at once.
  MarcaTodas(ConsultaCandidatos(Filtro{0, 0, 3, {}}, Regla::Control, herd), true);
  EXPECT_EQ(CuentaMarcadas(herd), 1);
  EXPECT_EQ(CuentaMarcadas(otra), 0);
}

// Each class gets its own group, and each group links every marked animal of the herd: 3 x 4 = 12
// links. The marked animal of the other herd must add none.
TEST_F(Sanidad, TresClasesYCuatroAnimalesDanDoceEnlaces) {
  QVector<qint32> animales;
  for (const char* n : {"A", "B", "C", "D"}) animales << animal({n});
  for (qint32 a : animales) marca(a);
  const qint32 ajena = animal({"Ajena"}, otra);
  marca(ajena);  // left over from another herd
  const qint32 anterior = grupo("Desparasitado", {2014, 1, 1});
  // Puts the older group in edit mode, so the check further down proves that creating controls
  // also takes that flag away from earlier groups.
  bd().execute("UPDATE T_GRUPOS_SANEAMIENTO SET EDITANDO = 1");

  const QDate dia{2014, 3, 2};
  const QVector<qint32> claves = CreaControles({Desparasitado, Infecciones, Otros}, dia, herd);
  ASSERT_EQ(claves.size(), 3);
  EXPECT_EQ(columna({"SELECT TipoTratamiento FROM T_GRUPOS_SANEAMIENTO WHERE A_Grupos_Saneamiento > ? "
                     "ORDER BY 1 COLLATE BINARY",
                     {anterior}},
                    "TipoTratamiento"),
            QStringList({"Desparasitado", "Otros Tratamientos", "T.Infecciones"}));
  // Controls keep their class in TipoTratamiento and leave tiposaneamiento NULL, unlike the groups
  // made by RegistraGrupo.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GRUPOS_SANEAMIENTO WHERE A_Grupos_Saneamiento > ? AND A_GANADERIAS = ? "
                   "AND FechaTratamiento = '2014-03-02' AND tiposaneamiento IS NULL AND Producto IS NULL",
                   {anterior, herd}),
            3);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO WHERE DOSIS IS NULL"), 12);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO WHERE A_FICHAS = ?", {ajena}), 0);
  // Only the last group created stays in edit mode, so exactly one row carries the flag after the
  // call.
  EXPECT_EQ(columna({"SELECT A_Grupos_Saneamiento FROM T_GRUPOS_SANEAMIENTO WHERE EDITANDO <> 0", {}},
                    "A_Grupos_Saneamiento"),
            QStringList({QString::number(claves[2])}));
  // The marks stay.
  EXPECT_EQ(CuentaMarcadas(herd), 4);
}

TEST_F(Sanidad, AnadirAUnControlNoRepiteAnimales) {
  const qint32 a = animal({"A"}), b = animal({"B"}), c = animal({"C"}, otra);
  const qint32 g = grupo("Desparasitado", {2014, 1, 1});
  enlaza(g, a, "1 ml");
  for (qint32 x : {a, b, c}) marca(x);
  // Three animals are marked but one is added: A is already in the group and C belongs to the
  // other herd. A's dose must survive, so its existing link is not rewritten.
  EXPECT_EQ(AnadeEjemplaresControl(g, herd), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO WHERE A_GRUPOS_SANEAMIENTO = ?", {g}), 2);
  EXPECT_EQ(valor("SELECT DOSIS FROM T_EJEMPLARES_SANEAMIENTO WHERE A_FICHAS = ?", {a}).toString(), "1 ml");
  // In edit mode only the animals of that group are left out.
  const qint32 otro = grupo("T.Infecciones", {2014, 1, 1});
  const qint32 d = animal({"D"});
  enlaza(otro, d);
  // A and B are in group g and drop out. D stays on offer although it is linked to another group.
  EXPECT_EQ(columna(ConsultaCandidatos(Filtro{}, Regla::Control, herd, g), "Nombre"), QStringList({"D"}));
}

TEST_F(Sanidad, UnGrupoDeUnTipoLlevaLasDosisDeSusMarcados) {
  const qint32 a = animal({"A"}), b = animal({"B"}), c = animal({"C"}, otra);
  marca(a, "5 ml");
  marca(b);
  marca(c, "9 ml");
  // The doses come from the marks, not from an argument: A brings "5 ml" and B, marked without
  // one, gets NULL. The group is stored with EDITANDO at 0, where CreaControles leaves its last
  // group in edit mode.
  const qint32 g = RegistraGrupo(Curas, {2014, 4, 4}, "HER", "Yodo", "Obs", herd);
  const db::Snapshot s = bd().snapshot("SELECT * FROM T_GRUPOS_SANEAMIENTO WHERE A_Grupos_Saneamiento = ?", {g});
  EXPECT_EQ(s.campo("tiposaneamiento").toString(), "CE");
  EXPECT_EQ(s.campo("TipoTratamiento").toString(), "HER");
  EXPECT_EQ(s.campo("A_GANADERIAS").toInt(), herd);
  EXPECT_EQ(s.campo("EDITANDO").toInt(), 0);
  EXPECT_EQ(columna({"SELECT ifnull(DOSIS, '-') AS d FROM T_EJEMPLARES_SANEAMIENTO WHERE A_GRUPOS_SANEAMIENTO = ? "
                     "ORDER BY A_FICHAS",
                     {g}},
                    "d"),
            QStringList({"5 ml", "-"}));
  // Nothing marked: the group alone.
  LimpiaMarcas();
  const qint32 vacio = RegistraGrupo(Otros, {2014, 4, 4}, "", "", "", herd);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO WHERE A_GRUPOS_SANEAMIENTO = ?", {vacio}), 0);
}

TEST_F(Sanidad, GuardarYCambiarUnControl) {
  const qint32 a = animal({"A"});
  const qint32 g = grupo("Desparasitado", {2014, 1, 1}, "X");
  bd().execute("UPDATE T_GRUPOS_SANEAMIENTO SET EDITANDO = 1");
  enlaza(g, a, "1");
  // Saving overwrites the date, type and product but must keep tiposaneamiento and the edit flag.
  // An empty product is stored as an empty string, not as NULL.
  GuardaControl(g, {2015, 2, 3}, "", "", "Nota");
  const db::Snapshot s = bd().snapshot("SELECT * FROM T_GRUPOS_SANEAMIENTO");
  EXPECT_EQ(s.campo("FechaTratamiento").toString(), "2015-02-03");
  EXPECT_EQ(s.campo("TipoTratamiento").toString(), "");
  EXPECT_FALSE(s.campo("Producto").isNull());
  EXPECT_EQ(s.campo("tiposaneamiento").toString(), "X");
  EXPECT_EQ(s.campo("EDITANDO").toInt(), 1);
  PonDosis(g, a, "7 cc");
  EXPECT_EQ(valor("SELECT DOSIS FROM T_EJEMPLARES_SANEAMIENTO").toString(), "7 cc");
  QuitaEjemplar(g, a);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO"), 0);
  // The result tells whether the group exists: true even for an empty note, which is stored as
  // non-NULL text, and false for the unused key g + 1.
  EXPECT_TRUE(GuardaObservaciones(g, ""));
  EXPECT_FALSE(valor("SELECT Observaciones FROM T_GRUPOS_SANEAMIENTO").isNull());
  EXPECT_FALSE(GuardaObservaciones(g + 1, "x"));
}

TEST_F(Sanidad, BorrarUnControlSoloBorraSusEnlaces) {
  const qint32 a = animal({"A"});
  // Seeds SQLite's key counter before the first group exists, so the next keys start at 40001.
  // This shows that deletion works with keys that do not fit in 16 signed bits, whose limit is
  // 32767.
  bd().execute("INSERT INTO sqlite_sequence (name, seq) VALUES ('T_GRUPOS_SANEAMIENTO', 40000)");
  const qint32 g = grupo("Desparasitado", {2014, 1, 1}), h = grupo("T.Infecciones", {2014, 1, 1});
  ASSERT_GT(g, 32767);
  enlaza(g, a);
  enlaza(h, a);
  // The same animal is in both groups, so a deletion by animal instead of by group would also
  // remove the link of h.
  EliminaControl(g);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GRUPOS_SANEAMIENTO"), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO WHERE A_GRUPOS_SANEAMIENTO = ?", {h}), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO"), 1);
  // A register deletes only a group without animals.
  EXPECT_FALSE(EliminaGrupoSinEjemplares(h));
  QuitaEjemplar(h, a);
  EXPECT_TRUE(EliminaGrupoSinEjemplares(h));
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GRUPOS_SANEAMIENTO"), 0);
}

// Passes each saving or deleting operation to the atomicity helper. The expected figures do not
// count links: RegistraGrupo gives 2 although three animals are marked. Adding a write to one of
// these operations means looking at its figure again.
TEST_F(Sanidad, GuardadosTodoONada) {
  for (const char* n : {"A", "B", "C"}) marca(animal({n}), "1");
  bd().execute("UPDATE T_FICHAS SET MarcaDes = 1");
  const qint32 g = grupo("Desparasitado", {2014, 1, 1});
  enlaza(g, 1);
  const qint32 c = static_cast<qint32>(bd().insert("T_CampanaSaneamiento", {{"Tipo", "LEUCOSIS"}}));
  bd().insert("T_Ejem_Campana_Saneamiento", {{"Id_CamapanaSaneamiento", c}, {"Id_Ficha", 1}});
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { CreaControles({Desparasitado, Vitaminico, Curas}, {2014, 2, 2}, herd); }),
            9);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { RegistraGrupo(Infecciones, {2014, 2, 2}, "NEU", "P", "O", herd); }),
            2);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { EliminaControl(g); }), 2);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { EliminaCampana(c); }), 2);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { QuitaEjemplar(g, 1); }), 1);
  const qint32 vacio = grupo("Desparasitado", {2014, 3, 3});
  // The inner check runs whenever the callback does, so a call that returned false instead of
  // deleting the group would fail the test too.
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { EXPECT_TRUE(EliminaGrupoSinEjemplares(vacio)); }), 1);
}

// Every group has its own date, so the dates tell which rows a register returned. The
// T.Infecciones group of 3 January appears in none of the five: the Infecciones register lists the
// one stored with "TI". The ADE group of 6 January is left out by its herd.
TEST_F(Sanidad, CadaRegistroListaSuTipoYSuGanaderia) {
  grupo("Desparasitado", {2014, 1, 1});
  grupo("IVE", {2014, 1, 2});
  grupo("T.Infecciones", {2014, 1, 3});
  grupo("ADE", {2014, 1, 4}, "CV");
  grupo("ZZZ", {2014, 1, 5}, "CV");
  grupo("ADE", {2014, 1, 6}, "CV", otra);
  grupo("NEU", {2014, 1, 7}, "TI");
  grupo("HER", {2014, 1, 8}, "CE");
  grupo("VAC", {2014, 1, 9}, "OTROS");
  // A code without a known description, such as ZZZ, is still listed, with an empty text.
  const struct {
    TipoClase clase;
    QStringList fechas, descripciones;
  } casos[] = {
      {Desparasitado, {"2014-01-01", "2014-01-02"}, {"", "IVERMECTINA"}},
      {Vitaminico, {"2014-01-04", "2014-01-05"}, {"VITAMINAS A, D Y E", ""}},
      {Infecciones, {"2014-01-07"}, {"NEUMONÍA"}},
      {Curas, {"2014-01-08"}, {"HERIDAS"}},
      {Otros, {"2014-01-09"}, {"VACUNACIÓN"}},
  };
  for (const auto& c : casos) {
    const Consulta q = ConsultaRegistro(c.clase, herd);
    EXPECT_EQ(columna(q, "FechaTratamiento"), c.fechas) << DameClase(c.clase).nombre.toStdString();
    EXPECT_EQ(columna(q, "Descripcion"), c.descripciones) << DameClase(c.clase).nombre.toStdString();
  }
}

TEST_F(Sanidad, ListaDeCampanasConSusCuentas) {
  // Makes the first animals of the campaign positive, up to the number asked for. The animal keys
  // are simply 1, 2, 3 with no animals added here, since the counts rest on the links. An empty
  // type is stored as NULL.
  auto campana = [&](const QString& tipo, const QDate& fecha, int animales, int positivos) {
    const qint32 c = static_cast<qint32>(
        bd().insert("T_CampanaSaneamiento", {{"Tipo", tipo.isEmpty() ? db::nulo() : QVariant(tipo)}, {"FechaP", fecha}}));
    for (int i = 0; i < animales; ++i)
      bd().insert("T_Ejem_Campana_Saneamiento",
                  {{"Id_CamapanaSaneamiento", c}, {"Id_Ficha", i + 1}, {"Positivo", i < positivos ? 1 : 0}});
    return c;
  };
  campana("TUBERCULOSIS", {2014, 1, 1}, 3, 1);
  campana("LEUCOSIS", {2014, 5, 1}, 2, 2);
  campana("BRUCELOSIS", {2014, 5, 1}, 0, 0);
  campana("", {2015, 1, 1}, 1, 0);
  // The campaign with a NULL type is not listed, although it has an animal.
  const Consulta q = ConsultaCampanas();
  EXPECT_EQ(columna(q, "Tipo"), QStringList({"BRUCELOSIS", "LEUCOSIS", "TUBERCULOSIS"}));
  EXPECT_EQ(columna(q, "CuentaDeId_Ficha"), QStringList({"0", "2", "3"}));
  EXPECT_EQ(columna(q, "positivos"), QStringList({"0", "2", "1"}));
  // The percentage is text with a decimal comma: 1 of 3 gives "33,33". A campaign without animals
  // still has its row and shows a plain "0", with no division by zero.
  EXPECT_EQ(columna(q, "Porcentaje"), QStringList({"0", "100,00", "33,33"}));
}

// Campaigns reach across herds, so Ajeno is offered next to Toro. Muerto is left out because it
// has an exit date.
TEST_F(Sanidad, AnimalesVivosDeUnSexoParaUnaCampana) {
  animal({"Vaca"});
  animal({"Toro", "M"});
  animal({"Ajeno", "M"}, otra);
  animal({"Muerto", "M", {2012, 1, 1}, {2014, 1, 1}});
  EXPECT_EQ(columna(ConsultaEjemplaresCampana("M"), "Nombre"), QStringList({"Toro", "Ajeno"}));
  EXPECT_EQ(columna(ConsultaEjemplaresCampana("H"), "Guarismo"), QStringList({"012"}));
}

}  // namespace
