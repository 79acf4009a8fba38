/*
 * Joins the program's areas at start-up: it fills the hooks through which lower areas reach code
 * above them, then has the areas register their own windows. RegistraTodasLasVentanas runs
 * EnlazaAreas before the area calls, so the hooks are set by the time the first area registers.
 */
#include "app/Ventanas.h"

#include <QDir>

#include "animals/Ventanas.h"
#include "animals/frmFichas.h"
#include "bullfights/Ventanas.h"
#include "core/Navegacion.h"
#include "genealogy/Ventanas.h"
#include "grading/Ventanas.h"
#include "herdbook/Ventanas.h"
#include "herds/Ventanas.h"
#include "lookup/Ventanas.h"
#include "media/Ventanas.h"
#include "movements/Ventanas.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "register/Ventanas.h"
#include "reports/Ventanas.h"
#include "reproduction/Ventanas.h"
#include "sanitary/Ventanas.h"
#include "sync/Ventanas.h"
#include "tools/CopiaSeguridadAutomatica.h"
#include "tools/Migraciones.h"
#include "tools/Ventanas.h"
#include "ui/ReglaTeclado.h"

void EnlazaAreas() {
  ui::AplicaReglaTecladoAVentanas();
  // The lambda builds a new card at each call, so registering the name creates no window.
  forms::registra(QStringLiteral("frmFichas"), [] { return new frmFichas; });
  nav::copiaSeguridadAutomatica = &tools::CopiaSeguridadAutomatica;
  nav::migraResenas = [](const QString& rutaBase) { tools::MigraResenas(rutaBase); };
  nav::reparaBajas = [](const QString& rutaBase) {
    // The reference path is worked out when the hook runs, so it follows the program folder of
    // that moment.
    tools::ReparaBajas(rutaBase, QDir(archivos::carpetaPrograma()).filePath(tools::kReferenciaBajas));
  };
}

void RegistraTodasLasVentanas() {
  EnlazaAreas();
  lookup::RegistraVentanas();
  herds::RegistraVentanas();
  animals::RegistraVentanas();
  registro::RegistraVentanas();
  grading::RegistraVentanas();
  genealogy::RegistraVentanas();
  reproduction::RegistraVentanas();
  bullfights::RegistraVentanas();
  movements::RegistraVentanas();
  sanitary::RegistraVentanas();
  herdbook::RegistraVentanas();
  reports::RegistraVentanas();
  tools::RegistraVentanas();
  sincro::RegistraVentanas();
  media::RegistraVentanas();
}
