// The repair of characteristics held more than once: which rows go, the one
// row rebuilt from the animal and the catalogue, and the history line.
#include <gtest/gtest.h>

#include <QDate>

#include "core/Actualizaciones.h"
#include "core/Reparaciones.h"
#include "support/Entorno.h"

namespace {

// Only kAnimal gets a row in T_FICHAS in the table of cases. The other two keys stand for an
// animal and a herd that rows name but that do not exist.
constexpr qint32 kAnimal = 9001, kSinAnimal = 9002, kSinGanaderia = 8888;
// kFalta is in no catalogue, and kSinDescripcion is there with a Null description; the two give
// different history lines.
constexpr qint32 kCapa = 501, kSinDescripcion = 502, kEntrepelado = 601, kNegro = 701, kCareto = 702, kFalta = 999;

// A row of T_CARACTERISTICAS, `veces` times.
struct Fila {
  // The defaults are stale on purpose: "viejo", "vieja" and "OLD" match neither the animal nor the
  // catalogue, so a rebuilt row can be told from one left alone. {} gives the row of kViejo.
  QVariant codigo = "viejo", madre = "vieja", apartado = kCapa, sub = kEntrepelado, cod = "OLD", tipo = kNegro;
  int datos = 1;
  int veces = 1;
  qint32 ficha = kAnimal;
  qint32 ganaderia = 0;  // 0: the herd that exists
};

// The values from sexo on belong to the setup and have defaults. They are given by position, so a
// case that changes sigla must also write sexo and bandera.
struct Caso {
  const char* nombre;
  QVector<Fila> filas;
  QStringList quedan;    // "CODIGO|CODIGOMADRE|apartado|sub|cod|tipo|DATOS", sorted; ~ for Null
  QStringList historia;  // "Apartado|Subapartado|Caracteristica", sorted
  QVariant sexo = "M";
  QVariant bandera = 1;
  // The blanks around the sigla must be trimmed in the rebuilt code. Month and day go in without
  // padding: 5 March 2003 becomes 200335.
  QVariant sigla = " ABC ", nacimiento = QDate(2003, 3, 5), codMadre = "XYZ 3H";
};

// Null gets a mark of its own because the cases tell it from an empty text, as in "~||Negro"
// against "|~|Negro".
QString texto(const QVariant& v) { return v.isNull() ? QStringLiteral("~") : v.toString(); }

// The lines are sorted as text, so the order in which rows are stored does not matter, but the
// expected lists must be written sorted too. "~" sorts after digits and letters, which puts a Null
// section after 502.
QStringList lineas(db::Database& bd, const QString& sql) {
  QStringList r;
  const db::Snapshot s = bd.snapshot(sql);
  for (const auto& f : s.filas()) {
    QStringList campos;
    for (const QVariant& v : f) campos << texto(v);
    r << campos.join('|');
  }
  r.sort();
  return r;
}

QStringList caracteristicas(db::Database& bd) {
  // The order of the columns fixes the order of the fields in `quedan`, kNuevo and kViejo.
  return lineas(bd,
                "SELECT Codigo, codigoMadre, A_Apartados, A_SubApartados, CodCaracteristica, A_Tipos_Caracteristicas, "
                "Datos FROM T_CARACTERISTICAS");
}

QStringList historia(db::Database& bd) {
  return lineas(bd, "SELECT Apartado, subApartado, Caracteristica FROM T_HISTORICO");
}

// The row rebuilt for the default animal: sigla "ABC", a blank, number "12", sex "M" and date
// 200335, then the mother's code. NEG comes from the catalogue entry 701 and replaces the stored
// "OLD".
const QString kNuevo = "ABC 12M200335|XYZ 3H|501|601|NEG|701|1";
const QString kViejo = "viejo|vieja|501|601|OLD|701|1";

TEST(Reparaciones, CasosDeLaReparacion) {
  // A group is made of rows equal in every column, and Nulls count as equal in it. Its repair
  // removes every row of the same animal and characteristic, even those that differ in codes or
  // DATOS, and writes one. Only an exact "M" or "h" style of text keeps the male wording: Null sex
  // takes the female one and adds no letter to the code. A Null flag repairs, a 0 does not. Rows
  // whose animal or herd is missing stay as they are.
  const std::vector<Caso> casos = {
      {"macho", {{.veces = 2}}, {kNuevo}, {"Capa d'origen|Entrepelado|Negro"}},
      {"hembra", {{.veces = 2}}, {"ABC 12H200335|XYZ 3H|501|601|NEG|701|1"}, {"Capa d'origen|Entrepelada|Negra"}, "H"},
      {"sexo nulo",
       {{.veces = 2}},
       {"ABC 12200335|XYZ 3H|501|601|NEG|701|1"},
       {"Capa d'origen|Entrepelada|Negra"},
       QVariant()},
      {"h minúscula es macho",
       {{.veces = 2}},
       {"ABC 12h200335|XYZ 3H|501|601|NEG|701|1"},
       {"Capa d'origen|Entrepelado|Negro"},
       "h"},
      {"sin sigla, nacimiento ni madre",
       {{.veces = 2}},
       {" 12M|~|501|601|NEG|701|1"},
       {"Capa d'origen|Entrepelado|Negro"},
       "M",
       1,
       QVariant(),
       QVariant(),
       QVariant()},
      {"bandera nula repara", {{.veces = 2}}, {kNuevo}, {"Capa d'origen|Entrepelado|Negro"}, "M", QVariant()},
      {"bandera apagada", {{.veces = 2}}, {kViejo, kViejo}, {}, "M", 0},
      {"nada repetido",
       {{}, {.datos = 0}, {.codigo = "otro"}},
       {"otro|vieja|501|601|OLD|701|1", "viejo|vieja|501|601|OLD|701|0", kViejo},
       {}},
      // Rows differing from the group only in DATOS, CODIGO or CODIGOMADRE go too.
      {"se van las que difieren en códigos o DATOS",
       {{.veces = 2}, {.datos = 0}, {.codigo = "otro"}, {.madre = QVariant()}},
       {kNuevo},
       {"Capa d'origen|Entrepelado|Negro"}},
      // Two groups of the same characteristic: one row stays, two history lines.
      {"dos grupos de una característica",
       {{.veces = 2}, {.codigo = "otro", .veces = 3}},
       {kNuevo},
       {"Capa d'origen|Entrepelado|Negro", "Capa d'origen|Entrepelado|Negro"}},
      {"sin subapartado",
       {{.sub = QVariant(), .veces = 2}, {}},
       {"ABC 12M200335|XYZ 3H|501|~|NEG|701|1", kViejo},
       {"Capa d'origen|~|Negro"}},
      {"tipo fuera del catálogo",
       {{.tipo = kFalta, .veces = 2}},
       {"ABC 12M200335|XYZ 3H|501|601|~|999|1"},
       {"Capa d'origen|Entrepelado|"}},
      {"sin tipo",
       {{.cod = QVariant(), .tipo = QVariant(), .veces = 2}},
       {"ABC 12M200335|XYZ 3H|501|601|~|~|1"},
       {"Capa d'origen|Entrepelado|"}},
      {"apartado fuera del catálogo",
       {{.apartado = kFalta, .veces = 2}},
       {"ABC 12M200335|XYZ 3H|999|601|NEG|701|1"},
       {"~||Negro"}},
      {"sin apartado y apartado sin descripción",
       {{.apartado = QVariant(), .sub = QVariant(), .veces = 2},
        {.apartado = kSinDescripcion, .sub = QVariant(), .tipo = kCareto, .veces = 2}},
       {"ABC 12M200335|XYZ 3H|502|~|CAR|702|1", "ABC 12M200335|XYZ 3H|~|~|NEG|701|1"},
       {"|~|Careto", "|~|Negro"}},
      {"hembra sin texto de hembra",
       {{.tipo = kCareto, .veces = 2}},
       {"ABC 12H200335|XYZ 3H|501|601|CAR|702|1"},
       {"Capa d'origen|Entrepelada|"},
       "H"},
      {"animal o ganadería que no existen",
       {{.veces = 3, .ficha = kSinAnimal}, {.veces = 2, .ganaderia = kSinGanaderia}},
       {kViejo, kViejo, kViejo, kViejo, kViejo},
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new database for each case, since the keys are fixed and would clash with those of the
    // case before.
    prueba::Carpeta carpeta;
    db::Database& bd = carpeta.bd();
    bd.execute("UPDATE t_sistema SET repararCaracteristicas = ?", {c.bandera});
    const qint32 ganaderia = prueba::anadeGanaderia(bd, "ABC", "Propia");
    // The number also has blanks around it, to be trimmed like the sigla.
    bd.insert("T_FICHAS", {{"A_Fichas", kAnimal},
                           {"Sigla", c.sigla},
                           {"Numero", " 12 "},
                           {"Sexo", c.sexo},
                           {"FechaNacimiento", c.nacimiento},
                           {"codMadre", c.codMadre},
                           {"A_Ganaderias", ganaderia}});
    // The apostrophe checks that a description reaches the history whole, without breaking a
    // statement.
    bd.insert("T_APARTADOS", {{"A_Apartados", kCapa}, {"Descripcion", "Capa d'origen"}});
    bd.insert("T_APARTADOS", {{"A_Apartados", kSinDescripcion}, {"Descripcion", QVariant()}});
    bd.insert("T_SUBAPARTADOS", {{"A_SubApartados", kEntrepelado},
                                 {"A_Apartados", kCapa},
                                 {"Descripcion", "Entrepelado"},
                                 {"DescripcionHembra", "Entrepelada"}});
    bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Tipos_Caracteristicas", kNegro},
                                          {"A_Apartados", kCapa},
                                          {"CodCaracteristica", "NEG"},
                                          {"Descripcion", "Negro"},
                                          {"DescripcionH", "Negra"}});
    // With no female text the history gets an empty one; the male text is not used in its place.
    // This entry belongs to kSinDescripcion, yet one case uses it under kCapa: the type is looked
    // up by its key alone.
    bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Tipos_Caracteristicas", kCareto},
                                          {"A_Apartados", kSinDescripcion},
                                          {"CodCaracteristica", "CAR"},
                                          {"Descripcion", "Careto"},
                                          {"DescripcionH", QVariant()}});
    // Rows are inserted one by one, `veces` times, so repetitions differ only in their own key. A
    // ganaderia of 0 is replaced by the herd created above.
    for (const Fila& f : c.filas)
      for (int i = 0; i < f.veces; ++i)
        bd.insert("T_CARACTERISTICAS", {{"Codigo", f.codigo},
                                        {"codigoMadre", f.madre},
                                        {"A_Apartados", f.apartado},
                                        {"A_SubApartados", f.sub},
                                        {"CodCaracteristica", f.cod},
                                        {"A_Tipos_Caracteristicas", f.tipo},
                                        {"Datos", f.datos},
                                        {"A_Fichas", f.ficha},
                                        {"a_GANADERIAS", f.ganaderia ? f.ganaderia : ganaderia}});
    core::ReparaCaracteristicas();
    EXPECT_EQ(caracteristicas(bd), c.quedan);
    EXPECT_EQ(historia(bd), c.historia);
    // Every history line must be an ALTA of today for kAnimal, so the count of lines that break
    // any of the three is zero.
    EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_HISTORICO WHERE Estado <> 'ALTA' OR Fecha <> ? OR a_fichas <> ?",
                        {QDate::currentDate(), kAnimal})
                  .toInt(),
              0);
    // A second run finds nothing more to do.
    const QString antes = prueba::volcado(bd);
    // The rebuilt row is alone in its group, so nothing is repeated any more; where the repair was
    // off or the animal missing, the rows are passed over again.
    core::ReparaCaracteristicas();
    EXPECT_EQ(prueba::volcado(bd), antes);
  }
}

