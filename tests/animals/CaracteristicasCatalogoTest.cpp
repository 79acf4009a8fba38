// The catalogue of characteristics: checks and saves of its entries, and the
// removals with what the animals held.
#include "animals/CatalogoCaracteristicas.h"
#include "animals/CaracteristicasPrueba.h"

namespace {

using namespace animals;

// Exercises the catalogue's saves, its counts and confirmation texts, and its deletions, on the
// small catalogue the base fixture builds anew for each test. Refused saves are run from tables of
// cases and compared with a dump of the database, so a refusal that writes something is caught.
// The deletion tests first add rows for animals of one or two herds, then count them, check the
// confirmation and delete. They show that the reach differs: an apartado or a tipo goes from all
// herds, a subapartado's rows are removed for the herd given.
class Catalogo : public prueba::CatalogoPrueba {};

TEST_F(Catalogo, ChequeosDeApartados) {
  struct Caso {
    const char* modo;
    DatosApartado d;
    const char* mensaje;
    bool sinIcono;
  };
  // Each row breaks one rule and satisfies those that would otherwise answer first. "7" fails on
  // length, while "7a" has its two characters and fails on the digits. "PELO" clashes with "Pelo",
  // so descriptions are compared without regard to case. The two Editar rows edit Pelo itself: one
  // keeps its own order 01 but takes the other description, the other keeps its description but
  // takes order 02.
  const Caso casos[] = {
      {"Alta", {"03", "", "No Heredable"}, "Debe escribir una descripcion", false},
      {"Alta", {"", "Trapío", "No Heredable"}, "Debe indicar un orden para el apartado", false},
      {"Alta", {"7", "Trapío", ""}, "El tamaño del dato introducido en el campo orden debe tener 2 caracteres", true},
      {"Alta", {"7a", "Trapío", ""}, "Los caracteres introducidoen en el campo orden deben ser numéricow.", true},
      {"Alta", {"02", "Trapío", ""}, "Ya existe el orden del apartado escrito, debe cambiarlo", false},
      {"Alta", {"03", "PELO", ""}, "Ya existe el apartado indicado", false},
      {"Editar", {"01", "encornadura", ""}, "Ya existe el apartado indicado", false},
      {"Editar", {"02", "Pelo", ""}, "Ya existe el orden del apartado escrito, debe cambiarlo", false},
  };
  // The dump is taken once before the loop and compared after it, so a write by any of the refused
  // saves shows up.
  const QString antes = prueba::volcado(bd());
  for (const Caso& c : casos) {
    const Guardado r = GuardaApartado(c.modo, pelo, c.d);
    EXPECT_EQ(r.mensaje, QString::fromUtf8(c.mensaje));
    // The icon is part of the result: the two complaints about the format of the order come
    // without one, the others with it.
    EXPECT_EQ(r.sinIcono, c.sinIcono) << c.mensaje;
  }
  EXPECT_EQ(prueba::volcado(bd()), antes);
}

TEST_F(Catalogo, GuardaApartados) {
  // Keeping its own order and description is accepted.
  ASSERT_TRUE(GuardaApartado("Editar", pelo, {"01", "Pelo", "Heredable de Madre", false, true}).ok());
  // The apostrophe in the description must reach the table unchanged, so the save has to cope with
  // a quote inside the text.
  const Guardado r = GuardaApartado("Alta", -1, {"10", "Trapío d'arriba", "Heredable de Padre", true, false});
  ASSERT_TRUE(r.ok());
  // Sorted by key, so the two apartados of the fixture come first and the new one last.
  const db::Snapshot rs =
      bd().snapshot("SELECT Descripcion, Orden, Hereda, Mostrar, NoImprimir FROM T_APARTADOS ORDER BY A_Apartados");
  QStringList filas;
  for (const auto& f : rs.filas())
    filas << QStringList{f[0].toString(), f[1].toString(), f[2].toString(), f[3].toString(), f[4].toString()}.join('|');
  // The inheritance text is stored as its code: "Heredable de Madre" becomes M and "Heredable de
  // Padre" becomes P. The last two fields are Mostrar and NoImprimir, so Pelo saved with false and
  // true reads 0|1. The untouched Encornadura shows an empty inheritance.
  EXPECT_EQ(filas, QStringList({"Pelo|01|M|0|1", "Encornadura|02||1|0", "Trapío d'arriba|10|P|1|0"}));
  // A successful Alta hands back the key of the row it made, here the highest in the table.
  EXPECT_EQ(r.clave, bd().scalar("SELECT max(A_Apartados) FROM T_APARTADOS").toLongLong());
}

TEST_F(Catalogo, TextosDeHerencia) {
  EXPECT_EQ(DameTextoHereda("P"), "Heredable de Padre");
  EXPECT_EQ(DameTextoHereda("M"), "Heredable de Madre");
  EXPECT_EQ(DameTextoHereda(""), "No Heredable");
  // An unknown code gives an empty text, whereas the empty code means "No Heredable".
  EXPECT_EQ(DameTextoHereda("X"), "");
  EXPECT_EQ(DameCodigoHereda("Heredable de Padre"), "P");
  EXPECT_EQ(DameCodigoHereda("Heredable de Madre"), "M");
  EXPECT_EQ(DameCodigoHereda("No Heredable"), "");
  // An unknown text and "No Heredable" both give the empty code, so the caller cannot tell them
  // apart by the result.
  EXPECT_EQ(DameCodigoHereda("otra"), "");
}

TEST_F(Catalogo, ChequeosDeSubapartadosYTipos) {
  struct Caso {
    bool esTipo;
    const char* modo;
    DatosEntrada d;
    const char* mensaje;
  };
  // The first eight rows go to GuardaSubapartado and the rest to GuardaTipo. Codes and
  // descriptions are compared without regard to case, as "bra", "LUCERO" and "NEGRA" show. A code
  // must have exactly three characters: "ALBA" is too long and "JA" too short. In the Editar rows
  // the entry's own values pass, so just the value borrowed from its neighbour is refused, such as
  // LUC while editing bragado.
  const Caso casos[] = {
      {false, "Alta", {"ALB", "", "Albahía", "0"}, "Tiene que especificar una descripción para el macho"},
      {false, "Alta", {"ALB", "Albahío", "", "0"}, "Tiene que especificar una descripción para la hembra"},
      {false, "Alta", {"", "Albahío", "Albahía", "0"}, "Tiene que especificar un código para el subapartado"},
      {false, "Alta", {"ALBA", "Albahío", "Albahía", "0"},
       "El código del subapartado debe tener 3 caracteres obligatoriamente"},
      {false, "Alta", {"bra", "Albahío", "Albahía", "0"}, "El código del subapartado ya existe"},
      {false, "Alta", {"ALB", "LUCERO", "Albahía", "0"}, "La descripción del macho ya existe"},
      {false, "Alta", {"ALB", "Albahío", "lucera", "0"}, "La descripción de la hembra ya existe"},
      {false, "Editar", {"LUC", "Bragado", "Bragada", "0"}, "El código del subapartado ya existe"},
      {true, "Alta", {"JAB", "", "Jabonera", "1"}, "Debe escribir una descripción para el macho"},
      {true, "Alta", {"JAB", "Jabonero", "", "1"}, "Debe escribir una descripción para la hembra"},
      {true, "Alta", {"JAB", "Jabonero", "Jabonera", ""}, "Tiene que escribir un orden para las características"},
      {true, "Alta", {"", "Jabonero", "Jabonera", "1"}, "Tiene que escribir un código para las características"},
      {true, "Alta", {"JA", "Jabonero", "Jabonera", "1"}, "El código de la característica debe tener 3 caracteres"},
      {true, "Alta", {"neg", "Jabonero", "Jabonera", "1"}, "El código está repetido."},
      {true, "Alta", {"JAB", "Jabonero", "NEGRA", "1"}, "La descripción de la hembra ya existe"},
      {true, "Alta", {"JAB", "Negro", "Jabonera", "1"}, "La descripción del macho ya existe"},
      {true, "Editar", {"COL", "Negro", "Negra", "1"}, "El código está repetido."},
      {true, "Editar", {"NEG", "colorado", "Negra", "1"}, "La descripción del macho ya existe"},
  };
  const QString antes = prueba::volcado(bd());
  for (const Caso& c : casos) {
    // Modifications change the first entry of the list.
    const Guardado r = c.esTipo ? GuardaTipo(c.modo, negro, pelo, c.d) : GuardaSubapartado(c.modo, bragado, pelo, c.d);
    EXPECT_EQ(r.mensaje, QString::fromUtf8(c.mensaje));
    // Unlike the format complaints of GuardaApartado, none of these messages drops the icon.
    EXPECT_FALSE(r.sinIcono);
  }
  EXPECT_EQ(prueba::volcado(bd()), antes);
}

TEST_F(Catalogo, GuardaSubapartadosYTipos) {
  // A code of another apartado is free here; an own code may stay.
  ASSERT_TRUE(GuardaSubapartado("Alta", -1, cuerna, {"BRA", "Bizco", "Bizca", ""}).ok());
  // The code NEG is the entry's own and does not count as repeated, while description and order
  // change in the same save.
  ASSERT_TRUE(GuardaTipo("Editar", negro, pelo, {"NEG", "Negro zaino", "Negra zaina", "4"}).ok());
  ASSERT_TRUE(GuardaSubapartado("Editar", bragado, pelo, {"BRA", "Bragado", "Bragada d'ella", "3"}).ok());
  // COR already belongs to Cornalon in the same apartado, so this is refused and adds no row; the
  // next save uses CAB and passes.
  const Guardado t = GuardaTipo("Alta", -1, cuerna, {"COR", "Corniabierto", "Corniabierta", "1"});
  EXPECT_EQ(t.mensaje, "El código está repetido.");
  EXPECT_TRUE(GuardaTipo("Alta", -1, cuerna, {"CAB", "Corniabierto", "Corniabierta", OrdenNuevoTipo(cuerna)}).ok());
  // The order was given as an empty string and reads as 0. QVariant::toInt also gives 0 for null,
  // so the check accepts either.
  EXPECT_EQ(bd().scalar("SELECT Orden FROM T_SUBAPARTADOS WHERE Descripcion = 'Bizco'").toInt(), 0);
  EXPECT_EQ(bd().scalar("SELECT Orden FROM T_SUBAPARTADOS WHERE A_SubAPartados = ?", {bragado}).toInt(), 3);
  EXPECT_EQ(bd().scalar("SELECT DescripcionHembra FROM T_SUBAPARTADOS WHERE A_SubAPartados = ?", {bragado}),
            "Bragada d'ella");
  // Joining both columns tests them in one comparison; a null in either would make the whole SQL
  // result null.
  EXPECT_EQ(bd().scalar("SELECT Descripcion || '/' || Orden FROM T_TIPOS_CARACTERISTICAS WHERE "
                        "A_Tipos_Caracteristicas = ?",
                        {negro}),
            "Negro zaino/4");
}

TEST_F(Catalogo, OrdenDeUnTipoNuevo) {
  const qint64 vacio = apartado("Hechuras", "03");
  // With no tipo in the apartado yet, the proposal starts at 1.
  EXPECT_EQ(OrdenNuevoTipo(vacio), "1");
  tipo(vacio, "UNO", "Uno", "Una", 1);
  tipo(vacio, "DOS", "Dos", "Dos", 5);
  tipo(vacio, "TRE", "Tres", "Tres", 2);
  // The orders 1, 5 and 2 lead to 5, the highest one in use. Having 5 in the middle rules out the
  // last row's order as the source, and the number of rows, 3, as well.
  EXPECT_EQ(OrdenNuevoTipo(vacio), "5");
}

TEST_F(Catalogo, EliminaApartadoConSusFilasEHistoria) {
  // A second herd shows that deleting an apartado does not stop at the current one.
  const qint32 otra = prueba::anadeGanaderia(bd(), "OTR", "Otra");
  const qint32 ajeno = anadeFicha("M", otra);
  const qint32 limpio = anadeFicha("H");
  da(toro, pelo, 0, negro);
  da(toro, pelo, bragado, colorado);
  da(ajeno, pelo, 0, cardeno, otra);  // every herd
  da(vaca, cuerna, 0, cornalon);
  // Written in capitals on purpose: this entry must go with the apartado "Pelo", so history is
  // matched by name without regard to case.
  historia(toro, "2020-01-01", "PELO", "", "Negro", "ALTA");
  historia(limpio, "2020-01-01", "Pelo", "", "Negro", "BAJA");  // holds nothing of it: stays
  historia(toro, "2020-01-01", "Encornadura", "", "Cornalon", "ALTA");
  // Counts rows, not animals: two of toro and one of ajeno in the other herd make 3. The row under
  // Encornadura is left out.
  EXPECT_EQ(CuentaCaracteristicasApartado(pelo), 3);
  EXPECT_EQ(ConfirmacionApartado("Pelo", 3).texto,
            QString::fromUtf8("ATENCIÓN!!!! - Si continúa eliminando este apartado, se verán afectados 3 ejemplares "
                              "en TODAS LAS GANADERÍAS DE ESTA BASE DE DATOS\n\nSi desea seguir teclee CONTINUAR:"));
  EXPECT_EQ(ConfirmacionApartado("Pelo", 3).titulo, "Va a eliminar el apartado Pelo");
  EliminaApartado(pelo);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_SUBAPARTADOS WHERE A_Apartados = ?", {pelo}).toInt(), 0);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_TIPOS_CARACTERISTICAS WHERE A_Apartados = ?", {pelo}).toInt(), 0);
  // Encornadura is the one apartado left of the two in the fixture.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_APARTADOS").toInt(), 1);
  EXPECT_TRUE(de(toro).isEmpty());
  EXPECT_TRUE(de(ajeno).isEmpty());
  EXPECT_EQ(de(vaca), QStringList{"cuerna/0/cornalon/7"});
  // History goes for the deleted apartado and not for the animal as a whole, so the entry about
  // Encornadura stays.
  EXPECT_EQ(historial(toro), QStringList{"2020-01-01|Encornadura||Cornalon|ALTA"});
  EXPECT_EQ(historial(limpio).size(), 1);
}

