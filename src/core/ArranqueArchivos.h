#pragma once
// What the start's steps share about the files beside the live database:
// the names the program gives what it keeps aside, copies made whole, and
// removals.

#include <QCryptographicHash>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/Db.h"

namespace core::inicio {

bool esSqlite(const QString& ruta);
// The names the journal and the log of a database file kept aside take:
// no engine pairs them with the file, so that whoever opens it finds it as
// it was.
extern const QString kDiarioAparte;
extern const QString kRegistroAparte;
QString apartadoDe(const QString& copia, const QString& sufijo);
// A name beside `ruta` that no file has yet, nor any file the program puts
// beside it under that name (its journals kept apart, a copy being made).
QString nombreLibre(const QString& base);
// What the program keeps aside beside the live database, each "name
// (size)"; the sentence naming them for the user to free room, or "".
QStringList apartadosDelPrograma(const QString& carpeta);
// A file as a message names it: "name (size)".
QString conTamano(const QFileInfo& archivo);
QString loQuePuedeBorrar(const QString& carpeta);
// Removes a file, also a read-only one. True when it is gone.
bool borra(const QString& ruta);
// The journal files left beside a database file.
void quitaDiarios(const QString& ruta);
// A work file and its journals, its connection closed first.
void quitaTrabajo(const QString& ruta);
// Copies a file whole and out to the disk, adding its bytes to `suma`;
// false when any of it failed (the copy is then removed).
bool copiaEntera(const QString& de, const QString& a, QCryptographicHash* suma = nullptr);
// The reason a database cannot be used, told in Spanish; the engine's own
// words go to the log only.
QString motivoDeError(const QString& ruta, const db::Error& e);
QString nativa(const QString& ruta);
// Tests: where a cut is tried (pruebas::alPuntoDeCorte).
void puntoDeCorte();

}  // namespace core::inicio

namespace core::pruebas {
// Called with a count from 0 at each point of a recovery of the start where
// a cut is tried (after each step written down, each file changed, each
// block copied); {} removes it.
void alPuntoDeCorte(std::function<void(int n)> f);
}  // namespace core::pruebas
