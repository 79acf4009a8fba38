#pragma once
// The coherence check of the register books of the own farms: every
// inconsistency becomes a row of t_coherencia_registro, which the coherence
// report prints; a marker row (farm -1) records the day of a clean check.

#include <QString>
#include <functional>

#include "platform/Db.h"

namespace registro {

// True when a query of every row of the table runs.
bool ExisteTabla(const QString& tabla, db::Database& bd);

// Sign (1, 0, -1) of the animal's altas minus bajas in the farm's book.
qint32 DameBalanceAltasBajas(qint32 idExplotacion, qint32 idFicha, db::Database& bd);

// Walks every own farm's book and writes the inconsistencies found into a
// fresh t_coherencia_registro (all in one transaction). True when none.
// `avance` hears the steps done and their total now and then; an exception
// it throws (a cancel) leaves the table of the last check as it was.
bool CompruebaCoherenciaRegistro(db::Database& bd, bool continuar = true, const QString& explotacion = {},
                                 bool mostrarProgreso = false,
                                 const std::function<void(int hechos, int total)>& avance = {});

// After a check: a clean one leaves the marker row with today's date, one
// with errors removes the marker rows.
void AnotaResultadoCoherencia(db::Database& bd, bool correcta);

// The summary line of the last check, and whether its report can be seen.
struct UltimaComprobacion {
  QString texto;
  bool hayInforme = false;
};
UltimaComprobacion DameUltimaComprobacion(db::Database& bd);

}  // namespace registro
