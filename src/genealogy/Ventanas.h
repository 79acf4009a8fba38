#pragma once

namespace genealogy {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace genealogy
