/*
 * Writes the data and photo archives and restores them. A data restore goes through stages: the
 * archive's list is examined, its single database is extracted to a temporary file in Informes,
 * reconstruye turns that file into one built from the current schema, and renames put it where the
 * next start looks for it. Until those renames the staged database is untouched, so the earlier
 * stages can simply return their reason. Photos need no rebuild and are extracted straight into
 * their folder, filtered by the same test that recognises them.
 */
#include "tools/CopiaSeguridad.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtDebug>
#include <future>
#include <optional>

#include "core/Arranque.h"
#include "platform/Archivos.h"
#include "platform/Db.h"
#include "platform/LectorBase.h"
#include "tools/Conversion.h"
#include "tools/CopiaSeguridadAutomatica.h"
#include "tools/Reconstruccion.h"
#include "ui/Progreso.h"

namespace tools {

namespace {

const QString kBaseDatos = QStringLiteral("ferrumba.imp");
const QString kCancelado = QStringLiteral("Cancelado por el usuario.");

// A name inside an archive that points outside it, whatever its last part.
bool nombreFuera(const QString& nombre) {
  QString n = nombre;
  // With one kind of separator the tests below cover both styles: "C:\x" falls to the colon and
  // "a\..\b" to its middle part. A name such as "a..b" passes, since only a whole part equal to
  // ".." counts.
  n.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (n.startsWith(QLatin1Char('/')) || (n.size() >= 2 && n[1] == QLatin1Char(':'))) return true;
  return n.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

const QString kNoEsCopia = QStringLiteral(
    "El archivo elegido no es una copia de seguridad de los datos de Ferrumba. No se ha restaurado nada.");
const QString kDanada =
    QStringLiteral("El archivo elegido está dañado o no es una copia de seguridad. No se ha restaurado nada.");

// The largest database a data backup may bring.
constexpr qint64 kBaseMaxima = qint64(4) << 30;

// Rebuilds the database extracted at `ruta` as one of ours made from our
// own schema, which takes its place: a backup of ours is copied inside the
// engine, one of the older program (Jet) read and converted. "" when done,
// else the reason for the user (kCancelado on a cancel); nothing but `ruta`
// is left behind.
QString reconstruye(const QString& ruta, const QString& archivo, bool jet, ui::Avance* avance, QString* aviso) {
  // Built beside the extracted file, so that the final rename stays within one folder.
  const QString nueva = ruta + QStringLiteral(".nueva");
  // The reader names the extracted file; the user knows the archive.
  const auto noConvertida = [&](QString por) {
    por.replace(QDir::toNativeSeparators(ruta), QDir::toNativeSeparators(archivo));
    if (!por.endsWith(QLatin1Char('.'))) por += QLatin1Char('.');
    return jet ? QStringLiteral("La copia de seguridad de la versión anterior del programa no se ha podido convertir: "
                                "%1 No se ha restaurado nada.")
                     .arg(por)
               : QStringLiteral("La copia de seguridad no se puede restaurar: %1 No se ha restaurado nada.").arg(por);
  };
  const auto rechazada = [](const QString& motivo) {
    return QStringLiteral("La copia de seguridad no se puede restaurar (%1). No se ha restaurado nada.").arg(motivo);
  };
  // The verdict of the page and record check, waited for: the refusal when
  // the file is damaged. Every way out of here waits for it; the user's
  // cancel stops it at once.
  std::future<QString> paginas;
  const auto danada = [&]() -> std::optional<QString> {
    // The future is valid only while a started check has not been collected. For a Jet file, or on
    // a second call, there is no verdict to wait for and the caller's own reason stands.
    if (!paginas.valid()) return std::nullopt;
    const QString motivo = paginas.get();
    if (motivo.isEmpty()) return std::nullopt;
    return rechazada(motivo);
  };
  try {
    if (jet) {
      auto lector = lectura::AbreLector(ruta);
      // A Jet file that gives no program version is refused before any conversion starts.
      if (!VersionDelPrograma(*lector)) return kNoEsCopia;
      if (avance) avance->rotulo(QStringLiteral("Convirtiendo la copia de seguridad..."));
      const ResultadoConversion hecha = ConvierteBaseDatos(*lector, nueva, archivos::carpetaPrograma(), avance);
      if (aviso) *aviso = AvisoConversion(hecha);
    } else {
      if (avance) avance->rotulo(QStringLiteral("Comprobando la copia de seguridad..."));
      // The page and record check reads the whole file: it runs on a
      // worker of its own while the file is read and rebuilt, and what it
      // finds goes before anything else. The file is opened here first, so
      // that it is in its final journal mode before both read it (one that
      // cannot be opened is told by the checks).
      try {
        db::Database::en(ruta);
      } catch (const db::Error&) {
      }
      // The worker keeps its own copy of the path but only the pointer to `avance`, which must
      // therefore live until the verdict is collected. Without `avance` the check is never told to
      // stop.
      paginas = std::async(std::launch::async, [ruta, avance] {
        return core::CompruebaPaginasBaseRestaurada(ruta, [avance] { return avance && avance->cancelado(); });
      });
      const QString esquema = core::CompruebaBaseRestaurada(ruta, false);
      // A refusal here still waits for the page check: damage may be the real cause of a wrong
      // schema, so its reason goes first.
      if (!esquema.isEmpty()) return danada().value_or(rechazada(esquema));
      std::optional<QString> version;
      {
        // The inner block closes the reader before the rebuild opens the same file.
        auto lector = lectura::AbreLector(ruta);
        version = VersionDelPrograma(*lector);
      }
      if (!version) return danada().value_or(kNoEsCopia);
      if (VersionPosterior(*version))
        return danada().value_or(
            QStringLiteral("La copia de seguridad es de una versión posterior del programa (%1) y esta versión "
                           "no la puede restaurar. No se ha restaurado nada.")
                .arg(*version));
      if (avance) avance->rotulo(QStringLiteral("Preparando los datos restaurados..."));
      ReconstruyeBaseDatos(ruta, nueva, archivos::carpetaPrograma(), avance);
      // The rebuild can end before the page check does. A copy made from a damaged file is deleted
      // even though it was completed.
      if (const auto d = danada()) {
        QFile::remove(nueva);
        return *d;
      }
    }
  } catch (const ui::Cancelado&) {
    // The worker polls the same cancel, so this wait is short. A reason for damage still goes
    // before the cancel message.
    return danada().value_or(kCancelado);
  } catch (const db::Error& e) {
    // The technical detail goes to the log alone; the user reads the message with the archive's
    // name in it.
    if (!e.detalle().isEmpty()) qWarning().noquote() << "Restauración de" << archivo << ":" << e.detalle();
    return danada().value_or(noConvertida(e.mensaje()));
  } catch (const std::exception& e) {
    qWarning().noquote() << "Restauración de" << archivo << ":" << e.what();
    return danada().value_or(noConvertida(QStringLiteral("el archivo está dañado")));
  }
  // The connection is closed before its file is replaced. The side files go too, because the
  // rebuilt database takes this same name and the engine would pair it with a journal left from
  // the old one.
  db::Database::cierra(ruta);
  for (const char* sufijo : {"-wal", "-shm", "-journal"}) QFile::remove(ruta + QString::fromLatin1(sufijo));
  // The rename is tried only once the old file is gone. If either step fails the rebuilt copy is
  // deleted, and the caller's temporary file object clears up `ruta`.
  if (!QFile::remove(ruta) || !QFile::rename(nueva, ruta)) {
    QFile::remove(nueva);
    return QStringLiteral("No se puede escribir en la carpeta \"%1\".")
        .arg(QDir::toNativeSeparators(QFileInfo(ruta).path()));
  }
  return {};
}

}  // namespace

// Takes the automatic backup's name for the present moment, without any folder.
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
  if (fotos.isEmpty()) return kSinFotografias;
  QVector<comprimido::Entrada> entradas;
  entradas.reserve(fotos.size());
  // The "fotos/" prefix is what EsFotoDeCopia looks for at a restore; photos stored without it
  // would not be recognised.
  for (const QString& f : fotos) entradas.append({f, QStringLiteral("fotos/") + QFileInfo(f).fileName()});
  return comprimido::crea(archivo, entradas, avance);
}

QString RestauraDatos(const QString& archivo, ui::Avance* avance, QString* aviso) {
  // Cleared first, so that an early return does not leave the text of a previous restore.
  if (aviso) aviso->clear();
  if (!QFileInfo(archivo).isFile()) return QStringLiteral("El archivo solicitado no existe.");
  QString error;
  const QVector<comprimido::Contenido> entradas = comprimido::contenido(archivo, &error);
  if (!error.isEmpty()) return kDanada;
  const comprimido::Contenido* base = nullptr;
  int archivosDentro = 0;
  for (const comprimido::Contenido& c : entradas) {
    // One link or one name pointing outside refuses the whole archive, even if that entry would
    // never be extracted.
    if (c.enlace || nombreFuera(c.nombre)) return kNoEsCopia;
    if (c.carpeta) continue;
    // Folders are not counted but every file is, so two databases, or one beside a stray text
    // file, make 2 and are refused below.
    ++archivosDentro;
    if (comprimido::nombreBase(c.nombre).compare(kBaseDatos, Qt::CaseInsensitive) == 0) base = &c;
  }
  if (archivosDentro != 1 || !base) return kNoEsCopia;

  const QString informes = archivos::ruta(QStringLiteral("Informes"));
  if (!QDir().mkpath(informes))
    return QStringLiteral("No se puede escribir en la carpeta \"%1\".").arg(QDir::toNativeSeparators(informes));
  // Made in the folder where the result will stay, so that it can be renamed into place instead of
  // copied.
  QTemporaryFile temporal(QDir(informes).filePath(QStringLiteral(".restaurando-XXXXXX.imp")));
  if (!temporal.open())
    return QStringLiteral("No se puede escribir en la carpeta \"%1\".").arg(QDir::toNativeSeparators(informes));
  // Closed so that others can write to it by name; the object still deletes the file on every
  // return before setAutoRemove(false).
  temporal.close();
  const QString ruta = temporal.fileName();
  // The engine's side files of the extracted file go with it, whatever the
  // outcome.
  struct SinDiarios {
    QString ruta;
    ~SinDiarios() {
      for (const char* sufijo : {"-wal", "-shm", "-journal"}) QFile::remove(ruta + QLatin1String(sufijo));
    }
  } sinDiarios{ruta};
  // Extraction reports a fraction, shown in thousandths: 0.256 becomes 256.
  if (avance) avance->total(1000);
  const comprimido::Avance fraccion = [avance](double f) {
    if (!avance) return true;
    avance->hecho(int(f * 1000));
    return !avance->cancelado();
  };
  // The extracted file and its rebuilt copy, side by side.
  comprimido::Limites limites;
  limites.totalMaximo = kBaseMaxima;
  // Extraction must leave room for the rebuilt copy as well as the fixed reserve: a database of
  // 300 MiB needs 500 MiB still free once it is extracted.
  limites.reservaLibre = kReservaRestauracion + base->tamano;
  comprimido::Fallo fallo = comprimido::Fallo::Ninguno;
  error = comprimido::extraeEntrada(archivo, base->nombre, ruta, limites, fraccion, &fallo);
  switch (fallo) {
    case comprimido::Fallo::Ninguno:
      break;
    case comprimido::Fallo::Cancelado:
      return kCancelado;
    case comprimido::Fallo::SinEspacio:
      return QStringLiteral("No hay espacio suficiente en el disco para restaurar la copia de seguridad. No se ha "
                            "restaurado nada.");
    case comprimido::Fallo::Demasiado:
      return QStringLiteral("El archivo elegido no es una copia de seguridad válida: al extraerla ocuparía "
                            "demasiado. No se ha restaurado nada.");
    // Failures without a case of their own are all told as a damaged archive.
    default:
      return kDanada;
  }
  // Both kinds of backup use the same name inside the archive, so the extracted file decides
  // whether it is converted or rebuilt.
  const lectura::Clase clase = lectura::ClaseDeArchivo(ruta);
  if (clase == lectura::Clase::Desconocida)
    return QStringLiteral("La copia de seguridad no se puede restaurar (no es una base de datos). No se ha "
                          "restaurado nada.");
  // On success `ruta` no longer holds the extracted file but the rebuilt one, under the same name.
  if (!(error = reconstruye(ruta, archivo, clase == lectura::Clase::Jet, avance, aviso)).isEmpty()) return error;
  // The last point at which a cancel is heard; the renames that follow run to their end.
  if (avance && avance->cancelado()) return kCancelado;

  // Only now does it take the staged file's place.
  const QString pendiente = QDir(informes).filePath(kBaseDatos);
  const QString apartada = pendiente + QStringLiteral(".anterior");
  // A leftover from an earlier run would block the rename, because QFile::rename does not
  // overwrite.
  QFile::remove(apartada);
  const bool habia = QFileInfo::exists(pendiente);
  if (habia && !QFile::rename(pendiente, apartada))
    return QStringLiteral("No se puede reemplazar \"%1\".").arg(QDir::toNativeSeparators(pendiente));
  if (!QFile::rename(ruta, pendiente)) {
    // Puts the database staged earlier back, so that a failed restore does not lose it.
    if (habia) QFile::rename(apartada, pendiente);
    return QStringLiteral("No se puede escribir \"%1\".").arg(QDir::toNativeSeparators(pendiente));
  }
  // The file now lives under its final name and is no longer the temporary object's to delete.
  temporal.setAutoRemove(false);
  // The earlier staged database goes only once the new one stands in its place.
  QFile::remove(apartada);
  // The file goes to disk first, then the folder that holds its new name.
  archivos::vuelcaADisco(pendiente);
  archivos::vuelcaADisco(informes);
  return {};
}

bool EsFotoDeCopia(const QString& nombre) {
  static const QStringList extensiones = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                          QStringLiteral("png"), QStringLiteral("gif"),  QStringLiteral("tif"),
                                          QStringLiteral("tiff")};
  QString n = nombre;
  n.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QStringList partes = n.split(QLatin1Char('/'));
  // The folder directly above must be fotos, in any case: "Fotos\toro.JPG" is accepted, while
  // "toro.jpg" and "fotos/sub/toro.jpg" are not.
  if (partes.size() < 2 || partes[partes.size() - 2].compare(QStringLiteral("fotos"), Qt::CaseInsensitive) != 0)
    return false;
  const QString archivo = partes.last();
  if (archivo.startsWith(QLatin1Char('.'))) return false;
  return extensiones.contains(QFileInfo(archivo).suffix().toLower());
}

