#pragma once
// The running-text blocks of an animal sheet: its characteristics, its
// tienta grades and its lidia grades. Each block walks one three-level
// catalogue (category, sub-category, value) in catalogue order and names
// what the animal holds in it. The blocks only read: the catalogue's work
// flags (Datos) belong to the user's own selections and are never touched.

#include <QString>

namespace db {
class Database;
}

namespace reports {

enum class Familia { Caracteristicas, CalificacionesTienta, CalificacionesLidia };

// How a block ends. The characteristics always lose their outer blanks and
// their last character (the final comma). The grade blocks lose the final
// ",  " on the one-page sheet and only its two blanks on the two-page ones.
enum class FinalBloque { UnaHoja, DosHojas };

// The block of the animal; "" when it holds nothing of that family.
QString ComponeBloque(db::Database& bd, qint32 idFicha, Familia familia, FinalBloque final);

// The names the sheet windows use for the blocks.
inline QString ComponeCaracteristicas(db::Database& bd, qint32 idFicha) {
  return ComponeBloque(bd, idFicha, Familia::Caracteristicas, FinalBloque::UnaHoja);
}
inline QString ComponeCalificacionesTienta(db::Database& bd, qint32 idFicha, FinalBloque f = FinalBloque::UnaHoja) {
  return ComponeBloque(bd, idFicha, Familia::CalificacionesTienta, f);
}
inline QString ComponeCalificacionesLidia(db::Database& bd, qint32 idFicha, FinalBloque f = FinalBloque::UnaHoja) {
  return ComponeBloque(bd, idFicha, Familia::CalificacionesLidia, f);
}

}  // namespace reports
