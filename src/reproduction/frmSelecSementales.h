#pragma once
// Chooses the sire of a lot among the males free on the lot's dates, read
// from the window that opened it, and writes him back into it.

#include <QDialog>

#include "reproduction/NuevoLote.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace reproduction {

class frmSelecSementales : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
 public:
  explicit frmSelecSementales(QWidget* padre = nullptr);
  // "Nuevo": the choice goes to the new-lot window; else to the lot editor.
  QString modo;

  void CargaSementales(OrdenSementales orden);
  void cmdBuscar_Click();
  void cmdSeleccionar_Click();

  QTableView* tdbSementales;
  QCheckBox* chkMostrarTodosDestinos;
  QRadioButton *opNumero, *opCrotal;
  QLineEdit* txtBuscar;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* receptor() const;
  db::ModeloTabla* dynSementales;
  bool cargado_ = false;
};

}  // namespace reproduction
