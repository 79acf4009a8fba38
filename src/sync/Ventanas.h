#pragma once

namespace sincro {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace sincro
