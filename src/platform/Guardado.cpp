/*
 * Saves files so that a target takes its new content only once that content has been written
 * whole. guardaComo asks for a path, escribeSeguro has the caller's writer fill a temporary in the
 * target's folder, and the temporary is flushed and renamed. Salida is the output device that
 * remembers a failure until termina reports it, and causaEscritura probes the file system to find
 * the reason shown to the user. A table guarded by a mutex links each live temporary to its
 * target: messages use it to name the user's file, and the cleanup of old leftovers uses it to
 * spare temporaries in use.
 */
#include "platform/Guardado.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QtDebug>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/Archivos.h"
#include "platform/Db.h"
#include "platform/Dialogos.h"

namespace guardado {

namespace {
// Bytes a file written through Salida may reach before the disk is treated as full; negative means
// no limit. It is atomic because saves may run on other threads.
std::atomic<qint64> capacidad{-1};

// An empty function here means that documents go to the system's own opener.
std::function<bool(const QString&)>& abridor() {
  static std::function<bool(const QString&)> a;
  return a;
}

// The first extension of a filter ("*.pdf" gives "pdf"), or "".
QString extension(const QString& filtro) {
  // Only letters and digits count, so "*.*" gives "", and "*.jpg;*.png" gives "jpg".
  static const QRegularExpression re(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const auto m = re.match(filtro);
  return m.hasMatch() ? m.captured(1) : QString();
}

bool renombra(const QString& origen, const QString& destino) {
#ifdef Q_OS_WIN
  // QFile::rename does not overwrite an existing file, so the target has to go first.
  QFile::remove(destino);
  return QFile::rename(origen, destino);
#else
  // The POSIX rename replaces an existing target in one step, but only within one file system; the
  // temporary lies in the target's folder for that reason.
  return std::rename(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) == 0;
#endif
}
// The files of the program folder that a save never replaces, in lower case.
const QStringList& archivosPropios() {
  // The names are in lower case because destinoProhibido compares lowered paths; a name added with
  // a capital would not match there.
  static const QStringList l = [] {
    QStringList r;
    for (const char* base : {"ferrumba.imp", "ferrumbagenealogia.imp"})
      for (const char* resto : {"", "-wal", "-shm", "-journal"})
        r << QString::fromLatin1(base) + QString::fromLatin1(resto);
    r << QStringLiteral("ferrumba.clave") << QStringLiteral("ferrumba.lock");
    return r;
  }();
  return l;
}

// Folders of the program folder whose content is the program's.
bool carpetaPropia(const QString& nombre) {
  return nombre == QLatin1String("fotos") || nombre == QLatin1String("divhie") || nombre == QLatin1String("img");
}

// The path with every link followed: the link itself when the last part is
// one (also when it points nowhere), then the deepest folder that exists
// made canonical and the rest appended.
QString resuelta(const QString& ruta) {
  QString r = QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
  // The last part is followed by hand because canonicalFilePath gives "" for a link that points
  // nowhere. The limit of 32 ends a circle of links.
  for (int i = 0; i < 32 && QFileInfo(r).isSymLink(); ++i) {
    const QString destino = QFileInfo(r).symLinkTarget();
    if (destino.isEmpty()) break;
    r = QDir::cleanPath(destino);
  }
  QStringList resto;
  QString existente = r;
  // Climbs to the deepest part that exists. If /a/enlace links to /b, then /a/enlace/nueva/x.pdf
  // stops at /a/enlace, keeps "nueva" and "x.pdf" aside, and ends as /b/nueva/x.pdf.
  while (!QFileInfo::exists(existente)) {
    const QFileInfo fi(existente);
    const QString padre = fi.absolutePath();
    // The root is its own parent, so the climb ends there.
    if (padre == existente) break;
    resto.prepend(fi.fileName());
    existente = padre;
  }
  const QString canonica = QFileInfo(existente).canonicalFilePath();
  QString base = canonica.isEmpty() ? existente : canonica;
  for (const QString& parte : resto) base = QDir(base).filePath(parte);
  return QDir::cleanPath(base);
}

// Compares the files themselves and not their names. When the system reports an error, for
// instance because neither exists, the answer is false.
bool mismoArchivo(const QString& a, const QString& b) {
  std::error_code e;
  return std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(a).toStdString()),
                                     std::filesystem::path(QFile::encodeName(b).toStdString()), e) &&
         !e;
}

}  // namespace

