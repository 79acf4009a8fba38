#pragma once
// The log of the last photo report import as a printed report: each
// picture's file, the code of the animal it went to and the result, the
// pictures given to animals first.

#include "platform/Informe.h"

namespace media {

informe::Documento InformeReportaje(qint32 idGanaderia);

}  // namespace media
