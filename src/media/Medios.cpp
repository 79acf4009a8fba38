/*
 * Manages the photos, media folders, videos, video links and photo report of the animals, keeping
 * the database rows and the files on disk in step. A photo is copied into the photo folder first
 * and its row written afterwards, so a failed write is undone by deleting the copy. T_MEDIOS keeps
 * the whole folder path, while T_VIDEOS keeps it without the drive letter, which RutaVideo() puts
 * back. The report import uses the same photo copy for many files inside one transaction. Errors
 * meant for the user are thrown as Error with Spanish text.
 */
#include "media/Medios.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QtDebug>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Guardado.h"
#include "platform/Volumenes.h"

namespace media {

namespace {

db::Database& bd() { return core::bd(); }

QString texto(const QVariant& v) { return core::TextoDeValor(v); }

// While this is empty, AbreEnlace() uses the desktop's own handler.
std::function<bool(const QString&)> abridor_;

// Stored folders may carry Windows separators.
QString barras(QString ruta) { return ruta.replace(QLatin1Char('\\'), QLatin1Char('/')); }

}  // namespace

// ---- Photos

QString CarpetaFotos() { return archivos::ruta(QStringLiteral("fotos")); }

// Returns "" for an empty name or one that nombreSeguro() refuses, so callers must test the result
// before using it as a path.
QString RutaFoto(const QString& archivo) {
  if (archivo.isEmpty() || !archivos::nombreSeguro(archivo)) return {};
  return QDir(CarpetaFotos()).filePath(archivo);
}

bool ExisteFoto(const QString& archivo) {
  const QString r = RutaFoto(archivo);
  return !r.isEmpty() && QFileInfo(r).isFile();
}

namespace {
// Pads the counter to two digits: animal 12 with n = 3 gives "12f03.jpg".
QString nombreFoto(qint32 idFicha, int n) {
  return QStringLiteral("%1f%2.jpg").arg(idFicha).arg(n, 2, 10, QLatin1Char('0'));
}
}  // namespace

// Tries the numbers 00 to 99 and returns the first free name, or "" when all hundred are taken.
// Nothing is reserved here, so CopiaFoto() has to claim the name itself.
QString DameNombreFotoLibre(qint32 idFicha) {
  const QDir dir(CarpetaFotos());
  // A name is free when no file has it and no row names it: a row whose
  // file is missing keeps its name.
  QSet<QString> enFilas;
  // The "f" after the number ends the id: "12f%" does not match the photos of animal 112 or 123.
  const db::Snapshot s = bd().snapshot(QStringLiteral("SELECT archivo FROM T_FOTOS WHERE archivo LIKE ?"),
                                       {QString::number(idFicha) + QStringLiteral("f%")});
  // Names are compared in lower case, so a row that differs only in capitals still holds its name.
  for (const auto& f : s.filas()) enFilas.insert(texto(f[0]).toLower());
  for (int n = 0; n < 100; ++n) {
    const QString nombre = nombreFoto(idFicha, n);
    if (!enFilas.contains(nombre.toLower()) && !QFileInfo::exists(dir.filePath(nombre))) return nombre;
  }
  return {};
}

// Returns "" when the picture is accepted, otherwise the message for the user. The cheap tests of
// existence and file size come before the picture is measured.
QString CompruebaFoto(const QString& origen) {
  const QString nombre = QDir::toNativeSeparators(origen);
  const QFileInfo fi(origen);
  if (!fi.isFile()) return QStringLiteral("No se puede leer el archivo %1").arg(nombre);
  // The size shown is rounded up, so a file of 5 MB and one byte reads as 6 and never seems equal
  // to the limit it exceeds.
  if (fi.size() > kTamanoMaximoFoto)
    return QStringLiteral("El archivo %1 ocupa %2 MB: una fotografía no puede pasar de %3 MB.")
        .arg(nombre)
        .arg((fi.size() + 1024 * 1024 - 1) / (1024 * 1024))
        .arg(kTamanoMaximoFoto / (1024 * 1024));
  const imagen::Medida m = imagen::Mide(origen);
  // The same failure code covers two limits. Here the pixel count is acceptable but the decoded
  // bytes are too many; the next test is left with the excess of pixels.
  if (m.fallo == imagen::Fallo::DemasiadoGrande && !imagen::PixelesDeMas(m.tamano))
    return QStringLiteral("La imagen %1 mide %2 × %3 píxeles y ocuparía %4 MB al leerla: una fotografía no puede "
                          "ocupar más de %5 MB al leerla.")
        .arg(nombre)
        .arg(m.tamano.width())
        .arg(m.tamano.height())
        .arg((m.bytes + (1 << 20) - 1) >> 20)
        .arg(imagen::kBytesMaximos >> 20);
  if (m.fallo == imagen::Fallo::DemasiadoGrande)
    return QStringLiteral("La imagen %1 mide %2 × %3 píxeles: una fotografía no puede pasar de %4 megapíxeles.")
        .arg(nombre)
        .arg(m.tamano.width())
        .arg(m.tamano.height())
        .arg(kPixelesMaximosFoto / 1'000'000);
  if (!m.valida()) return QStringLiteral("El archivo %1 no es una imagen que el programa pueda mostrar.").arg(nombre);
  return {};
}

namespace {
const QString kNoSeCopia = QStringLiteral("No se puede copiar la fotografía en la carpeta de fotos: %1");

// Why the copy could not be written, in Spanish; a full disk named as such.
QString motivoCopia(const QString& nombre, bool sinEspacio) {
  const QString carpeta = CarpetaFotos();
  // Also asks the disk directly, since the caller may not know the cause: the failed reservation
  // in CopiaFoto() passes false.
  if (sinEspacio || archivos::discoLleno(carpeta))
    return kNoSeCopia.arg(QStringLiteral("el disco de la carpeta \"%1\" está lleno. Libere espacio en ese disco y "
                                         "vuelva a intentarlo.")
                              .arg(QDir::toNativeSeparators(carpeta)));
  return kNoSeCopia.arg(QStringLiteral("no se ha podido escribir \"%1\".").arg(nombre));
}
}  // namespace

// Checks the picture, claims a free name, copies the bytes and returns the new file name without
// its folder. Failures throw Error, and a half-written copy is removed first. The caller must
// write the row, and delete the file if that fails.
QString CopiaFoto(const QString& origen, qint32 idFicha) {
  if (const QString motivo = CompruebaFoto(origen); !motivo.isEmpty()) throw Error(motivo);
  const QString noSeLee = QStringLiteral("No se puede leer el archivo %1").arg(QDir::toNativeSeparators(origen));
  QFile fuente(origen);
  if (!fuente.open(QIODevice::ReadOnly)) throw Error(noSeLee);
  QDir().mkpath(CarpetaFotos());
  const QDir dir(CarpetaFotos());
  // Each turn asks for a name again. Turns repeat only before any byte has been read, so fuente is
  // still at its start when the copy begins.
  for (QString nombre = DameNombreFotoLibre(idFicha); !nombre.isEmpty(); nombre = DameNombreFotoLibre(idFicha)) {
    const QString ruta = dir.filePath(nombre);
    {
      // NewOnly: a name that another copy took meanwhile is never overwritten.
      QFile reserva(ruta);
      // Creates an empty file that holds the name; it closes at the end of this block, before the
      // writer below opens the same path.
      if (!reserva.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // If the file now exists, someone else took the name and the next search will skip it.
        // Otherwise the folder itself cannot be written, and trying again would not help.
        if (QFileInfo::exists(ruta)) continue;
        qWarning().noquote() << "Copia de" << origen << "en" << ruta << ":" << reserva.errorString();
        throw Error(motivoCopia(nombre, false));
      }
    }
    // Through the checked writer, in blocks, never more than the limit (the
    // file may grow meanwhile), and on the disk before its row is written.
    guardado::Salida copia(ruta);
    QString motivo;
    if (copia.abre()) {
      qint64 total = 0;
      QByteArray bloque(256 * 1024, Qt::Uninitialized);
      for (;;) {
        const qint64 leidos = fuente.read(bloque.data(), bloque.size());
        if (leidos < 0) {
          qWarning().noquote() << "Lectura de" << origen << ":" << fuente.errorString();
          motivo = noSeLee;
          break;
        }
        if (leidos == 0) break;
        total += leidos;
        if (total > kTamanoMaximoFoto) {
          motivo = kNoSeCopia.arg(QStringLiteral("la fotografía pasa de %1 MB").arg(kTamanoMaximoFoto / (1024 * 1024)));
          break;
        }
        // A short write leaves motivo empty; the reason is then worked out from the result of
        // termina() and sinEspacio().
        if (copia.write(bloque.constData(), leidos) != leidos) break;
      }
    }
    // Runs after a read error too, so the writer has finished before the file is removed. A motivo
    // already set takes precedence over a write failure.
    const bool escrita = copia.termina().isEmpty();
    if (motivo.isEmpty() && !escrita) motivo = motivoCopia(nombre, copia.sinEspacio());
    if (!motivo.isEmpty()) {
      // Also frees the name reserved above.
      QFile::remove(ruta);
      throw Error(motivo);
    }
    archivos::vuelcaADisco(dir.path());
    return nombre;
  }
  // Reached only when no free name was left, as the loop otherwise ends by returning or throwing.
  throw Error(kSinNombresLibres);
}

namespace {
// Copies, then runs escribe; the copy goes when the row cannot be written.
QString copiaYEscribe(qint32 idFicha, const QString& origen, const std::function<void(const QString&)>& escribe) {
  const QString nombre = CopiaFoto(origen, idFicha);
  try {
    bd().transaccion([&] { escribe(nombre); });
  } catch (...) {
    // A rollback does not touch the disk, so the copy is deleted by hand. Catching everything and
    // rethrowing covers exceptions other than Error.
    QFile::remove(QDir(CarpetaFotos()).filePath(nombre));
    throw;
  }
  return nombre;
}
}  // namespace

QString AnadeFoto(qint32 idFicha, const QString& origen, const QString& titulo) {
  return copiaYEscribe(idFicha, origen, [&](const QString& nombre) {
    bd().execute(QStringLiteral("INSERT INTO T_FOTOS (A_FICHAS, titulo, archivo) VALUES (?, ?, ?)"),
                 {idFicha, titulo, nombre});
  });
}

// The subquery picks one row, the lowest A_FOTOS, in case the animal has two rows with the same
// file name. The earlier file stays on disk.
QString CambiaFoto(qint32 idFicha, const QString& archivoAnterior, const QString& origen, const QString& titulo) {
  return copiaYEscribe(idFicha, origen, [&](const QString& nombre) {
    bd().execute(QStringLiteral("UPDATE T_FOTOS SET titulo = ?, archivo = ? WHERE A_FOTOS = "
                                "(SELECT A_FOTOS FROM T_FOTOS WHERE A_FICHAS = ? AND archivo = ? ORDER BY A_FOTOS "
                                "LIMIT 1)"),
                 {titulo, nombre, idFicha, archivoAnterior});
  });
}

// idFoto must belong to idFicha: the comparison gives 1 for that row and 0 for the animal's
// others.
void MarcaPredeterminada(qint32 idFicha, qint64 idFoto) {
  // One statement: the animal never has two defaults, nor none half-way.
  bd().execute(QStringLiteral("UPDATE T_FOTOS SET predeterminada = (A_FOTOS = ?) WHERE A_FICHAS = ?"),
               {idFoto, idFicha});
}

// Removes the row and leaves the picture file in its folder.
void BorraFoto(qint64 idFoto) { bd().execute(QStringLiteral("DELETE FROM T_FOTOS WHERE A_FOTOS = ?"), {idFoto}); }

// ---- Media and video files

QString RutaVideo(const QString& unidad, const QString& rutaDirectorio, const QString& nombreArchivo) {
  // Joins the drive letter to a folder stored without it: "D:\" and ":\Videos" with "a.avi" give
  // "D:/Videos/a.avi". Missing parts or a refused name give "".
  if (unidad.isEmpty() || nombreArchivo.isEmpty() || !archivos::nombreSeguro(nombreArchivo)) return {};
  const QString carpeta = QDir::cleanPath(barras(unidad.left(1) + rutaDirectorio));
  const QString ruta = QDir::cleanPath(carpeta + QLatin1Char('/') + nombreArchivo);
  // A root folder already ends in a slash, and a second one would make the comparison below fail.
  // For other folders the slash stops "D:/Videos2" from passing as "D:/Videos".
  const QString base = carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
  if (!ruta.startsWith(base)) return {};
  return ruta;
}

// A hidden file counts as missing.
bool ExisteVideo(const QString& ruta) {
  if (ruta.isEmpty()) return false;
  const QFileInfo f(ruta);
  return f.isFile() && !f.isHidden();
}

// Refreshes HAYRUTA for the media that have a folder. The folders are tested before the
// transaction opens, so waiting on a slow drive does not keep it open.
void ActualizaRutasMedios(int esperaMs) {
  const db::Snapshot rs =
      bd().snapshot(QStringLiteral("SELECT A_MEDIO, UNIDAD, RUTADIRECTORIO FROM T_MEDIOS ORDER BY A_MEDIO"));
  QVector<qint64> medios;
  QStringList carpetas;
  for (const auto& f : rs.filas()) {
    const QString ruta = texto(f.value(2));
    if (ruta.isEmpty()) continue;  // no folder: HAYRUTA stays as it is
    const QString unidad = texto(f.value(1));
    medios << f.value(0).toLongLong();
    // The letter in UNIDAD replaces the one in the path: "E:\" with "D:\Videos" tests "E:/Videos".
    // Without UNIDAD the path keeps its own. medios and carpetas must grow together, since the
    // results are matched by index.
    carpetas << barras((unidad.isEmpty() ? ruta.left(1) : unidad.left(1)) + ruta.mid(1));
  }
  if (medios.isEmpty()) return;
  // All folders at once: unreachable network folders cost one wait, not one each.
  const QVector<bool> hay = vol::ExistenConEspera(carpetas, esperaMs);
  bd().transaccion([&] {
    for (int i = 0; i < medios.size(); ++i)
      bd().execute(QStringLiteral("UPDATE T_MEDIOS SET HAYRUTA = ? WHERE A_MEDIO = ?"), {hay[i] ? 1 : 0, medios[i]});
  });
}

// Finds the files named with the code, a V, exactly two characters and an extension: for "XYZ",
// "XYZV01.avi" matches but "XYZV1.avi" and "XYZV001.avi" do not. Case is ignored, and the code is
// escaped so that its characters are taken literally.
QStringList ArchivosVideo(const QString& carpeta, const QString& codgen) {
  const QRegularExpression patron(QStringLiteral("^") + QRegularExpression::escape(codgen) +
                                      QStringLiteral("V..\\.[^/]*$"),
                                  QRegularExpression::CaseInsensitiveOption);
  QStringList r;
  // With an empty code the pattern would accept names such as "V01.avi" that belong to no animal.
  if (codgen.isEmpty()) return r;
  const QDir dir(barras(carpeta));
  for (const QString& n : dir.entryList(QDir::Files, QDir::Name))
    if (patron.match(n).hasMatch()) r << n;
  return r;
}

// The serial number and drive type are read from the folder at this moment. HAYRUTA starts at 1
// without a test here; ActualizaRutasMedios() corrects it later.
qint64 AnadeMedio(const Medio& m) {
  return bd().insert(QStringLiteral("T_MEDIOS"), {{"TITULO", m.titulo},
                                                  {"DESCRIPCION", m.descripcion},
                                                  {"UNIDAD", m.unidad},
                                                  {"RUTADIRECTORIO", m.rutaDirectorio},
                                                  {"nserie", vol::DameNumeroSerieUnidad(m.rutaDirectorio)},
                                                  {"DRIVERTYPE", vol::TipoUnidad(m.rutaDirectorio)},
                                                  {"HAYRUTA", 1}});
}

// Leaves HAYRUTA and the medium's rows in T_VIDEOS as they are.
void EditaMedio(qint64 idMedio, const Medio& m) {
  bd().update(QStringLiteral("T_MEDIOS"), QStringLiteral("A_MEDIO"), idMedio,
              {{"TITULO", m.titulo},
               {"DESCRIPCION", m.descripcion},
               {"UNIDAD", m.unidad},
               {"RUTADIRECTORIO", m.rutaDirectorio},
               {"nserie", vol::DameNumeroSerieUnidad(m.rutaDirectorio)},
               {"DRIVERTYPE", vol::TipoUnidad(m.rutaDirectorio)}});
}

// Deletes the videos' rows before the medium they refer to, in one transaction; the video files
// are not touched.
void BorraMedio(qint64 idMedio) {
  bd().transaccion([&] {
    bd().execute(QStringLiteral("DELETE FROM T_VIDEOS WHERE A_MEDIO = ?"), {idMedio});
    bd().execute(QStringLiteral("DELETE FROM T_MEDIOS WHERE A_MEDIO = ?"), {idMedio});
  });
}

// Points a medium at a new folder, which must be reachable or Error is thrown. Drive data is
// gathered before the transaction, which then changes the medium and its videos together so that
// they cannot disagree.
void ReparaMedio(qint64 idMedio, const QString& ruta) {
  if (ruta.isEmpty() || !vol::ExisteConEspera(ruta)) throw Error(kRutaNoExiste);
  const QString serie = vol::DameNumeroSerieUnidad(ruta);
  const QString tipo = vol::TipoUnidad(ruta);
  const QString unidad = vol::UnidadDe(ruta);
  bd().transaccion([&] {
    bd().execute(QStringLiteral("UPDATE T_MEDIOS SET HAYRUTA = 1, UNIDAD = ?, RUTADIRECTORIO = ?, nserie = ?, "
                                "DRIVERTYPE = ? WHERE A_MEDIO = ?"),
                 {unidad, ruta, serie, tipo, idMedio});
    // The videos store the path without its first letter, "D:\Videos" as ":\Videos", the form
    // RutaVideo() expects.
    bd().execute(QStringLiteral("UPDATE T_VIDEOS SET UNIDAD = ?, RUTADIRECTORIO = ? WHERE A_MEDIO = ?"),
                 {unidad, ruta.mid(1), idMedio});
  });
}

namespace {
// Takes the drive and folder from the medium's row and not from the caller, so a video starts with
// the same location as its medium. Throws when the medium does not exist.
QVector<QPair<QString, QVariant>> camposVideo(const Video& v) {
  const db::Snapshot m = bd().snapshot(
      QStringLiteral("SELECT UNIDAD, RUTADIRECTORIO FROM T_MEDIOS WHERE A_MEDIO = ?"), {v.idMedio});
  if (m.vacio()) throw Error(QStringLiteral("Asegúrese de tener al menos un medio y de que este esta seleccionado."));
  return {{"RUTADIRECTORIO", texto(m.campo("RUTADIRECTORIO")).mid(1)},
          {"NOMBREARCHIVO", v.nombreArchivo},
          {"UNIDAD", texto(m.campo("UNIDAD"))},
          {"TITULO", v.titulo},
          {"DESCRIPCION", v.descripcion},
          {"A_MEDIO", v.idMedio}};
}
}  // namespace

qint64 AnadeVideo(const Video& v) {
  if (!archivos::nombreSeguro(v.nombreArchivo)) throw Error(QStringLiteral("El nombre del archivo no es válido."));
  auto campos = camposVideo(v);
  // The animal is added only on insertion; EditaVideo() therefore cannot move a video to another
  // animal.
  campos.prepend({"A_FICHAS", v.idFicha});
  return bd().insert(QStringLiteral("T_VIDEOS"), campos);
}

void EditaVideo(qint64 idVideo, const Video& v) {
  if (!archivos::nombreSeguro(v.nombreArchivo)) throw Error(QStringLiteral("El nombre del archivo no es válido."));
  bd().update(QStringLiteral("T_VIDEOS"), QStringLiteral("A_VIDEO"), idVideo, camposVideo(v));
}

void BorraVideo(qint64 idVideo) {
  bd().execute(QStringLiteral("DELETE FROM T_VIDEOS WHERE A_VIDEO = ?"), {idVideo});
}

// ---- Video links

bool EnlaceValido(const QString& url) {
  // Strict parsing rejects malformed addresses instead of repairing them. Other schemes, such as
  // file or ftp, and addresses without a host are refused as well.
  const QUrl u(url.trimmed(), QUrl::StrictMode);
  const QString esquema = u.scheme().toLower();
  return u.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) &&
         !u.host().isEmpty();
}

