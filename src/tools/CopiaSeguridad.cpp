#include "tools/CopiaSeguridad.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "core/Arranque.h"
#include "platform/Archivos.h"
#include "platform/Db.h"
#include "platform/LectorBase.h"
#include "tools/Conversion.h"
#include "tools/CopiaSeguridadAutomatica.h"
#include "ui/Progreso.h"

namespace tools {

namespace {

const QString kBaseDatos = QStringLiteral("ferrumba.imp");
const QString kCancelado = QStringLiteral("Cancelado por el usuario.");

// A name inside an archive that points outside it, whatever its last part.
bool nombreFuera(const QString& nombre) {
  QString n = nombre;
  n.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (n.startsWith(QLatin1Char('/')) || (n.size() >= 2 && n[1] == QLatin1Char(':'))) return true;
  return n.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// Converts the older program's database extracted at `ruta` into one of
// ours, which takes its place. "" when done, else the reason for the user
// (kCancelado on a cancel); nothing but `ruta` is left behind.
QString convierteCopiaAnterior(const QString& ruta, const QString& archivo, ui::Avance* avance) {
  const QString convertida = ruta + QStringLiteral(".convertida");
  // The reader names the extracted file; the user knows the archive.
  const auto noConvertida = [&](QString por) {
    por.replace(QDir::toNativeSeparators(ruta), QDir::toNativeSeparators(archivo));
    if (!por.endsWith(QLatin1Char('.'))) por += QLatin1Char('.');
    return QStringLiteral("La copia de seguridad de la versión anterior del programa no se ha podido convertir: %1 "
                          "No se ha restaurado nada.")
        .arg(por);
  };
  try {
    auto lector = lectura::AbreLector(ruta);
    ConvierteBaseDatos(*lector, convertida, archivos::carpetaPrograma(), avance);
  } catch (const ui::Cancelado&) {
    return kCancelado;
  } catch (const db::Error& e) {
    return noConvertida(e.mensaje());
  } catch (const std::exception& e) {
    return noConvertida(QString::fromLocal8Bit(e.what()));
  }
  if (!QFile::remove(ruta) || !QFile::rename(convertida, ruta)) {
    QFile::remove(convertida);
    return QStringLiteral("No se puede escribir en la carpeta \"%1\".")
        .arg(QDir::toNativeSeparators(QFileInfo(ruta).path()));
  }
  return {};
}

}  // namespace

QString NombreCopiaDatos() { return QFileInfo(NombreCopiaAutomatica(QString(), QDateTime::currentDateTime())).fileName(); }

QString CopiaDatos(const QString& archivo, const comprimido::Avance& avance) {
  return ComprimeBaseDatos(archivo, avance);
}

QStringList FotografiasACopiar() {
  const QDir fotos(archivos::ruta(QStringLiteral("fotos")));
  QStringList r;
  for (const QFileInfo& fi : fotos.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name)) r << fi.filePath();
  return r;
}

QString CopiaFotografias(const QString& archivo, const comprimido::Avance& avance) {
  const QStringList fotos = FotografiasACopiar();
  if (fotos.isEmpty()) return QStringLiteral("No hay fotografías que copiar.");
  QVector<comprimido::Entrada> entradas;
  entradas.reserve(fotos.size());
  for (const QString& f : fotos) entradas.append({f, QStringLiteral("fotos/") + QFileInfo(f).fileName()});
  return comprimido::crea(archivo, entradas, avance);
}

QString RestauraDatos(const QString& archivo, ui::Avance* avance) {
  if (!QFileInfo(archivo).isFile()) return QStringLiteral("El archivo solicitado no existe.");
  const QString noEsCopia =
      QStringLiteral("El archivo elegido no es una copia de seguridad de los datos de Ferrumba. No se ha restaurado "
                     "nada.");
  QString error;
  const QVector<comprimido::Contenido> entradas = comprimido::contenido(archivo, &error);
  if (!error.isEmpty())
    return QStringLiteral("El archivo elegido está dañado o no es una copia de seguridad. No se ha restaurado nada.");
  const comprimido::Contenido* base = nullptr;
  int archivosDentro = 0;
  for (const comprimido::Contenido& c : entradas) {
    if (c.enlace || nombreFuera(c.nombre)) return noEsCopia;
    if (c.carpeta) continue;
    ++archivosDentro;
    if (comprimido::nombreBase(c.nombre).compare(kBaseDatos, Qt::CaseInsensitive) == 0) base = &c;
  }
  if (archivosDentro != 1 || !base) return noEsCopia;

  const QString informes = archivos::ruta(QStringLiteral("Informes"));
  if (!QDir().mkpath(informes))
    return QStringLiteral("No se puede escribir en la carpeta \"%1\".").arg(QDir::toNativeSeparators(informes));
  const qint64 libre = comprimido::espacioLibre(informes);
  const qint64 maximo = libre < 0 ? base->tamano : std::min(base->tamano, libre - kReservaRestauracion);
  if (maximo < base->tamano)
    return QStringLiteral("No hay espacio suficiente en el disco para restaurar la copia de seguridad. No se ha "
                          "restaurado nada.");

  QTemporaryFile temporal(QDir(informes).filePath(QStringLiteral(".restaurando-XXXXXX.imp")));
  if (!temporal.open())
    return QStringLiteral("No se puede escribir en la carpeta \"%1\".").arg(QDir::toNativeSeparators(informes));
  temporal.close();
  const QString ruta = temporal.fileName();
  if (avance) avance->total(1000);
  const comprimido::Avance fraccion = [avance](double f) {
    if (!avance) return true;
    avance->hecho(int(f * 1000));
    return !avance->cancelado();
  };
  error = comprimido::extraeEntrada(archivo, base->nombre, ruta, maximo, fraccion);
  if (error == kCancelado) return error;
  if (!error.isEmpty())
    return QStringLiteral("El archivo elegido está dañado o no es una copia de seguridad. No se ha restaurado nada.");
  // The older program's backup is converted into one of ours, whose check
  // ends the conversion.
  const bool jet = lectura::ClaseDeArchivo(ruta) == lectura::Clase::Jet;
  if (jet && !(error = convierteCopiaAnterior(ruta, archivo, avance)).isEmpty()) return error;
  const QString motivo = jet ? QString() : core::CompruebaBaseRestaurada(ruta);
  for (const char* sufijo : {"-wal", "-shm"}) QFile::remove(ruta + QString::fromLatin1(sufijo));
  if (!motivo.isEmpty())
    return QStringLiteral("La copia de seguridad no se puede restaurar (%1). No se ha restaurado nada.").arg(motivo);
  if (avance && avance->cancelado()) return kCancelado;

  // Only now does it take the staged file's place.
  const QString pendiente = QDir(informes).filePath(kBaseDatos);
  const QString apartada = pendiente + QStringLiteral(".anterior");
  QFile::remove(apartada);
  const bool habia = QFileInfo::exists(pendiente);
  if (habia && !QFile::rename(pendiente, apartada))
    return QStringLiteral("No se puede reemplazar \"%1\".").arg(QDir::toNativeSeparators(pendiente));
  if (!QFile::rename(ruta, pendiente)) {
    if (habia) QFile::rename(apartada, pendiente);
    return QStringLiteral("No se puede escribir \"%1\".").arg(QDir::toNativeSeparators(pendiente));
  }
  temporal.setAutoRemove(false);
  QFile::remove(apartada);
  archivos::vuelcaADisco(pendiente);
  archivos::vuelcaADisco(informes);
  return {};
}

QString RestauraFotografias(const QString& archivo, const comprimido::Avance& avance) {
  if (!QFileInfo(archivo).isFile()) return QStringLiteral("El archivo solicitado no existe.");
  comprimido::Opciones opciones;
  opciones.soloNombreBase = true;
  opciones.limites.reservaLibre = kReservaRestauracion;
  return comprimido::extrae(archivo, archivos::ruta(QStringLiteral("fotos")), avance, opciones);
}

}  // namespace tools
