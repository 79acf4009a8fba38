/*
 * Converts the text to Windows-1252 bytes and passes them to resumen::hex for the digest.
 */
#include "sync/clsMD5.h"

#include <stdexcept>

#include "platform/Resumen.h"
#include "sync/ExportacionAPP.h"

QString clsMD5::CalculateMD5(const QString& texto) const {
  if (texto.size() > 32767) throw std::overflow_error("Desbordamiento");
  return resumen::hex(sincro::Windows1252(texto));
}
