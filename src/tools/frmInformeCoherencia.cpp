/*
 * Opens maximised and shows InformeCoherencia's result for the program's database; the report is
 * handed to the inherited viewer as a function, not built here.
 */
#include "tools/frmInformeCoherencia.h"

#include "core/Globales.h"
#include "tools/Coherencia.h"

namespace tools {

frmInformeCoherencia::frmInformeCoherencia(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeCoherencia"));
  setWindowTitle(g::tituloAplicacion);
  anadeBotonImprimeHoja();
  setWindowState(windowState() | Qt::WindowMaximized);
  cargaAlMostrar([] { return InformeCoherencia(core::bd()); });
}

}  // namespace tools
