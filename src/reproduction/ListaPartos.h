#pragma once
// The calf list of the calvings window: the rewrite of a typed
// identification number and the conversion of a listed row for the save.

#include <QString>
#include <QStringList>

#include "animals/SelecToro.h"
#include "platform/Db.h"
#include "reproduction/Partos.h"

namespace reproduction {

// Columns of a calf row.
inline constexpr int kColumnasParto = 26;
QStringList CabecerasParto();
QVector<int> AnchosParto();  // twips; 0 hides the column

// The number as left in the box: upper case; a number of over 8 characters
// not beginning with "ES" is rewritten to its official form.
QString ReescribeNumeroIdentificacion(const QString& texto);

// True when the number is already an animal's, or is in a listed row
// (`listados`, the column of numbers; an empty cell never matches).
bool ExisteNumeroIdentificacion(const QString& numero, const QStringList& listados);

// Every breed, in stored order.
db::Snapshot RazasParto();
bool HayTiposCaracteristicas();

// The animals of every herd that a dam or sire search finds.
QVector<qint32> BuscaProgenitores(const animals::CondicionSeleccion& c);

// What the panel shows of a dam ("H") or sire ("M"); `existe` false when the
// animal is not on record.
struct Progenitor {
  bool existe = false;
  QString cg, nombre, identificacion;
};
Progenitor DatosProgenitor(qint32 id, const QString& letra);

// The characteristics a calf takes from its dam (`madre`) or its sire: the
// parent's own in apartados that pass on from that side, by apartado.
// Columns Apartado, Subapartado, Descripcion, Cod.
db::Snapshot CaracteristicasHeredables(qint32 idProgenitor, bool madre);

// A listed row (its 26 cells) as the save reads it.
FilaParto FilaDeCeldas(const QStringList& celdas);

}  // namespace reproduction
