/*
 * Keeps one unowned pointer to the open card, null at start.
 */
#include "animals/FichaActual.h"

namespace animals {

namespace {
FichaActual* actual = nullptr;
}

FichaActual* fichaActual() { return actual; }
void fijaFichaActual(FichaActual* ficha) { actual = ficha; }

}  // namespace animals