// The groups are repaired together: a failure at any statement leaves every
// row and the history as they were.
TEST(Reparaciones, UnFalloLoDejaTodoComoEstaba) {
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  const qint32 ganaderia = prueba::anadeGanaderia(bd, "ABC", "Propia");
  // Two animals with one group each, so that a failure can also come when the first group is done
  // and the second is not.
  for (int ficha : {kAnimal, kAnimal + 5}) {
    bd.insert("T_FICHAS", {{"A_Fichas", ficha}, {"Sexo", "M"}, {"A_Ganaderias", ganaderia}});
    for (int i = 0; i < 2; ++i)
      bd.insert("T_CARACTERISTICAS", {{"A_Fichas", ficha}, {"A_Apartados", 5}, {"a_GANADERIAS", ganaderia}});
  }
  EXPECT_EQ(prueba::compruebaAtomicidad(bd, [] { core::ReparaCaracteristicas(); }), 6);
  core::ReparaCaracteristicas();
  // Four rows went in; one is left for each animal, which also shows that the failed attempts had
  // not repaired anything.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_CARACTERISTICAS").toInt(), 2);
}

// The entry looks for repetitions only when something was written since a
// look found none: every writer of the characteristics, and an animal or a
// herd added under rows that name it, leave the mark that asks for a look.
TEST(Reparaciones, SoloSeBuscaTrasEscribirCaracteristicas) {
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  const qint32 ganaderia = prueba::anadeGanaderia(bd, "ABC", "Propia");
  bd.insert("T_FICHAS", {{"A_Fichas", kAnimal}, {"Sexo", "M"}, {"A_Ganaderias", ganaderia}});
  // Reads the mark from the table at each call, so it shows what the last write or search left
  // there.
  const auto marca = [&] { return bd.scalar("SELECT revisarCaracteristicas FROM t_sistema").toInt(); };
  // Rows made here for one animal can differ only in DATOS; two with the same value are a
  // repetition. The key returned lets a single row be changed later.
  const auto fila = [&](qint32 ficha, int datos) {
    return bd.insert("T_CARACTERISTICAS",
                     {{"A_Fichas", ficha}, {"A_Apartados", kCapa}, {"a_GANADERIAS", ganaderia}, {"Datos", datos}});
  };
  EXPECT_EQ(marca(), 1);  // a new installation looks once
  // A search that finds nothing clears the mark, so later calls need not look until something is
  // written.
  EXPECT_FALSE(core::HayCaracteristicasDuplicadas());
  EXPECT_EQ(marca(), 0);

  // Rows repeated behind the mark's back are not looked for.
  fila(kAnimal, 0);
  fila(kAnimal, 0);
  // The inserts have set the mark, so it is cleared by hand. Two equal rows are then in the table
  // and the answer is still false, which shows that the mark is read before any search.
  bd.execute("UPDATE t_sistema SET revisarCaracteristicas = 0");
  EXPECT_FALSE(core::HayCaracteristicasDuplicadas());
  bd.execute("DELETE FROM T_CARACTERISTICAS");
  // Starts again from a cleared mark, so that the 1 seen next can only come from the insert.
  bd.execute("UPDATE t_sistema SET revisarCaracteristicas = 0");

  // Each writer sets the mark.
  const qint64 una = fila(kAnimal, 0);
  EXPECT_EQ(marca(), 1);
  EXPECT_FALSE(core::HayCaracteristicasDuplicadas());
  EXPECT_EQ(marca(), 0);
  fila(kAnimal, 1);  // differs in DATOS only: nothing to repair yet
  EXPECT_FALSE(core::HayCaracteristicasDuplicadas());
  // Changing DATOS from 0 to 1 makes this row equal to the second one. The update has to set the
  // mark, or the search would be skipped and the pair missed.
  bd.execute("UPDATE T_CARACTERISTICAS SET Datos = 1 WHERE A_Caracteristricas = ?", {una});
  EXPECT_TRUE(core::HayCaracteristicasDuplicadas());
  core::ReparaCaracteristicas();
  EXPECT_FALSE(core::HayCaracteristicasDuplicadas());
  // The search after the repair found none, so it left the mark cleared.
  EXPECT_EQ(marca(), 0);

  // Rows written under an animal not saved yet count once it is saved.
  fila(kSinAnimal, 0);
  fila(kSinAnimal, 0);
  // The two rows are equal, but their animal has no row in T_FICHAS, so they do not count and the
  // mark is cleared.
  EXPECT_FALSE(core::HayCaracteristicasDuplicadas());
  EXPECT_EQ(marca(), 0);
  bd.insert("T_FICHAS", {{"A_Fichas", kSinAnimal}, {"Sexo", "H"}, {"A_Ganaderias", ganaderia}});
  // No characteristic was written here: adding the animal sets the mark because rows already name
  // it. Without that, the pair would stay unseen.
  EXPECT_EQ(marca(), 1);
  EXPECT_TRUE(core::HayCaracteristicasDuplicadas());
  // One more animal, without rows, is added while the mark is set; the repetition found must still
  // be repaired after it.
  bd.insert("T_FICHAS", {{"A_Fichas", kSinAnimal + 1}, {"Sexo", "H"}, {"A_Ganaderias", ganaderia}});
  core::ReparaCaracteristicas();
  EXPECT_FALSE(core::HayCaracteristicasDuplicadas());

  // An animal without rows, or the repair turned off, leaves it alone.
  bd.insert("T_FICHAS", {{"A_Fichas", kSinAnimal + 2}, {"Sexo", "H"}, {"A_Ganaderias", ganaderia}});
  EXPECT_EQ(marca(), 0);
  fila(kAnimal, 0);
  bd.execute("UPDATE t_sistema SET repararCaracteristicas = 0");
  EXPECT_FALSE(core::HayCaracteristicasDuplicadas());
  // With the repair off the answer is false without a search, and the mark is kept, so the pending
  // look is not lost.
  EXPECT_EQ(marca(), 1);
}

