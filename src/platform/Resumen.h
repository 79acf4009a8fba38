#pragma once
// Digests of texts and files (QCryptographicHash), as lowercase hexadecimal.

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

namespace resumen {

// The digest of the bytes: 32 hex digits for MD5.
QString hex(const QByteArray& datos, QCryptographicHash::Algorithm a = QCryptographicHash::Md5);
// The digest of a file's bytes; "" when it cannot be read.
QString hexArchivo(const QString& ruta, QCryptographicHash::Algorithm a = QCryptographicHash::Md5);

}  // namespace resumen
