#pragma once
// The printed reports of this area: a herd consanguinity study and the
// descendants listing of an animal.

#include <QDate>
#include <QString>

#include "platform/Db.h"
#include "platform/Informe.h"

namespace genealogy {

// A study's pairs by the dam, with the reference mean when it has one,
// the herd that saved it (the current one while unsaved) and the day of
// viewing.
informe::Documento InformeEstudio(db::Database& bd, qint32 idInforme, qint32 idGanaderiaActual, const QDate& hoy);

// Which children a descendants listing keeps, and their order: chosen
// values, never SQL.
struct FiltroHijos {
  enum class Estado { Todos, Vivos, Muertos };
  enum class Sexo { Ambos, Machos, Hembras };
  Estado estado = Estado::Todos;
  int guarismoDesde = 0;  // cattle years; 0: no limit
  int guarismoHasta = 0;
  Sexo sexo = Sexo::Ambos;
};
enum class OrdenHijos { Ninguno, FechaNacimiento, Nombre, Numero };

// The children of an animal (of its sire side for a male, else of its dam
// side): ESTADO, fechabaja, puntuatemp, a_fichas, FechaNacimiento, Nombre,
// Numero, Sexo, Sigla, NomPM (the other parent), A_Madre, COD, CODS.
db::Snapshot HijosDe(db::Database& bd, qint32 idFichas, const FiltroHijos& filtro = {},
                     OrdenHijos orden = OrdenHijos::Ninguno);
// The listing: the animal, its parents and the herd at the top, then the
// children. An id that names no animal gives the herd and an empty list.
informe::Documento InformeDescendientes(db::Database& bd, qint32 idFichas, qint32 idGanaderiaActual,
                                        const FiltroHijos& filtro = {}, OrdenHijos orden = OrdenHijos::Ninguno);

}  // namespace genealogy
