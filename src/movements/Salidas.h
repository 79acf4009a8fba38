#pragma once
// Exits of animals from the herd, shared by the exit orders and the
// bullfights.

#include <QDate>

#include "platform/Db.h"

namespace movements {

// Cause key of an exit by bullfight.
inline constexpr int kCausaBajaLidia = 10;

// Clears the animal's exit when it is the one a bullfight of that date wrote
// (cause key 10 and that exit date); any other exit stays. Runs inside the
// caller's transaction. True when it cleared one.
bool AnulaSalidaLidia(db::Database& bd, qint64 idFicha, const QDate& fechaLidia);

}  // namespace movements
