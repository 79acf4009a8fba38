#pragma once
// What the movement windows share: the dialog that loads on its first
// showing and sees every key before its controls, and small builders.

#include <QDialog>

#include "ui/CajaFecha.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace db {
class ModeloTabla;
}

namespace movements {

class VentanaMovimiento : public QDialog {
  Q_OBJECT
 public:
  VentanaMovimiento(const char* nombre, QWidget* padre);

  // Runs the window's load now unless it ran already.
  void carga();

 protected:
  virtual void Form_Load() {}
  // A key pressed anywhere in the window; true swallows it.
  virtual bool tecla(QKeyEvent* k, QWidget* foco);
  void showEvent(QShowEvent* e) override;

  QPushButton* boton(const char* nombre, const QString& texto);
  QLineEdit* caja(const char* nombre, int maximo = 0);
  QLabel* etiqueta(const QString& texto, const char* nombre = nullptr);
  QTableView* rejilla(const char* nombre, db::ModeloTabla* modelo);
  // The list of the chosen animals: whole rows, one at a time, not edited in place.
  QTableWidget* listaElegidos(const char* nombre);
  // A day picker with calendar, dd/MM/yyyy, inside the given parent (the window when none).
  ui::CajaFecha* selectorFecha(const char* nombre, QWidget* dentro = nullptr);

 private:
  bool cargada_ = false;
};

// The Ctrl+letter of a key press (the letter in capitals), or 0.
char LetraControl(const QKeyEvent* k);
// Whatever is typed into the box turns into capitals, the caret at the end.
void EnMayusculas(QLineEdit* caja);
// A read-only grid of whole rows over the model.
QTableView* Rejilla(const char* nombre, db::ModeloTabla* modelo);
// The grid's current row; -1 when the grid is empty.
int FilaActual(QTableView* grid);
// Makes the row current when it exists.
void PonFila(QTableView* grid, int fila);

}  // namespace movements
