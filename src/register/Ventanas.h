#pragma once

namespace registro {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace registro
