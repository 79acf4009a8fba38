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
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/Archivos.h"
#include "platform/Db.h"
#include "platform/Dialogos.h"

namespace guardado {

namespace {
std::atomic<qint64> capacidad{-1};

std::function<bool(const QString&)>& abridor() {
  static std::function<bool(const QString&)> a;
  return a;
}

// The first extension of a filter ("*.pdf" gives "pdf"), or "".
QString extension(const QString& filtro) {
  static const QRegularExpression re(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const auto m = re.match(filtro);
  return m.hasMatch() ? m.captured(1) : QString();
}

bool renombra(const QString& origen, const QString& destino) {
#ifdef Q_OS_WIN
  QFile::remove(destino);
  return QFile::rename(origen, destino);
#else
  return std::rename(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) == 0;
#endif
}
// The files of the program folder that a save never replaces, in lower case.
const QStringList& archivosPropios() {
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
  for (int i = 0; i < 32 && QFileInfo(r).isSymLink(); ++i) {
    const QString destino = QFileInfo(r).symLinkTarget();
    if (destino.isEmpty()) break;
    r = QDir::cleanPath(destino);
  }
  QStringList resto;
  QString existente = r;
  while (!QFileInfo::exists(existente)) {
    const QFileInfo fi(existente);
    const QString padre = fi.absolutePath();
    if (padre == existente) break;
    resto.prepend(fi.fileName());
    existente = padre;
  }
  const QString canonica = QFileInfo(existente).canonicalFilePath();
  QString base = canonica.isEmpty() ? existente : canonica;
  for (const QString& parte : resto) base = QDir(base).filePath(parte);
  return QDir::cleanPath(base);
}

bool mismoArchivo(const QString& a, const QString& b) {
  std::error_code e;
  return std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(a).toStdString()),
                                     std::filesystem::path(QFile::encodeName(b).toStdString()), e) &&
         !e;
}

}  // namespace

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
  if (dentro != QLatin1String(".") && !dentro.startsWith(QLatin1String("../")) && dentro != QLatin1String("..") &&
      QFileInfo(dentro).isRelative()) {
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

QString filtroQt(const QString& filtro) {
  if (!filtro.contains(QLatin1Char('|'))) return filtro;
  const QStringList partes = filtro.split(QLatin1Char('|'));
  QStringList r;
  for (int i = 0; i + 1 < partes.size(); i += 2)
    r << QStringLiteral("%1 (%2)").arg(partes[i], QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
  return r.join(QStringLiteral(";;"));
}

QString pideRuta(const QString& titulo, const QString& propuesta, const QString& filtro) {
  QString ruta = dlg::dialogos().guardarArchivo(titulo, propuesta, filtroQt(filtro));
  if (ruta.isEmpty()) return {};
  const QString ext = extension(filtro);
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

// The temporaries the saves of this program are writing now.
struct EnUso {
  QMutex m;
  std::set<QString> rutas;
};
EnUso& enUso() {
  static EnUso e;
  return e;
}

// A temporary name of ours: ".<target>.<8 hex>.tmp", with the engine's side
// files (-journal, -wal, -shm) or the zip library's own ".XXXXXX".
const QRegularExpression& nombreTemporal() {
  static const QRegularExpression re(
      QStringLiteral("^\\..+\\.[0-9a-f]{8}\\.tmp(-journal|-wal|-shm|\\.[A-Za-z0-9]{6})?$"));
  return re;
}

// Removes from `carpeta` our temporaries left by saves cut short.
void quitaRestos(const QDir& carpeta) {
  const QDateTime hace = QDateTime::currentDateTime().addSecs(-10 * 60);
  const QFileInfoList restos =
      carpeta.entryInfoList({QStringLiteral(".*.tmp*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
  QMutexLocker l(&enUso().m);
  for (const QFileInfo& fi : restos) {
    const QRegularExpressionMatch m = nombreTemporal().match(fi.fileName());
    if (!m.hasMatch() || fi.lastModified() > hace) continue;
    const QString propio = fi.absoluteFilePath().chopped(m.capturedLength(1));
    if (enUso().rutas.count(propio) == 0) QFile::remove(fi.absoluteFilePath());
  }
}

}  // namespace

Temporal::Temporal(const QString& destino) {
  const QFileInfo fi(destino);
  const QDir carpeta = fi.absoluteDir();
  quitaRestos(carpeta);
  QMutexLocker l(&enUso().m);
  do {
    ruta_ = carpeta.filePath(QStringLiteral(".%1.%2.tmp").arg(fi.fileName()).arg(QRandomGenerator::global()->generate(),
                                                                                8, 16, QLatin1Char('0')));
  } while (QFileInfo::exists(ruta_) || enUso().rutas.count(ruta_));
  enUso().rutas.insert(ruta_);
}

Temporal::~Temporal() {
  for (const char* resto : {"", "-journal", "-wal", "-shm"}) QFile::remove(ruta_ + QLatin1String(resto));
  QMutexLocker l(&enUso().m);
  enUso().rutas.erase(ruta_);
}

QString escribeSeguro(const QString& ruta, const Escritor& escribe) {
  if (const QString prohibido = destinoProhibido(ruta); !prohibido.isEmpty()) return prohibido;
  const QFileInfo destino(ruta);
  if (destino.isDir()) return QStringLiteral("\"%1\" es una carpeta.").arg(QDir::toNativeSeparators(ruta));
  if (!destino.absoluteDir().exists())
    return QStringLiteral("No existe la carpeta \"%1\".").arg(QDir::toNativeSeparators(destino.absolutePath()));
  const Temporal temporal_(ruta);
  const QString& temporal = temporal_.ruta();
  QString error;
  try {
    error = escribe(temporal);
  } catch (const db::Error& e) {
    error = e.mensaje();
  } catch (const std::exception& e) {
    qWarning().noquote() << "Escritura de" << ruta << ":" << e.what();
    error = motivoEscritura(ruta);
  }
  if (error.isEmpty() && !QFileInfo(temporal).isFile()) error = QStringLiteral("No se ha escrito el documento.");
  // On the disk before it takes the name: never a short file under it.
  if (error.isEmpty() && !archivos::vuelcaADisco(temporal)) error = motivoEscritura(ruta);
  if (error.isEmpty() && !renombra(temporal, ruta)) error = motivoEscritura(ruta);
  if (!error.isEmpty()) {
    QFile::remove(temporal);
    // Whatever the writer said, a full disk is the cause the user can mend.
    if (error != cancelado() && archivos::discoLleno(destino.absolutePath())) error = mensajeSinEspacio(ruta);
    return error;
  }
  archivos::vuelcaADisco(destino.absolutePath());
  return {};
}

namespace {
// The user's name for a file: a temporary file of escribeSeguro stands for
// its target.
QString visible(const QString& ruta) {
  static const QRegularExpression temporal(QStringLiteral("^\\.(.+)\\.[0-9a-f]{8}\\.tmp$"));
  const QFileInfo fi(ruta);
  QString nombre = fi.fileName();
  // A save inside a save (the report exporters) nests them.
  for (auto m = temporal.match(nombre); m.hasMatch(); m = temporal.match(nombre)) nombre = m.captured(1);
  return fi.absoluteDir().filePath(nombre);
}
}  // namespace

QString mensajeSinEspacio(const QString& archivo) {
  const QString ruta = visible(archivo);
  return QStringLiteral("No hay espacio libre suficiente en el disco para guardar \"%1\": el disco de la carpeta "
                        "\"%2\" está lleno. Libere espacio en ese disco o guarde el archivo en otra carpeta.")
      .arg(QFileInfo(ruta).fileName(), QDir::toNativeSeparators(QFileInfo(ruta).absolutePath()));
}

QString motivoEscritura(const QString& ruta, bool sinEspacio) {
  if (sinEspacio || archivos::discoLleno(QFileInfo(ruta).absolutePath())) return mensajeSinEspacio(ruta);
  return QStringLiteral("No se ha podido escribir \"%1\".").arg(QDir::toNativeSeparators(visible(ruta)));
}

Salida::Salida(const QString& ruta) : archivo_(ruta) {}

Salida::~Salida() {
  if (archivo_.isOpen()) archivo_.close();
}

bool Salida::abre() {
  fallo_ = sinEspacio_ = false;
  if (!archivo_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    anotaFallo();
    return false;
  }
  return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void Salida::anotaFallo() {
  if (!fallo_) qWarning().noquote() << "Escritura de" << archivo_.fileName() << ":" << archivo_.errorString();
  fallo_ = true;
  // The system says "no space left" as a resource error.
  sinEspacio_ = sinEspacio_ || archivo_.error() == QFileDevice::ResourceError;
}

qint64 Salida::writeData(const char* datos, qint64 largo) {
  if (fallo_) return -1;
  const qint64 limite = capacidad.load();
  if (limite >= 0 && archivo_.pos() + largo > limite) {
    // As a full disk does: what fits is written, the rest refused.
    if (archivo_.pos() < limite) archivo_.write(datos, limite - archivo_.pos());
    archivo_.flush();
    fallo_ = sinEspacio_ = true;
    return -1;
  }
  const qint64 n = archivo_.write(datos, largo);
  if (n != largo) {
    anotaFallo();
    return -1;
  }
  return n;
}

bool Salida::seek(qint64 pos) {
  if (!archivo_.seek(pos)) {
    anotaFallo();
    return false;
  }
  return QIODevice::seek(pos);
}

QString Salida::motivo() const { return fallo_ ? motivoEscritura(archivo_.fileName(), sinEspacio_) : QString(); }

qint64 Salida::size() const { return archivo_.size(); }

QString Salida::termina() {
  const QString ruta = archivo_.fileName();
  if (!fallo_ && archivo_.isOpen() && !archivo_.flush()) anotaFallo();
  if (archivo_.isOpen()) archivo_.close();
  if (!fallo_ && archivo_.error() != QFileDevice::NoError) anotaFallo();
  if (isOpen()) QIODevice::close();
  if (!fallo_ && !archivos::vuelcaADisco(ruta)) fallo_ = true;
  return fallo_ ? motivoEscritura(ruta, sinEspacio_) : QString();
}

QString escribeDatos(const QString& ruta, const QByteArray& datos) {
  Salida s(ruta);
  if (s.abre()) s.write(datos);
  return s.termina();
}

namespace pruebas {
void fijaCapacidad(qint64 bytes) { capacidad = bytes; }
}  // namespace pruebas

QString cancelado() { return QStringLiteral("\x01cancelado"); }

QString guardaComo(const QString& titulo, const QString& propuesta, const QString& filtro, const Escritor& escribe) {
  const QString ruta = pideRuta(titulo, propuesta, filtro);
  if (ruta.isEmpty()) return {};
  const QString error = escribeSeguro(ruta, escribe);
  if (error.isEmpty()) return ruta;
  if (error == cancelado()) return {};
  dlg::dialogos().mensaje({titulo,
                           QStringLiteral("No se ha podido guardar el archivo \"%1\".\n%2")
                               .arg(QDir::toNativeSeparators(ruta), error),
                           dlg::Botones::Aceptar, dlg::Icono::Critico});
  return {};
}

bool abreDocumento(const QString& ruta) {
  if (abridor()) return abridor()(ruta);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

void fijaAbridor(std::function<bool(const QString&)> a) { abridor() = std::move(a); }

}  // namespace guardado
