/*
 * Keeps the program folder and builds paths in it, chooses where file dialogs start, and replaces,
 * flushes, identifies and measures files on disk. Two values are shared for the whole run:
 * carpeta(), set by fijaCarpetaPrograma(), and ultimaCarpeta(), set by anotaCarpetaUsada(). The
 * program folder has to be set before ruta() or creaCarpetas() are used, since both read it. The
 * dialog functions prefer the last folder used and fall back to Informes or the documents folder.
 * The disk functions report failure through what they return: a reason, false, an empty text or
 * -1.
 */
#include "platform/Archivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <atomic>

#include <QDateTime>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace archivos {

namespace {
// A negative value asks the real disk; 0 or more is reported in its place for every folder.
std::atomic<qint64> espacioFingido{-1};

// A static inside a function is built at its first use, so it doesn't depend on the order in which
// other static objects start. It is empty until the folder is set.
QString& carpeta() {
  static QString c;
  return c;
}
}  // namespace

QString carpetaDesdeArgumentos(const QStringList& argumentos) {
  for (int i = 0; i < argumentos.size(); ++i) {
    const QString& a = argumentos[i];
    // A --carpeta that comes last, with no folder after it, is passed over and the search goes on
    // to the environment. The first valid argument wins.
    if (a == QLatin1String("--carpeta") && i + 1 < argumentos.size()) return argumentos[i + 1];
    // "--carpeta=" has ten characters, so "--carpeta=/datos" gives "/datos".
    if (a.startsWith(QLatin1String("--carpeta="))) return a.mid(10);
  }
  const QString env = qEnvironmentVariable("FERRUMBA_CARPETA");
  if (!env.isEmpty()) return env;
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Made absolute at once, so that a later change of the working folder doesn't move it.
void fijaCarpetaPrograma(const QString& c) { carpeta() = QDir(c).absolutePath(); }

QString carpetaPrograma() { return carpeta(); }

// QDir::filePath() returns an absolute path unchanged, so only relative names end up inside the
// folder.
QString ruta(const QString& relativa) { return QDir(carpeta()).filePath(relativa); }

void creaCarpetas() {
  QDir d(carpeta());
  d.mkpath(QStringLiteral("."));
  for (const char* sub : {"Informes", "img", "fotos", "DivHie"}) d.mkpath(QString::fromLatin1(sub));
}

// The ".." is looked for anywhere in the name, so "foto..jpg" is refused as well.
bool nombreSeguro(const QString& nombre) {
  if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..")) return false;
  for (QChar c : nombre)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32) return false;
  return !nombre.contains(QLatin1String(".."));
}

QString reemplazaArchivo(const QString& origen, const QString& destino, const QString& respaldo) {
  // The copy sits beside the destination so that the rename stays within one disk. What an earlier
  // attempt left is removed first, because QFile::copy() doesn't overwrite.
  const QString temporal = destino + QStringLiteral(".nuevo");
  QFile::remove(temporal);
  if (!QFile::copy(origen, temporal))
    return QStringLiteral("No se pudo copiar %1.").arg(QDir::toNativeSeparators(origen));
  // QFile::copy() brings the permissions of the source along; without this a read-only source
  // would leave a read-only file in place.
  QFile(temporal).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  if (QFileInfo::exists(destino)) {
    if (!respaldo.isEmpty()) {
      // The old backup goes first because the copy won't overwrite it. If the new backup fails,
      // the whole replacement is given up and `destino` stays as it was.
      QFile::remove(respaldo);
      if (!QFile::copy(destino, respaldo)) {
        QFile::remove(temporal);
        return QStringLiteral("No se pudo guardar la copia de %1.").arg(QDir::toNativeSeparators(destino));
      }
    }
  }
  // rename() over an existing file is atomic where the system allows it.
  if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(destino).constData()) != 0) {
    QFile::remove(temporal);
    return QStringLiteral("No se pudo reemplazar %1.").arg(QDir::toNativeSeparators(destino));
  }
  return {};
}

namespace {
QString& ultimaCarpeta() {
  static QString c;
  return c;
}
bool esCarpeta(const QString& c) { return !c.isEmpty() && QFileInfo(c).isDir(); }

// The program folder or one of its folders other than Informes: no dialog
// starts there.
bool propiaDelPrograma(const QString& c) {
  if (carpeta().isEmpty()) return false;
  // Inside /p, "/p" gives "." and "/p/fotos" gives "fotos": both are the program's own. "/docs"
  // gives "../docs" and is outside; on another Windows drive the result stays absolute, hence the
  // second test. Only Informes itself is excepted, not folders below it.
  const QString dentro = QDir(carpeta()).relativeFilePath(QFileInfo(c).absoluteFilePath());
  if (dentro.startsWith(QLatin1String("..")) || QFileInfo(dentro).isAbsolute()) return false;
  return dentro.compare(QLatin1String("Informes"), Qt::CaseInsensitive) != 0;
}
bool usable(const QString& c) { return esCarpeta(c) && !propiaDelPrograma(c); }

// The names the staged database and the exchange template's staging copy
// have in Informes, without extension.
bool nombreDeInformes(const QString& nombre) {
  // The comparison ignores case and the last extension, so "Ferrumba.zip" also counts.
  const QString base = QFileInfo(nombre).completeBaseName().toLower();
  return base == QLatin1String("ferrumba") || base == QLatin1String("ferrumbagenealogia");
}
}  // namespace

