#include "herds/Configuracion.h"

#include <algorithm>

#include "core/Globales.h"

namespace herds {

Configuracion LeeConfiguracion() {
  Configuracion c;
  const db::Snapshot rs =
      core::bd().snapshot(QStringLiteral("SELECT repararCaracteristicas, copiaSeguridadAuto, copiaSeguridadAutoModo, "
                                         "copiaSeguridadAutoRuta FROM t_sistema LIMIT 1"));
  if (rs.vacio()) return c;
  c.repararCaracteristicas = rs.campo(0).toInt() != 0;  // Null counts as False
  c.copiaSeguridadAuto = rs.campo(1).toInt() != 0;
  c.copiaSeguridadAutoModo = std::clamp(rs.campo(2).toInt(), 0, 2);
  c.copiaSeguridadAutoRuta = rs.campo(3).toString();
  return c;
}

void GuardaConfiguracion(const Configuracion& c) {
  core::bd().execute(QStringLiteral("UPDATE t_sistema SET repararCaracteristicas = ?, copiaSeguridadAuto = ?, "
                                    "copiaSeguridadAutoModo = ?, copiaSeguridadAutoRuta = ?"),
                     {c.repararCaracteristicas, c.copiaSeguridadAuto, std::clamp(c.copiaSeguridadAutoModo, 0, 2),
                      c.copiaSeguridadAutoRuta});
}

}  // namespace herds
