#pragma once
// The offspring of an animal as fixed-column text lines in the work table
// T_INFORME_FICHA: per listed offspring a line with its sex, code and name
// and its date, scores, destino and other parent; its remarks; a rule line.
// No sheet prints from the table; it is kept for the lines it holds.

#include <QString>

namespace db {
class Database;
class Dynaset;
}  // namespace db

namespace reports::lineas {

// Replaces the table's rows with the lines of the animal's offspring, in one
// transaction: a failure leaves the table as it was.
void LlenaInformeFicha(db::Database& bd, qint32 idFicha);
// The two-page sheets' name for the same operation.
inline void RellenaInformeFicha(db::Database& bd, qint32 idFicha) { LlenaInformeFicha(bd, idFicha); }
// Appends one row to an open set of T_INFORME_FICHA with one text column set.
void AnadeLineaInforme(db::Dynaset& rs, const QString& texto, const QString& columna);

}  // namespace reports::lineas