QString carpetaDocumentos() {
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The system may name a documents folder that doesn't exist, so it is checked before use.
  return esCarpeta(documentos) ? documentos : QDir::homePath();
}

void anotaCarpetaUsada(const QString& archivo) {
  // An empty name, as a cancelled file dialog gives, leaves the remembered folder alone.
  if (!archivo.isEmpty()) ultimaCarpeta() = QFileInfo(archivo).absolutePath();
}

QString carpetaInicial() {
  // Checked at each call, since the folder may have been removed after it was noted.
  if (usable(ultimaCarpeta())) return ultimaCarpeta();
  if (!carpeta().isEmpty() && esCarpeta(ruta(QStringLiteral("Informes")))) return ruta(QStringLiteral("Informes"));
  return carpetaDocumentos();
}

QString carpetaParaAbrir() { return usable(ultimaCarpeta()) ? ultimaCarpeta() : carpetaDocumentos(); }

QString propuestaParaGuardar(const QString& propuesta) {
  QString inicial = carpetaInicial();
  const QFileInfo fi(propuesta);
  const auto en = [&](const QString& nombre) {
    // Never proposed over the staged files that Informes keeps.
    if (QDir(inicial) == QDir(ruta(QStringLiteral("Informes"))) && nombreDeInformes(nombre)) inicial = carpetaDocumentos();
    return QDir(inicial).filePath(nombre);
  };
  if (propuesta.isEmpty()) return inicial;
  if (fi.isRelative()) return en(propuesta);
  const QString programa = carpeta();
  if (!programa.isEmpty()) {
    // Compares the folder of the proposed file. With the program in /p, "/p/fotos/a.jpg" gives
    // "fotos" and only "a.jpg" is kept, moved to the starting folder; "/docs/a.jpg" gives
    // "../docs" and stays as proposed.
    const QString dentro = QDir(programa).relativeFilePath(fi.absolutePath());
    if (dentro == QLatin1String(".") || (!dentro.startsWith(QLatin1String("..")) && QFileInfo(dentro).isRelative()))
      return en(fi.fileName());
  }
  return propuesta;
}

bool vuelcaADisco(const QString& ruta) {
#ifdef Q_OS_UNIX
  // Read-only is enough for fsync() and is the only way to open a folder, whose list of names has
  // to be flushed too for a rename to last.
  const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
#else
  QFile f(ruta);
  if (QFileInfo(ruta).isDir()) return true;  // the system keeps folder entries itself
  // ExistingOnly keeps a wrong path from creating an empty file.
  if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
  return f.flush();
#endif
}

QString identidad(const QString& ruta) {
  const QFileInfo fi(ruta);
  if (!fi.exists()) return {};
  // The system can give a deleted file's number to a new one, so the creation time is added to
  // tell them apart. Where it isn't known, that part stays empty.
  const QDateTime nacido = fi.birthTime();
  const QString cuando = nacido.isValid() ? QString::number(nacido.toMSecsSinceEpoch()) : QString();
#ifdef Q_OS_UNIX
  struct stat st {};
  if (::stat(QFile::encodeName(ruta).constData(), &st) != 0) return {};
  return QStringLiteral("%1:%2").arg(quint64(st.st_ino)).arg(cuando);
#else
  // Access 0 asks only for the file's data sheet, the share flags let it open while others use the
  // file, and FILE_FLAG_BACKUP_SEMANTICS is needed to open a folder.
  HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(ruta).utf16()), 0,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  BY_HANDLE_FILE_INFORMATION info{};
  const bool bien = GetFileInformationByHandle(h, &info);
  CloseHandle(h);
  if (!bien) return {};
  // The two halves make one 64-bit number: high 1 and low 5 give 4294967301. The cast comes before
  // the shift, which would not fit in 32 bits. The volume's serial is added because the number is
  // unique only within its volume.
  return QStringLiteral("%1:%2:%3").arg(quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow).arg(cuando).arg(
      info.dwVolumeSerialNumber);
#endif
}

bool renombraEncima(const QString& de, const QString& a) {
#ifdef Q_OS_UNIX
  return ::rename(QFile::encodeName(de).constData(), QFile::encodeName(a).constData()) == 0;
#else
  // Without MOVEFILE_REPLACE_EXISTING an existing target makes it fail. MOVEFILE_WRITE_THROUGH
  // returns only once the move is on disk. Copying isn't allowed here, so a file can't go to
  // another volume this way.
  return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(de).utf16()),
                     reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(a).utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#endif
}

qint64 espacioLibre(const QString& carpeta) {
  if (const qint64 f = espacioFingido.load(); f >= 0) return f;
  // Climbs until a folder exists, as QStorageInfo needs a real path. It ends at the root, whose
  // path() is itself.
  QString ruta = carpeta;
  while (!QFileInfo::exists(ruta) && QFileInfo(ruta).path() != ruta) ruta = QFileInfo(ruta).path();
  const QStorageInfo disco(ruta);
  return disco.isValid() ? disco.bytesAvailable() : -1;
}

bool discoLleno(const QString& carpeta, qint64 bytes) {
  const qint64 libre = espacioLibre(carpeta);
  // An unknown size (-1) doesn't count as full. At least 1 << 20 = 1048576 bytes are asked for, so
  // with `bytes` 0 a disk with 500000 free is full.
  return libre >= 0 && libre < std::max<qint64>(bytes, qint64(1) << 20);
}

namespace pruebas {
void fijaEspacioLibre(qint64 bytes) { espacioFingido = bytes; }
}  // namespace pruebas

}  // namespace archivos
