#pragma once
// The program's own settings in the row of t_sistema.

#include <QString>

namespace herds {

struct Configuracion {
  bool repararCaracteristicas = false;
  bool copiaSeguridadAuto = false;
  int copiaSeguridadAutoModo = 0;  // 0 on leaving the herd, 1 on entering, 2 both
  QString copiaSeguridadAutoRuta;
};

Configuracion LeeConfiguracion();
// Writes the four settings as given. Throws db::Error.
void GuardaConfiguracion(const Configuracion& c);

}  // namespace herds
