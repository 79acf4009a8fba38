/*
 * Ties each union window to the text name it is registered under, with a factory that builds a new
 * parentless window on every call, so nothing is constructed at registration time.
 */
#include "herdbook/ConsultasUnion.h"

#include "platform/Formularios.h"

namespace herdbook {

// Registration -----------------------------------------------------------------------------

void RegistraVentanasServicioUnion() {
  forms::registra(QStringLiteral("frmClave"), [] { return new frmClave; });
  // One class serves three names; the Hecho given here fixes which kind of done documents the
  // window shows.
  forms::registra(QStringLiteral("frmConsultaGl2"), [] { return new ConsultaHechos(Hecho::GL2); });
  forms::registra(QStringLiteral("frmConsultaGl3"), [] { return new ConsultaHechos(Hecho::GL3); });
  forms::registra(QStringLiteral("frmConsultaGl4"), [] { return new ConsultaHechos(Hecho::GL4); });
  forms::registra(QStringLiteral("frmConexionGREMIA"), [] { return new frmConexionGREMIA; });
  forms::registra(QStringLiteral("frmEjemplaresIncidencias"), [] { return new frmEjemplaresIncidencias; });
  forms::registra(QStringLiteral("frmInformeIncidencias"), [] { return new frmInformeIncidencias; });
  forms::registra(QStringLiteral("frmEditarGL"), [] { return new frmEditarGL; });
  forms::registra(QStringLiteral("frmInformeEditGL"), [] { return new frmInformeEditGL; });
}

}  // namespace herdbook