// Gives "" when the path may be written, otherwise the message for the user. It checks by location
// first, with links resolved, and then by file identity.
QString destinoProhibido(const QString& ruta) {
  const QString programa = archivos::carpetaPrograma();
  if (programa.isEmpty() || ruta.isEmpty()) return {};
  const QString motivo =
      QStringLiteral("\"%1\" es un archivo del propio programa (su base de datos, su clave o sus carpetas de fotos, "
                     "hierros e imágenes) y no se puede sustituir. Elija otro nombre u otra carpeta.")
          .arg(QDir::toNativeSeparators(ruta));
  // Letter case ignored: on some systems FERRUMBA.IMP is the database too.
  const QString dentro =
      QDir(resuelta(programa).toLower()).relativeFilePath(resuelta(ruta).toLower());
  // Only paths inside the program folder pass this test. One outside starts with ".." or, on
  // another Windows drive, stays absolute; "." is the folder itself.
  if (dentro != QLatin1String(".") && !dentro.startsWith(QLatin1String("../")) && dentro != QLatin1String("..") &&
      QFileInfo(dentro).isRelative()) {
    // With the program in /app, /app/Fotos/a.jpg gives "fotos/a.jpg" and is refused by its first
    // part, while /app/lista.pdf passes.
    const QStringList partes = dentro.split(QLatin1Char('/'));
    if (carpetaPropia(partes.first())) return motivo;
    if (partes.size() == 1 && archivosPropios().contains(partes.first())) return motivo;
    // The staged database and the template's staging copy in Informes.
    if (partes.size() == 2 && partes.first() == QLatin1String("informes") && archivosPropios().contains(partes.last()))
      return motivo;
  }
  // A hard link shares the file under another name.
  if (QFileInfo(ruta).isFile())
    for (const QString& propio : archivosPropios())
      if (mismoArchivo(ruta, QDir(programa).filePath(propio))) return motivo;
  return {};
}

