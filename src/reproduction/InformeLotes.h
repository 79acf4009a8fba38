#pragma once
// The lots report: one lot with its sire, his parents, dates, place and
// number of cows, the herd's brand and device, and one line per cow. A full
// and an abbreviated form of the same rows and texts.

#include <QString>

#include "platform/Db.h"
#include "platform/Informe.h"

namespace reproduction {

struct CabeceraInformeLotes {
  qint32 idLote = 0;
  QString Semental, CGSemental, FechaInicio, FechaFin, NumVacas, ubicacion, padre, madre;
};

// Removes memberships without a cow (of any lot).
void BorraVacasSinFicha(db::Database& bd);
// The rows of the report: the lot's memberships, oldest cattle year first
// (no birth date first), then sex and number.
db::Snapshot FilasInformeLotes(db::Database& bd, qint32 idLote);
// The brand ("_h.bmp") or device ("_c.bmp") file of the current herd inside
// DivHie; "" when the herd or the file is missing.
QString PinturaGanaderia(db::Database& bd, qint32 idGanaderia, const QString& sufijo);
// The report, full or abbreviated.
informe::Documento GeneraInformeLotes(db::Database& bd, const CabeceraInformeLotes& c, bool abreviado);

}  // namespace reproduction
