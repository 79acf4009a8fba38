// The union's document windows: its menu, the GL1 to GL5 chains and its
// requests SOL3 and SOL4, the engine's windows under the union's rows.
#include "herdbook/VentanasGL.h"
#include "platform/Formularios.h"

namespace herdbook {

namespace {
// For the labels with accents or ñ, whose literals are UTF-8; the plain ASCII ones go through
// QStringLiteral.
QString txt(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// Binds each window name of the union to a lambda that builds the window. The lambdas refer to the
// profile rows and run long after this function has returned, so perfil() has to give references
// that stay valid for the life of the program.
void RegistraVentanasUnion() {
  const Perfil& gl2 = herdbook::perfil(Variante::Union, Documento::GL2);
  const Perfil& gl3 = herdbook::perfil(Variante::Union, Documento::GL3);
  forms::registra(QStringLiteral("frmDocumUnion"), [] {
    // Each entry lists control, button text, label, window to open, option and modo, in the order
    // of BotonMenu's fields. Only the GL1 passes a modo, "Informes". The last field, cierra, is
    // left at false throughout, so the menu stays open behind the windows it opens. The window
    // names are literals here and must match the names registered from the profile rows, or the
    // button finds nothing to open.
    return new MenuDocumentos("frmDocumUnion", {{"cmdDocumGL1", QStringLiteral("GL1"), txt("GL-1 PARTE DE CUBRICIÓN"),
                                                 "frmGL1", QStringLiteral("GL1"), QStringLiteral("Informes")},
                                                {"cmdGL2",
                                                 QStringLiteral("GL2a"),
                                                 txt("GL-2a  DECLARACIÓN DE NACIMIENTOS"),
                                                 "frmMenuGL2",
                                                 QStringLiteral("GL2a"),
                                                 {}},
                                                {"cmdGl3",
                                                 QStringLiteral("Gl3"),
                                                 QStringLiteral("GL-3 REGISTRO DEFINITIVO"),
                                                 "frmMenuGL3",
                                                 QStringLiteral("Gl3"),
                                                 {}},
                                                {"cmdGL4",
                                                 QStringLiteral("GL4"),
                                                 QStringLiteral("GL-4 PARTE DE BAJA"),
                                                 "frmMenuGL4",
                                                 QStringLiteral("GL4"),
                                                 {}},
                                                {"cmdGL5",
                                                 QStringLiteral("GL5"),
                                                 QStringLiteral("GL-5 TRANSACCION PARCIAL DE REPRODUCTORES"),
                                                 "frmDocumGL5",
                                                 QStringLiteral("GL5"),
                                                 {}},
                                                {"cmdSol3",
                                                 QStringLiteral("Sol3"),
                                                 QStringLiteral("SOL-3 S. CARTAS GENEALOGICAS"),
                                                 "frmDocumSOL3",
                                                 QStringLiteral("Sol3"),
                                                 {}},
                                                {"CMDSOL4",
                                                 QStringLiteral(" Sol4"),
                                                 QStringLiteral("SOL-4 S. CERTIFICADO DE NACIMIENTO"),
                                                 "frmGuarismoSol4",
                                                 QStringLiteral("Sol4"),
                                                 {}},
                                                {"cmdExit", QStringLiteral("Salir"), {}, nullptr, {}, {}}});
  });
  // Only these three have a menu between the main one and their chain; the buttons of the others
  // lead straight to a window of their own.
  for (Documento d : {Documento::GL2, Documento::GL3, Documento::GL4}) {
    const Perfil& p = herdbook::perfil(Variante::Union, d);
    // A new GL3 starts with its header; the others with their selection.
    const char* alta = d == Documento::GL3 ? p.cabecera : p.seleccion;
    // p is captured by reference and alta by value. alta is a local of this turn of the loop and
    // would be gone when the menu is built, while p names a profile row that outlives the loop.
    // The strings alta points to belong to that row.
    forms::registra(QString::fromLatin1(p.menu), [&p, alta] {
      return new MenuDocumentos(
          p.menu, {{"cmdAlta", QStringLiteral("Alta"), {}, alta, QStringLiteral("Alta"), {}},
                   {"cmdConsulta", QStringLiteral("Consulta"), {}, p.consulta, QStringLiteral("Consulta"), {}},
                   {"cmdSalir", QStringLiteral("Salir"), {}, nullptr, {}, {}}});
    });
  }
  // SeleccionMes opens the window named in gl2.lista, so the selection and the list must both be
  // registered from the same row. No header window is registered for the GL2, because the
  // selection already asks for the place and date of issue.
  forms::registra(QString::fromLatin1(gl2.seleccion), [&gl2] { return new SeleccionMes(gl2); });
  forms::registra(QString::fromLatin1(gl2.lista), [&gl2] { return new ListaTrabajo(gl2); });
  forms::registra(QString::fromLatin1(gl2.visor), [&gl2] { return new VisorDocumento(gl2); });
  // The GL3 runs the other way round from the GL2: the header comes first, as the "Alta" button
  // above has it, and the animals are chosen afterwards.
  forms::registra(QString::fromLatin1(gl3.cabecera), [&gl3] { return new DatosCabecera(gl3); });
  forms::registra(QString::fromLatin1(gl3.seleccion), [&gl3] { return new SeleccionAnimales(gl3); });
  forms::registra(QString::fromLatin1(gl3.visor), [&gl3] { return new VisorDocumento(gl3); });
  const Perfil& gl4 = herdbook::perfil(Variante::Union, Documento::GL4);
  // Same shape as the GL2, with a period in place of a month; SeleccionPeriodo goes on to
  // gl4.lista in the same way.
  forms::registra(QString::fromLatin1(gl4.seleccion), [&gl4] { return new SeleccionPeriodo(gl4); });
  forms::registra(QString::fromLatin1(gl4.lista), [&gl4] { return new ListaTrabajo(gl4); });
  forms::registra(QString::fromLatin1(gl4.visor), [&gl4] { return new VisorDocumento(gl4); });
  RegistraCadenaGL5(herdbook::perfil(Variante::Union, Documento::GL5));
  const Perfil& gl1 = herdbook::perfil(Variante::Union, Documento::GL1);
  RegistraCadenaGL1(gl1);
}

// The union's menu has buttons for SOL3 and SOL4, but RegistraVentanasUnion registers no windows
// for them. That is done here, so both functions must have run before those buttons are used.
void RegistraVentanasSolicitudes() {
  const Perfil& sol3 = herdbook::perfil(Variante::Union, Documento::SOL3);
  // The SOL3 shares its three window classes with the GL3; what differs between them comes from
  // the profile row each window is given.
  forms::registra(QString::fromLatin1(sol3.seleccion), [&sol3] { return new SeleccionAnimales(sol3); });
  forms::registra(QString::fromLatin1(sol3.cabecera), [&sol3] { return new DatosCabecera(sol3); });
  forms::registra(QString::fromLatin1(sol3.visor), [&sol3] { return new VisorDocumento(sol3); });
  RegistraCadenaSol4(herdbook::perfil(Variante::Union, Documento::SOL4));
}

}  // namespace herdbook
