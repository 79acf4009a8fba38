/*
 * Fills the window registry with the lot, birth, weaning and mating windows, so that other code
 * can open them by name without including their headers. RegistraVentanas must run before the
 * first forms::crea for one of these names. A window then comes to life only when its factory is
 * called, not at registration.
 */
#include "reproduction/Ventanas.h"

#include "platform/Formularios.h"
#include "reproduction/frmAnadirPartos.h"
#include "reproduction/frmAnadirVacaLote.h"
#include "reproduction/frmCopiarLote.h"
#include "reproduction/frmControlCubriciones.h"
#include "reproduction/frmDestete.h"
#include "reproduction/frmEditarLote2.h"
#include "reproduction/frmIncluirVaca.h"
#include "reproduction/frmInformeControlCubriciones.h"
#include "reproduction/frmInformeDestete.h"
#include "reproduction/frmInformeLotes.h"
#include "reproduction/frmLocalizaLote.h"
#include "reproduction/frmLotes.h"
#include "reproduction/frmNuevoLote2.h"
#include "reproduction/frmNuevoLotes.h"
#include "reproduction/frmSacarVacas.h"
#include "reproduction/frmSelecSementales.h"
#include "reproduction/frmSelecVacaLote.h"
#include "reproduction/frmVerProductos.h"
#include "reproduction/frmmuestralotes.h"

namespace reproduction {

// Each entry pairs a name with a lambda that builds a new window without a parent. The names are
// the contract with the callers: a class can be renamed freely, but its text must stay equal to
// the one given to forms::crea. The lambdas capture nothing, so they can outlive this call.
void RegistraVentanas() {
  forms::registra(QStringLiteral("frmLotes"), [] { return new frmLotes; });
  forms::registra(QStringLiteral("frmLocalizaSementalLote"), [] { return new frmLocalizaSementalLote; });
  forms::registra(QStringLiteral("frmLocalizaVacasLote"), [] { return new frmLocalizaVacasLote; });
  forms::registra(QStringLiteral("frmOpcionInformeLotes"), [] { return new frmOpcionInformeLotes; });
  forms::registra(QStringLiteral("frmInformeLotes"), [] { return new frmInformeLotes; });
  forms::registra(QStringLiteral("frmInformeLotesAbreviado"), [] { return new frmInformeLotesAbreviado; });
  forms::registra(QStringLiteral("frmAnadirVacaLote"), [] { return new frmAnadirVacaLote; });
  forms::registra(QStringLiteral("frmAnadirLote"), [] { return new frmAnadirLote; });
  // The birth window itself opens further windows by name, among them frmmuestralotes, so both
  // entries are needed for choosing a sire from several lots.
  forms::registra(QStringLiteral("frmAnadirPartos"), [] { return new frmAnadirPartos; });
  forms::registra(QStringLiteral("frmGuarismoDestete"), [] { return new frmGuarismoDestete; });
  forms::registra(QStringLiteral("frmDestete"), [] { return new frmDestete; });
  forms::registra(QStringLiteral("frmInformeDestete"), [] { return new frmInformeDestete; });
  forms::registra(QStringLiteral("frmInfoDestete"), [] { return new frmInfoDestete; });
  forms::registra(QStringLiteral("frmVerProductos"), [] { return new frmVerProductos; });
  forms::registra(QStringLiteral("frmEditarLote2"), [] { return new frmEditarLote2; });
  forms::registra(QStringLiteral("frmIncluirVaca"), [] { return new frmIncluirVaca; });
  forms::registra(QStringLiteral("frmSelecVacaLote"), [] { return new frmSelecVacaLote; });
  forms::registra(QStringLiteral("frmSacarVacas"), [] { return new frmSacarVacas; });
  // Written in lower case, unlike its neighbours; frmAnadirPartos::tomaMadre asks for it with
  // exactly this spelling.
  forms::registra(QStringLiteral("frmmuestralotes"), [] { return new frmmuestralotes; });
  forms::registra(QStringLiteral("frmNuevoLote2"), [] { return new frmNuevoLote2; });
  forms::registra(QStringLiteral("frmSelecSementales"), [] { return new frmSelecSementales; });
  forms::registra(QStringLiteral("frmCopiarLote"), [] { return new frmCopiarLote; });
  forms::registra(QStringLiteral("frmNuevoLotes"), [] { return new frmNuevoLotes; });
  forms::registra(QStringLiteral("frmControlCubriciones"), [] { return new frmControlCubriciones; });
  forms::registra(QStringLiteral("frmDatosControlCubricion"), [] { return new frmDatosControlCubricion; });
  // A new window of this area needs its include above and a line here, otherwise its name has no
  // factory.
  forms::registra(QStringLiteral("frmInformeControlCubriciones"), [] { return new frmInformeControlCubriciones; });
}

}  // namespace reproduction
