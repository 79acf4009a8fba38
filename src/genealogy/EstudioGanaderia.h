#pragma once
// Herd consanguinity studies: the marked sires crossed with the marked dams,
// each pair computed as a planned mating, kept in T_INFOCONS with its pairs
// in T_INFOCONSH.

#include <QDate>
#include <QString>

#include "core/Consanguinidad.h"
#include "platform/Db.h"

namespace genealogy {

enum class OrdenMachos { Nombre, Numero, Crotal };
enum class OrdenHembras { Guarismo, Numero, Crotal };

// The candidates of the herd: sires (destino 3 alive, or 4) and herd cows
// (destino 7). Columns a_fichas, nombre, sel, sexo, numero, crotal, CodGen.
db::Snapshot ListaMachosEstudio(db::Database& bd, qint32 idGanaderia, OrdenMachos orden);
db::Snapshot ListaHembrasEstudio(db::Database& bd, qint32 idGanaderia, OrdenHembras orden);

// Clears the selection mark of every animal of every herd.
void LimpiaMarcas(db::Database& bd);
// Turns an animal's mark over.
void CambiaMarca(db::Database& bd, qint32 idFicha);
// Marks or unmarks every animal that the sires' (or the cows') list holds.
void MarcaMachosEstudio(db::Database& bd, qint32 idGanaderia, bool marca);
void MarcaHembrasEstudio(db::Database& bd, qint32 idGanaderia, bool marca);

// How many sires and dams are marked (of any herd).
QPair<int, int> CuentaMarcados(db::Database& bd);

struct Estudio {
  enum class Estado { Hecho, SinMachos, SinHembras, Cancelado };
  Estado estado = Estado::Hecho;
  qint32 idInforme = 0;  // Hecho: the new study
  int parejas = 0;
  int incoherentes = 0;  // pairs stored without a value
};

// Computes every marked sire with every marked dam (sire-major) and stores
// the study with its pairs, and the last pair as parents of the reserved
// animal, in one transaction. With no sire or no dam marked, or when
// cancelled, nothing is written. Runs on any thread with that thread's
// connection.
Estudio CalculaConsanguinidadGanaderia(db::Database& bd, qint32 idConsanguinidadMedia, Progreso* progreso = nullptr);

// Saves a study just computed: date, title and herd.
void GuardaEstudio(db::Database& bd, qint32 idInforme, const QDate& fecha, const QString& titulo,
                   qint32 idGanaderia);
// Deletes a study with its pairs.
void BorraEstudio(db::Database& bd, qint32 idInforme);

// The saved studies of every herd: a_infocons, Fecha, Titulo.
db::Snapshot EstudiosGuardados(db::Database& bd);

// The study's report rows, one per pair by the dam's key (one empty row for
// a study without pairs): Cadena, CodGenH, CodGenM, the dam's A_Fichas,
// Nombre, FechaNacimiento, FechaUltimoParto, PUNTUATEMP as NombreH ...,
// the sire's as NombreM, and cons.
db::Snapshot FilasInformeEstudio(db::Database& bd, qint32 idInforme);
// The herd the report names: the one that saved the study, else the
// current one.
QString GanaderiaDelEstudio(db::Database& bd, qint32 idInforme, qint32 idGanaderiaActual);

}  // namespace genealogy
