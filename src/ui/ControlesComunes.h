#pragma once
// Small builders shared by the windows of many areas, the search and the
// current row of their grids, and the writing of a picked value into the
// window that asked for it.

#include <QList>
#include <functional>
#include <optional>
#include <QString>
#include <QVariant>

class QComboBox;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace db {
class ModeloTabla;
class Snapshot;
}

namespace ui::ctl {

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

// Makes current the first row from `desde` on that fulfils `cumple`; false
// when none does (the grid stays where it was).
bool situaEn(QTableView* grid, const db::Snapshot& s, const std::function<bool(const db::Snapshot&, int)>& cumple,
             int desde = 0);
// The search of the animal selection lists, over their columns Sexo,
// Numero, Sigla, GUARISMO and NumIden. The typed text is compared as it
// stands. By sigla it goes on from the row after the current one. True when
// the search box is to be emptied afterwards.
enum class BuscaPor { Numero, Sigla, Guarismo, Crotal };
bool buscaEjemplar(QTableView* grid, const db::Snapshot& s, BuscaPor por, const QString& texto, const QString& sexo);
// The sex box of a search by number: upper case, focus to the search box on
// "H" or "M", any other letter refused.
void conectaSexoBusqueda(QLineEdit* txtSexo, QLineEdit* txtBusca);
// The euros and pesetas boxes of one price. What the breeder types in one
// gives the other the same amount (whole pesetas, euros to the cent; an
// emptied box empties the other; a text that is no price leaves it); what
// the window itself writes into them is shown as it stands.
void emparejaMonedas(QLineEdit* euros, QLineEdit* pesetas);
// Adds to the list one entry per row, named by the second column and
// keeping the row's key (the first column) under Qt::UserRole. Gives the
// row of the entry whose key is `elegir`, 0 when none is.
int llenaConClaves(QListWidget* lista, const db::Snapshot& filas, std::optional<qint64> elegir = std::nullopt);

// The open window of that name that asked for a pick: `desde`'s own parents
// first, then any open window.
QWidget* receptor(QWidget* desde, const QString& nombre);
// Writes a text into the receiver's control (line edit, label or combo).
void escribe(QWidget* ventana, const char* control, const QString& texto);
// Sets a public value of the receiver (a Qt property).
void propiedad(QWidget* ventana, const char* nombre, const QVariant& valor);

}  // namespace ui::ctl
