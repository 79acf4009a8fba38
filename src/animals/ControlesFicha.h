#pragma once
// The controls the card and its panels build the same way: list boxes that
// keep their width, radio buttons, right-aligned titles and read-only grids.

#include <QString>

class QComboBox;
class QLabel;
class QRadioButton;
class QTableView;

namespace animals::ficha {

// A list box named `nombre` that asks for at least `ancho` pixels, also when
// the narrow card lowers its minimum.
QComboBox* combo(const char* nombre, int ancho = 0);
QRadioButton* opcion(const char* nombre, const QString& texto);
QLabel* titulo(const QString& texto);
// A read-only grid that selects one whole row, with no row numbers.
QTableView* rejilla(const char* nombre);
// Chooses the item of that text; nothing changes when there is none.
void fijaTexto(QComboBox* c, const QString& texto);

}  // namespace animals::ficha
