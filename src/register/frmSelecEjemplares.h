/*
 * Declares a modal-style chooser built from a table of animals, radio buttons and a search box.
 * The private recarga takes the filter and the order as values, which filtro() and orden() supply
 * without changing the dialog, and the outcome is exposed in opcion and crotal.
 */
#pragma once
// The chooser of the animal of a movement among the current herd's animals.

#include <QDialog>

#include "register/EntradasRegistro.h"

class QLineEdit;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmSelecEjemplares : public QDialog {
  Q_OBJECT
  Q_PROPERTY(bool opcion MEMBER opcion)
  Q_PROPERTY(QString crotal MEMBER crotal)
 public:
  explicit frmSelecEjemplares(QWidget* padre = nullptr);

  // Both are also Qt properties, reachable by name at run time, so a renamed property still
  // compiles in code that asks for the old name.
  bool opcion = false;
  QString crotal;

  QTableView* grid() const { return tdbExplotaciones_; }

 public slots:
  void cmdAceptar_Click();
  void cmdBuscar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void recarga(registro::FiltroEjemplares filtro, registro::OrdenEjemplares orden);
  registro::FiltroEjemplares filtro() const;
  registro::OrdenEjemplares orden() const;

  bool cargado_ = false;
  db::ModeloTabla* modelo_;
  QTableView* tdbExplotaciones_;
  QRadioButton *opHembrasMuertas_, *opMachosMuertos_, *opHembrasVivas_, *opMachosVivos_, *opTodos_;
  QRadioButton *O_Nombre_, *O_Crotal_, *O_Numero_;
  QRadioButton *opGuarismo_, *opNumero_, *opNombre_;
  QLineEdit* txtBuscar_;
};
