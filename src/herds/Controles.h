#pragma once
// Small builders shared by the windows of this area, and the writing of a
// picked value into the window that asked for it.

#include <QList>
#include <QString>
#include <QVariant>

class QComboBox;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace db {
class ModeloTabla;
}

namespace herds {
struct DatosGanaderia;
}

namespace herds::ctl {

QPushButton* boton(const char* nombre, const QString& texto, QWidget* padre = nullptr);
// The small "..." button beside a box.
QPushButton* botonPuntos(const char* nombre);
// A row: `izquierda` at the left, `derecha` at the right.
QHBoxLayout* fila(const QList<QWidget*>& izquierda, const QList<QWidget*>& derecha);
// The window's title with its small "Salir" button in the top right corner.
QHBoxLayout* cabecera(const QString& texto, QPushButton* salir);
QLineEdit* caja(const char* nombre, int maximo = 0, bool soloLectura = false);
// A multi-line box that takes at most `maximo` characters (0: no limit).
QPlainTextEdit* cajaVarias(const char* nombre, int maximo = 0);
// The owner/representative combo of the herd windows.
QComboBox* comboPropietario(bool editable);
// Captions and their boxes, one row each; multi-line boxes keep their
// caption at the top.
QGridLayout* campos(const QList<QPair<QString, QWidget*>>& filas);
// A caption beside a box.
QLabel* rotulo(const QString& texto, QWidget* companero = nullptr);
// The big bold title of a window.
QLabel* titulo(const QString& texto, const char* nombre = nullptr);
// A read-only grid of whole rows over the model.
QTableView* rejilla(const char* nombre, db::ModeloTabla* modelo);
// The grid's current row, or -1 when the model is empty.
int filaActual(QTableView* grid);
// Makes the row current (and selected) when it exists.
void ponFila(QTableView* grid, int fila);

// The herd's boxes of a window, by their names (those it lacks stay empty).
DatosGanaderia leeGanaderia(QWidget* ventana);

// The open window of that name that asked for a pick: `desde`'s own parents
// first, then any open window.
QWidget* receptor(QWidget* desde, const QString& nombre);
// Writes a text into the receiver's control (line edit, label or combo).
void escribe(QWidget* ventana, const char* control, const QString& texto);
// Sets a public value of the receiver (a Qt property).
void propiedad(QWidget* ventana, const char* nombre, const QVariant& valor);

}  // namespace herds::ctl
