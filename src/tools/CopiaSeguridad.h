#pragma once
// Backups of the data (".cop", the database file) and of the photos (".cof",
// the files of the fotos folder) and their restore. Each gives "" on
// success, otherwise the reason in Spanish; a failed or cancelled run leaves
// the older archive, the live database, a staged database and the photos as
// they were. Safe to run on a worker thread.

#include <QString>
#include <QStringList>

#include "platform/Zip.h"

namespace ui {
class Avance;
}

namespace tools {

// The name the data backup proposes: Datos(d-M-yyyy-hhmmss SIG SIG)_version.cop.
QString NombreCopiaDatos();
inline const QString kNombreCopiaFotografias = QStringLiteral("Fotografias.cof");

// Writes the data archive: a consistent copy of the live database, zipped
// under a temporary name beside `archivo`, read back and only then renamed
// over `archivo`.
QString CopiaDatos(const QString& archivo, const comprimido::Avance& avance = {});
// The plain files straight in the fotos folder (no hidden files, no
// subfolders), for the photo archive.
QStringList FotografiasACopiar();
inline const QString kSinFotografias = QStringLiteral("No hay fotografías que copiar.");
// Writes the photo archive the same way. No photo to copy is a failure
// (kSinFotografias).
QString CopiaFotografias(const QString& archivo, const comprimido::Avance& avance = {});

// Stages the database of a data archive as Informes/ferrumba.imp, for the
// next start to put in place. The archive must hold exactly one file, named
// ferrumba.imp whatever its folder, within the archive limits; it is
// extracted alone to a temporary file and must be a database of the program
// (checked as the start-up swap checks it, of no later version) or of the
// older program (Jet). Either is rebuilt from our own schema with its data
// (see Reconstruccion.h), and only the rebuilt file is renamed into place.
// `avance` shows the progress and carries the cancel; `aviso`, when given,
// receives what the conversion of an older backup has to tell (dates left
// blank), "" when nothing.
QString RestauraDatos(const QString& archivo, ui::Avance* avance = nullptr, QString* aviso = nullptr);
// True for a photo of a photo archive: a picture file (by its extension)
// straight in a folder named fotos, not hidden.
bool EsFotoDeCopia(const QString& nombre);
// Extracts the photos of a photo archive into the fotos folder, each under
// its own name, photos of the same name replaced, nothing changed on
// failure. Any other entry is passed over; a data archive, or one without a
// photo, is refused.
QString RestauraFotografias(const QString& archivo, const comprimido::Avance& avance = {});

// Left free on the disk after a restore.
constexpr qint64 kReservaRestauracion = qint64(200) << 20;

}  // namespace tools
