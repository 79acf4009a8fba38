/*
 * Fills the window registry with one factory per genealogy window, keyed by the window's name.
 * Other code then opens a window by that name through forms, without including its header; the
 * tree window, for one, asks for frmimprimirarbol this way. The factories capture nothing and
 * build a new window at each call, so registering creates no window.
 */
#include "genealogy/Ventanas.h"

#include "genealogy/frmArbol.h"
#include "genealogy/frmConsanguinidadFutura.h"
#include "genealogy/frmConsanguinidadI.h"
#include "genealogy/frmEditarInformeGenealogico.h"
#include "genealogy/frmEjemplaresGenerados.h"
#include "genealogy/frmEnviarEmail.h"
#include "genealogy/frmFechaConsanguinidadMedia.h"
#include "genealogy/frmFiltrosGenealogico.h"
#include "genealogy/frmGCI.h"
#include "genealogy/frmGeneTamanoCampos.h"
#include "genealogy/frmGenealogia.h"
#include "genealogy/frmGuardarInformeGenealogicos.h"
#include "genealogy/frmImportarExportar.h"
#include "genealogy/frmInfoConsGanaderia.h"
#include "genealogy/frmInfoConsanguinidadMedia.h"
#include "genealogy/frmInfoConsanguinidadTotal.h"
#include "genealogy/frmInfoDatosGenealogicos.h"
#include "genealogy/frmInfoHijosListado.h"
#include "genealogy/frmInformeArbol.h"
#include "genealogy/frmInformeDatosGenealogicos.h"
#include "genealogy/frmMachos.h"
#include "genealogy/frmNuevoInfoCons.h"
#include "genealogy/frmSelectInfoDatosgen.h"
#include "genealogy/frmimprimirarbol.h"
#include "platform/Formularios.h"
#include "ui/frmProgresoHijos.h"

namespace genealogy {

// Has to run before a window of this area is asked for by name. The strings are the contract with
// the callers: a renamed class can keep its string, but a changed string has to change wherever it
// is requested.
void RegistraVentanas() {
  forms::registra(QStringLiteral("frmArbol"), [] { return new frmArbol; });
  forms::registra(QStringLiteral("frmimprimirarbol"), [] { return new frmimprimirarbol; });
  forms::registra(QStringLiteral("frmEnviarEmail"), [] { return new frmEnviarEmail; });
  forms::registra(QStringLiteral("frmInformeArbol"), [] { return new frmInformeArbol; });
  forms::registra(QStringLiteral("frmGenealogia"), [] { return new frmGenealogia; });
  forms::registra(QStringLiteral("frmConsanguinidadFutura"), [] { return new frmConsanguinidadFutura; });
  forms::registra(QStringLiteral("frmMachos"), [] { return new frmMachos; });
  // frmHembras has no include of its own here, and neither has frmResumenGenInformes below; both
  // classes come in through one of the other headers.
  forms::registra(QStringLiteral("frmHembras"), [] { return new frmHembras; });
  forms::registra(QStringLiteral("frmNuevoInfoCons"), [] { return new frmNuevoInfoCons; });
  forms::registra(QStringLiteral("frmInfoConsGanaderia"), [] { return new frmInfoConsGanaderia; });
  forms::registra(QStringLiteral("frmInfoConsanguinidadTotal"), [] { return new frmInfoConsanguinidadTotal; });
  forms::registra(QStringLiteral("frmInfoConsanguinidadMedia"), [] { return new frmInfoConsanguinidadMedia; });
  forms::registra(QStringLiteral("frmFechaConsanguinidadMedia"), [] { return new frmFechaConsanguinidadMedia; });
  forms::registra(QStringLiteral("frmConsanguinidadI"), [] { return new frmConsanguinidadI; });
  forms::registra(QStringLiteral("frmInfoHijosListado"), [] { return new frmInfoHijosListado; });
  forms::registra(QStringLiteral("frmImportarExportar"), [] { return new frmImportarExportar; });
  forms::registra(QStringLiteral("frmGCI"), [] { return new frmGCI; });
  forms::registra(QStringLiteral("frmProgresoHijos"), [] { return new frmProgresoHijos; });
  forms::registra(QStringLiteral("frmSelectInfoDatosgen"), [] { return new frmSelectInfoDatosgen; });
  forms::registra(QStringLiteral("frmResumenGenInformes"), [] { return new frmResumenGenInformes; });
  forms::registra(QStringLiteral("frmInfoDatosGenealogicos"), [] { return new frmInfoDatosGenealogicos; });
  forms::registra(QStringLiteral("frmGeneTamanoCampos"), [] { return new frmGeneTamanoCampos; });
  forms::registra(QStringLiteral("frmFiltrosGenealogico"), [] { return new frmFiltrosGenealogico; });
  forms::registra(QStringLiteral("frmEjemplaresGenerados"), [] { return new frmEjemplaresGenerados; });
  forms::registra(QStringLiteral("frmEditarInformeGenealogico"), [] { return new frmEditarInformeGenealogico; });
  // Neither this window nor the next is created with a plain new: the factory adds
  // WA_DeleteOnClose, so Qt deletes the window once it accepts a close. A caller must not touch
  // the pointer after that, nor delete it again.
  forms::registra(QStringLiteral("frmInformeDatosGenealogicos"), [] {
    auto* f = new frmInformeDatosGenealogicos;
    f->setAttribute(Qt::WA_DeleteOnClose);
    return f;
  });
  // The attribute is set before the pointer is handed out, so it holds however the caller shows
  // the window.
  forms::registra(QStringLiteral("frmGuardarInformeGenealogicos"), [] {
    auto* f = new frmGuardarInformeGenealogicos;
    f->setAttribute(Qt::WA_DeleteOnClose);
    return f;
  });
}

}  // namespace genealogy
