#pragma once

namespace lookup {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace lookup
