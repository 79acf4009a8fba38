// Coat codes: the short texts of a reseña, the picker and the coat review at
// branding.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "core/ResenasEjemplar.h"
#include "animals/Ventanas.h"
#include "animals/frmAltaEjemplar.h"
#include "animals/frmInfoPelo.h"
#include "animals/frmResenaHerrado.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace {

// Checks how a reseña, a string of two-character coat codes, is split, translated and edited.
// SetUp replaces the catalogue with five codes of its own, so the expected texts and their order
// depend on nothing else. The tests go from the text functions, through the rule that picks a box
// for a chosen code, to the windows that apply that rule and join the boxes back into the stored
// string.
struct Resenas : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  void SetUp() override {
    bd.execute("DELETE FROM T_RESENAS");
    codigo("NE", "NEG", "NEGRO", "NEGRA", true);
    codigo("BR", "BRAG", "BRAGADO", "BRAGADA", false);
    codigo("CA", "CAR", "CARDENO", "CARDENA", true);
    // Two awkward codes on purpose: a single character padded with a leading space, and one stored
    // in lower case.
    codigo(" x", "EQUIS", "EQUIS", "EQUIS", false);
    codigo("ab", "AB", "ABIERTO", "ABIERTA", false);
    g::idGanaderia = prueba::anadeGanaderia(bd, "AAA", "A");
    animals::RegistraVentanas();
  }
  void TearDown() override { prueba::cierraVentanas(); }
  void codigo(const QString& c, const QString& abr, const QString& m, const QString& h, bool basico) {
    bd.insert("T_RESENAS", {{"codResena", c}, {"Abreviatura", abr}, {"Desc_M", m}, {"Desc_H", h}, {"Basico", basico}});
  }
};

TEST_F(Resenas, TextosCortos) {
  // The string is read in pairs. An unknown pair such as ZZ is skipped without leaving a stray
  // comma, a leftover character is ignored, and ne comes back in the catalogue's spelling, NE.
  const std::tuple<const char*, const char*, const char*> casos[] = {
      {"", "", ""},
      {"N", "", ""},
      {"NEBRCA", "NEG, BRAG, CAR", "NE, BR, CA"},
      {"NEZZCA", "NEG, CAR", "NE, CA"},
      {"NEBRC", "NEG, BRAG", "NE, BR"},
      {"ne", "NEG", "NE"},
  };
  for (const auto& [resena, abreviada, codigos] : casos) {
    EXPECT_EQ(animals::DameResenaAbreviada(resena), abreviada) << resena;
    EXPECT_EQ(animals::DameCodigosResena(resena), codigos) << resena;
  }
  // Three abbreviations of 60 characters and two separators make 184, so the result has to be cut
  // to 100.
  bd.execute("UPDATE T_RESENAS SET Abreviatura = ? WHERE codResena = 'NE'", {QString(60, 'A')});
  EXPECT_EQ(animals::DameResenaAbreviada("NENENE").size(), 100);
}

TEST_F(Resenas, ActualizaLaAbreviaturaGuardada) {
  // a alone meets both conditions: b has selgen 0 and c has no reseña, so they keep the old text.
  const auto a = bd.insert("T_FICHAS", {{"Resena", "NEBR"}, {"selgen", 1}, {"ResAbrevia", "viejo"}});
  const auto b = bd.insert("T_FICHAS", {{"Resena", "CA"}, {"selgen", 0}, {"ResAbrevia", "viejo"}});
  const auto c = bd.insert("T_FICHAS", {{"selgen", 1}, {"ResAbrevia", "viejo"}});
  animals::ActualizaResenaAbreviada();
  auto abrev = [&](qint64 id) {
    return bd.scalar("SELECT ResAbrevia FROM T_FICHAS WHERE A_Fichas = ?", {id}).toString();
  };
  EXPECT_EQ(abrev(a), "NEG, BRAG");
  EXPECT_EQ(abrev(b), "viejo");
  EXPECT_EQ(abrev(c), "viejo");
  // The lidia variant goes by the animals entered in that lidia and not by selgen, so b is
  // rewritten this time.
  bd.insert("T_TOROS_LIDIA", {{"A_Fichas", b}, {"A_Lidias", 7}});
  animals::ActualizaResenaAbreviadaLidia(7);
  EXPECT_EQ(abrev(b), "CAR");
}

// The rewrite of the stored abbreviations is all or nothing.
TEST_F(Resenas, ActualizarLaAbreviaturaEsTodoONada) {
  for (const char* r : {"NEBR", "CA", "NE"}) bd.insert("T_FICHAS", {{"Resena", r}, {"selgen", 1}, {"ResAbrevia", "viejo"}});
  // One write for each of the three animals; a failure at one of them must leave the old
  // abbreviations in place.
  EXPECT_EQ(prueba::compruebaAtomicidad(bd, [] { animals::ActualizaResenaAbreviada(); }), 3);
}

