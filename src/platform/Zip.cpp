#include "platform/Zip.h"

#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtDebug>
#include <atomic>
#include <cerrno>
#include <memory>

#include "platform/Archivos.h"
#include "platform/Guardado.h"
#include "platform/ZipDeflado.h"

namespace comprimido {

namespace {

QString nativo(const QString& r) { return QDir::toNativeSeparators(r); }

// The library's own words go to the log; the user is told the cause in
// Spanish, a full disk named as such.
QString errorZip(zip_t* z, const QString& ruta = {}) {
  zip_error_t* e = zip_get_error(z);
  qWarning().noquote() << "Archivo comprimido" << ruta << ":" << zip_strerror(z);
  if (zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) == ENOSPC)
    return guardado::mensajeSinEspacio(ruta);
  switch (zip_error_code_zip(e)) {
    case ZIP_ER_MEMORY: return QStringLiteral("no hay memoria suficiente");
    case ZIP_ER_READ: return QStringLiteral("no se ha podido leer un archivo");
    case ZIP_ER_CRC:
    case ZIP_ER_INCONS:
    case ZIP_ER_COMPRESSED_DATA: return QStringLiteral("el archivo comprimido está dañado");
    default: return ruta.isEmpty() ? QStringLiteral("no se ha podido escribir")
                                   : guardado::motivoEscritura(ruta);
  }
}

// The progress of an archive being written: bytes of its files handed over
// out of all of them.
struct Estado {
  const Avance* avance;
  qint64 total = 0;  // the files added so far, then all of them
  bool cancelar = false;