// Within an animal a link is identified by its title, so anterior must be the title exactly as
// stored. It is used only when alta is false.
void GuardaEnlace(qint32 idFicha, const QString& anterior, const QString& descripcion, const QString& url,
                  bool alta) {
  const QString d = descripcion.trimmed(), u = url.trimmed();
  if (!EnlaceValido(u)) throw Error(kEnlaceNoValido);
  // The duplicate check and the write share a transaction, and throwing inside it leaves the table
  // unchanged.
  bd().transaccion([&] {
    // The link being edited does not count as a duplicate of itself.
    const bool repetido =
        alta ? bd().scalar(QStringLiteral("SELECT count(*) FROM T_VIDEOS_URL WHERE A_Fichas = ? AND Titulo = ?"),
                           {idFicha, d})
                       .toInt() > 0
             : bd().scalar(QStringLiteral("SELECT count(*) FROM T_VIDEOS_URL WHERE A_Fichas = ? AND Titulo = ? "
                                          "AND Titulo <> ?"),
                           {idFicha, d, anterior})
                       .toInt() > 0;
    if (repetido) throw Error(kEnlaceDuplicado);
    if (alta)
      bd().execute(QStringLiteral("INSERT INTO T_VIDEOS_URL (A_Fichas, Titulo, URL, Usuario, Password) "
                                  "VALUES (?, ?, ?, '', '')"),
                   {idFicha, d, u});
    else
      bd().execute(QStringLiteral("UPDATE T_VIDEOS_URL SET Titulo = ?, URL = ? WHERE A_Fichas = ? AND Titulo = ?"),
                   {d, u, idFicha, anterior});
  });
}

