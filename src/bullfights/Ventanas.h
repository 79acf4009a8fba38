#pragma once

namespace bullfights {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace bullfights
