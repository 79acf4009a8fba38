/*
 * Declares a window, based on VentanaMovimiento, that keeps two table models and two grids, offers
 * the grids to other code through accessors, and replaces the base's loading and key hooks as well
 * as done().
 */
#pragma once
// Moving marked animals of the current herd to another own herd.

#include "movements/CambioGanaderia.h"
#include "movements/VentanaMovimiento.h"

class QLineEdit;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmCambioGanaderia : public movements::VentanaMovimiento {
  Q_OBJECT
 public:
  explicit frmCambioGanaderia(QWidget* padre = nullptr);
  void done(int r) override;

  QTableView* gridFichas() const { return gridFichas_; }
  QTableView* TDBGrid2() const { return gridGanaderias_; }

 public slots:
  void cmdAceptar_Click();
  void cmdAyuda_Click();
  void MarcaEjemplar();
  void btnBuscaCrotal_Click();
  void btnBuscaNumero_Click();

 protected:
  void Form_Load() override;
  bool tecla(QKeyEvent* k, QWidget* foco) override;

 private:
  void CargaListas();
  void cargaFichas(int fila = 0);
  movements::OrdenCambio orden_ = movements::OrdenCambio::Numero;
  // Neither the models nor the grids have an initialiser here, so the constructor must set them
  // before any method reads them.
  db::ModeloTabla* modeloFichas_;
  db::ModeloTabla* modeloGanaderias_;
  QTableView* gridFichas_;
  QTableView* gridGanaderias_;
  QLineEdit* txtCrotal_;
  QLineEdit* txtSexo_;
  QLineEdit* txtNumero_;
  QRadioButton* oNumero_;
};
