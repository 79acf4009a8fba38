#pragma once
// Selection and writing of the bulk-assignment windows: the animals of a herd
// chosen by one criterion (characteristic, destino, guarismo range, number
// range) narrowed by state and sex, and one set of field values written on
// all of them in one transaction.

#include <optional>

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

namespace tools::asignacion {

enum class Criterio { Ninguno, Caracteristica, Destino, Guarismo, Numeros };
enum class Estado { Todos, Vivos, Muertos };
enum class Sexo { Todos, Machos, Hembras };

struct Filtro {
  Criterio criterio = Criterio::Ninguno;
  qint64 clave = 0;  // the characteristic type or the destino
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

using Valores = QVector<QPair<QString, QVariant>>;
// Writes `valores` on every animal of `fichas` in one transaction.
void Asigna(const QVector<qint64>& fichas, const Valores& valores);

// Sets `sel` on these animals, first clearing it on every other one when
// `limpia`, in one transaction.
void MarcaCandidatos(const QVector<qint64>& fichas, bool limpia = true);
// Moves the animals to another herd with their characteristic rows, in one
// transaction.
void TraspasaGanaderia(const QVector<qint64>& fichas, qint32 destino);
// Takes every marked (`sel`) animal into the herd, marked males with destino
// code "S" and females with "G", in one transaction.
void AsignaMarcados(qint32 idGanaderia);

// The herd's animals picked (`selgen`) in the picker.
QVector<qint64> Elegidos(qint32 idGanaderia);

// A box's text as a number (signs and decimals accepted); nothing for an
// empty or non-numeric text.
std::optional<double> Numero(const QString& texto);

}  // namespace tools::asignacion
