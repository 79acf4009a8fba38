#pragma once
// What the media windows build alike: read-only grids, the animal
// lists with their code, and the signal a closing window leaves for the
// browser below it.

#include <QString>
#include <QVector>

#include "platform/ModeloTabla.h"

class QTableView;
class QWidget;

namespace media {

// A read-only grid of whole rows (ui::Rejilla) over a new model with these
// columns.
QTableView* Grid(const char* nombre, const QVector<db::ColumnaGrid>& columnas, QWidget* padre);
db::ModeloTabla* Modelo(const QTableView* grid);
// Selects row `fila` of the grid (none when out of range) without it
// counting as the user's choice.
void SeleccionaFila(QTableView* grid, int fila);

// The animal columns shown by the media browsers.
QVector<db::ColumnaGrid> ColumnasAnimales();
// "SELECT <key, birth date, name, sex, number, sigla, herd>, <code> AS CG
// FROM T_FICHAS ": queries append their WHERE and ORDER BY.
QString SelectAnimales();

// What the user is told when a medium's folder or file cannot be reached,
// by its drive type; `finCd` ends the text for a CD or DVD.
QString TextoMedioNoDisponible(const QString& titulo, const QString& tipo, const QString& finCd);

// Writes `estado` of the open window `ventana`, if it is open.
void AvisaVentana(const QString& ventana, const QString& estado);

}  // namespace media
