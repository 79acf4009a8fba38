/*
 * Shows one animal's sheet in the report viewer, setting up size, title and loading on the first
 * show event only.
 */
#include "reports/frmCorvinoEjemplar.h"

#include "core/Globales.h"
#include "reports/CorvinoEjemplar.h"
#include "ui/Apariencia.h"

frmCorvinoEjemplar::frmCorvinoEjemplar(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmCorvinoEjemplar"));
  setAttribute(Qt::WA_DeleteOnClose);
}

void frmCorvinoEjemplar::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
    setWindowTitle(g::tituloAplicacion);
    // Copies idFicha here, not in the constructor, because the caller assigns it in between.
    cargaAlMostrar([id = idFicha] {
      namespace cv = reports::corvino;
      return cv::DocumentoHojaEjemplar(cv::LeeHojaEjemplar(core::bd(), id));
    });
  }
  VisorInforme::showEvent(e);
}
