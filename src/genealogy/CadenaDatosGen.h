#pragma once
// The windows a genealogical data report goes through before it prints
// (column widths, filters, selected animals, the definition editor) open one
// way: given their definition and what else the caller sets, loaded, then
// shown modally.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/Formularios.h"

namespace genealogy::datosgen {

// Opens a V of the chain for the definition idInforme: `pon` sets the rest
// of its properties, then it loads and shows modally. Gives the definition's
// key when it closes: a report saved meanwhile turns the working definition
// into a saved one, which the windows before it then go on with.
template <class V>
qint64 abreCargada(QWidget* padre, qint64 idInforme, const std::function<void(V&)>& pon = {}) {
  QPointer<V> v = new V(padre);
  v->setAttribute(Qt::WA_DeleteOnClose, false);
  v->idInforme = idInforme;
  if (pon) pon(*v);
  v->carga();
  forms::muestraModal(v);
  if (!v) return idInforme;
  const qint64 id = v->idInforme;
  delete v.data();
  return id;
}

}  // namespace genealogy::datosgen
