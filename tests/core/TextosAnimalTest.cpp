// Tienta and lidia texts of an animal.
#include <gtest/gtest.h>

#include "core/FichasPrueba.h"
#include "core/TextosAnimal.h"
#include "support/Entorno.h"

namespace {

using prueba::anadeFicha;

class TextosAnimal : public ::testing::Test {
 protected:
  void SetUp() override {
    probador = bd().insert("T_TOREROS", {{"Nombre", "Probador"}});
    matador = bd().insert("T_TOREROS", {{"Nombre", "Matador"}});
    const qint32 plaza = bd().insert("T_PLAZAS", {{"Nombre", "Las Ventas"}});
    lidia = bd().insert("T_LIDIAS", {{"FechaLidia", QDate(2019, 5, 15)}, {"A_Plazas", plaza}});
    vaca = anadeFicha(bd(), {});
    toro = anadeFicha(bd(), {.sexo = "M"});
    nada = anadeFicha(bd(), {});
  }
  db::Database& bd() { return carpeta.bd(); }
  void tienta(qint32 ficha, const QVariant& fecha, const QVariant& torero, const QVariant& obs) {
    bd().insert("T_TIENTAS",
                {{"A_Fichas", ficha}, {"FechaTienta", fecha}, {"A_Toreros", torero}, {"ObserAnimal", obs}});
  }
  void toroLidia(qint32 ficha, qint32 lidia, const QVariant& torero, bool encierro = false) {
    bd().insert("T_TOROS_LIDIA", {{"A_Fichas", ficha},
                                  {"A_Lidias", lidia},
                                  {"A_Toreros", torero},
                                  {"ObservacionesA", "Indultado"},
                                  {"Encierro", encierro}});
  }
  prueba::Carpeta carpeta;
  qint32 probador = 0, matador = 0, lidia = 0, vaca = 0, toro = 0, nada = 0;
};

TEST_F(TextosAnimal, SinDatosTodoVacio) {
  EXPECT_EQ(core::DameCalificacionesTienta(nada), "");
  for (bool b : {false, true}) {
    EXPECT_EQ(core::DameDatosTienta(nada, b), "");
    EXPECT_EQ(core::DameTextoLidia(nada, b), "");
    for (bool c : {false, true}) EXPECT_EQ(core::DameTextoTienta(nada, b, c, "propio"), "");
  }
}

TEST_F(TextosAnimal, Calificaciones) {
  const auto categoria = [&](const QVariant& cod, const char* desc) {
    return bd().insert("T_CATEGORIAS_TIENTA", {{"CodCategoriasTienta", cod}, {"Descripcion", desc}});
  };
  const qint32 muleta = categoria("10", "Muleta");
  const qint32 caballo = categoria("2", "Caballo");
  const qint32 general = categoria(db::nulo(), "General");
  const qint32 sub = bd().insert("T_SUBCATEGORIAS_TIENTA", {{"Descripcion", "Bravura"}});
  const qint32 bravo =
      bd().insert("T_TIPOS_CALIFICACIONES_TIENTA", {{"Descripcion", "Bravo"}, {"Descripcionh", "Brava"}});
  const qint32 noble = bd().insert("T_TIPOS_CALIFICACIONES_TIENTA", {{"Descripcion", "Noble"}, {"Descripcionh", ""}});
  const auto califica = [&](qint32 cat, qint32 sub, qint32 tipo) {
    bd().insert("T_CALIFICACIONES_TIENTA", {{"A_Fichas", toro},
                                            {"A_Categorias_Tienta", cat},
                                            {"A_Subcategorias_Tienta", sub},
                                            {"A_Tipos_Calificaciones_Tienta", tipo}});
  };
  califica(muleta, sub, bravo);
  califica(caballo, 0, noble);  // no sub-category: two blanks
  califica(general, sub, bravo);
  // By the category's code as a number, no code first; the female wording
  // whatever the sex.
  EXPECT_EQ(core::DameCalificacionesTienta(toro), "General Bravura Brava\rCaballo  Noble\rMuleta Bravura Brava");
}

TEST_F(TextosAnimal, Tienta) {
  tienta(vaca, QDate(2018, 3, 15), probador, "Noble y brava");
  EXPECT_EQ(core::DameDatosTienta(vaca, true), "Noble y brava");
  EXPECT_EQ(core::DameDatosTienta(vaca, false), "15/03/2018 / Probador");
  EXPECT_EQ(core::DameTextoTienta(vaca, false, false, "propio"), "15/03/2018 por Probador\rNoble y brava");
  EXPECT_EQ(core::DameTextoTienta(vaca, false, true, "propio"), "15/03/2018 por Probador\rNoble y brava");
  EXPECT_EQ(core::DameTextoTienta(vaca, true, false, "propio"), "15/03/2018 por Probador");
  EXPECT_EQ(core::DameTextoTienta(vaca, true, true, "propio"), "Noble y brava\rpropio");
  // Without date, tester or remarks the parts stay empty.
  tienta(toro, db::nulo(), probador, db::nulo());
  EXPECT_EQ(core::DameDatosTienta(toro, false), " / Probador");
  EXPECT_EQ(core::DameTextoTienta(toro, true, false, ""), " por Probador");
  EXPECT_EQ(core::DameTextoTienta(toro, false, false, ""), " por Probador\r");
  tienta(nada, QDate(2018, 3, 15), 0, "x");
  EXPECT_EQ(core::DameDatosTienta(nada, false), "15/03/2018 / ");
  // No torero: the date alone, no " por " left hanging.
  EXPECT_EQ(core::DameTextoTienta(nada, true, false, ""), "15/03/2018");
  EXPECT_EQ(core::DameTextoTienta(nada, false, false, ""), "15/03/2018\rx");
}

TEST_F(TextosAnimal, Lidia) {
  const qint32 tipo = bd().insert("T_TIPOS_PUNTUACIONES_TIENTA", {{"Orden", "1"}});
  for (const char* cod : {"X", "Y"}) {
    const qint32 v =
        bd().insert("T_PUNTUACIONES_TIENTA", {{"A_Tipos_Puntuaciones_Tienta", tipo}, {"CodPuntuacionTienta", cod}});
    bd().insert("T_NOTAS_TIENTA", {{"A_Fichas", toro}, {"A_Puntuaciones_Tienta", v}});
  }
  // A run in an encierro is not a lidia: its key points at another table.
  const qint32 encierro = bd().insert("T_ENCIERROS", {{"FechaTienta", QDate(2017, 1, 1)}});
  toroLidia(toro, encierro, matador, true);
  toroLidia(toro, lidia, matador);
  EXPECT_EQ(core::DameTextoLidia(toro, false), "15/05/2019   Las Ventas   Matador   X-Y");
  EXPECT_EQ(core::DameTextoLidia(toro, true), "Indultado");
  // No torero and no tienta scores: the separators stay.
  toroLidia(vaca, lidia, -1);
  EXPECT_EQ(core::DameTextoLidia(vaca, false), "15/05/2019   Las Ventas      ");
  // Only an encierro: no lidia.
  toroLidia(nada, encierro, matador, true);
  EXPECT_EQ(core::DameTextoLidia(nada, false), "");
}

}  // namespace
