#pragma once

namespace reports {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace reports
