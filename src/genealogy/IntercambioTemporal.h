#pragma once
// A scratch table shared by the export and the import of the genealogy
// exchange.

#include <QString>

#include "platform/Db.h"

namespace genealogy {

// Fills a scratch table of this connection with `valores`, `columnas` values
// a row, some tens of rows a statement; the table is made (or emptied) first.
void llenaTemporal(db::Database& bd, const QString& tabla, const QString& definicion, int columnas,
                   const db::Params& valores);

}  // namespace genealogy