QString RestauraFotografias(const QString& archivo, const comprimido::Avance& avance) {
  if (!QFileInfo(archivo).isFile()) return QStringLiteral("El archivo solicitado no existe.");
  QString error;
  const QVector<comprimido::Contenido> entradas = comprimido::contenido(archivo, &error);
  if (!error.isEmpty()) return QStringLiteral("El archivo elegido está dañado o no es una copia de seguridad.");
  bool hayFotos = false;
  for (const comprimido::Contenido& c : entradas) {
    // A database in any folder of the archive refuses it, even when there are photos beside it.
    if (!c.carpeta && comprimido::nombreBase(c.nombre).compare(kBaseDatos, Qt::CaseInsensitive) == 0)
      return QStringLiteral("El archivo elegido es una copia de seguridad de los datos, no de las fotografías.");
    hayFotos = hayFotos || (!c.carpeta && EsFotoDeCopia(c.nombre));
  }
  if (!hayFotos) return QStringLiteral("El archivo elegido no contiene fotografías.");
  comprimido::Opciones opciones;
  // Drops the stored folder, so "fotos/toro.jpg" lands as toro.jpg and not in a second fotos
  // folder inside the first.
  opciones.soloNombreBase = true;
  opciones.limites.reservaLibre = kReservaRestauracion;
  // The same test that found a photo above chooses what is extracted, so the two cannot disagree.
  opciones.acepta = EsFotoDeCopia;
  return comprimido::extrae(archivo, archivos::ruta(QStringLiteral("fotos")), avance, opciones);
}

}  // namespace tools
