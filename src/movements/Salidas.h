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

namespace movements {

// Cause key of an exit by encierro.
inline constexpr int kCausaBajaEncierro = 13;

// Clears the exit date of the animal (and fichacorvino when `corvino`)
// when it is the one an encierro of that date wrote (cause key 13 and that
// exit date); any other exit stays. Runs inside the caller's transaction.
// True when it cleared one.
bool AnulaSalidaEncierro(db::Database& bd, qint64 idFicha, const QDate& fechaEncierro, bool corvino);

}  // namespace movements
