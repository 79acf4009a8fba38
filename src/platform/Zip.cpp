#include "platform/Zip.h"

#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Guardado.h"

namespace comprimido {

namespace {

QString nativo(const QString& r) { return QDir::toNativeSeparators(r); }

QString errorZip(zip_t* z) { return QString::fromUtf8(zip_strerror(z)); }

struct Estado {
  const Avance* avance;
  bool cancelar = false;
};

void alProgreso(zip_t*, double fraccion, void* ud) {
  auto* e = static_cast<Estado*>(ud);
  if (e->avance && *e->avance && !(*e->avance)(fraccion)) e->cancelar = true;
}

int alCancelar(zip_t*, void* ud) { return static_cast<Estado*>(ud)->cancelar ? 1 : 0; }

// Adds one file under `nombre`.
QString anadeArchivo(zip_t* z, const QString& ruta, const QString& nombre) {
  zip_source_t* fuente = zip_source_file_create(QFile::encodeName(ruta).constData(), 0, -1, nullptr);
  if (!fuente) return QStringLiteral("No se puede leer \"%1\".").arg(nativo(ruta));
  if (zip_file_add(z, nombre.toUtf8().constData(), fuente, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
    zip_source_free(fuente);
    return QStringLiteral("No se puede añadir \"%1\": %2").arg(nativo(ruta), errorZip(z));
  }
  return {};
}

QString anadeCarpeta(zip_t* z, const QString& ruta, const QString& nombre) {
  if (zip_dir_add(z, nombre.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
    return QStringLiteral("No se puede añadir \"%1\": %2").arg(nativo(ruta), errorZip(z));
  const QDir base(ruta);
  QDirIterator it(ruta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  QStringList rutas;
  while (it.hasNext()) rutas << it.next();
  rutas.sort();
  for (const QString& r : rutas) {
    const QFileInfo fi(r);
    const QString dentro = nombre + base.relativeFilePath(r);
    const QString error = fi.isDir() ? (zip_dir_add(z, (dentro + QLatin1Char('/')).toUtf8().constData(),
                                                    ZIP_FL_ENC_UTF_8) < 0
                                            ? QStringLiteral("No se puede añadir \"%1\": %2").arg(nativo(r), errorZip(z))
                                            : QString())
                                     : anadeArchivo(z, r, dentro);
    if (!error.isEmpty()) return error;
  }
  return {};
}

bool esEnlace(zip_t* z, zip_uint64_t i) {
  zip_uint8_t sistema = 0;
  zip_uint32_t atributos = 0;
  if (zip_file_get_external_attributes(z, i, 0, &sistema, &atributos) < 0) return false;
  if (sistema != ZIP_OPSYS_UNIX) return false;
  return ((atributos >> 16) & 0170000) == 0120000;
}

}  // namespace

bool nombreSeguro(const QString& nombre) {
  if (nombre.isEmpty() || nombre.contains(QLatin1Char('\\')) || nombre.contains(QChar(0))) return false;
  if (nombre.startsWith(QLatin1Char('/'))) return false;
  if (nombre.size() >= 2 && nombre[1] == QLatin1Char(':')) return false;
  for (const QString& parte : nombre.split(QLatin1Char('/'))) {
    if (parte == QLatin1String("..")) return false;
    for (const QChar c : parte)
      if (c.unicode() < 0x20) return false;
  }
  return true;
}

QString crea(const QString& archivo, const QVector<Entrada>& entradas, const Avance& avance) {
  for (const Entrada& e : entradas)
    if (!QFileInfo::exists(e.ruta)) return QStringLiteral("No existe \"%1\".").arg(nativo(e.ruta));
  return guardado::escribeSeguro(archivo, [&](const QString& temporal) -> QString {
    int codigo = 0;
    zip_t* z = zip_open(QFile::encodeName(temporal).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!z) return QStringLiteral("No se puede crear el archivo comprimido \"%1\".").arg(nativo(archivo));
    Estado estado{&avance};
    zip_register_progress_callback_with_state(z, 0.01, alProgreso, nullptr, &estado);
    zip_register_cancel_callback_with_state(z, alCancelar, nullptr, &estado);
    QString error;
    for (const Entrada& e : entradas) {
      const QFileInfo fi(e.ruta);
      QString nombre = e.nombre.isEmpty() ? fi.fileName() : e.nombre;
      if (fi.isDir()) {
        if (!nombre.endsWith(QLatin1Char('/'))) nombre += QLatin1Char('/');
        error = anadeCarpeta(z, e.ruta, nombre);
      } else {
        error = anadeArchivo(z, e.ruta, nombre);
      }
      if (!error.isEmpty()) break;
    }
    if (!error.isEmpty()) {
      zip_discard(z);
      return error;
    }
    if (zip_close(z) < 0) {
      const bool cancelado = zip_error_code_zip(zip_get_error(z)) == ZIP_ER_CANCELLED;
      error = cancelado ? QStringLiteral("Cancelado por el usuario.")
                        : QStringLiteral("No se puede escribir el archivo comprimido: %1").arg(errorZip(z));
      zip_discard(z);
      QFile::remove(temporal);
      return error;
    }
    return {};
  });
}

QStringList lista(const QString& archivo, QString* error) {
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(archivo).constData(), ZIP_RDONLY, &codigo);
  if (!z) {
    if (error) *error = QStringLiteral("\"%1\" no es un archivo comprimido válido.").arg(nativo(archivo));
    return {};
  }
  QStringList r;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) r << QString::fromUtf8(zip_get_name(z, i, ZIP_FL_ENC_GUESS));
  zip_discard(z);
  if (error) error->clear();
  return r;
}

QString extrae(const QString& archivo, const QString& carpeta, const Avance& avance) {
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(archivo).constData(), ZIP_RDONLY, &codigo);
  if (!z) return QStringLiteral("\"%1\" no es un archivo comprimido válido.").arg(nativo(archivo));
  const zip_int64_t n = zip_get_num_entries(z, 0);
  // Check every name before writing anything.
  QStringList nombres;
  zip_uint64_t total = 0;
  for (zip_int64_t i = 0; i < n; ++i) {
    const QString nombre = QString::fromUtf8(zip_get_name(z, i, ZIP_FL_ENC_GUESS));
    if (!nombreSeguro(nombre) || esEnlace(z, i)) {
      zip_discard(z);
      return QStringLiteral("El archivo comprimido contiene un nombre no permitido: \"%1\". No se ha extraído nada.")
          .arg(nombre);
    }
    zip_stat_t st;
    if (zip_stat_index(z, i, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) total += st.size;
    nombres << nombre;
  }
  QDir destino(carpeta);
  if (!destino.exists() && !QDir().mkpath(carpeta)) {
    zip_discard(z);
    return QStringLiteral("No se puede crear la carpeta \"%1\".").arg(nativo(carpeta));
  }
  const QString raiz = QFileInfo(destino.absolutePath()).canonicalFilePath();
  QStringList escritos, carpetasNuevas;
  QString error;
  zip_uint64_t hecho = 0;
  for (zip_int64_t i = 0; i < n && error.isEmpty(); ++i) {
    const QString& nombre = nombres[i];
    const QString ruta = QDir::cleanPath(raiz + QLatin1Char('/') + nombre);
    if (!ruta.startsWith(raiz + QLatin1Char('/'))) {
      error = QStringLiteral("El archivo comprimido contiene un nombre no permitido: \"%1\".").arg(nombre);
      break;
    }
    // Create the folders one by one, refusing any that is a link.
    const QString carpetaArchivo = nombre.endsWith(QLatin1Char('/')) ? ruta : QFileInfo(ruta).path();
    QString actual = raiz;
    for (const QString& parte : QDir(raiz).relativeFilePath(carpetaArchivo).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
      if (parte == QLatin1String(".")) continue;
      actual += QLatin1Char('/') + parte;
      const QFileInfo fi(actual);
      if (fi.isSymLink() || (fi.exists() && !fi.isDir())) {
        error = QStringLiteral("No se puede extraer \"%1\": \"%2\" no es una carpeta.").arg(nombre, nativo(actual));
        break;
      }
      if (!fi.exists()) {
        if (!QDir().mkdir(actual)) {
          error = QStringLiteral("No se puede crear la carpeta \"%1\".").arg(nativo(actual));
          break;
        }
        carpetasNuevas << actual;
      }
    }
    if (!error.isEmpty() || nombre.endsWith(QLatin1Char('/'))) continue;
    if (QFileInfo(ruta).isSymLink() || QFileInfo(ruta).isDir()) {
      error = QStringLiteral("No se puede extraer \"%1\".").arg(nombre);
      break;
    }
    zip_file_t* f = zip_fopen_index(z, i, 0);
    if (!f) {
      error = QStringLiteral("No se puede leer \"%1\" del archivo comprimido: %2").arg(nombre, errorZip(z));
      break;
    }
    QSaveFile salida(ruta);
    if (!salida.open(QIODevice::WriteOnly)) {
      zip_fclose(f);
      error = QStringLiteral("No se puede escribir \"%1\".").arg(nativo(ruta));
      break;
    }
    char buf[65536];
    zip_int64_t leidos;
    while ((leidos = zip_fread(f, buf, sizeof buf)) > 0) {
      if (salida.write(buf, leidos) != leidos) break;
      hecho += leidos;
      if (avance && !avance(total ? double(hecho) / double(total) : 1.0)) {
        error = QStringLiteral("Cancelado por el usuario.");
        break;
      }
    }
    if (error.isEmpty() && leidos < 0)
      error = QStringLiteral("El archivo comprimido está dañado (\"%1\").").arg(nombre);
    zip_fclose(f);
    if (error.isEmpty() && !salida.commit()) error = QStringLiteral("No se puede escribir \"%1\".").arg(nativo(ruta));
    if (error.isEmpty()) escritos << ruta;
  }
  zip_discard(z);
  if (!error.isEmpty()) {
    for (const QString& r : escritos) QFile::remove(r);
    for (auto it = carpetasNuevas.crbegin(); it != carpetasNuevas.crend(); ++it) QDir().rmdir(*it);
  }
  return error;
}

}  // namespace comprimido
