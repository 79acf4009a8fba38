#pragma once
// Tientas of the herd: the list of tested animals, the lookup of untested
// ones, and saving, cancelling and deleting a tienta. Every save is one
// transaction over the program's database.

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

#include "platform/Db.h"

namespace grading::tientas {

enum class OrdenTientas { Fecha, Nombre, Numero };

// The browser's list: tested animals of the current herd (and of no herd)
// newest first; with soloFicha > 0 that animal's only. A search order keeps
// the current herd's animals only.
db::Snapshot ListaTientas(bool todas, qint32 idEjemplar, OrdenTientas orden = OrdenTientas::Fecha);

// Living untested animals of the current herd of that sex whose number has
// the value of the typed text (7, 07 and 007 alike).
db::Snapshot BuscaSinTienta(const QString& sexo, const QString& numero);

enum class VistaSinTienta { Vivos, ConMuertos, Genealogicos };
// The lists of animals without tienta; candidato limits them to one number.
db::Snapshot ListaSinTienta(const QString& sexo, VistaSinTienta vista, bool candidato, const QString& numero);

// The destino with that short code, or nothing.
struct Destino {
  qint32 clave = 0;
  QString descripcion;
};
std::optional<Destino> DestinoPorCodigo(const QString& codigo);
// The description shown for a destino key ("" for -1, Null or missing).
QString DescripcionDestino(const QVariant& clave);
QString NombreTorero(const QVariant& clave);

// The animal with its parents, destino and farm; empty when none.
db::Snapshot FichaConPadres(qint32 ficha);
// A parent's code (sigla, guarismo digits, number "000"), name and summary;
// nothing when the animal does not exist.
struct Padre {
  QString codigo, nombre, notas;
};
std::optional<Padre> DatosPadre(qint64 id);
// The first tienta row of the animal joined with the animal, or empty.
db::Snapshot TientaDeFicha(qint32 ficha);

// What the entry windows save.
struct Entrada {
  qint32 ficha = -1;
  bool alta = false;
  bool ventanaEdicion = false;  // frmTientasGrandes3
  QString torero, codTorero;    // box and its key
  QDate fecha;
  QString lugar, obserAnimal, obserTorero, nombre, numExplotacion;
  QString destino;  // box
  qint64 codDestino = 0;
};
// Writes the tienta and the animal's columns; false when no animal is given.
bool GuardaTienta(const Entrada& e);
// The tienta scores and grades an animal had when a new tienta first wrote
// for it.
struct NotasPrevias {
  db::Snapshot notas, calificaciones;
};
NotasPrevias LeeNotasTienta(qint32 ficha);
// Discards a new tienta: each animal it wrote for gets back the scores and
// grades it had, and its summary is rebuilt. One transaction.
void CancelaTienta(const QHash<qint32, NotasPrevias>& previas);
// Deletes the tienta row and the animal's notes, grades and flags; gives the
// animal (-1 when the row did not exist).
qint32 BajaTienta(qint64 aTientas);

// The single-animal window: adds or overwrites the animal's row and marks it
// tested; or changes date, torero and remarks of the animal's rows.
void AltaTientaSimple(qint32 ficha, const QString& codTorero, const QDate& fecha, const QString& obserAnimal,
                      const QString& obserTorero);
void ModificaTientaSimple(qint32 ficha, const QString& codTorero, const QDate& fecha, const QString& obserAnimal,
                          const QString& obserTorero);
db::Snapshot NotasTienta(qint32 ficha);
void BorraNotaTienta(qint64 clave, qint32 ficha);

// The score panel: stores the animal's value for an item (rewriting its note
// for the item) or deletes its notes of a value; the summary is rebuilt.
void GuardaNotaTienta(qint32 ficha, qint64 item, qint64 valor, const QString& codigo);
void BorraNotaDeValor(qint32 ficha, qint64 valor);
db::Snapshot ItemsPuntuacion();
db::Snapshot ValoresPuntuacion(qint64 item);
bool HayFilas(const QString& tabla);
// The animal's code for the grading windows (sigla, guarismo, sex, number)
// and for the photo window (the same, spaced, number "000").
QString CodigoCompacto(qint32 ficha);
QString CodigoEspaciado(qint32 ficha);
// The file of the animal's default photo inside fotos; "" when none exists.
QString FotoPredeterminada(qint32 ficha);

// Requests to the lists of animals without tienta.
inline bool opcionListaAnimales = false;
inline QString numeroListaAnimales;
// The entry window's "continue" after a save: open a new one with that sex.
inline bool continuarTientas = false;
inline QString sexoTientas;

}  // namespace grading::tientas
