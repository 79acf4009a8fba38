#pragma once
// Changing a lot that exists: taking cows out (which closes the lot and
// opens a new one with the cows that stay) and editing its dates, location
// and cows. Every action that writes more than one row is one transaction.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/Db.h"

namespace reproduction {

// --- Taking cows out ---
// The window keeps the memberships marked for taking out (`sacadas`, their
// A_Hembras_Lote); nothing is written until the lot is renewed.

// The cows of the lot not marked (codgen2, Nombre, A_Hembras_Lote).
db::Snapshot VacasParaSacar(db::Database& bd, qint32 idLote, const QList<qint32>& sacadas);
// Every membership of a lot (codgen2 with the number as stored, Nombre,
// A_Hembras_Lote), also of cows that left the herd.
db::Snapshot VacasConCodigo(db::Database& bd, qint32 idLote);
// The marked memberships, as VacasConCodigo.
db::Snapshot VacasSacadas(db::Database& bd, const QList<qint32>& sacadas);
// "" when the lot can change on `fecha`, else the message: not before its start.
QString CompruebaFechaCambio(db::Database& bd, qint32 idLote, const QDate& fecha);
// Closes the lot on `fecha` and opens a new one from that date with the same
// sire, GL1 date, farm, herd and observations holding the memberships not
// marked that are still open and whose cow is still in the herd on `fecha`
// (a cow moved out, dead or sold is not carried on); the closed lot keeps
// all of them. Gives the new lot's id, 0 when
// the lot does not exist (nothing written).
qint32 RenuevaLote(db::Database& bd, qint32 idLote, const QDate& fecha, const QList<qint32>& sacadas);

// --- Editing ---

// The lot's cows of the herd and every staged cow (cg, Nombre,
// FechaUltimoParto, edad, A_Hembras_Lote).
db::Snapshot CargaVacasLote(db::Database& bd, qint32 idLote, qint32 idSemental, qint32 idGanaderia);
// The GL1 end date to propose: the stored one, else the end date, else the
// start date, else today.
QDate FechaFinGL1Propuesta(db::Database& bd, qint32 idLote);

struct DatosLote {
  QDate inicio;
  QDate fin;     // invalid: none
  QDate gl1;     // invalid: none
  QDate finGL1;  // invalid: none
  QString ubicacion;
};
// The checks of a save: "" when the lot can be saved, else the message.
QString CompruebaLote(qint32 idSemental, const DatosLote& d);
// Writes the lot, gives it the staged cows and gives every cow of the lot
// its sire.
void GuardaLote(db::Database& bd, qint32 idLote, qint32 idSemental, qint32 idGanaderia, const DatosLote& d);

}  // namespace reproduction
