#pragma once
// The history of the mean consanguinity of the living animals
// (T_CONSANGUINIDADMEDIA): each run computes every animal without an exit
// date and keeps the means of the males, the females and both, in per cent
// as texts ("12,35%").

#include <QDate>
#include <QString>

#include "core/Consanguinidad.h"
#include "platform/Db.h"

namespace genealogy {

struct Medias {
  bool cancelado = false;
  QString machos, hembras, total;  // "" for a group with no animal
  int nMachos = 0, nHembras = 0;
  int incoherentes = 0;  // animals left out: their pedigree cannot be computed
};

// Computes every living male and female, in one pass over one pedigree.
// Writes nothing. Runs on any thread with that thread's connection.
Medias CalculaMedias(db::Database& bd, Progreso* progreso = nullptr);
// Keeps a run under the date given; gives its key.
qint32 GuardaMedia(db::Database& bd, const QDate& fecha, const Medias& m);
// Deletes a run.
void BorraMedia(db::Database& bd, qint32 idMedia);
// The saved runs, latest date first: a_consanguinidadmedia, Fecha, Total,
// Machos, Hembras.
db::Snapshot MediasGuardadas(db::Database& bd);

}  // namespace genealogy
