#pragma once
// The book of one farm: its list in the book's orders, the search by crotal
// or guide number, the cause positions of its entries and the deletion of an
// entry with its mirror on the other farm.

#include <QString>

#include "platform/Db.h"

namespace registro {

// What the register's work report reads when its filter window opens it:
// the register menu sets the title, the book of a farm the farm.
inline QString tituloInformeRegistroTrabajo;
inline qint32 idExplotacionInformeRegistroTrabajo = -1;

enum class OrdenLibro {
  Apertura,         // date, identification, cause position
  FechaMovimiento,  // date, cause position
  Identificacion,   // identification, cause position
  OchoDigitos,      // last 8 characters of the identification, cause position
  Crotal,           // last 4 characters, date, cause position
  Guia,             // guide number, date, cause position
  NumeroGuia,       // guide number descending, cause position
};

// The entries of the farm's book with the animal, farm, configuration and
// breed columns the book shows.
db::Snapshot DameLibroExplotacion(qint32 idExplotacion, OrdenLibro orden);

// Brings OrdenRegistro of the farm's entries up to date with the position of
// their cause in the book's order of causes (others keep theirs).
void NumerarRegistroExplotacion(qint32 idExplotacion);
// True when T_REGISTRO has a column of exactly that name (case counts).
bool bExisteCampo(const QString& nombre);

// The search key of a row of the book: the last 4 characters of the
// identification ("0" without one) by crotal, the guide number otherwise.
QString ClaveBusqueda(const db::Snapshot& libro, int fila, bool porCrotal);
// The first row whose key equals the text (mayor: is greater than it, in
// the lists' text order); -1 when none.
int BuscaEnLibro(const db::Snapshot& libro, bool porCrotal, const QString& texto, bool mayor);
// Lines "Explotación: (number) - name - Número identificación: id" of every
// farm whose book holds an animal whose identification ends with the text;
// "" when none. The guide twin does the same with guide numbers.
QString BuscaCrotalEnExplotaciones(const QString& texto);
QString BuscaGuiaEnExplotaciones(const QString& texto);
// The message the search shows for the lines found (empty or not).
QString TextoBusquedaExplotaciones(bool porCrotal, const QString& texto, const QString& lineas);

// Deletes the entry (and its mirror on the other farm) after checking that
// each animal's sequence keeps its shape and asking the user; both go in one
// transaction. True when something was deleted.
bool BajaApunteRegistro(qint64 idRegistro);

}  // namespace registro
