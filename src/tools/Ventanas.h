#pragma once

namespace tools {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace tools
