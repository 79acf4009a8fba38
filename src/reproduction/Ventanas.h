#pragma once

namespace reproduction {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace reproduction
