/*
 * Lists the descendants of animal idFichas in the report viewer; the id, filter and sort must be
 * set before the first show, which builds the report once.
 */
#include "genealogy/frmInfoHijosListado.h"

#include "core/Globales.h"

frmInfoHijosListado::frmInfoHijosListado(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInfoHijosListado"));
  setAttribute(Qt::WA_DeleteOnClose);
  anadeBotonPdf(QStringLiteral("Informe"));
}

void frmInfoHijosListado::showEvent(QShowEvent* e) {
  if (!cargado_) Carga();
  VisorInforme::showEvent(e);
}

void frmInfoHijosListado::Carga() {
  cargado_ = true;
  muestra(genealogy::InformeDescendientes(core::bd(), idFichas, g::idGanaderia, filtro, orden));
  setWindowTitle(g::tituloAplicacion);
}
