// The agrupación's document windows: its menu and the GL2, GL3 and GL4
// chains, the engine's windows under the agrupación's rows (BEXAL's
// chains are registered the same way).
#include "herdbook/VentanasGL.h"
#include "platform/Formularios.h"

namespace herdbook {

// Registers one variant's three chains. Both the window names and the row handed to each window
// come from perfil, so every variant gets its own entries from the same classes. The factories
// keep a reference to the row and run long after this function has returned, so perfil must hand
// out rows that live as long as the registrations.
void RegistraCadenasGL(Variante v) {
  const Perfil& gl2 = perfil(v, Documento::GL2);
  forms::registra(QString::fromLatin1(gl2.seleccion), [&gl2] { return new SeleccionMes(gl2); });
  forms::registra(QString::fromLatin1(gl2.lista), [&gl2] { return new ListaTrabajo(gl2); });
  forms::registra(QString::fromLatin1(gl2.visor), [&gl2] { return new VisorDocumento(gl2); });
  // GL3 registers a header form and an animal picker, where GL2 and GL4 register a month or period
  // picker and a work list.
  const Perfil& gl3 = perfil(v, Documento::GL3);
  forms::registra(QString::fromLatin1(gl3.cabecera), [&gl3] { return new DatosCabecera(gl3); });
  forms::registra(QString::fromLatin1(gl3.seleccion), [&gl3] { return new SeleccionAnimales(gl3); });
  forms::registra(QString::fromLatin1(gl3.visor), [&gl3] { return new VisorDocumento(gl3); });
  const Perfil& gl4 = perfil(v, Documento::GL4);
  forms::registra(QString::fromLatin1(gl4.seleccion), [&gl4] { return new SeleccionPeriodo(gl4); });
  forms::registra(QString::fromLatin1(gl4.lista), [&gl4] { return new ListaTrabajo(gl4); });
  forms::registra(QString::fromLatin1(gl4.visor), [&gl4] { return new VisorDocumento(gl4); });
}

void RegistraVentanasAgrupacion() {
  forms::registra(QStringLiteral("frmDocumAgrupacion"), [] {
    // The buttons carry no text: the label beside each names its document.
    const QString sin;
    // Each entry gives the control name, button text, label, window to open, option named when
    // that window is not registered, and mode. The null window of cmdExit makes that button close
    // the menu. SOL-1 and SOL-2 open the same window and differ only in the mode, SOL1 or SOL2,
    // which the menu sets as a property before showing it. Names are looked up at the click, so
    // the chains may be registered after the menu.
    return new MenuDocumentos(
        "frmDocumAgrupacion",
        {{"cmdParteCubricion", sin, QStringLiteral("GL -1 PARTE DE CUBRICION"), "frmLG1", QStringLiteral("GL-1"), {}},
         {"cmdGL2", sin, QStringLiteral("GL-2  DECLARACIÓN DE NACIMIENTOS"), "frmDocumGL2Agrupacion",
          QStringLiteral("GL-2"), {}},
         {"cmdGl3", sin, QStringLiteral("GL-3 REGISTRO DEFINITIVO"), "frmConfGL3Agrupacion", QStringLiteral("GL-3"), {}},
         {"cmdLg4", sin, QStringLiteral("GL -4 PARTE DE BAJA"), "frmDocumLG4", QStringLiteral("GL-4"), {}},
         {"cmdGL5", sin, QStringLiteral("GL-5 TRANSACCION PARCIAL DE REPRODUCTORES"), "frmDocumGL5Agrupacion",
          QStringLiteral("GL-5"), {}},
         {"cmdSol1", sin, QStringLiteral("SOL-1 S. DE AHIJADO (PREVIO AL HERRADERO)"), "frmDocumSOL1Agrupacion",
          QStringLiteral("SOL-1"), QStringLiteral("SOL1")},
         {"cmdSol2", sin, QStringLiteral("SOL-2 S. DE HERRADERO-AHIJADO"), "frmDocumSOL1Agrupacion",
          QStringLiteral("SOL-2"), QStringLiteral("SOL2")},
         {"cmdSol3", sin, QStringLiteral("SOL-3 S. CARTAS GENEALOGICAS"), "frmDocumSOL3Agrupacion",
          QStringLiteral("SOL-3"), {}},
         {"CMDSOL4", sin, QStringLiteral("SOL-4 S. CERTIFICADO DE NACIMIENTO"), "frmGuarismoSol4Agrupacion",
          QStringLiteral("SOL-4"), {}},
         {"cmdExit", QStringLiteral("Salir"), {}, nullptr, {}, {}}});
  });
  RegistraCadenasGL(Variante::Agrupacion);
  RegistraSolicitudes(Variante::Agrupacion);
  RegistraCadenaGL5(perfil(Variante::Agrupacion, Documento::GL5));
  // SOL3 reuses the GL5 chain: the classes are the same, and the SOL3 row supplies other names and
  // data.
  RegistraCadenaGL5(perfil(Variante::Agrupacion, Documento::SOL3));
  RegistraCadenaSol4(perfil(Variante::Agrupacion, Documento::SOL4));
}

}  // namespace herdbook
