/*
 * Hashes bytes in memory in one call, and files by streaming them through the hash, so a large
 * file is not loaded whole.
 */
#include "platform/Resumen.h"

#include <QFile>

namespace resumen {

QString hex(const QByteArray& datos, QCryptographicHash::Algorithm a) {
  return QString::fromLatin1(QCryptographicHash::hash(datos, a).toHex());
}

QString hexArchivo(const QString& ruta, QCryptographicHash::Algorithm a) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash h(a);
  if (!h.addData(&f)) return {};
  return QString::fromLatin1(h.result().toHex());
}

}  // namespace resumen
