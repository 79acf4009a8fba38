#include "herds/Hierros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "herds/Ganaderias.h"
#include "platform/Archivos.h"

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

// Copies a file to a new uniquely named file of the folder; its path, or "".
// The copy gets the permissions a new file of the folder normally has.
QString copiaATemporal(const QString& origen, const QString& carpeta) {
  QFile entrada(origen);
  if (!entrada.open(QIODevice::ReadOnly)) return {};
  for (int intento = 0; intento < 100; ++intento) {
    QFile salida(QDir(carpeta).filePath(
        QStringLiteral("hierro_%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
    if (!salida.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (salida.exists()) continue;
      return {};
    }
    const QByteArray datos = entrada.readAll();
    if (salida.write(datos) != datos.size() || !salida.flush()) {
      salida.remove();
      return {};
    }
    return salida.fileName();
  }
  return {};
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
  const QString tmpBmp = copiaATemporal(rutaBmp, carpeta);
  const QString tmpGif = tmpBmp.isEmpty() ? QString() : copiaATemporal(gifElegido, carpeta);
  auto limpia = [&] {
    if (!tmpBmp.isEmpty()) QFile::remove(tmpBmp);
    if (!tmpGif.isEmpty()) QFile::remove(tmpGif);
  };
  if (tmpBmp.isEmpty() || tmpGif.isEmpty()) {
    limpia();
    return falla(QStringLiteral("No se pudo copiar el hierro elegido."));
  }
  if (const QString e = ApartaHierro(sigla); !e.isEmpty()) {
    limpia();
    return falla(e);
  }
  if (!ponEnSuSitio(tmpBmp, bmp) || !ponEnSuSitio(tmpGif, gif)) {
    limpia();
    return falla(QStringLiteral("No se pudo guardar el hierro en la carpeta DivHie."));
  }
  return CopiaHierroResultado::Copiado;
}

}  // namespace herds
