#pragma once
// The filter of animals by characteristics: the marks the user sets on the
// catalogue, the entries they make, the animals that match them (kept in
// T_FILTRO_CARACTERISTICAS, one row an animal) and the description of the
// filter.

#include <QString>
#include <QVector>

namespace db {
class Database;
}

namespace animals {

// No animal chosen by the filter (on the program's connection, or on `b`).
void QuitaSeleccionEjemplares();
void QuitaSeleccionEjemplares(db::Database& b);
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

// Adds every animal matching an entry to those chosen. Gives the rows added.
int AplicaFiltro();
// What "Aceptar" does: no animal chosen, then the filter, all or nothing.
// Gives the animals chosen.
int FiltraEjemplares();

// The condition "the animal `alias`.A_Fichas was chosen by the filter", for
// the windows that work with the filter's result.
QString CondicionFiltrados(const QString& alias);
// Whether the filter chose an animal that still exists.
bool HayFiltrados(db::Database& b);
// One line per entry, each ending in a line break.
QString DescribeFiltro();

}  // namespace animals
