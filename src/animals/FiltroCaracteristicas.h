#pragma once
// The filter of animals by characteristics: the marks the user sets on the
// catalogue, the entries they make, the selection flag `sel` of the animals
// that match them, and the description of the filter.

#include <QString>
#include <QVector>

namespace animals {

// sel false on every animal.
void QuitaSeleccionEjemplares();
// Datos false on T_CARACTERISTICAS and T_TIPOS_CARACTERISTICAS.
void QuitaMarcasCaracteristicas();
// Inverts the mark of one catalogue row (tabla: T_APARTADOS, T_SUBAPARTADOS
// or T_TIPOS_CARACTERISTICAS).
void InvierteMarca(const QString& tabla, qint64 clave);

// One entry of the filter: an animal matches when one of its rows matches.
struct EntradaFiltro {
  enum class Tipo { Caracteristica, Subapartado, Apartado } tipo;
  qint64 apartado = 0;
  qint64 subapartado = 0;  // 0: none (a tipo held without subapartado)
  qint64 caracteristica = 0;
};
// The entries of the marks: each marked tipo (with the first marked
// subapartado of its apartado, by code), then each marked subapartado whose
// apartado has no marked tipo, then each marked apartado with nothing marked
// under it.
QVector<EntradaFiltro> EntradasFiltro();

// Sets sel true on every animal matching an entry. Gives the animals marked.
int AplicaFiltro();
// What "Aceptar" does: sel false everywhere, then the filter, all or
// nothing. Gives the animals marked.
int FiltraEjemplares();
// One line per entry, each ending in a line break.
QString DescribeFiltro();

}  // namespace animals
