#include "core/Carpetas.h"

#include <QDir>
#include <QFile>

#include "platform/Archivos.h"
#include "platform/Dialogos.h"
#include "platform/Guardado.h"

namespace core {

QString EligeCarpeta(const QString& titulo) {
  return dlg::dialogos().elegirCarpeta(titulo, archivos::carpetaPrograma());
}

bool CompruebaEscrituraCarpeta(const QString& carpeta) {
  if (carpeta.isEmpty() || !QDir(carpeta).exists()) return false;
  // A temporary name of our own, so that no file of the user is overwritten.
  const guardado::Temporal prueba(QDir(carpeta).filePath(QStringLiteral("prueba")));
  QFile f(prueba.ruta());
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const bool escrito = f.write("test\n") == 5 && f.flush();
  f.close();
  return QFile::remove(prueba.ruta()) && escrito;
}

}  // namespace core
