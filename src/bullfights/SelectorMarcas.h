#pragma once
// What the plaza and torero pickers of the bullfighting reports share: the
// list of every row with its report mark, changing one mark or all, and the
// search by name.

#include "bullfights/InformesToros.h"
#include "movements/VentanaMovimiento.h"

class QLineEdit;
class QTableWidget;

namespace bullfights {

class SelectorMarcas : public movements::VentanaMovimiento {
  Q_OBJECT
 public:
  SelectorMarcas(const char* nombre, Marcas marcas, const char* grid, QWidget* padre);

  QTableWidget* lista() const { return lista_; }
  // The current row; -1 when none (empty, or past the last row).
  int filaActual() const;

 public slots:
  void cmdMarcarTodos_Click();
  void cmdDesmarcar_Click();
  void btnBuscaNombre_Click();
  virtual void cmdAceptar_Click() = 0;
  // Changes the mark of the current row.
  void CambiaMarca();

 protected:
  void Form_Load() override;
  bool tecla(QKeyEvent* k, QWidget* foco) override;
  // The search box and the right-hand column the window fills.
  void montaVentana(QLineEdit* busqueda, QWidget* derecha);
  void carga(int fila);

 private:
  Marcas marcas_;
  QTableWidget* lista_;
  QLineEdit* busqueda_ = nullptr;
  db::Snapshot datos_;
};

}  // namespace bullfights
