#pragma once
// The coat change of many animals: the new reseña composed from seven code
// boxes over each animal's own codes, written on the marked animals of a list
// in one transaction.

#include <QString>
#include <QStringList>

#include "platform/Db.h"

namespace ui {
class Avance;
}

namespace tools::pelos {

// A box as it is left: one character gets a blank in front (" X"), any other
// text is upper-cased.
QString NormalizaCaja(const QString& caja);

// The new reseña: each filled box (blanks count as filled) replaces the code
// at its position, an empty box keeps the animal's code there; trailing
// blanks are dropped.
QString ComponeResena(const QString& antigua, const QStringList& cajas);

// Rewrites Resena and ResAbrevia and clears `sel` on every animal with `sel`
// that also meets `condicion` (a condition on T_FICHAS), all in one
// transaction. The boxes are normalised first. Gives the number of animals
// changed. With `avance` it reports its progress and stops at a cancel
// (ui::Cancelado), which rolls everything back.
int CambiaPelos(const QStringList& cajas, const QString& condicion, const db::Params& p,
                ui::Avance* avance = nullptr);

}  // namespace tools::pelos
