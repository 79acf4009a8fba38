#pragma once
// A file handed to libzip already deflated, compressed on several threads.
// The file is cut into pieces; each is deflated on its own, primed with the
// 32 KiB before it and ended on a byte boundary by a sync flush (the last
// one finished), so that the pieces in order make one deflate stream, as
// one compressor would have written it. Its size and CRC come from a first
// quick pass over the file; every piece is checked against that pass as it
// is compressed, so a file that changes meanwhile fails instead of leaving
// a damaged entry. libzip writes the stream as it comes.

#include <zip.h>

#include <QString>
#include <functional>

namespace comprimido {

// Told how many bytes of the file have been handed over so far; false
// stops the archive (the read fails as cancelled).
using Leidos = std::function<bool(qint64)>;

// The source for `ruta` at deflate `nivel`, or null with the archive's
// error set. Its stat, modification time and Unix permissions are the
// file's, as libzip's own file source gives them.
zip_source_t* fuenteDeflada(zip_t* z, const QString& ruta, int nivel, Leidos leidos);

// For tests and benchmarks: the piece size and the number of threads (0
// restores the defaults).
namespace pruebas {
void fijaPiezas(qint64 bytes, int hilos);
}  // namespace pruebas

}  // namespace comprimido
