#pragma once
// Transfers of animals of the current herd from the farm where they stand
// to another farm, with their links and register entries.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/Db.h"
#include "register/ApuntesRegistro.h"

namespace movements {

enum class OrdenTraslado { Nombre, Crotal, FechaNacimiento, Numero };

// The herd's live animals with an identification number and a farm.
db::Snapshot CandidatosTraslado(OrdenTraslado orden);

// One animal of the chosen list.
struct AnimalTraslado {
  QString numero;  // three digits
  QString nombre;
  QString identificacion;
  QString observaciones;
  qint32 idExplotacion = 0;  // the farm it stands on: the origin
  qint32 idFicha = 0;
  bool reproductor = false;
};

// The candidate of row `fila` of the list.
AnimalTraslado AnimalDeCandidato(const db::Snapshot& candidatos, int fila);

// "" when the candidate may join the chosen list; otherwise the message
// that refuses it.
QString CompruebaToroTraslado(const QList<AnimalTraslado>& elegidos, const AnimalTraslado& candidato);

struct Traslado {
  qint32 destino = 0;  // A_Explotaciones of the destination farm
  QString nombreExplotacion, municipioExplotacion, idProvincia;  // of the destination
  QDate fecha;
  QString numeroGuia;
  bool declarado = false;
  QList<AnimalTraslado> animales;
};

// The first check the transfer fails ("" when none). `destinoElegido`: the
// destination box is not empty.
QString CompruebaTraslado(const Traslado& t, bool destinoElegido);

// Moves every animal to the destination farm, links it to both farms and
// writes its BAJA TRASLADO and ALTA TRASLADO entries (links only from the
// book's effective activation date on, entries only with a stored one), all
// in one transaction.
void EjecutaTraslado(const Traslado& t, const registro::Activacion& activacion);

// The box shown after a transfer.
QString TextoConfirmacionTraslado(const QList<AnimalTraslado>& animales);
// The message of a failed transfer.
QString TextoErrorTraslado();

}  // namespace movements