TEST_F(Catalogo, EliminaApartadoTodoONada) {
  da(toro, pelo, 0, negro);
  historia(toro, "2020-01-01", "Pelo", "", "Negro", "ALTA");
  // Five tables lose rows here: the animals' characteristics, the history, the subapartados, the
  // tipos and the apartados. That matches the expected 5.
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { EliminaApartado(pelo); }), 5);
}

TEST_F(Catalogo, EliminaSubapartadoSoloDeEstaGanaderia) {
  const qint32 otra = prueba::anadeGanaderia(bd(), "OTR", "Otra");
  da(toro, pelo, bragado, negro);
  da(vaca, pelo, bragado, 0);
  da(vaca, pelo, lucero, 0);
  historia(toro, "2020-01-01", "Pelo", "Bragado", "Negro", "ALTA");
  // The row with a tipo and the one without both count, which gives 2; the row under lucero does
  // not.
  EXPECT_EQ(CuentaCaracteristicasSubapartado(pelo, bragado, propia), 2);
  EXPECT_EQ(CuentaSubapartadoOtrasGanaderias(pelo, bragado, propia), 0);
  const Confirmacion c = ConfirmacionSubapartado("Bragado", "Pelo", 2, "La Ganadería");
  EXPECT_EQ(c.titulo, "Va a eliminar el subapartado Bragado del apartado Pelo");
  EXPECT_EQ(c.texto, QString::fromUtf8("ATENCIÓN!!!! - Si continúa eliminando este subapartado, se verán afectados 2 "
                                       "ejemplares en la ganadería actual\n(La Ganadería)\n\nSi desea seguir teclee "
                                       "CONTINUAR:"));
  // Rows written for another herd keep the subapartado alive.
  da(anadeFicha("M", otra), pelo, lucero, 0, otra);
  // The herd passed in is the one left out of this count, so the row just written for otra gives
  // 1.
  EXPECT_EQ(CuentaSubapartadoOtrasGanaderias(pelo, lucero, propia), 1);
  // For bragado no other herd has rows, as the count of 0 above shows, so the catalogue entry
  // itself can go as well.
  EliminaSubapartado(pelo, bragado, propia);
  // The whole row goes, with its characteristic Negro. Taking a subapartado from a single animal
  // with DaBajaSubapartado keeps the characteristic instead.
  EXPECT_TRUE(de(toro).isEmpty());
  EXPECT_EQ(de(vaca), QStringList{"pelo/lucero/0/7"});
  // Unlike EliminaApartado, this deletion leaves the animals' history alone.
  EXPECT_EQ(historial(toro).size(), 1);
  // Of the fixture's two subapartados just lucero is left.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_SUBAPARTADOS").toInt(), 1);
}

