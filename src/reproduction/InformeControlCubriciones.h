#pragma once
// The printed mating-control sheet of a lot: its cows with their mating days
// in each of the eleven months from the lot's start, the sire, the lot's
// dates and farm, the herd's name and the number of cows.

#include "platform/Db.h"
#include "platform/Informe.h"

namespace reproduction {

// One row per cow of the lot (not per control row): cow, her sire in the lot,
// the lot and her months (Null when she has no control row yet). Cows
// without birth date first, then by cattle year and number.
db::Snapshot FilasInformeControlCubriciones(db::Database& bd, qint32 idLote);
// The sheet; nVacas is printed as the number of cows.
informe::Documento GeneraInformeControlCubriciones(db::Database& bd, qint32 idLote, qint32 nVacas);

}  // namespace reproduction
