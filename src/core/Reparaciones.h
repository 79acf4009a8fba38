#pragma once

#include <functional>

namespace core {

// True when the configuration asks for the characteristics repair and some
// animal holds a characteristic more than once. False on any failure.
bool HayCaracteristicasDuplicadas();

// When the configuration asks for it, brings every characteristic that an
// animal holds more than once back to one row, with a history line. Any
// failure leaves the table as it was and is not reported. `avance` hears the
// groups done and their total after each one; an exception it throws undoes
// the repair and goes on to the caller.
void ReparaCaracteristicas(const std::function<void(int hechos, int total)>& avance = {});

}  // namespace core
