/*
 * Settles which catalogue window an editor works with, following the ending of opcion.
 */
#include "grading/EditorCatalogo.h"

#include "platform/Formularios.h"
#include "ui/TeclasPrevias.h"

namespace grading {

// The catalogue interface is not a QWidget, so the cast looks for the window behind it; it gives
// null for a null catalogue.
EditorCatalogo::EditorCatalogo(const char* nombre, CatalogoCalificaciones* catalogo, QWidget* padre)
    : Ventana(nombre, padre ? padre : dynamic_cast<QWidget*>(catalogo)), catalogo_(catalogo) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  ui::EnterComoTab(this);
}

Modalidad EditorCatalogo::modalidad() const {
  return opcion.endsWith(QLatin1String("Lidia")) ? Modalidad::Lidia : Modalidad::Tienta;
}

// The kept pointer is looked up again when opcion asks for the other mode, so set opcion first.
CatalogoCalificaciones* EditorCatalogo::catalogo() {
  if (!catalogo_ || catalogo_->modalidad() != modalidad())
    catalogo_ = forms::busca<CatalogoCalificaciones>(modalidad() == Modalidad::Tienta
                                                         ? QStringLiteral("frmCalificacionesTienta")
                                                         : QStringLiteral("frmCalificacionesLidia"));
  return catalogo_;
}


}  // namespace grading
