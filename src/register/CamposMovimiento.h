#pragma once
// Pieces the hand-entry windows share: the caption of the origin/destination
// label by the cause, the farm-name labels beside the number boxes, the
// breed grid and the refresh of the open book.

#include <QString>

class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

namespace db {
class ModeloTabla;
}

namespace registro {

// The caption of Label10 for a chosen cause, or for a typed one.
QString RotuloOrigenDestino(const QString& causa, bool tecleada);
// Shows in `etiqueta` the name of the farm whose number the box holds, on
// each change of the text and, with `alPulsar`, on each click into the box.
void EnlazaNombreExplotacion(QLineEdit* caja, QLabel* etiqueta, bool alPulsar);
// The breeds grid (Raza, Abreviatura) over every breed.
QTableView* RejillaRazas(QWidget* padre, db::ModeloTabla** modelo);
// Re-reads the open book of a farm and stands it on that entry.
void RefrescaLibro(qint64 idRegistro);

}  // namespace registro
