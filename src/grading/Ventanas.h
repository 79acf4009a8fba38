#pragma once

namespace grading {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace grading
