#pragma once
// Zip archives: made from files and folders, listed and extracted. An
// archive is written under a temporary name and renamed when complete;
// extraction refuses absolute names, ".." and links and writes only inside
// the target folder. Functions give "" on success, otherwise the reason in
// Spanish.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace comprimido {

// A file or folder to put in an archive, under `nombre` inside it ("" takes
// the file or folder's own name). A folder goes in with all it holds.
struct Entrada {
  QString ruta;
  QString nombre;
};

// Called now and then with the fraction done (0 to 1); false cancels.
using Avance = std::function<bool(double)>;

// Creates (or replaces) `archivo` with the given files and folders.
QString crea(const QString& archivo, const QVector<Entrada>& entradas, const Avance& avance = {});
// The names inside the archive, in archive order; folders end in "/".
QStringList lista(const QString& archivo, QString* error = nullptr);
// Extracts everything into `carpeta` (created when missing). An archive with
// any unsafe name extracts nothing; a failure removes what it had written.
QString extrae(const QString& archivo, const QString& carpeta, const Avance& avance = {});
// True when a name inside an archive may be extracted: relative, no "..",
// no drive, no backslash tricks.
bool nombreSeguro(const QString& nombre);

}  // namespace comprimido
