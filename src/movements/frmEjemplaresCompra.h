/*
 * Declares the dialog that lists those animals, with slots for searching and accepting, and
 * marking kept private. The grid and the searches share one model, which carga refills.
 */
#pragma once
// An animal already stored, bred by another herd, taken into a purchase.

#include "movements/Compras.h"
#include "movements/VentanaMovimiento.h"

class QLineEdit;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmEjemplaresCompra : public movements::VentanaMovimiento {
  Q_OBJECT
 public:
  explicit frmEjemplaresCompra(QWidget* padre = nullptr);
  QTableView* gridEjemplares() const { return grid_; }

 public slots:
  void cmdAceptar_Click();
  void btnBuscar_Click();
  void btnBuscarCrotal_Click();
  void btnBuscarNumero_Click();
  void btnBusNumIden_Click();

 protected:
  void Form_Load() override;
  bool tecla(QKeyEvent* k, QWidget* foco) override;

 private:
  void carga(movements::OrdenExistentes orden);
  // Text of a field by its name, for a row of the model as currently ordered.
  QString valor(int fila, const char* campo) const;
  void marca(bool siguiente);
  // Set in the constructor, with no initialiser here.
  db::ModeloTabla* modelo_;
  QTableView* grid_;
  QLineEdit *txtNombre_, *txtCrotal_, *txtBusSexo_, *txtBuscaNumero_, *txtBusNumIden_;
};