TEST_F(Catalogo, EliminaTipoDeTodasLasGanaderias) {
  const qint32 otra = prueba::anadeGanaderia(bd(), "OTR", "Otra");
  da(toro, pelo, 0, negro);
  da(toro, pelo, bragado, negro);
  da(anadeFicha("H", otra), pelo, 0, negro, otra);
  da(vaca, pelo, 0, colorado);
  // Rows with and without a subapartado count alike, and so does the other herd: two of toro plus
  // one of the animal in otra make 3.
  EXPECT_EQ(CuentaCaracteristicasTipo(pelo, negro), 3);
  const Confirmacion c = ConfirmacionTipo("Negro", "Pelo", 3);
  EXPECT_EQ(c.titulo, "Va a eliminar el tipo de caracteristica Negro del apartado Pelo");
  EXPECT_EQ(c.texto, QString::fromUtf8("ATENCIÓN!!!! - Si continúa eliminando este tipo de característica para el "
                                       "apartado Pelo, se verán afectados 3 ejemplares en todas las ganaderias.\n\nSi "
                                       "desea seguir teclee CONTINUAR:"));
  EliminaTipo(pelo, negro);
  // Four rows were written and three held Negro, so one is left. The row under bragado is deleted
  // outright and not kept with an empty tipo, as DaBajaCaracteristica would do for one animal.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_CARACTERISTICAS").toInt(), 1);
  EXPECT_EQ(de(vaca), QStringList{"pelo/0/colorado/7"});
}

}  // namespace
