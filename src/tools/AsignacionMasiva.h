#pragma once
// Selection and writing of the bulk-assignment windows: the animals of a herd
// chosen by one criterion (characteristic, destino, guarismo range, number
// range) narrowed by state and sex, and one set of field values written on
// all of them in one transaction.

#include <optional>

#include <QDate>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

namespace ui {
class Avance;
}

namespace tools::asignacion {

enum class Criterio { Ninguno, Caracteristica, Destino, Guarismo, Numeros, Nombre };
enum class Estado { Todos, Vivos, Muertos };
enum class Sexo { Todos, Machos, Hembras };

// A characteristic by its three catalogue keys; -1 for nothing at a level.
struct ClavesCaracteristica {
  qint64 apartado = -1, subapartado = -1, caracteristica = -1;
  // Nothing chosen at any level: such a row would be a blank characteristic.
  bool vacia() const { return apartado == -1 && subapartado == -1 && caracteristica == -1; }
};
// Why a characteristic with nothing chosen is not given.
inline const QString kSinCaracteristica = QStringLiteral("Debe indicar un apartado, un subapartado y/o una característica");

struct Filtro {
  Criterio criterio = Criterio::Ninguno;
  qint64 clave = 0;  // the characteristic type or the destino
  // The characteristic criterion on all three keys (a key of 0 or below
  // stored in a row counts as -1) instead of the type alone.
  std::optional<ClavesCaracteristica> caracteristica;
  QString nombre;  // the name criterion: names that begin with it
  double desde = 0, hasta = 0;  // the guarismo (four-digit cattle year) or number range
  Estado estado = Estado::Todos;
  Sexo sexo = Sexo::Todos;
  // The characteristic rows must also be recorded under the herd (the
  // destino window); the animal always must belong to it.
  bool caracteristicaDeLaGanaderia = false;
  // With no criterion: every animal of the herd (the windows that mark
  // candidates), narrowed by an origin farm when one is given.
  bool sinCriterioTodos = false;
  qint64 explotacionOrigen = 0;
  // The guarismo range as four-character texts that every selection also
  // applies (the windows that mark candidates); unused when empty.
  QString guarismoDesde, guarismoHasta;
  // Within that range, an animal without birth date counts as born in 1900.
  bool sinFechaEn1900 = false;
};

struct Seleccion {
  QVector<qint64> fichas;  // distinct animals, in key order
  // Males and females counted over the rows found: an animal with a
  // characteristic twice counts twice.
  int machos = 0, hembras = 0;
};

// The herd's animals that meet the filter.
Seleccion Selecciona(const Filtro& filtro, qint32 idGanaderia);

// For the characteristic criterion: some row of the type exists and the herd
// has some animal under the state and sex options.
bool HayCandidatosCaracteristica(const Filtro& filtro, qint32 idGanaderia);

// The writers below run in one transaction over slices of the animals;
// with `avance` they report each slice and stop at a cancel (ui::Cancelado),
// which rolls everything back.

using Valores = QVector<QPair<QString, QVariant>>;
// Writes `valores` on every animal of `fichas` in one transaction.
void Asigna(const QVector<qint64>& fichas, const Valores& valores, ui::Avance* avance = nullptr);

// Adds one characteristic row with these keys to every animal, recorded under
// the herd; an animal that has it already gets a second, equal row. Throws
// db::Error (kSinCaracteristica) when nothing is chosen.
void AnadeCaracteristica(const QVector<qint64>& fichas, const ClavesCaracteristica& nueva, qint32 idGanaderia,
                         ui::Avance* avance = nullptr);

// Replaces, in the characteristic rows of the herd's animals that the state
// and sex options of `opciones` choose, the characteristic flagged in the
// catalogue's Datos columns (`vieja`) by `nueva`, level by level: the flagged
// value (with the flagged subapartado of its apartado, else none), else the
// flagged subapartado, else the flagged apartado. One transaction.
void SustituyeCaracteristica(const ClavesCaracteristica& vieja, const ClavesCaracteristica& nueva,
                             const Filtro& opciones, qint32 idGanaderia, ui::Avance* avance = nullptr);

// A row of the list of characteristics the herd's animals have: the keys
// (-1 for nothing at a level) and the catalogue's descriptions ("" where the
// catalogue has no row).
struct FilaCaracteristica {
  ClavesCaracteristica claves;
  QString apartado, subapartado, caracteristica;
};

// What a run of the group window does to every picked animal, with the
// history of each characteristic given ("ALTA") or taken ("BAJA") on `fecha`.
struct CambioGrupo {
  enum class Accion { Dar, QuitarUna, QuitarTodas };
  Accion accion = Accion::Dar;
  bool sustituye = false;      // giving: the filter row's characteristic is taken first
  ClavesCaracteristica nueva;  // the characteristic given
  FilaCaracteristica filtro;   // the one replaced or taken by "QuitarUna"
  QDate fecha;
  qint32 ganaderia = 0;        // the herd the rows added are recorded under
};
void CambiaCaracteristicasGrupo(const QVector<qint64>& fichas, const CambioGrupo& cambio,
                                ui::Avance* avance = nullptr);

// Sets `sel` on these animals, first clearing it on every other one when
// `limpia`, in one transaction.
void MarcaCandidatos(const QVector<qint64>& fichas, bool limpia = true);
// Moves the animals to another herd with their characteristic rows, in one
// transaction.
void TraspasaGanaderia(const QVector<qint64>& fichas, qint32 destino, ui::Avance* avance = nullptr);
// Takes every marked (`sel`) animal into the herd, marked males with destino
// code "S" and females with "G", in one transaction; a cancel writes
// nothing.
void AsignaMarcados(qint32 idGanaderia, ui::Avance* avance = nullptr);

// The herd's animals picked (`selgen`) in the picker.
QVector<qint64> Elegidos(qint32 idGanaderia);

// A box's text as a number (signs and decimals accepted); nothing for an
// empty or non-numeric text.
std::optional<double> Numero(const QString& texto);

}  // namespace tools::asignacion
