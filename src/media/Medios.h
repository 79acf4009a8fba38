#pragma once
// Photos and videos of the animals: the photo files in the program's fotos
// folder, the media (registered folders) that hold video files, the video
// links, and the photo report import. Each action is its own transaction.

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "platform/Db.h"
#include "platform/LectorImagen.h"

namespace media {

// A failure the user is told about, in Spanish.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
  QString texto() const { return texto_; }

 private:
  QString texto_;
};

inline const QString kSinNombresLibres =
    QStringLiteral("Este ejemplar ya tiene 100 fotografías: no se puede añadir ninguna más.");
inline const QString kEnlaceNoValido =
    QStringLiteral("Solo se pueden abrir y guardar direcciones que empiecen por http:// o https://");
inline const QString kEnlaceDuplicado = QStringLiteral("Ya existe un vídeo con esta descripción para este ejemplar");

// ---- Photos

QString CarpetaFotos();
// The file of a stored photo name; "" when the name is not a plain file
// name (it would leave the fotos folder).
QString RutaFoto(const QString& archivo);
// Whether the photo's file is there.
bool ExisteFoto(const QString& archivo);
// <key>f00.jpg .. <key>f99.jpg: the first name with no file in the folder
// and no photo row naming it; "" when all 100 are taken.
QString DameNombreFotoLibre(qint32 idFicha);
// The largest file taken as a photo.
inline constexpr qint64 kTamanoMaximoFoto = 50ll * 1024 * 1024;
// The most pixels a photo may have (the picture reader's cap).
inline constexpr qint64 kPixelesMaximosFoto = imagen::kPixelesMaximos;

// "" when origen is a picture the program can read and no larger than
// kTamanoMaximoFoto; otherwise why not, in Spanish.
QString CompruebaFoto(const QString& origen);
// Copies origen into the fotos folder under the first free name, creating
// the copy exclusively (a name taken meanwhile is skipped), in blocks,
// through the checked writer and out to the disk; gives the name. Throws
// Error when origen is not a picture (CompruebaFoto), when all names are
// taken or the copy fails (a full disk told as such); a failed copy leaves
// no file.
QString CopiaFoto(const QString& origen, qint32 idFicha);
// A new photo of the animal: the copy, then its row; a failed row removes
// the copy. Gives the new file name.
QString AnadeFoto(qint32 idFicha, const QString& origen, const QString& titulo);
// Gives the photo (animal, file) a new copy of origen and a new title; its
// default mark stays. The former file is left in the folder.
QString CambiaFoto(qint32 idFicha, const QString& archivoAnterior, const QString& origen, const QString& titulo);
// Makes the photo the animal's only default photo.
void MarcaPredeterminada(qint32 idFicha, qint64 idFoto);
// Deletes the photo's row; its file stays.
void BorraFoto(qint64 idFoto);

// ---- Media and video files

// The full path of a video: the drive's first character, the folder as
// stored (without it), the file name. "" when the name is not a plain file
// name or the path leaves the folder.
QString RutaVideo(const QString& unidad, const QString& rutaDirectorio, const QString& nombreArchivo);
// An ordinary file, not hidden.
bool ExisteVideo(const QString& ruta);
// Tests every medium's folder and writes HAYRUTA (1 found, 0 not); a medium
// with no folder keeps its value. esperaMs bounds each test.
void ActualizaRutasMedios(int esperaMs = 2000);
// The files of the folder named codgen + "V" + two characters + any
// extension (letter case ignored), sorted.
QStringList ArchivosVideo(const QString& carpeta, const QString& codgen);

struct Medio {
  QString titulo, descripcion, unidad, rutaDirectorio;
};
// Adds a medium (HAYRUTA 1) with the serial and drive type of its folder's
// drive; gives its key.
qint64 AnadeMedio(const Medio& m);
// Rewrites the medium's name, description, drive, folder, serial and type;
// HAYRUTA stays.
void EditaMedio(qint64 idMedio, const Medio& m);
// Deletes the medium and every video on it; no file is touched.
void BorraMedio(qint64 idMedio);
// Points the medium at a new folder and rewrites the drive and folder of
// all its videos. Throws Error when the folder does not exist.
void ReparaMedio(qint64 idMedio, const QString& ruta);
inline const QString kRutaNoExiste = QStringLiteral("La ruta indicada no existe: Debe revisarla.");

struct Video {
  qint32 idFicha = 0;
  qint64 idMedio = 0;
  QString nombreArchivo, titulo, descripcion;
};
// Adds a video on the medium (its drive and folder copied); gives its key.
qint64 AnadeVideo(const Video& v);
// Changes the video's medium, file, title and description; its animal stays.
void EditaVideo(qint64 idVideo, const Video& v);
void BorraVideo(qint64 idVideo);

// ---- Video links

// Only http and https addresses are opened or stored.
bool EnlaceValido(const QString& url);
// Adds (anterior empty) or changes the link (animal, anterior). Description
// and address are trimmed. Throws Error with kEnlaceDuplicado when another
// link of the animal has the description, kEnlaceNoValido for an address
// that is not http or https.
void GuardaEnlace(qint32 idFicha, const QString& anterior, const QString& descripcion, const QString& url,
                  bool alta);
void BorraEnlace(qint32 idFicha, const QString& titulo);
// Opens the link in the desktop's browser; false (nothing opened) when it is
// not http or https.
bool AbreEnlace(const QString& url);
// Tests: how addresses and files are opened outside the program.
void fijaAbridor(std::function<bool(const QString&)> abre);

// ---- Photo report

// The .jpg files (any letter case) of the folder, in the folder's order.
QStringList FotosReportaje(const QString& carpeta);
void VaciaTablaReportaje();
struct ResultadoReportaje {
  int incluidas = 0, noIncluidas = 0;
  bool cancelado = false;
};
// Imports the pictures of the folder: each name read as an animal code
// (sigla, three year digits, sex, number), the animal found in every herd,
// the picture copied as its next photo "Reportaje Ferrumba" marked default,
// and each picture logged in T_REPORTAJE. avance (may be null) is called
// after each picture with the count done; it returns false to stop, and
// what was imported until then stays, each photo with its row.
ResultadoReportaje ImportaFotosReportaje(const QString& carpeta, const QStringList& nombres,
                                         const std::function<bool(int)>& avance = {});

}  // namespace media
