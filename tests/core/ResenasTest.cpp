// Texts and union codes of a reseña.
#include <gtest/gtest.h>

#include "core/Resenas.h"
#include "support/Entorno.h"

namespace {

// The catalogue is emptied and filled with five known codes, so the expected texts do not depend
// on what a new database brings.
class Resenas : public ::testing::Test {
 protected:
  void SetUp() override {
    db::Database& bd = carpeta.bd();
    bd.execute("DELETE FROM T_RESENAS");
    const auto anade = [&](const char* cod, const char* m, const char* h, const QVariant& gremia, bool basico) {
      bd.insert("T_RESENAS",
                {{"codResena", cod}, {"Desc_M", m}, {"Desc_H", h}, {"codGREMIA", gremia}, {"Basico", basico}});
    };
    anade("NE", "Negro", "Negra", "N01", true);
    anade("BR", "Bragado", "Bragada", "B02", false);
    // Has no union code, to see what is left in its place in a list.
    anade("CA", "Calcetero", "Calcetera", db::nulo(), false);
    // Stored with the blank in front, while the tests ask for "L " and "L": codes must be compared
    // without their blanks.
    anade(" L", "Listón", "Listona", "L03", false);
    anade("CO", "Colorado", "Colorada", "C04", true);
  }
  prueba::Carpeta carpeta;
};

TEST_F(Resenas, TextosDeUnaLista) {
  struct Caso {
    const char* codigos;
    bool macho;
    const char* esperado;
  };
  // The list is read in pairs of characters, and each pair found adds its text for the sex asked,
  // joined by a comma and a blank.
  const Caso casos[] = {
      {"NEBR", true, "Negro, Bragado"},
      {"NEBR", false, "Negra, Bragada"},
      {"nebr", true, "Negro, Bragado"},    // small letters
      {"NEXXBR", true, "Negro, Bragado"},  // unknown code leaves no trace
      {"XXYY", true, ""},                  // all unknown
      {"NEBRC", true, "Negro, Bragado"},   // odd last character ignored
      {"L NE", false, "Listona, Negra"},   // one letter and a blank
      {"NENE", true, "Negro, Negro"},      // repeated
      {"", true, ""},
      {"N", true, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(core::DameTextoResenas(QString::fromUtf8(c.codigos), c.macho), QString::fromUtf8(c.esperado))
        << c.codigos;
}

TEST_F(Resenas, CodigosDelGremio) {
  // Being basic matters only for the first code: BR is dropped when it opens the list but kept
  // after NE. An unknown code is left out altogether, unlike a known one without union code.
  const std::pair<const char*, const char*> casos[] = {
      {"NEBR", "N01, B02"},
      {"BRNE", "N01"},                  // first code not basic: left out
      {"NEBRCACO", "N01, B02, , C04"},  // empty union code keeps its place
      {"XXCO", "C04"},
      {"", ""},
      {"BR", ""},
  };
  for (const auto& [codigos, esperado] : casos)
    EXPECT_EQ(core::DameCodigosGremiaResenas(codigos), QString::fromUtf8(esperado)) << codigos;
}

TEST_F(Resenas, TextoDeUnCodigo) {
  EXPECT_EQ(core::DameTextoResena("ne", true), "Negro");
  EXPECT_EQ(core::DameTextoResena(" CO ", false), "Colorada");
  EXPECT_EQ(core::DameTextoResena("L", true), "Listón");
  EXPECT_EQ(core::DameTextoResena("XX", true), "");
  // A lone quote is just an unknown code and must not break the query.
  EXPECT_EQ(core::DameTextoResena("'", true), "");
}

}  // namespace
