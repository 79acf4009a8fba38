#include "app/Ventanas.h"

#include "animals/Ventanas.h"
#include "bullfights/Ventanas.h"
#include "genealogy/Ventanas.h"
#include "grading/Ventanas.h"
#include "herdbook/Ventanas.h"
#include "herds/Ventanas.h"
#include "lookup/Ventanas.h"
#include "media/Ventanas.h"
#include "movements/Ventanas.h"
#include "register/Ventanas.h"
#include "reports/Ventanas.h"
#include "reproduction/Ventanas.h"
#include "sanitary/Ventanas.h"
#include "sync/Ventanas.h"
#include "tools/Ventanas.h"

void RegistraTodasLasVentanas() {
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
