#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reproduction/Ventanas.h"
#include "support/Entorno.h"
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
  ui::SimulaPantalla({});
}

}  // namespace
