/*
 * Looks up trophy descriptions by key and turns field values into keys.
 */
#include "lookup/Trofeos.h"

#include "core/Globales.h"
#include "platform/Db.h"

namespace lookup {

namespace {
// A missing row and a Null description both give an empty text.
QString descripcion(const char* sql, qint64 id) {
  const QVariant v = core::bd().scalar(QString::fromLatin1(sql), {id});
  return v.isNull() ? QString() : v.toString();
}
}  // namespace

// Going through text refuses fractions instead of rounding them: " 12 " gives 12, "3.5" gives -1.
qint64 ClaveDe(const QVariant& v) {
  if (v.isNull()) return -1;
  bool ok = false;
  const qint64 n = v.toString().trimmed().toLongLong(&ok);
  return ok ? n : -1;
}

QString DameTrofeoToro(qint64 id) {
  return descripcion("SELECT Descripcion FROM T_TROFEOS_TORO WHERE A_Trofeos_Toro = ?", id);
}
QString DameTrofeoTorero(qint64 id) {
  return descripcion("SELECT Descripcion FROM T_TROFEOS_TOREROS WHERE A_Trofeos_Torero = ?", id);
}

}  // namespace lookup
