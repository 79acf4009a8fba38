#pragma once
// Mating control of a lot: one row per cow with the days she was mated in
// each of the eleven months from the lot's start month.

#include <QDate>
#include <QString>

#include "platform/Db.h"

namespace reproduction {

// The month caption of month n (1..11) of a lot starting on `inicio`:
// "ene-10", "feb-10"... (fixed abbreviations, two year digits).
QString CaptionMes(const QDate& inicio, int n);
// The days of the month a caption names ("feb-12" → 29); 0 when unreadable.
int DameDiasMes(const QString& caption);
// Checks the two day boxes against the month; "" when valid, else the
// message to show. `valor` gets what the cell is to hold: the days as read,
// joined by a comma.
QString ValidaDiasCubricion(const QString& dia1, const QString& dia2, const QString& caption, QString& valor);

// Deletes the lot rows without a cow, in every lot.
void BorraHembrasSinVaca(db::Database& bd);
// Brings the lot's control rows in step with its cows (one transaction):
// rows of cows no longer in the lot go, cows without a row get an empty one.
void SincronizaControlCubriciones(db::Database& bd, qint32 idLote);
// The lot's control rows with cow, sire and lot data; by code or by crotal.
db::Snapshot DatosControlCubriciones(db::Database& bd, qint32 idLote, bool porCrotal);
// The lot's sire (name and code) and dates, for the grid's heading; empty
// texts and invalid dates when the lot or the sire is missing.
struct CabeceraControlCubriciones {
  QString Semental, CGSemental;
  QDate FechaInicio, FechaFin;
};
CabeceraControlCubriciones LeeCabeceraControlCubriciones(db::Database& bd, qint32 idLote);
// Writes one month (1..11) of a cow's control row.
void GuardaMesCubricion(db::Database& bd, qint32 idLote, qint32 idVaca, int mes, const QString& valor);

}  // namespace reproduction
