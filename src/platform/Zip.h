#pragma once
// Zip archives: made from files and folders, listed and extracted. An
// archive is written under a temporary name, its files deflated on several
// threads (ZipDeflado.h), read back, put on the disk and only then renamed.
// Extraction refuses absolute names, ".." and links, refuses archives that
// would grow past their limits or the free disk, writes everything into a
// staging folder first and moves it into place only when every entry came
// out whole; a failure leaves the target folder as it was. Functions give ""
// on success, otherwise the reason in Spanish.

#include <QString>
#include <QtGlobal>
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
// One entry of an archive as its directory describes it.
struct Contenido {
  QString nombre;
  qint64 tamano = 0;  // extracted size
  bool carpeta = false;
  bool enlace = false;
};
// The entries of an archive, in archive order; empty with `error` set when
// it cannot be read as an archive.
QVector<Contenido> contenido(const QString& archivo, QString* error);
// How far an extraction may grow. The sizes the archive declares are
// judged before anything is written, and no entry may outgrow its declared
// size while it is written.
struct Limites {
  qint64 totalMaximo = qint64(16) << 30;  // bytes of all the entries together
  double proporcionMaxima = 200;          // extracted size / stored size of one entry
  qint64 tamanoSinProporcion = 1 << 20;   // smaller entries are not judged by ratio
  double proporcionTotal = 100;           // extracted size of everything / size of the archive file
  qint64 totalSinProporcion = 64 << 20;   // less than this in all is not judged by that ratio
  qint64 reservaLibre = 0;                // bytes left free on the disk afterwards
};

// Why an extraction failed, for callers that word it their own way.
enum class Fallo { Ninguno, Danado, Demasiado, SinEspacio, Cancelado, Otro };

// Extracts the entry `nombre` alone into the file `destino` (replaced),
// within `limites` (the free space judged on the disk of `destino`); a
// failure or cancel removes `destino`.
QString extraeEntrada(const QString& archivo, const QString& nombre, const QString& destino, const Limites& limites,
                      const Avance& avance = {}, Fallo* fallo = nullptr);

struct Opciones {
  Limites limites;
  // Every file under the last element of its name, straight in the folder;
  // folder entries are skipped.
  bool soloNombreBase = false;
  // When set, only the entries (by their name in the archive) it accepts
  // are extracted; the others are passed over.
  std::function<bool(const QString&)> acepta;
};

// Extracts everything into `carpeta` (created when missing). Files of the
// same name are replaced, but only once every entry is out; on any failure
// or cancel no file of the folder is changed or removed.
QString extrae(const QString& archivo, const QString& carpeta, const Avance& avance = {},
               const Opciones& opciones = {});
// The last element of a name inside an archive (after "/" or "\").
QString nombreBase(const QString& nombre);
// True when a name inside an archive may be extracted: relative, no "..",
// no drive, no backslash tricks.
bool nombreSeguro(const QString& nombre);

// The free space on the disk of a folder (or of its nearest existing
// parent); -1 when unknown.
qint64 espacioLibre(const QString& carpeta);

// For tests: the free space the disk reports (-1 asks the disk), and the
// nth move into place of an extraction fails (0 turns it off).
namespace pruebas {
void fijaEspacioLibre(qint64 bytes);
void fallaMovimiento(int n);
}  // namespace pruebas

}  // namespace comprimido
