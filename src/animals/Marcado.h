#pragma once
// Ear-tagging and branding of the herd's calves: the animals still waiting
// for an identification number or a number, and giving or taking them away.

#include <QString>

#include "platform/Db.h"

namespace animals {

enum class OrdenMarcado {
  NumeroMadre,  // by the dam's number, then birth date
  Crotal,       // by the last four of the identification number, then birth date
};

// Living animals of the current herd without identification number. Columns
// A_Fichas, Sexo, FechaNacimiento, Nombre, CodigoMadre, NombreMadre,
// IdentificacionMadre, NumeroMadre, Crotal4.
db::Snapshot ListaChapado(OrdenMarcado orden);
// Living animals of the current herd without number. Columns A_Fichas, NumA,
// Sexo, FechaNacimiento, Nombre, CodigoMadre, NombreMadre, NumeroMadre,
// Crotal4.
db::Snapshot ListaHerrado(OrdenMarcado orden);

// Gives the animal its identification number as typed.
void AsignaIdentificacion(qint32 idFicha, const QString& numero);
// Gives the animal its number as typed; returns its spaced code.
QString AsignaNumero(qint32 idFicha, const QString& numero);
// Takes the number away again.
void QuitaNumero(qint32 idFicha);

}  // namespace animals
