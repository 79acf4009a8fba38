#pragma once
// The weaning report: the current herd's animals weaned in a range of
// calendar years, by weaning date, with the range, the herd's name and the
// number of animals.

#include "platform/Informe.h"

namespace reproduction {

informe::Documento GeneraInformeDestete(int anoIni, int anoFin);

}  // namespace reproduction
