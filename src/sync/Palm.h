#pragma once
// The handheld export: every animal with its destino, each of its tientas
// and its tienta scores, into the table t_palm of datos/Palm97.mdb of the
// program folder (a database of the program's own kind, made when missing).

#include <QString>

namespace sincro {

// The path of the handheld database.
QString RutaPalm();
// The animal's tienta scores joined by " - ", as stored.
QString DamePuntuacionesTienta(qint32 idFicha);
// Replaces t_palm whole, in one transaction; gives the rows written. Throws
// db::Error when it cannot, leaving the table as it was.
int ExportaPalm();

}  // namespace sincro
