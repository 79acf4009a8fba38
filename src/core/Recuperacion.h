#pragma once
// The start's recovery of the live database: a journal or log left beside
// it, damaged indexes, a recovery a cut left unfinished. Each step that
// changes a file is first written down in "<base>.recuperacion" (what, why,
// what the user is told), so that a later start takes it again.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace core {

// Why the live database at `ruta` cannot be worked with, found by a cheap
// look: a folder in its place, an empty file, a file that is not a
// database of the program, a damaged schema, a read-only file. "" when it
// can. First a recovery a start cut short left written down is finished
// (only on the folder, file and copy it was written for; else what it kept
// is named and kept); then a journal or log left beside the file is dealt
// with by what decides its origin (Recuperacion.cpp lists the cases): one
// that is not the file's, or is old, is set aside unplayed
// ("ferrumba.imp.diario-ajeno-…"); any other is played back on a twin of
// a whole copy of the file and its logs ("ferrumba.imp.sin-recuperar-…"),
// and only a twin that passes the full check takes the file's place; the
// copy goes when the file then holds all of it.
QString CompruebaBaseViva(const QString& ruta);
// What the check of the live database says when a page or record is
// damaged; what the start says when it rebuilt damaged indexes, and when it
// set aside a log that was not the database's own as `apartado`.
QString MensajeBaseDanada(const QString& ruta);
QString MensajeIndicesReparados(const QString& ruta);
QString MensajeDiarioAjenoApartado(const QString& ruta, const QString& apartado);
// The full check of the live database (every page and record, every index
// against its table, and the repair of the indexes when only they are
// damaged) runs behind the herd chooser on a worker of its own. Its
// outcome: unset while it runs, "" when the file is sound (or none was
// made), else what to tell. `esperar` waits for it.
std::optional<QString> ResultadoComprobacionBase(bool esperar = false);
// Waits for it and shows what it has to tell the first time it is asked
// (nothing after); what a window that reads the herd's animals calls before
// it opens. The copies it names count as told once it has been shown.
void MuestraAvisoComprobacionBase();
// `f` runs (on the worker) when the check is over, or now when it is.
void AlTerminarComprobacionBase(std::function<void()> f);
// Stops a check still running (at the end of the program).
void ParaComprobacionBase();

namespace pruebas {
// Called on the worker as the full check of the live database begins.
void alComprobarBaseEntera(std::function<void()> f);
}  // namespace pruebas

namespace inicio {

// What a start cut short left of a recovery, finished or undone, then a
// journal or log beside the live file dealt with as its origin says. ""
// when the start goes on, else why not.
QString recuperaBaseViva(const QString& ruta);
// The full check of the live file, and the repair of its indexes when only
// they are damaged: on a worker of its own (the herd chooser does not wait
// for it), unless a recovery at this start has given its verdict already.
void iniciaComprobacion(const QString& ruta);
// Clears what an earlier start found.
void empiezaArranque();
// What the recovery at this start has to tell (taken once), with what it
// names; `dado` once a shown message told it, so that a warning the program
// ended before showing is told at the next start.
struct Aviso {
  QString texto;
  QStringList textos, nombradas;
};
Aviso tomaAviso();
void dado(const Aviso& aviso);
// Another file has taken the place of the live one (a new database, a
// restore): the notes of its logs and a recovery of the one before left
// written down are forgotten; what that recovery kept stays.
void olvidaBaseAnterior(const QString& ruta);
// The way out for a file the program cannot use; `intacta` when nothing
// has written to it at this start.
QString apartela(const QString& ruta, bool intacta = true);

}  // namespace inicio
}  // namespace core