void BorraEnlace(qint32 idFicha, const QString& titulo) {
  bd().execute(QStringLiteral("DELETE FROM T_VIDEOS_URL WHERE A_Fichas = ? AND Titulo = ?"), {idFicha, titulo});
}

// Validates again, because the address may come from a row that GuardaEnlace() did not write.
// Returns false without opening anything when it is not accepted.
bool AbreEnlace(const QString& url) {
  const QString u = url.trimmed();
  if (!EnlaceValido(u)) return false;
  if (abridor_) return abridor_(u);
  return QDesktopServices::openUrl(QUrl(u, QUrl::StrictMode));
}

void fijaAbridor(std::function<bool(const QString&)> abre) { abridor_ = std::move(abre); }

// ---- Photo report

QStringList FotosReportaje(const QString& carpeta) {
  QStringList r;
  const QDir dir(carpeta);
  // Accepts ".jpg" in any mix of capitals but not ".jpeg"; the names come back in no fixed order.
  for (const QString& n : dir.entryList(QDir::Files, QDir::Unsorted))
    if (n.toUpper().endsWith(QLatin1String(".JPG"))) r << n;
  return r;
}

void VaciaTablaReportaje() { bd().execute(QStringLiteral("DELETE FROM T_REPORTAJE")); }

namespace {

// Animals and picture names both build their keys here, which is what makes them comparable. The
// separator keeps neighbouring fields from running together.
QString claveAnimal(const QString& sigla, const QString& sexo, int anio, const QString& numero) {
  return db::pliegaTexto(sigla) + QLatin1Char('|') + db::pliegaTexto(sexo) + QLatin1Char('|') +
         QString::number(anio) + QLatin1Char('|') + numero;
}

struct Animal {
  qint32 id = 0;
  QString cg;
};

// Every animal by (sigla, sex, cattle year, number "000"), the first row for
// each, read once.
QHash<QString, Animal> mapaAnimales(db::Database& base) {
  QHash<QString, Animal> mapa;
  const db::Snapshot rs = base.snapshot(
      QStringLiteral("SELECT A_Fichas, Sigla, Sexo, FechaNacimiento, Numero FROM T_FICHAS ORDER BY A_Fichas"));
  mapa.reserve(rs.recordCount());
  for (const auto& f : rs.filas()) {
    const QDate nac = db::aFecha(f.value(3));
    const QString numero = cg::numero000(texto(f.value(4)));
    const QString k = claveAnimal(texto(f.value(1)), texto(f.value(2)), cg::anioGanadero(nac), numero);
    // Rows arrive by ascending A_Fichas, so when two animals share a key the lower id keeps it.
    if (mapa.contains(k)) continue;
    mapa.insert(k, {f.value(0).toInt(),
                    cg::codigo(texto(f.value(1)), nac, texto(f.value(2)), texto(f.value(4)))});
  }
  return mapa;
}

// The animal key a picture name designates, "" when it forms no code.
QString claveDeNombre(const QString& nombre) {
  // The fields have fixed positions: three characters of sigla, three of year, one of sex and
  // three of number, ten in all. Whatever follows, such as the extension, is ignored.
  if (nombre.size() < 10) return {};
  const QString anio = nombre.mid(3, 3);
  for (QChar c : anio)
    if (!c.isDigit()) return {};
  // The year lacks its first digit: a leading 0 means the 2000s, so "015" becomes 2015, and
  // anything else gets a 1, so "998" becomes 1998. "ABC015M123.jpg" thus stands for ABC, M, 2015
  // and 123.
  const int anio4 = (anio.at(0) == QLatin1Char('0') ? QStringLiteral("2") : QStringLiteral("1")).append(anio).toInt();
  return claveAnimal(nombre.left(3), nombre.mid(6, 1), anio4, nombre.mid(7, 3));
}

}  // namespace

