#pragma once
// Breeding lots: a lot (T_LOTES) puts one sire with cows of the herd
// (T_HEMBRAS_LOTE, one row per membership) from a start date until an end
// date (none while the lot is open). What the lots windows, lot building and
// calvings can read and do to them. Every action is its own transaction.

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/Db.h"

namespace genealogy {
struct Progreso;
}

namespace reproduction {

// Scratch lot values of T_HEMBRAS_LOTE.A_Lotes.
constexpr qint32 kLoteProvisional = -7;  // staged cows of a lot being built
constexpr qint32 kLoteNinguno = -3;      // no lot (empty lists)
constexpr qint32 kFichaReservada = 1;    // the calf of a planned mating

// --- Reading ---

// The lots of a herd with their sire, newest start first; only lots whose
// sire carries the selection mark when `filtrado`.
db::Snapshot ListaLotes(db::Database& bd, qint32 idGanaderia, bool filtrado);
// The unmarked window of the empty-cow mark of a closed lot: start + 260
// days to end + 270 days, both included.
QPair<QDate, QDate> VentanaVacia(const QDate& inicio, const QDate& fin);
// The memberships of a lot with their cow, offspring count, consanguinity
// ("12,50%") and empty-cow mark; the reserved animal is never listed.
db::Snapshot VacasLote(db::Database& bd, qint32 idLote);
// True when the cow has any membership in the lot.
bool EstaVacaEnLote(db::Database& bd, qint32 idVaca, qint32 idLote);
// True when any cow is staged (-7, -7).
bool HayVacasProvisionales(db::Database& bd);

// --- Changing ---

// Sets the reserved animal's parents back to -1.
void ReseteaFichaReservada(db::Database& bd);
// The SQL condition that the membership H carries over to a lot renewed on
// the date bound to `?`: still open, and its cow still in the herd that day.
QString CondicionMiembroVigente();
// Deletes a lot with its memberships (mating-control rows stay). A lot that
// a renewal opened gives its end back to the lot it closed, so that lot's
// cows are in a lot again. Gives that lot, 0 when none.
qint32 EliminaLote(db::Database& bd, qint32 idLote);
// Deletes one membership.
void EliminaVacaLote(db::Database& bd, qint32 idHembraLote);
// Gives the staged cows to a lot and its sire.
void IncorporaVacasProvisionales(db::Database& bd, qint32 idLote, qint32 idSemental);
// Drops every staged cow.
void DescartaVacasProvisionales(db::Database& bd);
// Moves a cow: ends the membership on `fecha` and opens one in the lot from
// that date. False (nothing written) when the cow already is in the lot.
bool MueveVaca(db::Database& bd, qint32 idHembraLote, qint32 idVaca, qint32 idLote, qint32 idSemental,
               const QDate& fecha);

// --- Consanguinity of planned matings ---

// The stored form of a coefficient: two decimals with a comma, no "%".
QString ConsanguinidadGuardada(double porcentaje);
// Computes the mating of the lot's sire with one cow and stores it in her
// first membership of the lot. Gives the stored text ("" when not computed).
QString ConsanguinidadVacaLote(db::Database& bd, qint32 idLote, qint32 idVaca);
// Computes every membership of the lot. On a cancel the rows already
// computed keep their new values; everything is written in one transaction.
// Gives the number of rows written and the cows left uncomputed because
// their pedigree is incoherent.
struct ResultadoLote {
  int escritas = 0;
  bool cancelado = false;
  QStringList omitidas;  // genealogical code and name of each such cow
};
// The message that ends a run of the whole lot: done, and which cows were
// left out.
QString MensajeFinConsanguinidadLote(const ResultadoLote& r);
ResultadoLote ConsanguinidadLote(db::Database& bd, qint32 idLote, genealogy::Progreso* progreso = nullptr);

// --- Finders ---

// The offspring window of a closed lot: start - 15 days + 9 months to
// end + 15 days + 9 months (months clamp to the month's end).
QPair<QDate, QDate> VentanaHijos(const QDate& inicio, const QDate& fin);
// Lots of the herd's sires whose number has the value read from the start
// of `numero`, newest first.
db::Snapshot LotesDeSemental(db::Database& bd, const QString& numero, qint32 idGanaderia);
// The cows of a lot, each once.
db::Snapshot VacasDeLote(db::Database& bd, qint32 idLote);
// The herd's cows with that number that have a membership.
db::Snapshot VacasPorNumero(db::Database& bd, qint64 numero, qint32 idGanaderia);
// The lots of the herd (with a sire) where a cow has been, newest first.
db::Snapshot LotesDeVaca(db::Database& bd, qint32 idVaca, qint32 idGanaderia);
// The calves of a cow and sire born within the offspring window of a closed
// lot, oldest first.
db::Snapshot HijosLote(db::Database& bd, const QDate& inicio, const QDate& fin, qint32 idVaca, qint32 idSemental);
// The number typed in a finder: the number at the start of the text, 0 when none.
qint64 NumeroBuscado(const QString& texto);

// --- Calvings ---

// The lots of a dam whose dates fit a birth: born at least 290 days after
// start - 15 days and, for a closed lot, at most 290 days after end + 15 days.
db::Snapshot LotesParto(db::Database& bd, qint32 idMadre, const QDate& nacimiento);

}  // namespace reproduction

namespace reproduction {
// The default photo of an animal: the first default row whose file exists
// inside `carpetaFotos`; "" when none.
QString FotoPredeterminadaLote(db::Database& bd, const QString& carpetaFotos, qint32 idFicha);
}  // namespace reproduction

namespace reproduction {
// The lot another window (the GL1 document) hands to the lots window when
// that is not open: left on closing, taken (and cleared) by the lots
// window's load.
void DejaLotePendiente(qint32 idLote);
qint32 TomaLotePendiente();
}  // namespace reproduction
