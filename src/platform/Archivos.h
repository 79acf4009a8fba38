#pragma once
// The program folder: the database files and the folders Informes, img,
// fotos and DivHie. Chosen by --carpeta DIR, else FERRUMBA_CARPETA, else the
// user's data folder.

#include <QString>
#include <QStringList>

namespace archivos {

// Reads --carpeta from the arguments; call once at start.
QString carpetaDesdeArgumentos(const QStringList& argumentos);
void fijaCarpetaPrograma(const QString& carpeta);
QString carpetaPrograma();
// A path inside the program folder.
QString ruta(const QString& relativa);
// Creates the program folder and its subfolders when missing.
void creaCarpetas();

// A file name made from stored data (a sigla, a photo name) that stays inside
// its folder: true when it has no folder separators, no "..", no drive.
bool nombreSeguro(const QString& nombre);

// Replaces `destino` with `origen` without a moment with no file: copy next
// to it, then rename over it; the old file is kept as `respaldo` when given.
// Gives "" on success, otherwise the reason.
QString reemplazaArchivo(const QString& origen, const QString& destino, const QString& respaldo = {});

// The user's documents folder; the home folder when there is none.
QString carpetaDocumentos();
// Remembers the folder of a file the user chose in a file dialog.
void anotaCarpetaUsada(const QString& archivo);
// Where a save dialog starts: the folder used last, else the program
// folder's Informes, else the documents folder.
QString carpetaInicial();
// Where an open dialog starts: the folder used last, else the documents
// folder.
QString carpetaParaAbrir();
// Where a save dialog opens for a proposed name: a bare name or a name in
// the program folder goes to carpetaInicial() (to the documents folder when
// it would name a staged file of Informes); any other path stays as it is.
QString propuestaParaGuardar(const QString& propuesta);

// Forces a file, or a folder's list of files, out to the disk, so that a
// power cut after it keeps what was written. False when it failed.
bool vuelcaADisco(const QString& ruta);

// What tells a file or folder apart from any other, also from a copy of
// it: its number on its disk and when it was made, as long as it exists
// (a rename keeps it). "" when it cannot be read.
QString identidad(const QString& ruta);
// Renames `de` to `a`, putting it in place of a file `a` already there in
// one step. False when it failed (`de` is then as it was).
bool renombraEncima(const QString& de, const QString& a);

// The free space on the disk of a folder (or of its nearest existing
// parent); -1 when unknown.
qint64 espacioLibre(const QString& carpeta);
// True when the disk of that folder has less than `bytes` free (at least a
// little room is always asked for).
bool discoLleno(const QString& carpeta, qint64 bytes = 0);

namespace pruebas {
// The free space every disk reports (-1 asks the disk).
void fijaEspacioLibre(qint64 bytes);
}  // namespace pruebas

}  // namespace archivos
