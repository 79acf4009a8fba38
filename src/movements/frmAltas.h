#pragma once
// The alta menu: how animals enter the herd.

#include "movements/VentanaMovimiento.h"

class frmAltas : public movements::VentanaMovimiento {
  Q_OBJECT
 public:
  explicit frmAltas(QWidget* padre = nullptr);

 public slots:
  void btnCompra_Click();
  void btnPartos_Click();
  void btnAltas_Click();
  void btnTraslado_Click();

 protected:
  void Form_Load() override;

 private:
  // Shows the window modally, then closes the menu.
  void abre(const char* ventana, const QString& opcion, const char* propiedad = nullptr, bool valor = false);
};
