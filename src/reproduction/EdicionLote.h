#pragma once
// Changing a lot that exists: taking cows out (which closes the lot and
// opens a new one with the cows that stay) and editing its dates, location
// and cows. Every action that writes more than one row is one transaction.

#include <QDate>
#include <QString>

#include "platform/Db.h"

namespace reproduction {

// --- Taking cows out ---

// The cows still in the lot (codgen2, Nombre, A_Hembras_Lote).
db::Snapshot VacasParaSacar(db::Database& bd, qint32 idLote);
// Every membership of a lot (codgen2 with the number as stored, Nombre,
// A_Hembras_Lote), also of cows that left the herd.
db::Snapshot VacasConCodigo(db::Database& bd, qint32 idLote);
// The cows marked for taking out, as VacasConCodigo.
db::Snapshot VacasSacadas(db::Database& bd);
// Deletes every leftover mark.
void BorraMarcasSacadas(db::Database& bd);
// Marks one membership for taking out.
void MarcaVacaSacada(db::Database& bd, qint32 idHembraLote);
// Puts the marked cows back into the lot.
void DevuelveVacasSacadas(db::Database& bd, qint32 idLote);
// Closes the lot on `fecha`, opens a new one from that date with the same
// sire, GL1 date, farm, herd and observations holding the cows not marked,
// then puts the marked cows back into the closed lot. Gives the new lot's
// id, 0 when the lot does not exist.
qint32 RenuevaLote(db::Database& bd, qint32 idLote, const QDate& fecha);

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
