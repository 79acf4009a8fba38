#include "core/Carpetas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "platform/Archivos.h"
#include "platform/Dialogos.h"

namespace core {

QString EligeCarpeta(const QString& titulo) {
  return dlg::dialogos().elegirCarpeta(titulo, archivos::carpetaPrograma());
}

bool CompruebaEscrituraCarpeta(const QString& carpeta) {
  if (carpeta.isEmpty() || !QDir(carpeta).exists()) return false;
  // A file name of our own, so that no file of the user is overwritten.
  QTemporaryFile f(QDir(carpeta).filePath(QStringLiteral("__test_XXXXXX.tmp")));
  f.setAutoRemove(false);
  if (!f.open()) return false;
  const QString ruta = f.fileName();
  const bool escrito = f.write("test\n") == 5 && f.flush();
  f.close();
  return QFile::remove(ruta) && escrito;
}

}  // namespace core
