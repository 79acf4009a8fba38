#pragma once
// Pieces the hand-entry windows share: the caption of the origin/destination
// label by the cause, the farm-name labels beside the number boxes, the
// breed grid and the refresh of the open book.

#include <QList>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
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
// The label beside a farm-number box that shows the farm's name.
QLabel* EtiquetaNombreExplotacion(const char* nombre);

// The closing fields of both hand-entry windows: slaughterhouse number,
// re-tagging with its clear button, and the Reproductor and Declarar marks.
struct CamposFinales {
  QLineEdit* txtMatadero;
  QComboBox* cboRecrotalacion;
  QCheckBox* ckReproductor;
  QCheckBox* ckDeclarado;
};
// Creates them and lays out their rows through `fila(caption, controls)`.
CamposFinales AnadeCamposFinales(const std::function<void(QWidget*, QList<QWidget*>)>& fila);
// The two marks in the palette's first colour, white text (after the
// window's load sequence).
void ColoreaMarcas(const CamposFinales& c);

// Re-reads the open book of a farm and stands it on that entry.
void RefrescaLibro(qint64 idRegistro);

}  // namespace registro
