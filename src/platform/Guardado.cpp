#include "platform/Guardado.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Archivos.h"
#include "platform/Dialogos.h"

namespace guardado {

namespace {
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

QString escribeSeguro(const QString& ruta, const Escritor& escribe) {
  if (const QString prohibido = destinoProhibido(ruta); !prohibido.isEmpty()) return prohibido;
  const QFileInfo destino(ruta);
  if (destino.isDir()) return QStringLiteral("\"%1\" es una carpeta.").arg(QDir::toNativeSeparators(ruta));
  if (!destino.absoluteDir().exists())
    return QStringLiteral("No existe la carpeta \"%1\".").arg(QDir::toNativeSeparators(destino.absolutePath()));
  QString temporal;
  do {
    temporal = destino.absoluteDir().filePath(
        QStringLiteral(".%1.%2.tmp").arg(destino.fileName()).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                   QLatin1Char('0')));
  } while (QFileInfo::exists(temporal));
  QString error;
  try {
    error = escribe(temporal);
  } catch (const std::exception& e) {
    error = QString::fromUtf8(e.what());
  }
  if (error.isEmpty() && !QFileInfo(temporal).isFile()) error = QStringLiteral("No se ha escrito el documento.");
  if (error.isEmpty() && !renombra(temporal, ruta))
    error = QStringLiteral("No se ha podido escribir \"%1\".").arg(QDir::toNativeSeparators(ruta));
  if (!error.isEmpty()) QFile::remove(temporal);
  return error;
}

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
