#pragma once
// What other windows need of the open animal card: refreshing its list of
// characteristics and the animal it stands on. The card registers itself
// while it is open.

#include <QString>

namespace animals {

class FichaActual {
 public:
  virtual ~FichaActual() = default;
  // Re-reads the card's list of the shown animal's characteristics.
  virtual void RefrescaCaracteristicas() = 0;
  // Sex of the animal the card stands on ("M", "H"; "" when none).
  virtual QString SexoMostrado() const = 0;
  // Key of the animal the card stands on; -1 when none.
  virtual qint32 IdFichaMostrada() const = 0;
};

// The open card, or nullptr when no card is open.
FichaActual* fichaActual();
// The card calls this with itself when it opens and with nullptr when it
// closes (or is destroyed).
void fijaFichaActual(FichaActual* ficha);

// The tienta window lists every tienta of the herd, not those of one animal,
// the next time it is activated. Set when the characteristics window of an
// animal closes.
inline bool TiCalificaciones = false;

}  // namespace animals
