#pragma once
// Saving a document the user asked for: the user picks the file, an
// existing file is replaced only after the user agreed, and the document is
// written under a temporary name beside the target and renamed when
// complete, so that a failure never leaves a half-written file.

#include <QString>
#include <functional>

namespace guardado {

// Writes a document to the path it is given; gives "" or the reason.
using Escritor = std::function<QString(const QString& ruta)>;

// Why ruta may not be written by a save: the live database and its
// companions (-wal, -shm, -journal), the key file, the exchange template,
// the lock file, the staged database and template of Informes, and
// anything inside the fotos, DivHie and img folders of
// the program folder, also reached through a link, a hard link or another
// spelling of the path. "" when it may be written.
QString destinoProhibido(const QString& ruta);

// Asks for the file to save. filtro as "Documento de PDF|*.pdf" or
// "Documento de PDF (*.pdf)"; the filter's extension is added when the name
// has none. An existing file is replaced only on Yes to "El archivo ... ya
// existe. ¿Desea reemplazarlo?"; one of the program's own files is refused
// with destinoProhibido's reason. "" when the user cancelled or was refused.
QString pideRuta(const QString& titulo, const QString& propuesta, const QString& filtro);
// Runs escribe on a temporary file beside ruta and renames it over ruta
// when it succeeded; on failure removes the temporary file and leaves ruta
// as it was. Refuses the program's own files (destinoProhibido). Gives ""
// or the reason.
QString escribeSeguro(const QString& ruta, const Escritor& escribe);
// What an Escritor gives when the user stopped it: nothing is written and
// guardaComo tells nothing.
QString cancelado();
// Both, telling the user of a failure ("No se ha podido guardar el
// archivo ..."). Gives the path written, or "" when cancelled or failed.
QString guardaComo(const QString& titulo, const QString& propuesta, const QString& filtro,
                   const Escritor& escribe);
// Opens a document with the program the system has for it (tests replace
// the opener). Gives false when nothing could open it.
bool abreDocumento(const QString& ruta);
void fijaAbridor(std::function<bool(const QString&)> abridor);  // tests; {} restores

// Filter in the pickers' form "Texto (*.ext)" from "Texto|*.ext".
QString filtroQt(const QString& filtro);

}  // namespace guardado
