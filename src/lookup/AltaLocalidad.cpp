/*
 * Asks whether to add a locality to a province that has none and, on a yes, runs the add window
 * modally and returns the key it reports.
 */
#include "lookup/AltaLocalidad.h"

#include "core/Globales.h"
#include "lookup/frmAltaLocalidades.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"

namespace lookup {

std::optional<qint64> OfreceLocalidadNueva(qint64 idProvincia, const QString& provincia, QWidget* padre) {
  if (idProvincia < 0) return std::nullopt;
  const QString texto =
      QStringLiteral("La provincia %1 no tiene todavía ninguna localidad. ¿Desea añadirla ahora?").arg(provincia);
  if (dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::SiNo, dlg::Icono::Pregunta}) !=
      dlg::Respuesta::Si)
    return std::nullopt;
  std::optional<qint64> nueva;
  auto* w = new frmAltaLocalidades(nullptr, padre);
  w->Alta = true;
  w->idProvincia = idProvincia;
  // The lambda writes to a local variable, so grabado must arrive while muestraModal runs. After
  // several saves the last key stays.
  QObject::connect(w, &VentanaAltaLugar::grabado, [&nueva](qint64 clave) { nueva = clave; });
  forms::muestraModal(w);
  return nueva;
}

}  // namespace lookup
