#pragma once
// The tablet web service client: BorrarDatos empties what the service holds
// for the account, DatosIpad takes one data document. Each call leaves its
// result in respuestaServicio: "EXITO", "CLAVE" (wrong user or password),
// "Error" when the call failed or its answer could not be read (a fault, a
// page of the server's own, a time-out...), or any other text the service
// answered.

#include <QString>

#include "platform/Soap.h"

namespace sincro {

// The configured service (https on the tablet host); an empty address when
// no host is configured.
soap::Servicio ServicioTableta();

struct ClienteTableta {
  soap::Servicio servicio = ServicioTableta();
  QString usuarioTableta;
  QString claveTableta;
  QString respuestaServicio;
  // Why the last call failed, for the trace of a failure ("" when it did not).
  QString motivo;
  web::Seguir seguir;

  void ServicioBorrar();
  void ServicioWeb(const QString& documento);
};

}  // namespace sincro
