// The ancestors pop-up of the bull windows.
#include <gtest/gtest.h>

#include <QLabel>

#include "ApoyoArbol.h"
#include "core/Globales.h"
#include "genealogy/Genealogia.h"
#include "genealogy/Ventanas.h"
#include "genealogy/frmGenealogia.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace {

using prueba::anadeAnimal;

// The members depend on their order: bd is a reference into carpeta, so carpeta has to be built
// first and is destroyed last.
class Genealogia : public ::testing::Test {
 protected:
  // GoogleTest runs this before the fixture's members are destroyed, so a window that a test
  // leaves open, as the first one does, is closed while the database and the dialog script still
  // exist.
  void TearDown() override { prueba::cierraVentanas(); }
  void nota(qint32 id, const char* puntuacion) {
    bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", id}, {"Puntuacion", puntuacion}});
  }
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  prueba::GuionDialogos guion;
};

TEST_F(Genealogia, PadresYAbuelosConSusNotasYColores) {
  const qint32 otra = prueba::anadeGanaderia(bd, "OTR", "Otra");
  // No birth date here, so the code expected below is the sigla and the number with nothing
  // between: ABC1234.
  const qint32 abueloP = anadeAnimal(bd, {{"Sigla", "ABC"}, {"Numero", "1234"}, {"A_Ganaderias", g::idGanaderia}});
  // Born the day before 1 July 2004, he counts in 2004, and the number with a letter is not
  // padded: XYZ + 004 + 9a. The father, born one day later, counts in 2005 and his 7 is padded:
  // ABC + 005 + 007.
  const qint32 abueloM = anadeAnimal(bd, {{"Nombre", "Lucero"}, {"Sigla", "XYZ"}, {"Numero", "9a"},
                                          {"FechaNacimiento", "2004-06-30"}, {"A_Ganaderias", otra}});
  const qint32 abuela = anadeAnimal(bd, {{"Nombre", "Abuela"}, {"A_Ganaderias", g::idGanaderia}});
  const qint32 padre = anadeAnimal(bd, {{"Nombre", "Padre"}, {"Sigla", "ABC"}, {"Numero", "7"},
                                        {"FechaNacimiento", "2004-07-01"}, {"A_Padre", abueloP},
                                        {"A_Ganaderias", otra}});
  const qint32 madre = anadeAnimal(bd, {{"Nombre", "Madre"}, {"Sigla", "ABC"}, {"Numero", "8"},
                                        {"A_Padre", abueloM}, {"A_Madre", abuela}, {"A_Ganaderias", g::idGanaderia}});
  const qint32 toro = anadeAnimal(bd, {{"Nombre", "Toro"}, {"A_Padre", padre}, {"A_Madre", madre},
                                       {"A_Ganaderias", g::idGanaderia}});
  nota(padre, "3");
  nota(padre, "4");
  nota(padre, "2");
  nota(abueloP, "5");
  // A note under a key that is no animal's: the dam has no notes of her own and must still read as
  // empty.
  bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", -1}, {"Puntuacion", "9"}});

  const genealogy::GenealogiaPopup g = genealogy::LeeGenealogia(bd, toro, g::idGanaderia);
  ASSERT_TRUE(g.encontrado);
  EXPECT_EQ(g.padre.codigo, "ABC005007");
  // The scores come in the order the notes were added, not sorted by value.
  EXPECT_EQ(g.padre.notas, "3 4 2");
  EXPECT_TRUE(g.padre.otraGanaderia);
  EXPECT_EQ(g.madre.codigo, "ABC008");
  EXPECT_EQ(g.madre.notas, "");
  EXPECT_FALSE(g.madre.otraGanaderia);
  EXPECT_EQ(g.abueloPaterno.codigo, "ABC1234");
  EXPECT_EQ(g.abueloPaterno.nombre, "");
  EXPECT_EQ(g.abueloPaterno.notas, "5");
  EXPECT_EQ(g.abueloMaterno.codigo, "XYZ0049a");
  EXPECT_TRUE(g.abueloMaterno.otraGanaderia);

  // The window: codes, names and scores, red for the other herd.
  genealogy::RegistraVentanas();
  // The cast is unchecked, so the name given to crea must be the one registered for this class.
  auto* w = static_cast<frmGenealogia*>(forms::crea("frmGenealogia"));
  // The animal is handed over as a property before the window is shown; setting it is what makes
  // the form look the animal up.
  w->setProperty("ficha", toro);
  w->show();
  auto texto = [&](const char* n) { return prueba::control<QLabel>(w, n)->text(); };
  EXPECT_EQ(texto("lblSiglaP") + "|" + texto("lblNombreP") + "|" + texto("lblNotasP"), "ABC005007|Padre|3 4 2");
  EXPECT_EQ(texto("lblNomAbuMat"), "Lucero");
  EXPECT_EQ(texto("Label53"), "Abuelo Pat.");
  auto rojo = [&](const char* n) {
    return prueba::control<QLabel>(w, n)->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
  };
  // Red goes by each ancestor's own herd: the sire and the maternal grandsire belong to the other
  // one, while the dam and the paternal grandsire belong to the user's.
  for (const char* n : {"lblSiglaP", "lblNombreP", "lblNotasP", "lblSigAbuMat"}) EXPECT_TRUE(rojo(n)) << n;
  for (const char* n : {"lblSiglaM", "lblNombreM", "lblSigAbuPat"}) EXPECT_FALSE(rojo(n)) << n;
  EXPECT_TRUE(guion->llamadas.empty());
}

TEST_F(Genealogia, SinPadreYAnimalDeOtraGanaderia) {
  const qint32 madre = anadeAnimal(bd, {{"Nombre", "Madre"}, {"A_Ganaderias", g::idGanaderia}});
  // Four ways of having no sire: -1, 0, Null and a key without an animal. Each must leave the sire
  // and his own sire absent, without losing the dam.
  for (QVariant sinPadre : {QVariant(-1), QVariant(0), db::nulo(), QVariant(99999)}) {
    const qint32 toro = anadeAnimal(bd, {{"A_Padre", sinPadre}, {"A_Madre", madre}, {"A_Ganaderias", g::idGanaderia}});
    const genealogy::GenealogiaPopup g = genealogy::LeeGenealogia(bd, toro, g::idGanaderia);
    EXPECT_FALSE(g.padre.hay);
    EXPECT_FALSE(g.abueloPaterno.hay);
    EXPECT_EQ(g.padre.notas, "");
    EXPECT_EQ(g.madre.nombre, "Madre");
  }
  // The herd passed to LeeGenealogia limits the search, so an animal that exists in another herd
  // counts as not found even though its dam is known.
  const qint32 ajeno = anadeAnimal(bd, {{"A_Madre", madre}, {"A_Ganaderias", g::idGanaderia + 50}});
  EXPECT_FALSE(genealogy::LeeGenealogia(bd, ajeno, g::idGanaderia).encontrado);
  genealogy::RegistraVentanas();
  auto* w = forms::crea("frmGenealogia");
  // The window is not shown here: the message must come from setting the property alone, and the
  // labels must stay empty.
  w->setProperty("ficha", ajeno);
  EXPECT_EQ(guion->ultimo(), "Error no se encuentra el ejemplar a editar");
  EXPECT_EQ(prueba::control<QLabel>(w, "lblNombreM")->text(), "");
  delete w;
}

}  // namespace
