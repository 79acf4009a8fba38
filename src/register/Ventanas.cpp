#include "register/Ventanas.h"

#include "platform/Formularios.h"
#include "register/frmActualizaRegistro.h"
#include "register/frmAnadirMovimiento.h"
#include "register/frmEditarConfRegistro.h"
#include "register/frmEditarRegistro.h"
#include "register/frmElegirComunidad.h"
#include "register/frmFiltrosInformeRegistro.h"
#include "register/frmRegistroReproductores.h"
#include "register/frmSelecEjemplares.h"
#include "register/frmEditarFechaActivacion.h"
#include "register/frmMenuRegistro.h"
#include "register/frmRegistroV2.h"
#include "register/VisoresRegionales.h"

namespace registro {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmMenuRegistro"), [] { return new frmMenuRegistro; });
  forms::registra(QStringLiteral("frmRegistroV2"), [] { return new frmRegistroV2; });
  forms::registra(QStringLiteral("frmEditarConfRegistro"), [] { return new frmEditarConfRegistro; });
  forms::registra(QStringLiteral("frmEditarFechaActivacion"), [] { return new frmEditarFechaActivacion; });
  forms::registra(QStringLiteral("frmAnadirMovimiento"), [] { return new frmAnadirMovimiento; });
  forms::registra(QStringLiteral("frmSelecEjemplares"), [] { return new frmSelecEjemplares; });
  forms::registra(QStringLiteral("frmEditarRegistro"), [] { return new frmEditarRegistro; });
  forms::registra(QStringLiteral("frmRegistroReproductores"), [] { return new frmRegistroReproductores; });
  forms::registra(QStringLiteral("frmFiltrosInformeRegistro"), [] { return new frmFiltrosInformeRegistro; });
  forms::registra(QStringLiteral("frmInformeRegistroTrabajo"), [] { return new frmInformeRegistroTrabajo; });
  forms::registra(QStringLiteral("frmActualizaRegistro"), [] { return new frmActualizaRegistro; });
  forms::registra(QStringLiteral("frmMovimientos"), [] { return new frmMovimientos; });
  // Regional register books.
  forms::registra(QStringLiteral("frmElegirComunidad"), [] { return new frmElegirComunidad; });
  forms::registra(QStringLiteral("frmDocumLibroAndalucia"), [] { return new frmDocumLibroAndalucia; });
  for (const QString& nombre : {QStringLiteral("frmMadridAnterior"), QStringLiteral("frmBalanceMadrid"),
                               QStringLiteral("frmAndaluciaNuevo"), QStringLiteral("frmInformeRegistro")})
    forms::registra(nombre, [nombre] { return VisorLibroRegional::crea(nombre); });
}

}  // namespace registro
