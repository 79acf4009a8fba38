#include "grading/Ventanas.h"

#include "grading/SelectoresPuntuacion.h"
#include "grading/VentanaCalificaciones.h"
#include "grading/VentanaPuntuaciones.h"
#include "grading/VentanaCalificacionesAnimal.h"
#include "grading/VentanasNotasAnimal.h"
#include "grading/VisoresTienta.h"
#include "grading/VistasAmpliadas.h"
#include "grading/frmCafApartado.h"
#include "grading/frmCafCalificaciones.h"
#include "grading/frmCafSubApartado.h"
#include "grading/frmEsquema.h"
#include "grading/frmLstSinTienta.h"
#include "grading/frmNuevoEsquema.h"
#include "grading/frmTientas.h"
#include "grading/frmTientasGrande.h"
#include "grading/frmTientasGrandes.h"
#include "platform/Formularios.h"

namespace grading {

namespace {
template <class T>
void registra(const char* nombre) {
  forms::registra(QString::fromLatin1(nombre), [] { return new T; });
}
}  // namespace

void RegistraVentanas() {
  registra<frmCalificacionesTienta>("frmCalificacionesTienta");
  registra<frmCalificacionesLidia>("frmCalificacionesLidia");
  registra<frmPuntuacionesTienta>("frmPuntuacionesTienta");
  registra<frmPuntuacionesLidia>("frmPuntuacionesLidia");
  registra<frmPuntuacionesEsquema>("frmPuntuacionesEsquema");
  registra<frmCafApartado>("frmCafApartado");
  registra<frmCafSubApartado>("frmCafSubApartado");
  registra<frmCafCalificaciones>("frmCafCalificaciones");
  registra<frmListaPuntuacionTienta>("frmListaPuntuacionTienta");
  registra<frmListaPuntuacionLidia>("frmListaPuntuacionLidia");
  registra<frmLstT_Puntuaciones_Tienta>("frmLstT_Puntuaciones_Tienta");
  registra<frmLstT_Puntuaciones_lidia>("frmLstT_Puntuaciones_lidia");
  registra<frmEsquema>("frmEsquema");
  registra<frmNuevoEsquema>("frmNuevoEsquema");
  registra<frmTientas>("frmTientas");
  registra<frmTientasGrandes2>("frmTientasGrandes2");
  registra<frmTientasGrandes3>("frmTientasGrandes3");
  registra<frmLstToroSinTienta>("frmLstToroSinTienta");
  registra<frmLstVacasSinTienta>("frmLstVacasSinTienta");
  registra<frmTientasGrande>("frmTientasGrande");
  registra<frmCalificacionesTientaAnimal>("frmCalificacionesTientaAnimal");
  registra<frmCalificacionesLidiaAnimal>("frmCalificacionesLidiaAnimal");
  registra<frmPuntuacionesTientaAnimal>("frmPuntuacionesTientaAnimal");
  registra<frmPuntuacionesLidiaAnimal>("frmPuntuacionesLidiaAnimal");
  registra<frmModifPuntuacionTienta>("frmModifPuntuacionTienta");
  registra<frmModifPuntuacionLidia>("frmModifPuntuacionLidia");
  registra<frmAmpliaTienta>("frmAmpliaTienta");
  registra<frmAmpliaLidia>("frmAmpliaLidia");
  registra<frmSelecTienta>("frmSelecTienta");
  registra<frmSelecLidia>("frmSelecLidia");
  registra<frmCanon>("frmCanon");
  registra<frmFichaTienta>("frmFichaTienta");
  registra<frmFichaTienta2>("frmFichaTienta2");
  registra<frmFichaTienta3>("frmFichaTienta3");
  registra<frmListadoTientasPelcano>("frmListadoTientasPelcano");
}

}  // namespace grading
