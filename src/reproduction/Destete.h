#pragma once
// Weaning: the herd's living, not yet weaned young animals of a range of
// cattle years, and their weaning date.

#include <QDate>
#include <QVector>

#include "platform/Db.h"

namespace reproduction {

// The animals of the current herd, alive and not weaned, whose four-digit
// cattle year (as text) lies in the range; newest first.
// `mes` and `ano` (when not 0) keep the births of that month; the order is
// newest first, or by sex and number, ear tag or dam's number.
struct FiltroDestete {
  int mes = 0, ano = 0;
  enum class Orden { Nacimiento, SexoNumero, Crotal, NumeroMadre } orden = Orden::Nacimiento;
};
db::Snapshot AnimalesDestete(db::Database& bd, const QString& guarismoIni, const QString& guarismoFin,
                             const FiltroDestete& filtro = {});
// Dates the animals in one transaction and clears their marks. A date after
// today or before an animal's birth is refused (core::Rechazo), nothing
// written.
void EstableceFechaDestete(db::Database& bd, const QVector<qint32>& ids, const QDate& fecha);
// The marked animals not yet in `listados`, in table order.
db::Snapshot MarcadosNoListados(db::Database& bd, const QVector<qint32>& listados);

// Clears every mark of the table.
void LimpiaMarcas(db::Database& bd);
// Sets or clears the marks of the animals, in one transaction.
void MarcaAnimales(db::Database& bd, const QVector<qint32>& ids, bool marca);

// The weaning report's rows: animals of the current herd weaned in the
// calendar years from `anoIni` to `anoFin`, by weaning date.
db::Snapshot FilasInformeDestete(db::Database& bd, int anoIni, int anoFin);

}  // namespace reproduction
