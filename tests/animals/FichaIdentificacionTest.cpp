// The card's list keeps room for the whole identification number, head and
// last four characters, also when the rows it measured have none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTableView>

#include "Rebano.h"
#include "animals/Ventanas.h"
#include "animals/frmFichas.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace {

TEST(FichaIdentificacion, LasColumnasDelNumeroCabenEnteras) {
  prueba::Carpeta carpeta;
  prueba::Rebano r{carpeta.bd()};
  animals::RegistraVentanas();
  forms::cierraModalesSinAccion(true);
  // None of the rows shown carries an identification: the columns are
  // measured on nothing, yet an animal further down may have one.
  carpeta.bd().execute("UPDATE T_FICHAS SET NumeroIdentificacion = NULL");
  auto* f = new frmFichas;
  f->resize(790, 600);  // narrow: the remarks heading takes room from the others
  f->show();
  QApplication::processEvents();
  const auto* g = f->findChild<QTableView*>("gridFichas");
  ASSERT_NE(g, nullptr);
  const QFontMetrics fm = g->fontMetrics();
  EXPECT_GE(g->columnWidth(1), fm.horizontalAdvance("ES01234567") + 4);
  EXPECT_GE(g->columnWidth(2), fm.horizontalAdvance("8901") + 4);
  forms::cierraModalesSinAccion(false);
  prueba::cierraVentanas();
}

}  // namespace
