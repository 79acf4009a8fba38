/*
 * Links each window name of the bullfighting area to a small factory that creates the window of
 * that class. Nothing is built while registering: a window comes into being only when its factory
 * is run, and each run gives a new object.
 */
#include "bullfights/Ventanas.h"

#include "bullfights/FormToro.h"
#include "bullfights/SelectorTrofeo.h"
#include "bullfights/frmAnadirLidia.h"
#include "bullfights/frmAnadirToroLidia.h"
#include "bullfights/frmEncierroEditar.h"
#include "bullfights/frmEncierroEjemplares.h"
#include "bullfights/frmEncierros.h"
#include "bullfights/frmInformePlazas.h"
#include "bullfights/frmInformeToreros.h"
#include "bullfights/frmInformeTorerosTienta.h"
#include "bullfights/frmInformeToros.h"
#include "bullfights/frmLidias.h"
#include "bullfights/frmLidias2.h"
#include "bullfights/frmMuestraTextoRetienta.h"
#include "bullfights/MarcaPlazas.h"
#include "bullfights/frmSelLidia.h"
#include "bullfights/frmTorosSinLidia.h"
#include "bullfights/MarcaToreros.h"
#include "bullfights/frmVerEjemplaresEncierro.h"
#include "platform/Formularios.h"

namespace bullfights {

// The names are plain text, so the compiler cannot check them against the callers. Other code asks
// for windows by the same kind of string, as frmAnadirLidia does with forms::crea and
// forms::busca; renaming a window here means changing those strings too. A new window of this area
// needs its header above and its own entry here.
void RegistraVentanas() {
  // The lambdas capture nothing, so they stay valid however long they are kept. They pass no
  // parent, which means that whoever receives the window has to settle its lifetime.
  forms::registra(QStringLiteral("frmLidias2"), [] { return new frmLidias2; });
  forms::registra(QStringLiteral("frmAnadirLidia"), [] { return new frmAnadirLidia; });
  forms::registra(QStringLiteral("frmSelLidia"), [] { return new frmSelLidia; });
  forms::registra(QStringLiteral("frmMuestraTextoRetienta"), [] { return new frmMuestraTextoRetienta; });
  // After saving a bullfight, frmAnadirLidia looks for this name and for frmLidias2 to show the
  // saved row, and expects both classes to derive from ListaLidias.
  forms::registra(QStringLiteral("frmLidias"), [] { return new frmLidias; });
  forms::registra(QStringLiteral("frmLidiasGrandes2"), [] { return new frmLidiasGrandes2; });
  forms::registra(QStringLiteral("frmLidiasGrandes3"), [] { return new frmLidiasGrandes3; });
  forms::registra(QStringLiteral("frmSelecTrofeoToro"), [] { return new frmSelecTrofeoToro; });
  forms::registra(QStringLiteral("frmSelecTrofeoTorero"), [] { return new frmSelecTrofeoTorero; });
  forms::registra(QStringLiteral("frmTorosSinLidia"), [] { return new frmTorosSinLidia; });
  forms::registra(QStringLiteral("frmAnadirToroLidia"), [] { return new frmAnadirToroLidia; });
  forms::registra(QStringLiteral("frmAyudaToreros"), [] { return new frmAyudaToreros; });
  forms::registra(QStringLiteral("frmEncierros"), [] { return new frmEncierros; });
  forms::registra(QStringLiteral("frmVerEjemplaresEncierro"), [] { return new frmVerEjemplaresEncierro; });
  forms::registra(QStringLiteral("frmEncierroEditar"), [] { return new frmEncierroEditar; });
  forms::registra(QStringLiteral("frmEncierroEjemplares"), [] { return new frmEncierroEjemplares; });
  forms::registra(QStringLiteral("frmInformeToros"), [] { return new frmInformeToros; });
  forms::registra(QStringLiteral("frmPlazasEspectaculos"), [] { return new frmPlazasEspectaculos; });
  forms::registra(QStringLiteral("frmTorerosEspectaculos"), [] { return new frmTorerosEspectaculos; });
  forms::registra(QStringLiteral("frmInformePlazas"), [] { return new frmInformePlazas; });
  forms::registra(QStringLiteral("frmInformeToreros"), [] { return new frmInformeToreros; });
  forms::registra(QStringLiteral("frmInformeTorerosTienta"), [] { return new frmInformeTorerosTienta; });
}

}  // namespace bullfights