// Turns "PDF|*.pdf|Imagen|*.jpg;*.png" into "PDF (*.pdf);;Imagen (*.jpg *.png)". A filter without
// a bar is taken to be in Qt's form already, and a last piece without a partner is dropped.
QString filtroQt(const QString& filtro) {
  if (!filtro.contains(QLatin1Char('|'))) return filtro;
  const QStringList partes = filtro.split(QLatin1Char('|'));
  QStringList r;
  for (int i = 0; i + 1 < partes.size(); i += 2)
    r << QStringLiteral("%1 (%2)").arg(partes[i], QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
  return r.join(QStringLiteral(";;"));
}

// Gives "" whenever there is nothing to save to: the dialog was dismissed, the target is
// forbidden, or the user declined to replace the file.
QString pideRuta(const QString& titulo, const QString& propuesta, const QString& filtro) {
  QString ruta = dlg::dialogos().guardarArchivo(titulo, propuesta, filtroQt(filtro));
  if (ruta.isEmpty()) return {};
  const QString ext = extension(filtro);
  // The extension is added before the checks below, so that they judge the final name: "lista" may
  // be free while "lista.pdf" exists. A name that already has a suffix is kept.
  if (!ext.isEmpty() && QFileInfo(ruta).suffix().isEmpty()) ruta += QLatin1Char('.') + ext;
  if (const QString prohibido = destinoProhibido(ruta); !prohibido.isEmpty()) {
    dlg::dialogos().mensaje({titulo, prohibido, dlg::Botones::Aceptar, dlg::Icono::Critico});
    return {};
  }
  if (QFileInfo::exists(ruta)) {
    const auto r = dlg::dialogos().mensaje(
        {titulo,
         QStringLiteral("El archivo \"%1\" ya existe. ¿Desea reemplazarlo?").arg(QDir::toNativeSeparators(ruta)),
         dlg::Botones::SiNo, dlg::Icono::Pregunta});
    if (r != dlg::Respuesta::Si) return {};
  }
  return ruta;
}

namespace {

// The temporaries the saves of this program are writing now, each with the
// file it stands for.
struct EnUso {
  // Guards rutas. Keys and values are paths as limpia gives them, so a lookup must use that form
  // too.
  QMutex m;
  std::map<QString, QString> rutas;
};
EnUso& enUso() {
  static EnUso e;
  return e;
}

// Makes the path absolute and tidies it as text only; links are not followed.
QString limpia(const QString& ruta) { return QDir::cleanPath(QFileInfo(ruta).absoluteFilePath()); }

// A fresh name with the program's mark.
QString nombreMarcado() {
  // The number is padded to 16 hexadecimal digits, the exact length nombreTemporal asks for; a
  // shorter name would not be recognised by the cleanup.
  return QStringLiteral(".~ferrumba-%1~.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

// The mark, alone or with the tails written beside it: the engine's side
// files, and the zip library's temporary of the archive (libzip writes
// "<archive>.XXXXXX" with six lower-case letters or digits; on Windows
// "<archive>.<8 hex>").
const QRegularExpression& nombreTemporal() {
  // Group 1 is the optional tail; quitaRestos uses its length to get back to the temporary's own
  // name.
  static const QRegularExpression re(QStringLiteral("^\\.~ferrumba-[0-9a-f]{16}~\\.tmp(-journal|-wal|-shm|"
#ifdef Q_OS_WIN
                                                    "\\.[0-9a-f]{8}"
#else
                                                    "\\.[0-9a-z]{6}"
#endif
                                                    ")?$"));
  return re;
}

// Removes from `carpeta` our temporaries left by saves cut short.
void quitaRestos(const QDir& carpeta) {
  // Anything changed in the last ten minutes is left alone, since another running copy may be
  // writing it and this process's table does not list it.
  const QDateTime hace = QDateTime::currentDateTime().addSecs(-10 * 60);
  const QFileInfoList restos =
      carpeta.entryInfoList({QStringLiteral(".~ferrumba-*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
  // Held over both the lookup and the removal, so no other thread can register a name between the
  // two.
  QMutexLocker l(&enUso().m);
  for (const QFileInfo& fi : restos) {
    const QRegularExpressionMatch m = nombreTemporal().match(fi.fileName());
    if (!m.hasMatch() || fi.lastModified() > hace) continue;
    // Takes the tail off: "….tmp-wal" loses 4 characters and is looked up as "….tmp". Side files
    // are thus spared as long as their temporary is in use.
    const QString propio = limpia(fi.absoluteFilePath()).chopped(m.capturedLength(1));
    if (enUso().rutas.count(propio) == 0) QFile::remove(fi.absoluteFilePath());
  }
}

}  // namespace

// Expects a bare file name; the pattern is anchored at both ends, so a path with folders does not
// match.
bool esTemporalPropio(const QString& nombre) { return nombreTemporal().match(nombre).hasMatch(); }

Temporal::Temporal(const QString& destino) {
  const QFileInfo fi(destino);
  const QDir carpeta = fi.absoluteDir();
  // This must come before the lock below: quitaRestos takes the same mutex, which is not
  // recursive, and would wait for itself.
  quitaRestos(carpeta);
  QMutexLocker l(&enUso().m);
  // A name may be registered before its file exists, so both the disk and the table are asked. The
  // constructor itself creates no file.
  do {
    ruta_ = limpia(carpeta.filePath(nombreMarcado()));
  } while (QFileInfo::exists(ruta_) || enUso().rutas.count(ruta_));
  enUso().rutas.emplace(ruta_, limpia(destino));
}

Temporal::~Temporal() {
  // After a successful rename the temporary no longer exists and its removal does nothing. The
  // entry is erased last, so the name stays reserved while its files are being removed.
  for (const char* resto : {"", "-journal", "-wal", "-shm"}) QFile::remove(ruta_ + QLatin1String(resto));
  QMutexLocker l(&enUso().m);
  enUso().rutas.erase(ruta_);
}

// Gives "" on success, otherwise the reason. The writer receives the temporary's path, not the
// target's, and reports in the same way; it may also throw.
QString escribeSeguro(const QString& ruta, const Escritor& escribe) {
  if (const QString prohibido = destinoProhibido(ruta); !prohibido.isEmpty()) return prohibido;
  const QFileInfo destino(ruta);
  if (destino.isDir()) return QStringLiteral("\"%1\" es una carpeta.").arg(QDir::toNativeSeparators(ruta));
  if (!destino.absoluteDir().exists())
    return QStringLiteral("No existe la carpeta \"%1\".").arg(QDir::toNativeSeparators(destino.absolutePath()));
  // Must live until the function returns: the messages below look the temporary up in the table to
  // name the user's file.
  const Temporal temporal_(ruta);
  const QString& temporal = temporal_.ruta();
  QString error;
  try {
    error = escribe(temporal);
  } catch (const db::Error& e) {
    // The engine's words when it could not write: the cause the system gives.
    error = causaEscritura(temporal, e.esDiscoLleno()) != Causa::Otra ? motivoEscritura(temporal, e.esDiscoLleno())
                                                                      : e.mensaje();
  } catch (const std::exception& e) {
    // The exception's text goes to the log only; the user gets the reason found by probing.
    qWarning().noquote() << "Escritura de" << ruta << ":" << e.what();
    error = motivoEscritura(ruta);
  }
  // A writer that reports success but leaves no file counts as failed; otherwise the rename would
  // run with nothing to move.
  if (error.isEmpty() && !QFileInfo(temporal).isFile()) error = QStringLiteral("No se ha escrito el documento.");
  // On the disk before it takes the name: never a short file under it.
  if (error.isEmpty() && !archivos::vuelcaADisco(temporal)) error = motivoEscritura(ruta);
  // Reached without an error only after writing and flushing both succeeded; until here the
  // existing target has not been touched.
  if (error.isEmpty() && !renombra(temporal, ruta)) error = motivoEscritura(ruta);
  if (!error.isEmpty()) {
    QFile::remove(temporal);
    // Whatever the writer said, a full disk is the cause the user can mend.
    if (error != cancelado() && archivos::discoLleno(destino.absolutePath())) error = mensajeSinEspacio(ruta);
    return error;
  }
  // The folder is flushed as well, so that the new name is on the disk too. The result is ignored
  // because the file is already in place.
  archivos::vuelcaADisco(destino.absolutePath());
  return {};
}

namespace {

// The folder that refuses writes on request of the tests, in limpia's form; empty means none.
// Reads and writes take sinPermisoM.
QString& sinPermiso() {
  static QString carpeta;
  return carpeta;
}
QMutex sinPermisoM;

// Whether the tests made the folder of ruta read-only.
bool vedada(const QString& ruta) {
  // Only the file's direct folder is compared, so subfolders of the chosen one stay writable.
  QMutexLocker l(&sinPermisoM);
  return !sinPermiso().isEmpty() && QDir::cleanPath(QFileInfo(ruta).absolutePath()) == sinPermiso();
}

// The user's name for a file: a temporary file of a save stands for its
// target (a save inside a save, as the report exporters do, nests them).
QString visible(const QString& ruta) {
  QString r = limpia(ruta);
  QMutexLocker l(&enUso().m);
  // If temporary B stands for temporary A, and A for lista.pdf, two steps give lista.pdf. The
  // limit keeps a circular table from looping forever, and a path not in the table comes back
  // merely cleaned.
  for (int i = 0; i < 16; ++i) {
    const auto it = enUso().rutas.find(r);
    if (it == enUso().rutas.end()) break;
    r = it->second;
  }
  return r;
}

#ifdef Q_OS_WIN
int abreSistema(const QString& ruta, int modo) {
  // Opens and closes at once, just to learn the error code; errno is read before the close can
  // change it.
  const int fd = ::_wopen(reinterpret_cast<const wchar_t*>(ruta.utf16()), modo | _O_BINARY, _S_IREAD | _S_IWRITE);
  const int e = fd < 0 ? errno : 0;
  if (fd >= 0) ::_close(fd);
  return e;
}
// The exclusive flag makes the probe fail on an existing name instead of opening somebody's file.
constexpr int kCrea = _O_WRONLY | _O_CREAT | _O_EXCL;
constexpr int kEscribe = _O_WRONLY;
#else
int abreSistema(const QString& ruta, int modo) {
  // The mode 0600 matters only when the call creates the file.
  const int fd = ::open(QFile::encodeName(ruta).constData(), modo | O_CLOEXEC, 0600);
  const int e = fd < 0 ? errno : 0;
  if (fd >= 0) ::close(fd);
  return e;
}
constexpr int kCrea = O_WRONLY | O_CREAT | O_EXCL;
// There is no truncation flag here, which is essential: the probe opens the user's existing file
// and must leave its content alone.
constexpr int kEscribe = O_WRONLY | O_NONBLOCK;
#endif

// The system's answer to creating a file in `carpeta`: 0 or its error.
int sondea(const QString& carpeta) {
  // A real file is created because permission bits do not tell of a read-only mount or of other
  // limits the system applies.
  const QString prueba = QDir(carpeta).filePath(nombreMarcado());
  if (vedada(prueba)) return EACCES;
  const int e = abreSistema(prueba, kCrea);
  if (e == 0) QFile::remove(prueba);
  // A name that is already taken says nothing against writing in the folder, so it counts as
  // success.
  return e == EEXIST ? 0 : e;
}

// Groups the system's codes by what the user can do about them: an exhausted quota is treated like
// a full disk. Some codes do not exist on every platform, hence the conditions.
Causa causaDe(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return Causa::SinPermiso;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return Causa::SinEspacio;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
      return Causa::EnUso;
    case ENOENT:
    case ENOTDIR: return Causa::SinCarpeta;
    default: return Causa::Otra;
  }
}

}  // namespace

QString mensajeSinEspacio(const QString& archivo) {
  const QString ruta = visible(archivo);
  return QStringLiteral("No hay espacio libre suficiente en el disco para guardar \"%1\": el disco de la carpeta "
                        "\"%2\" está lleno. Libere espacio en ese disco o guarde el archivo en otra carpeta.")
      .arg(QFileInfo(ruta).fileName(), QDir::toNativeSeparators(QFileInfo(ruta).absolutePath()));
}

QString mensajeEnUso(const QString& archivo) {
  return QStringLiteral("El archivo \"%1\" está en uso por otra aplicación. Cierre el archivo e inténtelo de nuevo.")
      .arg(QDir::toNativeSeparators(visible(archivo)));
}

Causa causaEscritura(const QString& archivo, bool sinEspacio) {
  const QString ruta = visible(archivo);
  const QFileInfo fi(ruta);
  const QString carpeta = fi.absolutePath();
  // Lack of space is looked at first, because the caller may know of it from the failed write
  // itself.
  if (sinEspacio || archivos::discoLleno(carpeta)) return Causa::SinEspacio;
  if (!QFileInfo(carpeta).isDir()) return Causa::SinCarpeta;
  // An error code without a cause of its own does not end the search; the target is still
  // examined.
  if (const int e = sondea(carpeta); e != 0 && causaDe(e) != Causa::Otra) return causaDe(e);
  // The folder takes new files: the target itself may be what refuses (a
  // temporary of it fails for its own reasons).
  if (ruta == limpia(archivo) && fi.isFile() && !fi.isSymLink()) {
    if (vedada(ruta)) return Causa::SoloLectura;
    if (const int e = abreSistema(ruta, kEscribe); e != 0) {
#ifdef Q_OS_WIN
      // A file another program holds open is refused as one without permission.
      if (e == EACCES) return fi.isWritable() ? Causa::EnUso : Causa::SoloLectura;
#endif
      const Causa c = causaDe(e);
      // The folder has just accepted a new file, so a refusal for lack of permission concerns the
      // target itself and is reported as read-only.
      if (c == Causa::SinPermiso) return Causa::SoloLectura;
      if (c != Causa::Otra) return c;
    }
  }
  return Causa::Otra;
}

QString motivoEscritura(const QString& archivo, bool sinEspacio) {
  const QString ruta = visible(archivo);
  const QString carpeta = QDir::toNativeSeparators(QFileInfo(ruta).absolutePath());
  // The original path is passed, not the visible one: causaEscritura compares the two to tell a
  // temporary from a target and would otherwise probe the wrong file.
  switch (causaEscritura(archivo, sinEspacio)) {
    case Causa::SinEspacio: return mensajeSinEspacio(ruta);
    case Causa::SinCarpeta: return QStringLiteral("No existe la carpeta \"%1\".").arg(carpeta);
    case Causa::SinPermiso:
      return QStringLiteral("No se ha podido guardar \"%1\": no tiene permiso para escribir en la carpeta \"%2\" o "
                            "su disco es de solo lectura. Guarde el archivo en otra carpeta.")
          .arg(QFileInfo(ruta).fileName(), carpeta);
    case Causa::SoloLectura:
      return QStringLiteral("El archivo \"%1\" es de solo lectura y no tiene permiso para sustituirlo. Guárdelo con "
                            "otro nombre o en otra carpeta.")
          .arg(QDir::toNativeSeparators(ruta));
    case Causa::EnUso: return mensajeEnUso(ruta);
    case Causa::Otra: break;
  }
  return QStringLiteral("No se ha podido escribir \"%1\".").arg(QDir::toNativeSeparators(ruta));
}

Salida::Salida(const QString& ruta) : archivo_(ruta) {}

// Closing here reports nothing; whoever needs to know whether the data arrived must call termina
// before.
Salida::~Salida() {
  if (archivo_.isOpen()) archivo_.close();
}

bool Salida::abre() {
  // Both marks are cleared, so an object that failed can be opened again.
  fallo_ = sinEspacio_ = false;
  if (vedada(archivo_.fileName())) {
    fallo_ = true;
    return false;
  }
  if (!archivo_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    anotaFallo();
    return false;
  }
  // The outer device is unbuffered so that each write reaches writeData at once; the buffering is
  // left to archivo_.
  return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void Salida::anotaFallo() {
  // Only the first failure is logged, as later ones usually follow from it.
  if (!fallo_) qWarning().noquote() << "Escritura de" << archivo_.fileName() << ":" << archivo_.errorString();
  fallo_ = true;
  // The system says "no space left" as a resource error.
  sinEspacio_ = sinEspacio_ || archivo_.error() == QFileDevice::ResourceError;
}

qint64 Salida::writeData(const char* datos, qint64 largo) {
  // After one failure further writes are refused, so no later data can follow a gap.
  if (fallo_) return -1;
  const qint64 limite = capacidad.load();
  // With a limit of 100, a position of 90 and 20 bytes to write, 10 are written and the call
  // fails.
  if (limite >= 0 && archivo_.pos() + largo > limite) {
    // As a full disk does: what fits is written, the rest refused.
    if (archivo_.pos() < limite) archivo_.write(datos, limite - archivo_.pos());
    archivo_.flush();
    fallo_ = sinEspacio_ = true;
    return -1;
  }
  const qint64 n = archivo_.write(datos, largo);
  // A short write is a failure too, since the rest of the data would be missing.
  if (n != largo) {
    anotaFallo();
    return -1;
  }
  return n;
}

bool Salida::seek(qint64 pos) {
  // The file moves first; the device's own position follows only if that worked, which keeps the
  // two in step.
  if (!archivo_.seek(pos)) {
    anotaFallo();
    return false;
  }
  return QIODevice::seek(pos);
}

// Can be asked before termina; gives "" as long as nothing has failed.
QString Salida::motivo() const { return fallo_ ? motivoEscritura(archivo_.fileName(), sinEspacio_) : QString(); }

qint64 Salida::size() const { return archivo_.size(); }

QString Salida::termina() {
  const QString ruta = archivo_.fileName();
  // QFile holds data back in its buffer, so a full disk may show only at this flush.
  if (!fallo_ && archivo_.isOpen() && !archivo_.flush()) anotaFallo();
  if (archivo_.isOpen()) archivo_.close();
  // Closing can fail as well, so the file's error state is read once more afterwards.
  if (!fallo_ && archivo_.error() != QFileDevice::NoError) anotaFallo();
  if (isOpen()) QIODevice::close();
  // The flush to disk comes last, when the file is closed and its data handed over. If it fails,
  // motivoEscritura has to find the cause by probing.
  if (!fallo_ && !archivos::vuelcaADisco(ruta)) fallo_ = true;
  return fallo_ ? motivoEscritura(ruta, sinEspacio_) : QString();
}

// The results of the writes need no check here because Salida remembers a failure and termina
// returns it. The file is truncated in place; to keep an old one until the end, call this from a
// writer given to escribeSeguro.
QString escribeDatos(const QString& ruta, const QByteArray& datos) {
  Salida s(ruta);
  if (s.abre()) s.write(datos);
  return s.termina();
}

namespace pruebas {
// A negative number lifts the limit again.
void fijaCapacidad(qint64 bytes) { capacidad = bytes; }
void fijaSinPermiso(const QString& carpeta) {
  QMutexLocker l(&sinPermisoM);
  // Stored in limpia's form because vedada compares plain text; an empty folder ends the
  // restriction.
  sinPermiso() = carpeta.isEmpty() ? QString() : limpia(carpeta);
}
}  // namespace pruebas

// A writer returns this text to stop without an error message. It is recognised by comparing the
// whole string, so it must be passed on unchanged.
QString cancelado() { return QStringLiteral("\x01cancelado"); }

// Gives the path written, or "" when nothing was saved. Failures have already been shown to the
// user by then, so the caller need not report them.
QString guardaComo(const QString& titulo, const QString& propuesta, const QString& filtro, const Escritor& escribe) {
  const QString ruta = pideRuta(titulo, propuesta, filtro);
  if (ruta.isEmpty()) return {};
  const QString error = escribeSeguro(ruta, escribe);
  if (error.isEmpty()) return ruta;
  // The user stopped the save, so no message follows.
  if (error == cancelado()) return {};
  dlg::dialogos().mensaje({titulo,
                           QStringLiteral("No se ha podido guardar el archivo \"%1\".\n%2")
                               .arg(QDir::toNativeSeparators(ruta), error),
                           dlg::Botones::Aceptar, dlg::Icono::Critico});
  return {};
}

bool abreDocumento(const QString& ruta) {
  // A function set through fijaAbridor takes the place of the system's opener, and its answer is
  // returned as it is.
  if (abridor()) return abridor()(ruta);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

// Passing an empty function brings the system's opener back.
void fijaAbridor(std::function<bool(const QString&)> a) { abridor() = std::move(a); }

}  // namespace guardado
