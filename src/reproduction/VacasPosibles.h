#pragma once
// The cows of the herd that can join a lot at a date, kept in the work table
// T_POSIBLESVACASLOTE with a mark per cow, and the renewal of an open lot
// with the marked cows.

#include <QDate>
#include <QString>

#include "platform/Db.h"

namespace reproduction {

enum class OrdenPosibles { Defecto, Numero, Crotal, Guarismo, BuscaCrotal };

// Refills the list for date `dia`: the herd's cows in the herd on that day,
// in no open lot and whose lots all started and ended before it; only those
// with the herd-cow destino unless `todas`. Gives the number of cows.
int CargaVacasPosibles(db::Database& bd, qint32 idGanaderia, const QDate& dia, bool todas);
db::Snapshot MuestraVacasPosibles(db::Database& bd, OrdenPosibles orden);
// Clears the scratch marks sel and selgen of every animal.
void DesmarcaFichas(db::Database& bd);
// Toggles a cow's mark in the list.
void CambiaMarcaVaca(db::Database& bd, qint32 idFicha);
// False when one of the cow's lots ended fewer than 16 days before `dia`.
bool CompruebaIntervaloLotes(db::Database& bd, qint32 idFicha, const QDate& dia);

enum class InclusionCodigo { Incluida, NoEncontrada, EnLoteAbierto };
// Marks the herd's cow with that genealogical code.
InclusionCodigo IncluyeVacaPorCodigo(db::Database& bd, qint32 idGanaderia, const QString& codigo);

// The row of the first cow whose number's value equals the text's (else
// the first greater; -1 when none); `exacto` tells which. The list must be
// in number order.
int BuscaPosiblePorNumero(const db::Snapshot& s, const QString& texto, bool& exacto);
// The row of the first cow whose ear tag (last four characters of the
// identification number) is the text; -1 when none.
int BuscaPosiblePorCrotal(const db::Snapshot& s, const QString& texto);

// The number of marked cows.
int VacasPosiblesMarcadas(db::Database& bd);
// Closes the lot on `dia` and opens a new one from that day with the same
// sire, farm, herd and observations holding the old lot's open memberships
// of cows still in the herd that day, and the marked cows (sire
// `idSemental`). Gives the new lot, 0 when the lot does
// not exist (nothing written).
qint32 RenuevaLoteConVacas(db::Database& bd, qint32 idLote, qint32 idSemental, qint32 idGanaderia, const QDate& dia);

}  // namespace reproduction

namespace reproduction {

// --- Candidates for a lot from `inicio` to `fin` (invalid: an open lot) ---

struct FiltroCandidatas {
  QString destino;  // "" : any
  QString sigla;    // "" : any
  QString gmoDesde, gmoHasta;  // campaign-year bounds, "" : none
  bool todas = false;          // every herd
};
// The SQL condition that a lot L (T_LOTES) shares a day with a new lot from
// P.s to P.e, or from P.s on when `abierto` (then only lots that started
// before P.s and closed on or before it are clear).
QString CondicionChoque(bool abierto);
// Refills the list with the numbered cows alive for the lot and in no lot
// that shares a day with it (an open lot: every earlier lot closed on or
// before its start). `conservar` carries each cow's T_FICHAS.sel over.
int CargaVacasCandidatas(db::Database& bd, qint32 idGanaderia, const QDate& inicio, const QDate& fin,
                         const FiltroCandidatas& f, bool conservar);
// The lines of the no-candidate messages that list the clashes with a
// closed new lot (for cows or for sires).
QStringList LineasChoqueCerrado(bool vacas);
// The message shown when no cow can be chosen.
QString MensajeSinCandidatas(bool abierto);
// The destinos of females (the herd cow's first) and the siglas of the
// herd's females (the herd's first).
QStringList DestinosCandidatas(db::Database& bd);
QStringList SiglasCandidatas(db::Database& bd, qint32 idGanaderia);
// Toggles a cow's mark in the list and in T_FICHAS.sel.
void CambiaSeleccionVaca(db::Database& bd, qint32 idFicha);
// Marks these cows in both places.
void MarcaVacas(db::Database& bd, const QList<qint32>& ids);
// Clears every mark (list, sel and selgen).
void QuitaSeleccion(db::Database& bd);
int CuentaSeleccionadas(db::Database& bd);
db::Snapshot VacasSeleccionadas(db::Database& bd);
// Stages each marked cow (-7, -7) with the current herd, except those
// already staged. Gives how many were staged.
int PasaVacasSeleccionadas(db::Database& bd, qint32 idGanaderia);

}  // namespace reproduction
