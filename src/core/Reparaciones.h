#pragma once

#include <functional>

namespace core {

// True when the configuration asks for the characteristics repair and some
// animal holds a characteristic more than once. False on any failure. Looks
// only when something was written to the characteristics since a look found
// nothing (the mark t_sistema.revisarCaracteristicas, kept by triggers), and
// clears the mark when it finds nothing.
bool HayCaracteristicasDuplicadas();

// Unless the configuration turns it off, brings every characteristic that an
// animal holds more than once back to one row, its codes rebuilt from the
// animal and the catalogue, with a history line worded for the animal's
// sex. All groups in one transaction: any failure leaves the tables as they
// were and is not reported. `avance` hears the groups done and their total
// after each one; an exception it throws undoes the repair and goes on to
// the caller.
void ReparaCaracteristicas(const std::function<void(int hechos, int total)>& avance = {});

}  // namespace core