  bool avanza(qint64 hecho) {
    if (avance && *avance && !(*avance)(total ? double(hecho) / double(total) : 1.0)) cancelar = true;
    return !cancelar;
  }
};

int alCancelar(zip_t*, void* ud) { return static_cast<Estado*>(ud)->cancelar ? 1 : 0; }

// What an archive must hold once written: name and size (-1 a folder).
using Esperados = QHash<QString, qint64>;

// The fastest deflate: a database shrinks almost as much as at the
// slowest, in a thirtieth of the time.
constexpr int kNivel = 1;

// Adds one file under `nombre`, deflated on several threads.
QString anadeArchivo(zip_t* z, const QString& ruta, const QString& nombre, Esperados& esperados, Estado& estado) {
  const qint64 antes = estado.total;
  zip_source_t* fuente =
      fuenteDeflada(z, ruta, kNivel, [&estado, antes](qint64 leidos) { return estado.avanza(antes + leidos); });
  if (!fuente) return QStringLiteral("No se puede leer \"%1\".").arg(nativo(ruta));
  const zip_int64_t indice = zip_file_add(z, nombre.toUtf8().constData(), fuente, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (indice < 0) {
    zip_source_free(fuente);
    return QStringLiteral("No se puede añadir \"%1\": %2").arg(nativo(ruta), errorZip(z));
  }
  zip_set_file_compression(z, indice, ZIP_CM_DEFLATE, kNivel);
  esperados.insert(nombre, QFileInfo(ruta).size());
  estado.total += QFileInfo(ruta).size();
  return {};
}

QString anadeCarpeta(zip_t* z, const QString& ruta, const QString& nombre, Esperados& esperados, Estado& estado) {
  if (zip_dir_add(z, nombre.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
    return QStringLiteral("No se puede añadir \"%1\": %2").arg(nativo(ruta), errorZip(z));
  esperados.insert(nombre, -1);
  const QDir base(ruta);
  QDirIterator it(ruta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  QStringList rutas;
  while (it.hasNext()) rutas << it.next();
  rutas.sort();
  for (const QString& r : rutas) {
    const QFileInfo fi(r);
    const QString dentro = nombre + base.relativeFilePath(r);
    QString error;
    if (!fi.isDir()) {
      error = anadeArchivo(z, r, dentro, esperados, estado);
    } else if (zip_dir_add(z, (dentro + QLatin1Char('/')).toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0) {
      error = QStringLiteral("No se puede añadir \"%1\": %2").arg(nativo(r), errorZip(z));
    } else {
      esperados.insert(dentro + QLatin1Char('/'), -1);
    }
    if (!error.isEmpty()) return error;
  }
  return {};
}

// Reads a written archive back: every entry expected there, each file at
// its size and its CRC, nothing else.
QString compruebaEscrito(const QString& ruta, const Esperados& esperados) {
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
  const QString malo = QStringLiteral("El archivo comprimido escrito no se puede leer correctamente.");
  if (!z) return malo;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  bool bien = n == esperados.size();
  QByteArray bloque(1 << 20, Qt::Uninitialized);
  for (zip_int64_t i = 0; bien && i < n; ++i) {
    zip_stat_t st;
    bien = zip_stat_index(z, i, 0, &st) == 0 && (st.valid & ZIP_STAT_NAME) && (st.valid & ZIP_STAT_SIZE);
    const QString nombre = bien ? QString::fromUtf8(st.name) : QString();
    bien = bien && esperados.contains(nombre) &&
           (esperados.value(nombre) < 0 || qint64(st.size) == esperados.value(nombre));
    // Every file read to its end, where the library checks its CRC.
    if (bien && esperados.value(nombre) >= 0) {
      zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
      bien = f != nullptr;
      zip_int64_t leidos = 0;
      zip_uint64_t total = 0;
      while (bien && (leidos = zip_fread(f, bloque.data(), zip_uint64_t(bloque.size()))) > 0) total += zip_uint64_t(leidos);
      bien = bien && leidos == 0 && total == st.size;
      if (f) zip_fclose(f);
    }
  }
  zip_discard(z);
  return bien ? QString() : malo;
}

bool esEnlace(zip_t* z, zip_uint64_t i) {
  zip_uint8_t sistema = 0;
  zip_uint32_t atributos = 0;
  if (zip_file_get_external_attributes(z, i, 0, &sistema, &atributos) < 0) return false;
  if (sistema != ZIP_OPSYS_UNIX) return false;
  return ((atributos >> 16) & 0170000) == 0120000;
}

// The archive opened to read, closed when the pointer goes; null with
// `error` set when the file is not an archive.
using Abierto = std::unique_ptr<zip_t, void (*)(zip_t*)>;
Abierto abre(const QString& archivo, QString& error) {
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(archivo).constData(), ZIP_RDONLY, &codigo);
  error = z ? QString() : QStringLiteral("\"%1\" no es un archivo comprimido válido.").arg(nativo(archivo));
  return Abierto(z, zip_discard);
}

QString danado(const QString& nombre) {
  return QStringLiteral("El archivo comprimido está dañado (\"%1\").").arg(nombre);
}

// Copies the entry `indice` (named `nombre`, of `tamano` bytes as the
// archive states) into `salida`, the file `donde`: never more than that
// size, and short of it is damage. `leido(n)` after each block of n bytes
// gives false to stop. Gives "" or the reason.
QString copiaEntrada(zip_t* z, zip_uint64_t indice, const QString& nombre, zip_uint64_t tamano, QFile& salida,
                     const QString& donde, const std::function<bool(zip_uint64_t)>& leido) {
  zip_file_t* f = zip_fopen_index(z, indice, 0);
  if (!f) return QStringLiteral("No se puede leer \"%1\" del archivo comprimido: %2").arg(nombre, errorZip(z));
  QString error;
  char buf[65536];
  zip_int64_t leidos;
  zip_uint64_t hecho = 0;
  while ((leidos = zip_fread(f, buf, sizeof buf)) > 0) {
    hecho += leidos;
    if (hecho > tamano) {
      error = danado(nombre);
      break;
    }
    if (salida.write(buf, leidos) != leidos) {
      qWarning().noquote() << "Extracción a" << donde << ":" << salida.errorString();
      error = guardado::motivoEscritura(donde, salida.error() == QFileDevice::ResourceError);
      break;
    }
    if (!leido(zip_uint64_t(leidos))) {
      error = QStringLiteral("Cancelado por el usuario.");
      break;
    }
  }
  if (error.isEmpty() && (leidos < 0 || hecho != tamano)) error = danado(nombre);
  zip_fclose(f);
  if (error.isEmpty() && !salida.flush()) error = QStringLiteral("No se puede escribir \"%1\".").arg(nativo(donde));
  return error;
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
    zip_register_cancel_callback_with_state(z, alCancelar, nullptr, &estado);
    QString error;
    Esperados esperados;
    for (const Entrada& e : entradas) {
      const QFileInfo fi(e.ruta);
      QString nombre = e.nombre.isEmpty() ? fi.fileName() : e.nombre;
      if (fi.isDir()) {
        if (!nombre.endsWith(QLatin1Char('/'))) nombre += QLatin1Char('/');
        error = anadeCarpeta(z, e.ruta, nombre, esperados, estado);
      } else {
        error = anadeArchivo(z, e.ruta, nombre, esperados, estado);
      }
      if (!error.isEmpty()) break;
    }
    if (!error.isEmpty()) {
      zip_discard(z);
      return error;
    }
    if (zip_close(z) < 0) {
      const bool cancelado = estado.cancelar || zip_error_code_zip(zip_get_error(z)) == ZIP_ER_CANCELLED;
      error = cancelado ? QStringLiteral("Cancelado por el usuario.")
                        : QStringLiteral("No se puede escribir el archivo comprimido. %1").arg(errorZip(z, temporal));
      zip_discard(z);
      QFile::remove(temporal);
      return error;
    }
    // A cancel that came as the last entry was written still counts.
    if (estado.cancelar || !estado.avanza(estado.total)) return QStringLiteral("Cancelado por el usuario.");
    if (QString e = compruebaEscrito(temporal, esperados); !e.isEmpty()) return e;
    // On the disk before it takes its name: never a short archive under it.
    if (!archivos::vuelcaADisco(temporal))
      return QStringLiteral("No se puede escribir el archivo comprimido. %1").arg(guardado::motivoEscritura(temporal));
    return {};
  });
}

QStringList lista(const QString& archivo, QString* error) {
  QStringList r;
  for (const Contenido& c : contenido(archivo, error)) r << c.nombre;
  return r;
}

namespace {

std::atomic<int> movimientoFallido{0};

}  // namespace

qint64 espacioLibre(const QString& carpeta) { return archivos::espacioLibre(carpeta); }

namespace {

QString demasiado(const QString& nombre) {
  return QStringLiteral("El archivo comprimido no es válido: al extraerlo ocuparía demasiado (\"%1\"). No se ha "
                        "extraído nada.")
      .arg(nombre);
}

// One entry judged by its declared sizes: "" when it may come out.
QString compruebaEntrada(const QString& nombre, zip_uint64_t tamano, zip_uint64_t comprimido, const Limites& l) {
  const bool desproporcionado = tamano > zip_uint64_t(l.tamanoSinProporcion) &&
                                double(tamano) > l.proporcionMaxima * double(std::max<zip_uint64_t>(comprimido, 1));
  return desproporcionado || tamano > zip_uint64_t(l.totalMaximo) ? demasiado(nombre) : QString();
}

// Everything that is to come out of `archivo` together (`total` bytes as
// declared, the last entry counted being `nombre`): within the cap, within
// the ratio to the archive's own size, and within the free space of the
// disk of `carpeta`.
QString compruebaTotal(const QString& archivo, const QString& nombre, zip_uint64_t total, const QString& carpeta,
                       const Limites& l, Fallo& fallo) {
  const double archivoTamano = double(std::max<qint64>(QFileInfo(archivo).size(), 1));
  if (total > zip_uint64_t(l.totalMaximo) ||
      (total > zip_uint64_t(l.totalSinProporcion) && double(total) > l.proporcionTotal * archivoTamano)) {
    fallo = Fallo::Demasiado;
    return demasiado(nombre);
  }
  const qint64 libre = espacioLibre(carpeta);
  if (libre >= 0 && qint64(total) + l.reservaLibre > libre) {
    fallo = Fallo::SinEspacio;
    return QStringLiteral("No hay espacio suficiente en el disco para extraer el archivo comprimido. No se ha "
                          "extraído nada.");
  }
  return {};
}

QString nombreNoPermitido(const QString& nombre) {
  return QStringLiteral("El archivo comprimido contiene un nombre no permitido: \"%1\". No se ha extraído nada.")
      .arg(nombre);
}

// One file of the archive and where it goes, relative to the target folder.
struct Pieza {
  zip_uint64_t indice;
  QString nombre;  // as in the archive
  QString relativa;
  zip_uint64_t tamano;
};

// Checks the path inside `raiz` of every piece before anything is written:
// no folder on the way may be a link or a file, and no file may land on a
// folder or a link.
QString compruebaDestino(const QString& raiz, const QVector<Pieza>& piezas, const QStringList& carpetas) {
  auto compruebaCamino = [&](const QString& nombre, const QString& relativa) -> QString {
    QString actual = raiz;
    for (const QString& parte : relativa.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
      if (parte == QLatin1String(".")) continue;
      actual += QLatin1Char('/') + parte;
      const QFileInfo fi(actual);
      if (fi.isSymLink() || (fi.exists() && !fi.isDir()))
        return QStringLiteral("No se puede extraer \"%1\": \"%2\" no es una carpeta.").arg(nombre, nativo(actual));
    }
    return {};
  };
  for (const QString& c : carpetas)
    if (QString e = compruebaCamino(c, c); !e.isEmpty()) return e;
  for (const Pieza& p : piezas) {
    if (QString e = compruebaCamino(p.nombre, QFileInfo(p.relativa).path()); !e.isEmpty()) return e;
    const QFileInfo fi(raiz + QLatin1Char('/') + p.relativa);
    if (fi.isSymLink() || fi.isDir()) return QStringLiteral("No se puede extraer \"%1\".").arg(p.nombre);
  }
  return {};
}

// Creates the folders of `relativa` under `raiz` that are missing, noting
// each one made.
bool creaCarpetas(const QString& raiz, const QString& relativa, QStringList& nuevas) {
  QString actual = raiz;
  for (const QString& parte : relativa.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (parte == QLatin1String(".")) continue;
    actual += QLatin1Char('/') + parte;
    if (QFileInfo(actual).isDir()) continue;
    if (!QDir().mkdir(actual)) return false;
    nuevas << actual;
  }
  return true;
}

}  // namespace

QString nombreBase(const QString& nombre) {
  const qsizetype i = std::max(nombre.lastIndexOf(QLatin1Char('/')), nombre.lastIndexOf(QLatin1Char('\\')));
  return nombre.mid(i + 1);
}

QString extrae(const QString& archivo, const QString& carpeta, const Avance& avance, const Opciones& opciones) {
  const Limites& limites = opciones.limites;
  QString error;
  const Abierto abierto = abre(archivo, error);
  if (!abierto) return error;
  zip_t* z = abierto.get();
  const zip_int64_t n = zip_get_num_entries(z, 0);

  // Check every name and size before writing anything.
  QVector<Pieza> piezas;
  QStringList carpetas;
  QSet<QString> vistas;
  zip_uint64_t total = 0;
  QString ultimo;
  for (zip_int64_t i = 0; i < n; ++i) {
    const QString nombre = QString::fromUtf8(zip_get_name(z, i, ZIP_FL_ENC_GUESS));
    if (opciones.acepta && !opciones.acepta(nombre)) continue;
    const bool esCarpeta = nombre.endsWith(QLatin1Char('/'));
    QString relativa = nombre;
    if (opciones.soloNombreBase) {
      if (esCarpeta) continue;
      relativa = nombreBase(nombre);
      if (relativa == QLatin1String(".") || !nombreSeguro(relativa) || esEnlace(z, i))
        return nombreNoPermitido(nombre);
    } else if (!nombreSeguro(nombre) || esEnlace(z, i)) {
      return nombreNoPermitido(nombre);
    }
    if (esCarpeta) {
      carpetas << relativa;
      continue;
    }
    zip_stat_t st;
    if (zip_stat_index(z, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
      return danado(nombre);
    total += st.size;
    ultimo = nombre;
    if (QString e = compruebaEntrada(nombre, st.size, st.comp_size, limites); !e.isEmpty()) return e;
    if (total > zip_uint64_t(limites.totalMaximo)) return demasiado(nombre);
    if (vistas.contains(relativa)) {
      // The later entry of a repeated name wins, as it would on disk.
      for (Pieza& p : piezas)
        if (p.relativa == relativa) p = {zip_uint64_t(i), nombre, relativa, st.size};
      continue;
    }
    vistas.insert(relativa);
    piezas.append({zip_uint64_t(i), nombre, relativa, st.size});
  }
  Fallo fallo = Fallo::Ninguno;
  if (QString e = compruebaTotal(archivo, ultimo, total, carpeta, limites, fallo); !e.isEmpty()) return e;

  QDir destino(carpeta);
  const bool carpetaNueva = !destino.exists();
  if (carpetaNueva && !QDir().mkpath(carpeta))
    return QStringLiteral("No se puede crear la carpeta \"%1\".").arg(nativo(carpeta));
  const QString raiz = QFileInfo(destino.absolutePath()).canonicalFilePath();
  auto quitaCarpetaNueva = [&] {
    if (carpetaNueva) QDir().rmdir(raiz);
  };
  error = compruebaDestino(raiz, piezas, carpetas);
  if (!error.isEmpty()) {
    quitaCarpetaNueva();
    return error;
  }

  // Everything comes out into a staging folder beside the files it will
  // replace; its leftovers go with it.
  QTemporaryDir preparacion(raiz + QStringLiteral("/.extraccion-XXXXXX"));
  if (!preparacion.isValid()) {
    quitaCarpetaNueva();
    return QStringLiteral("No se puede escribir en la carpeta \"%1\".").arg(nativo(raiz));
  }
  zip_uint64_t hecho = 0;
  for (const Pieza& p : piezas) {
    const QString ruta = preparacion.filePath(p.relativa);
    const QString donde = raiz + QLatin1Char('/') + p.relativa;
    QFile salida(ruta);
    if (!QDir().mkpath(QFileInfo(ruta).path()) || !salida.open(QIODevice::WriteOnly)) {
      error = QStringLiteral("No se puede escribir \"%1\".").arg(nativo(donde));
      break;
    }
    error = copiaEntrada(z, p.indice, p.nombre, p.tamano, salida, donde, [&](zip_uint64_t n) {
      hecho += n;
      return !avance || avance(total ? 0.95 * double(hecho) / double(total) : 0.95);
    });
    // Each entry is held to its declared size, so the whole to the total.
    if (error.isEmpty() && hecho > total) error = danado(p.nombre);
    if (!error.isEmpty()) break;
  }
  if (error.isEmpty())
    for (const QString& c : carpetas)
      if (!QFileInfo(raiz + QLatin1Char('/') + c).isDir() && !QDir().mkpath(preparacion.filePath(c)))
        error = QStringLiteral("No se puede crear la carpeta \"%1\".").arg(nativo(raiz + QLatin1Char('/') + c));
  if (!error.isEmpty()) {
    preparacion.remove();
    quitaCarpetaNueva();
    return error;
  }

  // Into place: a file of the same name is set aside first, and everything
  // goes back as it was when any move fails.
  QTemporaryDir apartados(raiz + QStringLiteral("/.apartados-XXXXXX"));
  if (!apartados.isValid()) {
    preparacion.remove();
    quitaCarpetaNueva();
    return QStringLiteral("No se puede escribir en la carpeta \"%1\".").arg(nativo(raiz));
  }
  QStringList carpetasNuevas, colocados;
  QVector<QPair<QString, QString>> apartadosA;  // set-aside copy, original path
  int movimientos = 0;
  auto mueve = [&](const QString& de, const QString& a) {
    ++movimientos;
    if (movimientoFallido.load() > 0 && movimientos == movimientoFallido.load()) return false;
    return QFile::rename(de, a);
  };
  for (const Pieza& p : piezas) {
    const QString final = raiz + QLatin1Char('/') + p.relativa;
    if (!creaCarpetas(raiz, QFileInfo(p.relativa).path(), carpetasNuevas)) {
      error = QStringLiteral("No se puede crear la carpeta \"%1\".").arg(nativo(QFileInfo(final).path()));
      break;
    }
    if (QFileInfo::exists(final)) {
      const QString aparte = apartados.filePath(QString::number(apartadosA.size()));
      if (!mueve(final, aparte)) {
        error = QStringLiteral("No se puede reemplazar \"%1\".").arg(nativo(final));
        break;
      }
      apartadosA.append({aparte, final});
    }
    if (!mueve(preparacion.filePath(p.relativa), final)) {
      error = QStringLiteral("No se puede colocar \"%1\".").arg(nativo(final));
      break;
    }
    colocados << final;
  }
  for (const QString& c : carpetas)
    if (error.isEmpty() && !creaCarpetas(raiz, c, carpetasNuevas))
      error = QStringLiteral("No se puede crear la carpeta \"%1\".").arg(nativo(raiz + QLatin1Char('/') + c));
  if (!error.isEmpty()) {
    for (const QString& r : colocados) QFile::remove(r);
    bool devueltos = true;
    for (const auto& [aparte, original] : apartadosA)
      if (!QFile::rename(aparte, original) && !QFile::copy(aparte, original)) devueltos = false;
    for (auto it = carpetasNuevas.crbegin(); it != carpetasNuevas.crend(); ++it) QDir().rmdir(*it);
    // A file that could not go back stays set aside rather than lost.
    if (devueltos) apartados.remove();
    else apartados.setAutoRemove(false);
    preparacion.remove();
    quitaCarpetaNueva();
    return error;
  }
  if (avance) avance(1.0);
  return {};
}

QVector<Contenido> contenido(const QString& archivo, QString* error) {
  QString e;
  const Abierto abierto = abre(archivo, e);
  if (error) *error = e;
  if (!abierto) return {};
  zip_t* z = abierto.get();
  QVector<Contenido> r;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    Contenido c;
    c.nombre = QString::fromUtf8(zip_get_name(z, i, ZIP_FL_ENC_GUESS));
    c.carpeta = c.nombre.endsWith(QLatin1Char('/'));
    c.enlace = esEnlace(z, i);
    zip_stat_t st;
    if (zip_stat_index(z, i, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) c.tamano = qint64(st.size);
    r.append(c);
  }
  return r;
}

QString extraeEntrada(const QString& archivo, const QString& nombre, const QString& destino, const Limites& limites,
                      const Avance& avance, Fallo* fallo) {
  Fallo f = Fallo::Otro;
  const auto falla = [&](Fallo tipo, const QString& error) {
    if (fallo) *fallo = tipo;
    return error;
  };
  if (fallo) *fallo = Fallo::Ninguno;
  QString error;
  const Abierto abierto = abre(archivo, error);
  if (!abierto) return falla(Fallo::Danado, error);
  zip_t* z = abierto.get();
  const zip_int64_t i = zip_name_locate(z, nombre.toUtf8().constData(), ZIP_FL_ENC_GUESS);
  zip_stat_t st;
  if (i < 0 || zip_stat_index(z, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
    return falla(Fallo::Danado, QStringLiteral("El archivo comprimido no contiene \"%1\".").arg(nombre));
  if (QString e = compruebaEntrada(nombre, st.size, st.comp_size, limites); !e.isEmpty())
    return falla(Fallo::Demasiado, e);
  if (QString e = compruebaTotal(archivo, nombre, st.size, QFileInfo(destino).absolutePath(), limites, f);
      !e.isEmpty())
    return falla(f, e);
  QFile salida(destino);
  if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return falla(Fallo::Otro, QStringLiteral("No se puede escribir \"%1\".").arg(nativo(destino)));
  zip_uint64_t hecho = 0;
  bool parado = false;
  error = copiaEntrada(z, zip_uint64_t(i), nombre, st.size, salida, destino, [&](zip_uint64_t n) {
    hecho += n;
    parado = avance && !avance(st.size ? double(hecho) / double(st.size) : 1.0);
    return !parado;
  });
  salida.close();
  if (error.isEmpty()) return {};
  QFile::remove(destino);
  const bool escritura = error.startsWith(QLatin1String("No se puede escribir"));
  return falla(parado ? Fallo::Cancelado : escritura ? Fallo::Otro : Fallo::Danado, error);
}

namespace pruebas {
void fijaEspacioLibre(qint64 bytes) { archivos::pruebas::fijaEspacioLibre(bytes); }
void fallaMovimiento(int n) { movimientoFallido = n; }
}  // namespace pruebas

}  // namespace comprimido
