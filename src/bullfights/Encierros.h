#pragma once
// Encierros: the list, the record with its contract, the animals that ran
// in each one with their exits from the herd, and undoing them.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "core/Comprobaciones.h"
#include "platform/Db.h"

namespace bullfights {

// Every encierro of the database, oldest contract first (none first), with
// Localidad, Provincia, representante, empresario and Precio as text.
db::Snapshot ListaEncierros();
// "12.000€": whole euros, at least three digits; "" for Null.
QString FormatoPrecioEncierro(const QVariant& euros);
// The stored observations of an encierro ("" when none).
QString ObservacionesEncierro(qint64 idEncierro);
// The index of the first row whose column holds that date; -1 when none.
int BuscaFechaEncierro(const db::Snapshot& lista, const QString& campo, const QDate& fecha);
// Deletes the encierro with its animal rows, returning to the herd the
// animals whose exit is still this encierro's. One transaction.
void EliminaEncierro(qint64 idEncierro);

// What the editor shows and stores.
struct DatosEncierro {
  QDate fechaEncierro, fechaContrato;
  qint64 idEmpresario = 0, idRepresentante = 0;
  QString empresario, representante, provincia, localidad;  // shown
  qint64 idLocalidadElegida = 0;  // chosen in the editor's lists; 0 = none
  QString senal, precio;                                   // as typed
  core::Precio senalGuardada, precioGuardado;              // as read, with their pesetas
  QString formaPagoSenal, formaPagoResto, observaciones;
};
// The stored encierro; false when there is none.
bool LeeEncierro(qint64 idEncierro, DatosEncierro& d);
// Adds (idEncierro <= 0) or changes the encierro; its locality is the one
// chosen (by its key), kept as it was when none was chosen or it has gone.
// An amount whose box still shows what was read is written back as read.
// Gives its key. A new date moves the exits its animals got on the old one with
// their "BAJA" entries (one transaction); a date that cannot be true for
// one of them is refused (DatoErroneo).
qint64 GuardaEncierro(qint64 idEncierro, const DatosEncierro& d, qint32 idGanaderia);

// The animals of an encierro as the viewer lists them (CodGen, Nombre,
// FechaNacimiento, ObservacionesA).
db::Snapshot VerEjemplaresEncierro(qint64 idEncierro);

// Orders of the candidate list.
enum class OrdenCandidatos { Ninguno, Nombre, Numero, Crotal };
// Living animals of the herd: numeroidentificacion, numero, CodGen,
// A_Fichas, Nombre, FechaNacimiento, a_explotaciones, reproductor.
db::Snapshot CandidatosEncierro(qint32 idGanaderia, OrdenCandidatos orden);
// Searches of the candidate list: the row found, or -1.
int BuscaCandidatoNombre(const db::Snapshot& c, const QString& texto);
int BuscaCandidatoNumero(const db::Snapshot& c, const QString& texto);
int BuscaCandidatoCrotal(const db::Snapshot& c, const QString& texto);

// One animal of the chosen list.
struct EjemplarEncierro {
  qint64 idFicha = 0;
  QString codGen, nombre, nacimiento;
  QString idExplotacion;  // "" when the animal has none
  QString documSanitario, destino;
  bool reproductor = false;
  QString nombreExplotacion, municipioExplotacion, idProvincia;
  QString observaciones;
};
// The candidate at row `fila` as a chosen animal.
EjemplarEncierro EjemplarDeCandidato(const db::Snapshot& c, int fila);
// The animals stored in the encierro.
QVector<EjemplarEncierro> EjemplaresEncierro(qint64 idEncierro);

// Stores the chosen animals: a new row, its exit, its farm link and its
// "BAJA" entry for each one not yet in the encierro; the observations of
// the others. The stored animals in `quitados` leave the encierro: their row
// goes and, while their exit is still this encierro's, every mark it set
// (exit date and cause, fichacorvino), as deleting the encierro does; their
// entry in the book stays. The activation date is checked first; an animal
// passed twice is stored once. One transaction; afterwards each animal
// without a farm is named to the user. Gives their names. An animal that
// has already left the herd, or for which the date cannot be true, is
// refused (DatoErroneo) and nothing is written.
QStringList GrabaEjemplaresEncierro(qint64 idEncierro, const QDate& fecha, const QVector<EjemplarEncierro>& filas,
                                    bool declarado, qint32 idGanaderia, const QVector<qint64>& quitados = {});
// The question "Baja" asks for an animal stored in the encierro.
QString PreguntaQuitarEjemplarEncierro(qint64 idFicha);

}  // namespace bullfights
