#pragma once

namespace core {

// When the configuration asks for it, brings every characteristic that an
// animal holds more than once back to one row, with a history line. Any
// failure leaves the table as it was and is not reported.
void ReparaCaracteristicas();

}  // namespace core
