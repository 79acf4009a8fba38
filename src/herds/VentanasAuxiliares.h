#pragma once

namespace herds {

// Lets the lookup-tables menu open the herd and farm lists of this area.
void RegistraVentanasAuxiliares();

}  // namespace herds