TEST_F(Resenas, DondeVaUnPeloElegido) {
  const QStringList vacias(7, QString());
  QStringList huecos = {"NE", "", "CA", "  ", "", "", ""};
  QStringList llenas = {"NE", "BR", "CA", "AA", "BB", "CC", "DD"};
  // caja is the index of the box to fill, or -1 when nothing is to be written. doble is false in
  // the cases named espacio, which follow looser rules.
  struct Caso {
    const char* nombre;
    QString origen;
    QStringList cajas;
    QString codigo;
    bool doble;
    int caja;
    QString valor, mensaje;
  };
  // With doble set, a repeated code is refused, and that check comes before the one for full
  // boxes: BR in llenas reports the repeat. Without it CA may be entered twice. AltaEjemplar turns
  // ab into AB but pads x to a space and x, while Parto keeps ab as it is. The last case shows
  // that boxes are compared exactly, so neither ne nor NE with a trailing space counts as NE.
  const Caso casos[] = {
      {"primera", "AltaEjemplar", vacias, "NE", true, 0, "NE", ""},
      {"hueco", "ResenaHerrado", huecos, "BR", true, 1, "BR", ""},
      {"repetido", "AltaEjemplar", huecos, "CA", true, -1, "", "Ya ha seleccionado esta reseña"},
      {"repetido lleno", "Parto", llenas, "BR", true, -1, "", "Ya ha seleccionado esta reseña"},
      {"lleno", "Parto", llenas, "XX", true, -1, "", "No puede introducir más reseñas"},
      {"mayusculas", "AltaEjemplar", vacias, "ab", true, 0, "AB", ""},
      {"un caracter", "AltaEjemplar", vacias, "x", true, 0, " x", ""},
      {"otro origen", "Parto", vacias, "ab", true, 0, "ab", ""},
      {"espacio repite", "AltaEjemplar", huecos, "CA", false, 1, "CA", ""},
      {"espacio lleno", "AltaEjemplar", llenas, "XX", false, -1, "", ""},
      {"espacio lleno cambio", "CambioHerrado", llenas, "XX", false, -1, "", "No puede introducir más reseñas"},
      {"origen desconocido", "Otro", vacias, "NE", true, -1, "", ""},
      {"otra caja distinta", "AltaEjemplar", {"ne", "NE ", "", "", "", "", ""}, "NE", true, 2, "NE", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto e = animals::EligePelo(c.origen, c.cajas, c.codigo, c.doble);
    EXPECT_EQ(e.caja, c.caja);
    EXPECT_EQ(e.valor, c.valor);
    EXPECT_EQ(e.mensaje, c.mensaje);
  }
}

TEST_F(Resenas, ElSelectorEscribeEnElFormulario) {
  auto* alta = qobject_cast<frmAltaEjemplar*>(forms::crea("frmAltaEjemplar"));
  alta->Form_Load();
  alta->show();
  auto* picker = qobject_cast<frmInfoPelo*>(forms::crea("frmInfoPelo"));
  // Passing the current flags keeps the picker a window of its own; setParent with the parent
  // alone would reset them and embed it in the form.
  picker->setParent(alta, picker->windowFlags());
  picker->origen = "AltaEjemplar";
  // Basic codes first, by their male text.
  EXPECT_EQ(prueba::columna(picker->grid(), 0), QStringList({"CA", "NE", "ab", "BR", " x"}));
  picker->grid()->setCurrentIndex(picker->grid()->model()->index(1, 0));
  picker->elige(true);
  picker->grid()->setCurrentIndex(picker->grid()->model()->index(2, 0));
  picker->elige(true);
  EXPECT_EQ(prueba::control(alta, "txtP1")->text(), "NE");
  EXPECT_EQ(prueba::control(alta, "txtP2")->text(), "AB");
  // The box holds AB while the catalogue has ab, so the label has to find its text without regard
  // to case.
  EXPECT_EQ(prueba::control<QLabel>(alta, "lblResenas")->text(), "NEGRO, ABIERTO");
  picker->grid()->setCurrentIndex(picker->grid()->model()->index(1, 0));
  picker->elige(true);
  EXPECT_EQ(guion->ultimo(), "Ya ha seleccionado esta reseña");
}

TEST_F(Resenas, RevisionDelPeloAlHerrar) {
  const auto id = bd.insert("T_FICHAS", {{"Resena", "NEBRC"}, {"Sexo", "H"}});
  auto* w = qobject_cast<frmResenaHerrado*>(forms::crea("frmResenaHerrado"));
  // The animal and its sex are set before Form_Load, which fills the boxes and picks the female
  // texts from them.
  w->ficha = static_cast<qint32>(id);
  w->sexo = "H";
  w->Form_Load();
  // The odd last character becomes a code padded on the left. It has no catalogue entry, so the
  // label passes over it.
  EXPECT_EQ(prueba::control(w, "txtP3")->text(), " C");
  EXPECT_EQ(prueba::control<QLabel>(w, "lblResenas")->text(), "NEGRA, BRAGADA");
  prueba::control(w, "txtP2")->clear();
  prueba::control(w, "txtP3")->setText("zz");
  w->btnGrabar_Click();
  // Saving joins the boxes in order and closes the gap left by the empty one. The unknown code zz
  // is stored as typed.
  EXPECT_EQ(bd.scalar("SELECT Resena FROM T_FICHAS WHERE A_Fichas = ?", {id}).toString(), "NEzz");
  // Without a reseña the boxes stay empty.
  const auto sin = bd.insert("T_FICHAS", {{"Sexo", "M"}});
  auto* v = qobject_cast<frmResenaHerrado*>(forms::crea("frmResenaHerrado"));
  v->ficha = static_cast<qint32>(sin);
  v->Form_Load();
  EXPECT_EQ(prueba::control(v, "txtP1")->text(), "");
  prueba::pulsa(v, "btnCancelar");
  EXPECT_TRUE(bd.scalar("SELECT Resena FROM T_FICHAS WHERE A_Fichas = ?", {sin}).isNull());
}

}  // namespace
