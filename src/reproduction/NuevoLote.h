#pragma once
// Building a new lot: its staged cows (-7, -7), its save, the sires that
// can serve it, and the copy of the living cows of an earlier closed lot.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/Db.h"

namespace reproduction {

// --- The lot being built ---

// The staged cows (cg, numeroidentificacion, Nombre, FechaUltimoParto,
// edad, A_Hembras_Lote).
db::Snapshot VacasNuevoLote(db::Database& bd);
// True when a characteristic type, sub-section or section is defined.
bool HayCaracteristicasDefinidas(db::Database& bd);

struct DatosNuevoLote {
  qint32 semental = 0;
  QDate inicio;
  QDate fin;     // invalid: an open lot
  QDate finGL1;  // invalid: none
  QString ubicacion;
};
// Writes the lot and gives it the staged cows with its sire, in one
// transaction. Gives the new lot's id.
qint32 GrabaNuevoLote(db::Database& bd, qint32 idGanaderia, const DatosNuevoLote& d);

// --- Sires for the lot from `inicio` to `fin` (invalid: an open lot) ---

enum class OrdenSementales { Apertura, Identificacion, Numero };
// The numbered males of every herd alive for the lot (destino SEMENTAL
// unless `todosDestinos`) and sire of no lot that clashes with it
// (A_Fichas, Nombre, Numero, NumeroIdentificacion, cg).
db::Snapshot CargaSementales(db::Database& bd, const QDate& inicio, const QDate& fin, bool todosDestinos,
                             OrdenSementales orden);
// The message shown when no sire can be chosen.
QString MensajeSinSementales(bool abierto);

// --- Copying the cows of an earlier lot ---

// The herd's closed lots with their sire (codgen, Nombre), newest first.
db::Snapshot LotesCerrados(db::Database& bd, qint32 idGanaderia);
// The cows still in the herd and alive of a lot, each once, in lot order.
QList<qint32> VacasVivasLote(db::Database& bd, qint32 idLote, qint32 idGanaderia);
// Stages those cows, except any already staged or already in `idLoteDestino`
// (0: a new lot). Gives how many were staged.
int CopiaVacasLote(db::Database& bd, qint32 idLote, qint32 idGanaderia, qint32 idLoteDestino);

}  // namespace reproduction
