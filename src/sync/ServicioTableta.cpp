/*
 * Sends the tablet service its two calls through one helper, llama, which puts the outcome into
 * the ClienteTableta it is given. The account fields must be filled before either call.
 */
#include "sync/ServicioTableta.h"

#include "core/Globales.h"
#include "platform/Servicios.h"

namespace sincro {

namespace {

void llama(ClienteTableta& c, const QString& metodo, const soap::Elementos& elementos) {
  // Set before anything can return, so a failed call never shows the previous answer.
  c.respuestaServicio = QStringLiteral("Error");
  c.motivo.clear();
  if (c.servicio.direccion.isEmpty()) {
    c.motivo = QStringLiteral("No está configurada la dirección del servicio web del IPAD.");
    return;
  }
  const soap::Resultado r = soap::llama(c.servicio, metodo, elementos, c.seguir);
  if (r.ok)
    c.respuestaServicio = r.texto;
  else
    c.motivo = r.error;
}

}  // namespace

// Runs as each ClienteTableta is built, so a client keeps the settings read at that moment.
soap::Servicio ServicioTableta() {
  const servicios::Ajustes a = servicios::lee(core::bd());
  soap::Servicio s;
  s.direccion = servicios::direccionTableta(a);
  s.espacio = a.tabletaEspacio;
  return s;
}

void ClienteTableta::ServicioBorrar() {
  llama(*this, QStringLiteral("BorrarDatos"),
        {{QStringLiteral("Usuario"), usuarioTableta}, {QStringLiteral("Clave"), claveTableta}});
}

void ClienteTableta::ServicioWeb(const QString& documento) {
  llama(*this, QStringLiteral("DatosIpad"),
        {{QStringLiteral("Usuario"), usuarioTableta},
         {QStringLiteral("Clave"), claveTableta},
         {QStringLiteral("XML"), documento}});
}

}  // namespace sincro
