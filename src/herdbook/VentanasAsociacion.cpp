// The association's document windows: its menu and its GL2, GL3 and GL4
// chains, the engine's windows under the association's rows.
#include "herdbook/VentanasGL.h"
#include "platform/Formularios.h"

namespace herdbook {

namespace {
// Reads the literal as UTF-8, which the accented GL-2 label needs: its Ó takes two bytes, and a
// Latin-1 reading would show two wrong characters.
QString txt(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// The GL5, SOL1 and SOL2 buttons open windows under the Agrupacion names, while this function
// registers only the menu and the GL2 to GL4 chains. Those shared names must therefore be
// registered elsewhere before a click, or the menu just reports the option as not available.
void RegistraVentanasAsociacion() {
  forms::registra(QStringLiteral("frmDocumAsociacion"), [] {
    // The trailing true on the GL2 entry closes the menu once the window it opened has returned;
    // the other entries leave the menu open.
    return new MenuDocumentos(
        "frmDocumAsociacion",
        {{"cmdParteCubricion", QStringLiteral("GL1"), QStringLiteral("GL -1 PARTE DE CUBRICION"), "frmLG1Asociacion",
          QStringLiteral("GL1"), QStringLiteral("Informes")},
         {"cmdGL2",
          QStringLiteral("GL2"),
          txt("GL-2  DECLARACIÓN DE NACIMIENTOS"),
          "frmDocumGL2Asociacion",
          QStringLiteral("GL2"),
          {},
          true},
         {"cmdInsRegDefinitivo",
          QStringLiteral("GL3"),
          QStringLiteral("GL-3 INSCRIPCION EN EL REG. DEFINITIVO"),
          "frmConfGL3Asociacion",
          QStringLiteral("GL3"),
          {}},
         {"cmdGL4",
          QStringLiteral("GL4"),
          QStringLiteral("GL-4 PARTE DE BAJA"),
          "frmDocumGL4Asociacion",
          QStringLiteral("GL4"),
          {}},
         {"cmdGL5",
          QStringLiteral("GL5"),
          QStringLiteral("GL-5 TRANSACCION PARCIAL DE REPRODUCTORES"),
          "frmDocumGL5Agrupacion",
          QStringLiteral("GL5"),
          {}},
         {"cmdSol1", QStringLiteral("SOL1"), QStringLiteral("SOL-1 S. DE AHIJADO (PREVIO AL HERRADERO)"),
          "frmDocumSOL1Agrupacion", QStringLiteral("SOL1"), QStringLiteral("SOL1")},
         {"cmdSol2", QStringLiteral("SOL2"), QStringLiteral("SOL-2 S. DE HERRADERO-AHIJADO"), "frmDocumSOL1Agrupacion",
          QStringLiteral("SOL2"), QStringLiteral("SOL2")},
         {"cmdExit", QStringLiteral("Salir"), {}, nullptr, {}, {}}});
  });
  RegistraCadenasGL(Variante::Asociacion);
}

}  // namespace herdbook
