#pragma once

namespace movements {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace movements
