#pragma once
// Data operations of the utilities menu: the copy of the tienta grading
// catalogue to lidia, the livestock units of a farm and the brand and
// colours picture names of the herds. Each save runs in one transaction.

#include <QDate>
#include <QVariant>
#include <QtGlobal>

namespace tools {

// The lidia category copied from the tienta category `idTienta`; -1 when
// there is none.
qint64 DameCategoriaLidia(qint64 idTienta);
// True when a lidia category exists (the copy then asks first).
bool HayCalificacionesLidia();
// Replaces the lidia catalogue (categories, sub-categories and grade types)
// with a copy of the tienta one; the grades given to animals stay.
void CopiaCalificacionesTientaALidia();

// Age of an animal born on `nacimiento` on `hoy`, borrowing 30 days a month;
// all zero for no date or a date later than `ahora`.
struct Edad {
  qint16 dias = 0, meses = 0, anos = 0;
};
Edad DameEdadEjemplar(const QVariant& nacimiento, const QDateTime& ahora = QDateTime::currentDateTime());
// The livestock units of the animals on the farm that have not left, rounded
// to a whole number (halves away from zero).
qint32 CalculaUGM(qint64 idExplotacion, const QDateTime& ahora = QDateTime::currentDateTime());
// Stores a farm's livestock units.
void GuardaUGM(qint64 idExplotacion, qint32 ugm);

// Sets every herd's colours and brand picture names from its union sigla
// (SIGLA_UNION + "_c.gif" / "_h.gif"; Null without a sigla). A herd whose
// sigla would not make a plain file name keeps its names.
void ReparaNombresDivisaHierro();

}  // namespace tools
