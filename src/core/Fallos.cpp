/*
 * Rethrows a stored exception so that its type picks the text of the box and what goes to the log.
 * Detail meant for support is logged, while the user sees a Spanish message.
 */
#include "core/Fallos.h"

#include <QtDebug>
#include <new>

#include "core/Comprobaciones.h"
#include "core/Mensajes.h"
#include "platform/Db.h"

namespace core {

void MuestraFallo(std::exception_ptr fallo) {
  const QString soporte = QStringLiteral("\nContacte con Soporte Técnico.");
  try {
    // The pointer must hold an exception; rethrowing a null one is undefined.
    std::rethrow_exception(fallo);
  } catch (const db::Error& e) {
    if (!e.detalle().isEmpty()) qWarning().noquote() << "Fallo no atendido de la base de datos:" << e.detalle();
    MuestraError(e.mensaje() + soporte);
  } catch (const Rechazo& e) {
    // A refusal is an expected answer to the user, so it is neither logged nor sent to support.
    MuestraError(e.mensaje);
  } catch (const std::bad_alloc& e) {
    // Caught ahead of std::exception, its base class, which would otherwise take it.
    qWarning().noquote() << "Fallo no atendido:" << e.what();
    MuestraError(
        QStringLiteral("No hay memoria suficiente para terminar la operación. Cierre otros programas o "
                       "ventanas y vuelva a intentarlo."));
  } catch (const std::exception& e) {
    qWarning().noquote() << "Fallo no atendido:" << e.what();
    MuestraError(QStringLiteral("Se ha producido un error inesperado; la operación no ha terminado.") + soporte);
  } catch (...) {
    qWarning().noquote() << "Fallo no atendido de tipo desconocido";
    MuestraError(QStringLiteral("Se ha producido un error inesperado; la operación no ha terminado.") + soporte);
  }
}

}  // namespace core
