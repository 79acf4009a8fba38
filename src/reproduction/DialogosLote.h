#pragma once
// The cow and lot dialogs: the cows that can join a lot, the sires that can
// lead one, adding or changing a membership, adding or changing a lot.

#include <QDate>
#include <QString>

#include "platform/Db.h"

namespace reproduction {

// Herd cows (destino "G", sex "H") of every herd, by name or by birth date.
db::Snapshot VacasParaLote(db::Database& bd, bool porFechaNacimiento);
// Sires (destino "SEMENTAL" or "GANADERIA", sex "M"): of the herd, or of
// every herd; by name, or by number (no number as 0) then name.
db::Snapshot SementalesParaLote(db::Database& bd, qint32 idGanaderia, bool todasGanaderias, bool porNumero);

// The first row whose field begins with the text (case and accents
// ignored), -1 when none.
int BuscaPorInicio(const db::Snapshot& s, const QString& campo, const QString& texto);
// The sire list's number search: the first number that, without leading
// zeros, begins with the digits of the typed number; else the first greater
// one; -1 when none.
int BuscaNumeroSemental(const db::Snapshot& s, const QString& texto);

// Messages of the dialogs.
inline const QString kFinAntesDeInicio =
    QStringLiteral("La fecha de fin no puede ser anterior a la fecha de inicio.");

// A membership's own start and end (invalid when empty); false when there is
// no such row.
bool FechasVacaLote(db::Database& bd, qint32 idHembraLote, QDate& inicio, QDate& fin);
// Adds a cow to a lot. "" or the refusal.
QString AnadeVacaLote(db::Database& bd, qint32 idLote, qint32 idSemental, qint32 idVaca, const QDate& inicio,
                      const QDate& fin);
// Changes a membership, within the lot's dates (an empty end counts as
// open). "" or the refusal.
QString ModificaVacaLote(db::Database& bd, qint32 idHembraLote, qint32 idLote, qint32 idVaca, const QDate& inicio,
                         const QDate& fin);
// Adds a lot of the herd. Gives its key; 0 with `error` set when refused.
qint32 AnadeLote(db::Database& bd, qint32 idSemental, qint32 idGanaderia, const QDate& inicio, const QDate& fin,
                 QString* error = nullptr);
// Changes a lot and, when asked and it has an end, cuts the ends of its
// cows that run past it. One transaction. "" or the refusal.
QString ModificaLote(db::Database& bd, qint32 idLote, qint32 idSemental, qint32 idGanaderia, const QDate& inicio,
                     const QDate& fin, qint32 idExplotacion, bool ajustaVacas);

}  // namespace reproduction
