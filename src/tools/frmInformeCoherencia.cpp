#include "tools/frmInformeCoherencia.h"

#include <QApplication>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "tools/Coherencia.h"

namespace tools {

frmInformeCoherencia::frmInformeCoherencia(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeCoherencia"));
  setWindowTitle(g::tituloAplicacion);
  anadeBotonImprimeHoja();
  setWindowState(windowState() | Qt::WindowMaximized);
}

void frmInformeCoherencia::showEvent(QShowEvent* e) {
  if (!cargado_) {
    cargado_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      muestra(InformeCoherencia(core::bd()));
    } catch (const db::Error& err) {
      core::MuestraError(err.mensaje());
    }
    QApplication::restoreOverrideCursor();
    setWindowTitle(g::tituloAplicacion);
    zoom(100);
  }
  VisorInforme::showEvent(e);
}

}  // namespace tools
