#pragma once
// The score summaries of one animal: its scores in one scheme copied onto
// that scheme's items (puntuatemp: the item's key, puntuatempdes: the value's
// code, puntuaexp: the value's key; 0, '' and 0 where it has none), so that a
// grid over the items shows the animal's value beside each. -1 stands for no
// animal. Clearing and filling run in one transaction.

#include <QtGlobal>

#include "grading/CatalogoPuntuaciones.h"

namespace grading {

void CargaPuntuaciones(Sistema s, qint32 ficha);
inline void CargaPuntuacionesTienta(qint32 ficha) { CargaPuntuaciones(Sistema::Tienta, ficha); }
inline void CargaPuntuacionesLidia(qint32 ficha) { CargaPuntuaciones(Sistema::Lidia, ficha); }
inline void CargaPuntuacionesEsquema(qint32 ficha) { CargaPuntuaciones(Sistema::Esquema, ficha); }

// The items of the scheme with the summary's columns, by the order's value.
QString ConsultaItemsResumen(Sistema s);

}  // namespace grading
