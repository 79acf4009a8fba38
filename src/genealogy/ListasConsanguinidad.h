#pragma once
// The lists of animals the consanguinity windows pick from, their searches,
// and the reserved animal 1 of a planned mating.

#include <QString>

#include "platform/Db.h"

namespace genealogy {

// Replaces the reserved animal 1 by a fresh row whose only values are the
// pair as its parents.
void EscribeFilaReservada(db::Database& bd, qint32 idPadre, qint32 idMadre);

// Animals of one sex ("M" or "H") of the herd for the planned-mating
// pickers, living ones only or all, by name or by number. Columns A_FICHAS,
// Sigla, Numero, Sexo, Nombre, GUARISMO (two digits) and CG.
db::Snapshot ListaPareja(db::Database& bd, qint32 idGanaderia, const QString& sexo, bool soloVivos, bool porNumero);
// The code a pick writes: the animal's code as the program writes it
// everywhere ("ABC005M007").
QString CodigoPareja(const db::Snapshot& rs, int fila);

// Searches over the rows in their order; each gives the row, or -1.
// The first row whose `campo` begins with the text, without regard to case.
int BuscaComienzo(const db::Snapshot& rs, const QString& campo, const QString& texto);
// The first row whose Val(`campo`) equals Val(texto), else the first one
// above it; with `sexo` not empty, only rows of that sex (upper-cased).
int BuscaNumero(const db::Snapshot& rs, const QString& campo, const QString& texto, const QString& sexo = {});
// The first row whose `campo` equals the text, else the first one after it
// in text order.
int BuscaTexto(const db::Snapshot& rs, const QString& campo, const QString& texto);

}  // namespace genealogy
