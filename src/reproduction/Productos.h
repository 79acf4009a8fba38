#pragma once
// The products of a cow or a sire that count for the camada book.

#include "platform/Db.h"

namespace reproduction {

// The animal of the current herd in the cattle-year range (four-digit text):
// NUMERO, numeroidentificacion, SEXO, NOMBRE, pagina, FechaImpr.
db::Snapshot AnimalProductos(qint32 idFicha, const QString& guarismoIni, const QString& guarismoFin);
// Its products (of a cow when `deVaca`): FechaTL, NUMERO, CROTAL, SEXO,
// NOMBRE, PAGINA, Impreso; newest tienta or bullfight first.
db::Snapshot ProductosDe(qint32 idFicha, bool deVaca);

}  // namespace reproduction
