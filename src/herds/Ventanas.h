#pragma once

namespace herds {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace herds
