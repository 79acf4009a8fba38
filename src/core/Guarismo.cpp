/*
 * Reads a date from text and hands it on for formatting.
 */
#include "core/Guarismo.h"

#include "platform/CodigoGenealogico.h"

namespace core {

QString DameGuarismo(const QString& fecha, int digitos, bool conPunto) {
  return cg::guarismo(cg::leeFecha(fecha), digitos, conPunto);
}

}  // namespace core
