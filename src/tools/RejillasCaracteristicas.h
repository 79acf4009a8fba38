#pragma once
// Three linked grids that choose one characteristic of the catalogue: an
// apartado, a subapartado of it and/or a value of it. The choice is kept as
// a flag on the catalogue rows (Datos or DatosCambio), at most one flagged
// row per table.

#include <QWidget>

#include "tools/AsignacionMasiva.h"

class QTableView;
namespace db {
class ModeloTabla;
}

namespace tools {

// The flagged row of each level; -1 where none is flagged.
using EleccionCaracteristica = asignacion::ClavesCaracteristica;

class RejillasCaracteristicas : public QWidget {
  Q_OBJECT
 public:
  enum class Juego { Filtro, Cambio };  // the Datos flags or the DatosCambio ones
  // `jerarquica`: choosing an apartado unflags every subapartado and value,
  // choosing a subapartado unflags every value.
  RejillasCaracteristicas(Juego juego, bool jerarquica, QWidget* padre = nullptr);

  // Clears the set's flags (the filter set also the animals' characteristic
  // rows) and loads the grids, the first apartado current.
  void Inicia();
  // Flags the current row of a level (0 apartado, 1 subapartado, 2 value),
  // after clearing what that level clears, in one transaction. A double
  // click on a row, or one click on its VALOR box, does it.
  void Marca(int nivel);
  static EleccionCaracteristica Eleccion(Juego juego);

  QTableView* grid[3];

 private:
  void cargaInferiores();
  void carga(int nivel);
  Juego juego_;
  bool jerarquica_;
  QString bandera_;
  db::ModeloTabla* modelo_[3];
  bool recargando_ = false;  // a reload after a mark keeps every grid's row
};

}  // namespace tools