// A database of an older release gets the mark and its triggers at start.
TEST(Reparaciones, BaseAntiguaRecibeLaMarca) {
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  const QStringList disparadores =
      prueba::filas(bd, "SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name");
  // Guards the rest of the test: with no triggers in the list, the comparison after the update
  // would prove nothing.
  ASSERT_EQ(disparadores.size(), 4);
  // The triggers go before the column, because SQLite refuses to drop a column that a trigger
  // still uses.
  for (const QString& t : disparadores) bd.execute(QString("DROP TRIGGER %1").arg(t));
  bd.execute("ALTER TABLE t_sistema DROP COLUMN revisarCaracteristicas");
  core::EjecutaActualizaciones(bd, carpeta.ruta());
  EXPECT_EQ(prueba::filas(bd, "SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name"), disparadores);
  // The mark starts at 1, as in a new installation, since rows already stored have never been
  // looked at.
  EXPECT_EQ(bd.scalar("SELECT revisarCaracteristicas FROM t_sistema").toInt(), 1);
  const qint32 ganaderia = prueba::anadeGanaderia(bd, "ABC", "Propia");
  bd.insert("T_FICHAS", {{"A_Fichas", kAnimal}, {"Sexo", "M"}, {"A_Ganaderias", ganaderia}});
  for (int i = 0; i < 2; ++i)
    bd.insert("T_CARACTERISTICAS", {{"A_Fichas", kAnimal}, {"A_Apartados", kCapa}, {"a_GANADERIAS", ganaderia}});
  EXPECT_TRUE(core::HayCaracteristicasDuplicadas());
}

}  // namespace
