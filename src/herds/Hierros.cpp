#include "herds/Hierros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "herds/Ganaderias.h"
#include "platform/Archivos.h"
#include "platform/Guardado.h"

namespace herds {

QString CarpetaHierros() { return archivos::ruta(QStringLiteral("DivHie")); }

QString RutaHierro(const QString& sigla, const QString& extension) {
  if (!CompruebaSigla(sigla).isEmpty() || sigla.trimmed() != sigla) return {};
  const QString nombre = sigla + QStringLiteral("_h.") + extension;
  if (!archivos::nombreSeguro(nombre)) return {};
  return QDir(CarpetaHierros()).filePath(nombre);
}

QString GemeloGif(const QString& rutaBmp) {
  if (rutaBmp.size() < 4) return rutaBmp + QStringLiteral(".gif");
  const QString gif = rutaBmp.left(rutaBmp.size() - 4) + QStringLiteral(".gif");
  if (QFileInfo::exists(gif)) return gif;
  // The twin may have its extension in another case (HIERRO2.GIF).
  const QFileInfo f(gif);
  for (const QString& nombre : f.dir().entryList(QDir::Files))
    if (nombre.compare(f.fileName(), Qt::CaseInsensitive) == 0) return f.dir().filePath(nombre);
  return gif;
}

namespace {

QString invalida(const QString& sigla) {
  return QStringLiteral("La sigla \"%1\" no puede dar nombre a los archivos del hierro: %2").arg(sigla, kSiglaInvalida);
}

// A number n whose n.bmp and n.gif are both free, or 0 when none is.
int numeroLibre(const QDir& carpeta) {
  auto libre = [&](int n) {
    return !carpeta.exists(QStringLiteral("%1.bmp").arg(n)) && !carpeta.exists(QStringLiteral("%1.gif").arg(n));
  };
  for (int intento = 0; intento < 50; ++intento) {
    const int n = QRandomGenerator::global()->bounded(1, 1001);
    if (libre(n)) return n;
  }
  for (int n = 1; n <= 1000; ++n)
    if (libre(n)) return n;
  return 0;
}

// Copies a file to `destino`, a new file; false when it could not. The
// copy gets the permissions a new file of the folder normally has.
bool copiaA(const QString& origen, const QString& destino) {
  QFile entrada(origen);
  if (!entrada.open(QIODevice::ReadOnly)) return false;
  QFile salida(destino);
  if (!salida.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const QByteArray datos = entrada.readAll();
  if (salida.write(datos) != datos.size() || !salida.flush()) {
    salida.remove();
    return false;
  }
  return true;
}

bool ponEnSuSitio(const QString& temporal, const QString& destino) {
  QFile::remove(destino);
  return QFile::rename(temporal, destino);
}

}  // namespace

QString ApartaHierro(const QString& sigla) {
  const QString bmp = RutaHierro(sigla, QStringLiteral("bmp"));
  const QString gif = RutaHierro(sigla, QStringLiteral("gif"));
  if (bmp.isEmpty()) return invalida(sigla);
  if (!QFileInfo::exists(bmp) || !QFileInfo::exists(gif)) return {};
  const QDir carpeta(CarpetaHierros());
  const int n = numeroLibre(carpeta);
  if (n == 0) return QStringLiteral("No queda ningún número libre en la carpeta DivHie para apartar el hierro.");
  const QString nuevoBmp = carpeta.filePath(QStringLiteral("%1.bmp").arg(n));
  const QString nuevoGif = carpeta.filePath(QStringLiteral("%1.gif").arg(n));
  if (!QFile::rename(bmp, nuevoBmp)) return QStringLiteral("No se pudo apartar el hierro %1.").arg(bmp);
  if (!QFile::rename(gif, nuevoGif)) {
    QFile::rename(nuevoBmp, bmp);  // keep the pair together
    return QStringLiteral("No se pudo apartar el hierro %1.").arg(gif);
  }
  return {};
}

CopiaHierroResultado CopiaHierro(const QString& rutaBmp, const QString& sigla, QString* error) {
  auto falla = [&](const QString& motivo) {
    if (error) *error = motivo;
    return CopiaHierroResultado::Error;
  };
  const QString bmp = RutaHierro(sigla, QStringLiteral("bmp"));
  const QString gif = RutaHierro(sigla, QStringLiteral("gif"));
  if (bmp.isEmpty()) return falla(invalida(sigla));
  const QString gifElegido = GemeloGif(rutaBmp);
  if (!QFileInfo::exists(gifElegido)) return CopiaHierroResultado::FaltaGif;
  if (QFileInfo(rutaBmp) == QFileInfo(bmp) && QFileInfo(gifElegido) == QFileInfo(gif))
    return CopiaHierroResultado::Copiado;  // already the brand

  const QString carpeta = CarpetaHierros();
  QDir().mkpath(carpeta);
  // Copies first: the chosen pair may be the one about to be set aside.
  // They are the program's temporaries until they take the brand's names.
  const guardado::Temporal tmpBmp(bmp), tmpGif(gif);
  if (!copiaA(rutaBmp, tmpBmp.ruta()) || !copiaA(gifElegido, tmpGif.ruta()))
    return falla(QStringLiteral("No se pudo copiar el hierro elegido."));
  if (const QString e = ApartaHierro(sigla); !e.isEmpty()) return falla(e);
  if (!ponEnSuSitio(tmpBmp.ruta(), bmp) || !ponEnSuSitio(tmpGif.ruta(), gif))
    return falla(QStringLiteral("No se pudo guardar el hierro en la carpeta DivHie."));
  return CopiaHierroResultado::Copiado;
}

}  // namespace herds
