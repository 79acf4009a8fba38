#pragma once
// Moving marked animals of the current herd to another own herd. The marks
// are the shared scratch flag sel of T_FICHAS.

#include <QString>

#include "platform/Db.h"

namespace movements {

enum class OrdenCambio { Numero, Crotal, Nombre };

// Clears the mark of every animal of the database.
void LimpiaMarcasCambio();
// The current herd's animals, whatever their state, with their code and
// their parents' codes, in the order given.
db::Snapshot EjemplaresCambio(OrdenCambio orden);
// The user's own herds (sigla, a_ganaderias, nombre).
db::Snapshot GanaderiasPropias();
// Toggles the animal's mark.
void MarcaEjemplarCambio(qint32 idFicha);
// Marked animals of the current herd.
int CuentaMarcadosCambio();
// The question asked before the move.
QString PreguntaCambio(int cuenta, const QString& nombreGanaderia);
// Moves the current herd's marked animals to the herd, in one transaction:
// their herd becomes it and their sigla its sigla where the sigla was the
// current herd's (an animal bred elsewhere keeps its code). Clears the marks.
// Gives the animals moved.
int CambiaGanaderia(qint32 idGanaderiaDestino);

}  // namespace movements
