#include <gtest/gtest.h>

#include <QTableView>
#include <QWidget>
#include <memory>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reproduction/Ventanas.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/Apariencia.h"

namespace {

// Every window of the area fits whole on a 1024x768 screen: none is wider or
// taller than the screen at its smallest, so nothing is cut off.
TEST(TamanoVentanasReproduccion, CabenEnUnaPantallaDe1024x768) {
  prueba::Carpeta carpeta;
  g::idGanaderia = prueba::anadeGanaderia(carpeta.bd(), "ABC", "PRUEBA");
  reproduction::RegistraVentanas();
  ui::SimulaPantalla(QSize(1024, 768));
  for (const char* n :
       {"frmLotes", "frmLocalizaSementalLote", "frmLocalizaVacasLote", "frmOpcionInformeLotes", "frmAnadirVacaLote",
        "frmAnadirLote", "frmAnadirPartos", "frmGuarismoDestete", "frmDestete", "frmInformeDestete", "frmVerProductos",
        "frmEditarLote2", "frmIncluirVaca", "frmSelecVacaLote", "frmSacarVacas", "frmmuestralotes", "frmNuevoLote2",
        "frmSelecSementales", "frmCopiarLote", "frmNuevoLotes", "frmControlCubriciones", "frmDatosControlCubricion"}) {
    std::unique_ptr<QWidget> w(forms::crea(n));
    ASSERT_NE(w, nullptr) << n;
    const QSize m = w->minimumSizeHint();
    EXPECT_LE(m.width(), 1024) << n;
    EXPECT_LE(m.height(), 768) << n;
  }
  // The lots window showing a lot, with its frame for moving cows, or its
  // consanguinity menu, open.
  db::Database& bd = carpeta.bd();
  const auto ficha = [&](const QString& n, const QString& s) {
    return bd.insert("T_FICHAS", {{"Nombre", n}, {"Sexo", s}, {"Sigla", "ABC"}, {"Numero", "7"},
                                  {"FechaNacimiento", "2015-02-10"}, {"A_Ganaderias", g::idGanaderia}});
  };
  const QVariant toro = ficha("LUCERO", "M");
  const QVariant lote =
      bd.insert("T_LOTES", {{"A_Fichas", toro}, {"A_Ganaderias", g::idGanaderia}, {"FechaInicio", "2024-03-01"}});
  bd.insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", ficha("PALOMA", "H")}, {"A_Fichas_Semental", toro}});
  bd.insert("T_LOTES", {{"A_Fichas", toro}, {"A_Ganaderias", g::idGanaderia}, {"FechaInicio", "2025-03-01"}});
  for (const char* boton : {"btnMover", "cmdConsaguinidad"}) {
    std::unique_ptr<QWidget> w(forms::crea("frmLotes"));
    w->show();
    auto* lotes = prueba::control<QTableView>(w.get(), "gridLotes");
    lotes->setCurrentIndex(lotes->model()->index(1, 0));  // shows the sire's panel
    prueba::pulsa(w.get(), boton);
    prueba::pulsa(w.get(), "btnDer");
    EXPECT_LE(w->minimumSizeHint().height(), 768) << boton;
  }
  ui::SimulaPantalla({});
}

}  // namespace
