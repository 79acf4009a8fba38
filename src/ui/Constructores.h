#pragma once
// The controls every window builds the same way: named as the window's
// rules expect them.

#include <QList>
#include <QString>

class QAbstractItemModel;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSize;
class QTableView;
class QWidget;

namespace ui {

// A command button that does not take Enter as the window's default.
QPushButton* Boton(const char* nombre, const QString& texto, QWidget* padre = nullptr);
// A button of a bar that must fit a small screen: it may narrow down to its
// text when the bar is short of room.
void BotonDeBarra(QPushButton* b);
// A radio button, chosen when `marcada`.
QRadioButton* Opcion(const char* nombre, const QString& texto, QWidget* padre = nullptr, bool marcada = false);
// The same, put in `capa` and, where one is given, in `grupo`.
QRadioButton* Opcion(const char* nombre, const QString& texto, QLayout* capa, bool marcada = false,
                     QButtonGroup* grupo = nullptr);
// The same, put in `grupo` only.
QRadioButton* Opcion(const char* nombre, const QString& texto, QButtonGroup* grupo, bool marcada = false);
// A check box, ticked when `marcada`.
QCheckBox* Casilla(const char* nombre, const QString& texto, QWidget* padre = nullptr, bool marcada = false);
// A label showing `texto`.
QLabel* Etiqueta(const char* nombre, const QString& texto, QWidget* padre = nullptr);
// A read-only grid over `modelo` that selects one whole row at a time, with
// no row numbers and its last column stretched.
QTableView* Rejilla(const char* nombre, QAbstractItemModel* modelo, QWidget* padre = nullptr);
// A one-line text box that takes at most `maximo` characters (0: no limit).
QLineEdit* Caja(const char* nombre, int maximo = 0, QWidget* padre = nullptr);
// The body of a web login dialog: the logo, "Nombre de Usuario:"
// (txtNombre, at most `maximo` characters, 0 no limit), "Clave de entrada:"
// (txtClave, shown as asterisks) and the buttons "Entrar" (btnEntrar, also
// Enter in txtClave), "Salir" and "Cerrar" (both close without saving).
struct CajasClave {
  QLineEdit* txtNombre;
  QLineEdit* txtClave;
  QPushButton* btnEntrar;
};
CajasClave DialogoClave(QDialog* dialogo, int maximo = 0);
// Tab goes through the widgets in this order, as they stand on screen; the
// window's other widgets follow the last of them.
void OrdenTabulacion(const QList<QWidget*>& orden);
// Shows the value list `lista` (a hidden child of the grid's window) beside
// the current cell of `grid`, right of column `columna`, at `tamano`: moved
// up and left as far as needed to lie whole inside the window, and the
// window's part of the screen. Gives it the focus.
void AbreListaEnCelda(QWidget* lista, const QTableView* grid, int columna, const QSize& tamano);

// The width column `columna` of `grid` asks for: its heading, or the widest
// text of a sample of its rows (the first `muestra` ones and those on
// screen), whichever is wider. Unlike the view's own measure it reads no
// more rows on a long list.
int AnchoColumna(const QTableView* grid, int columna, int muestra = 50);
// Every shown column of `grid` as wide as AnchoColumna gives.
void AjustaColumnas(QTableView* grid, int muestra = 50);

}  // namespace ui
