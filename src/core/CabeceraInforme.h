#pragma once
// The top of the herd's listings: the herd's name over the listing's title,
// and the lines of a label and its value under them.

#include <QString>

#include "platform/Informe.h"

namespace core {

// The herd's name centred in bold 14 pt and, under it, the title centred in
// bold 12 pt, across the body at the cursor; moves the cursor below them.
void CabeceraGanaderia(informe::Redactor& r, const QString& ganaderia, const QString& titulo);
// A bold label at x, its value in plain text after it, on the cursor's line
// (the cursor stays): the label takes anchoEtiqueta, the value anchoValor.
void EtiquetaValor(informe::Redactor& r, double x, double anchoEtiqueta, double anchoValor, const QString& etiqueta,
                   const QString& valor);

}  // namespace core