// Gives each named picture to the animal its name designates and logs every picture handled. The
// log, the photo rows and the copies stand or fall together, except that a picture that cannot be
// copied is merely logged.
ResultadoReportaje ImportaFotosReportaje(const QString& carpeta, const QStringList& nombres,
                                         const std::function<bool(int)>& avance) {
  ResultadoReportaje r;
  db::Database& base = bd();
  const QHash<QString, Animal> animales = mapaAnimales(base);
  const QDir origen(carpeta);
  const QDir fotos(CarpetaFotos());
  QStringList copias;  // made inside the transaction: removed when it fails
  try {
    base.transaccion([&] {
      // Emptied inside the transaction, so a failed import leaves the previous log in place.
      base.execute(QStringLiteral("DELETE FROM T_REPORTAJE"));
      db::Preparada log(base, QStringLiteral("INSERT INTO T_REPORTAJE (archivo, codejem, Resultado) VALUES (?, ?, ?)"));
      db::Preparada foto(base, QStringLiteral("INSERT INTO T_FOTOS (A_FICHAS, titulo, archivo, predeterminada) "
                                              "VALUES (?, 'Reportaje Ferrumba', ?, 1)"));
      int hechas = 0;
      for (const QString& nombre : nombres) {
        const QString k = claveDeNombre(nombre);
        // A name that forms no code takes the same path as a code without an animal: both end at
        // cend() and are logged with an empty code.
        const auto it = k.isEmpty() ? animales.cend() : animales.constFind(k);
        QString codigo;
        bool incluida = false;
        if (it != animales.cend()) {
          codigo = it->cg;
          // Error is caught per picture so that one bad file does not stop the rest; other
          // exceptions leave the loop and undo the import.
          try {
            const QString copia = CopiaFoto(origen.filePath(nombre), it->id);
            // Noted before the row is inserted, so the file is already on the removal list if that
            // insertion ends the import.
            copias << fotos.filePath(copia);
            foto.ejecuta({it->id, copia});
            incluida = true;
          } catch (const Error&) {
            // Unreadable picture or no free name: logged as not included.
          }
        }
        // codigo is filled when the animal was found, even if its picture could not be copied,
        // which tells the two kinds of failure apart in the log.
        log.ejecuta({nombre, codigo,
                     incluida ? QStringLiteral("Incluida con éxito") : QStringLiteral("No se ha incluido")});
        incluida ? ++r.incluidas : ++r.noIncluidas;
        ++hechas;
        // Returning false from avance stops after the current picture, and the break lets the
        // transaction finish, so earlier pictures are kept. With 10 names, stopping at 4 sets
        // cancelado, while stopping at 10 does not because nothing was left to do.
        if (avance && !avance(hechas)) {
          r.cancelado = hechas < nombres.size();
          break;
        }
      }
    });
  } catch (...) {
    // The database undoes its rows but not the files, so the copies made so far are deleted here
    // before rethrowing.
    for (const QString& c : copias) QFile::remove(c);
    throw;
  }
  return r;
}

}  // namespace media
