#pragma once

namespace sanitary {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace sanitary
