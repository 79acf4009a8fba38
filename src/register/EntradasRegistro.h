#pragma once
// Hand entries of a farm's book: a new movement with its mirror on the other
// farm, the correction of an entry with its mirror, and the pair of entries
// of an animal passing between reproducers and non-reproducers. Each save
// checks first (showing the refusal) and then writes in one transaction.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/Db.h"

namespace registro {

// A farm found by its official number, with its locality and the official
// code of its province.
struct ExplotacionOD {
  qint32 id = 0;  // 0: no farm has the number
  QString nombre, municipio, idProvincia;
};
ExplotacionOD DameExplotacionPorNumero(const QString& numExplotacion);
// Name of the farm with that number ("" when none), for the labels.
QString NombreExplotacionPorNumero(const QString& numExplotacion);

// The other farm's texts of an entry: those of the farm the typed number
// names; the picked ones while the number is the picked one; none otherwise.
struct TextosOrigen {
  QString nombre, municipio, idProvincia;
};
TextosOrigen TextosOrigenDestino(const QString& numero, const QString& numeroElegido, const TextosOrigen& elegidos);

// A movement typed in the book of one farm.
struct NuevoApunte {
  qint32 idExplotacion = -1;
  qint32 idFicha = -1;
  QDate fecha;
  QString causa;
  QString procedencia;  // txtProceDest
  QString explotacion;  // txtExplotacion: the book's farm number
  QString guia;
  bool declarado = false;
  bool reproductor = false;
  QString recrotalacion;  // "1", "2" or ""
  QString matadero;
  TextosOrigen elegidos;   // from the origin picker
  QString numeroElegido;   // the number the picker wrote
};
enum class ResultadoApunte { Escrito, SinEjemplar, Rechazado };
// Checks and writes the movement and, for a cause with a mirror, the mirror
// entry on the other farm. `clave` receives the new entry's key.
ResultadoApunte AnadeMovimientoRegistro(const NuevoApunte& a, qint64* clave = nullptr);

// An entry as the editing window shows it.
struct ApunteEditado {
  qint64 idRegistro = 0;
  qint32 idFicha = -1;
  qint32 idExplotacion = -1;
  QDate fecha;
  QString causa;
  QString procedencia;
  QString explotacion;
  QString guia;
  bool declarado = false;
  bool reproductor = false;
  QString recrotalacion;
  QString matadero;
  QString altaBaja;  // stored sense
  QString identificacion, nombreFicha;
  std::optional<qint32> razaFicha;  // the animal's breed
  TextosOrigen origen;              // the entry's other-farm texts
  QString numeroElegido;            // the number the picker wrote ("" none)
  std::optional<qint32> raza;       // breed to write (none: breeds untouched)
  qint64 idRegistroTraslado = -1;   // mirror entry found at loading
};
// Reads the entry and finds its mirror; false when there is no such entry.
bool CargaApunte(qint64 idRegistro, ApunteEditado& a);
// Checks and writes the entry, its mirror (or offers to insert one) and the
// animal's breed. True when written. An entry without a date is refused.
bool GuardaApunte(const ApunteEditado& a);

// A group's new date carried to the animal's entries of that cause dated
// `antes`: each is corrected as the book corrects an entry (its line and
// sheet kept, its mirror entry on the other farm moved with it) after the
// book's coherence check of the new date. Runs in the caller's transaction;
// gives the check's refusal, with the animal named, or "" when moved.
QString MueveFechaApuntes(qint32 idFicha, const QString& causa, const QDate& antes, const QDate& despues);

// The passage of an animal between reproducers and non-reproducers.
struct Reposicion {
  qint32 idFicha = -1;
  bool reproductor = true;
  qint32 origen = 0;   // VL_A_Explotaciones
  qint32 destino = 0;  // VG_A_Explotaciones
  QString procedencia;  // txtProcedencia
  QString documento;
  QDate fecha;
  bool declarado = false;
  TextosOrigen elegidos;
  QString numeroElegido;  // number the picker wrote; "" without a pick
};
enum class ResultadoReposicion { Guardado, Cerrar, Rechazado };
// Links, both entries and the animal's move, after the checks.
ResultadoReposicion GuardaReposicion(const Reposicion& r);

}  // namespace registro

namespace registro {

// The animal chooser of a movement: the current herd's animals.
enum class FiltroEjemplares { Todos, HembrasMuertas, MachosMuertos, HembrasVivas, MachosVivos };
enum class OrdenEjemplares { NumeroTexto, Crotal, Nombre, Numero };
// With `soloCrotal`, only the animals whose ear tag (last four characters of
// the identification) is `crotal`.
db::Snapshot DameEjemplaresMovimiento(FiltroEjemplares filtro, OrdenEjemplares orden, bool soloCrotal,
                                      const QString& crotal);
// The ear tag of an identification number.
QString CrotalDe(const QString& identificacion);

}  // namespace registro
