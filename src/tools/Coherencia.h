#pragma once
// The register-book check of every own farm as the utilities run it, and
// the report of the inconsistencies it found.

#include <functional>

#include "platform/Db.h"
#include "platform/Informe.h"

namespace tools {

// Runs a new check and records its result (the clean-day row, or the rows
// of the inconsistencies alone) in one transaction. True when clean.
// `avance` hears the steps done and their total; an exception it throws
// (a cancel) leaves the last check's table as it was.
bool ComprobarCoherencias(db::Database& bd, const std::function<void(int hechos, int total)>& avance = {});

// The inconsistencies of the last check, one line per row of
// t_coherencia_registro in table order, its eleven columns in order.
informe::Documento InformeCoherencia(db::Database& bd);

}  // namespace tools
