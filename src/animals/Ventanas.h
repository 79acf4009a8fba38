#pragma once

namespace animals {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace animals
