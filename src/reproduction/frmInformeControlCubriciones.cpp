/*
 * Generates the mating-control sheet on the first show, once idLote and NVacas have been set, and
 * hands it to the base viewer to display.
 */
#include "reproduction/frmInformeControlCubriciones.h"

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "reproduction/ControlCubriciones.h"
#include "reproduction/InformeControlCubriciones.h"

namespace reproduction {

frmInformeControlCubriciones::frmInformeControlCubriciones(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeControlCubriciones"));
  setAttribute(Qt::WA_DeleteOnClose);
  anadeBotonPdf(QStringLiteral("Informe"));
}

void frmInformeControlCubriciones::showEvent(QShowEvent* e) {
  if (!cargado_) Carga();
  VisorInforme::showEvent(e);
}

void frmInformeControlCubriciones::Carga() {
  // Set before the work, so a failed report is not generated again, with its error message, at the
  // next show.
  cargado_ = true;
  try {
    BorraHembrasSinVaca(core::bd());
    muestra(GeneraInformeControlCubriciones(core::bd(), idLote, NVacas));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  setWindowTitle(g::tituloAplicacion);
}

}  // namespace reproduction
