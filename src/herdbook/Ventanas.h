#pragma once

namespace herdbook {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace herdbook
