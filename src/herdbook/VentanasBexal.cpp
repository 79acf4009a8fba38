// BEXAL's document windows: its menu and the GL2, GL3 and LG4 chains, the
// engine's windows under BEXAL's rows.
#include "herdbook/VentanasGL.h"
#include "platform/Formularios.h"

namespace herdbook {

void RegistraVentanasBexal() {
  forms::registra(QStringLiteral("frmDocumBEXAL"), [] {
    return new MenuDocumentos(
        "frmDocumBEXAL",
        {{"vkCommand1", QStringLiteral("GL1"), QStringLiteral("GL-1 PARTE DE CUBRICION"), "frmLG1_BEXAL",
          QStringLiteral("GL1"), QStringLiteral("Informes")},
         // The GL2 closes the menu, however its chain ends.
         {"cmdGL2", QStringLiteral("GL2"), QStringLiteral("GL-2  DECLARACIÓN DE NACIMIENTOS"), "frmDocumGL2_BEXAL",
          QStringLiteral("GL2"), {}, true},
         {"cmdInsRegDefinitivo", QStringLiteral("GL3"), QStringLiteral("GL-3 INSCRIPCION EN EL REG. DEFINITIVO"),
          "frmConfGL3_BEXAL", QStringLiteral("GL3"), {}},
         {"cmdGL4", QStringLiteral("GL4"), QStringLiteral("GL-4 PARTE DE BAJA"), "frmDocumLG4_BEXAL",
          QStringLiteral("GL4"), {}},
         {"cmdExit", QStringLiteral("Salir"), {}, nullptr, {}, {}}});
  });
  RegistraCadenasGL(Variante::Bexal);
  // No menu opens BEXAL's requests; they are registered by their names.
  RegistraSolicitudes(Variante::Bexal);
}

}  // namespace herdbook
