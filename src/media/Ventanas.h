#pragma once

namespace media {

// Registers the windows of this area by their window names.
void RegistraVentanas();

}  // namespace media
