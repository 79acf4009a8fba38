#pragma once
// The bullrings: list by name with the current one's details, search by the
// start of the name, maintenance and, in picker mode, the bullring handed
// back through idPlazaSel and nombrePlazaSel.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QLineEdit;

class frmPlazas : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(bool modo MEMBER modo)
 public:
  explicit frmPlazas(QWidget* padre = nullptr);

  bool modo = false;  // picker mode

  lookup::Lista* lista() const { return lista_; }
  lookup::Campos& detalle() { return detalle_; }

 public slots:
  void btnBuscar_Click();
  void cmdAlta_Click();
  void cmdModificacion_Click();
  void cmdBaja_Click();
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  void CargaLocalidadProvincia();

  lookup::Lista* lista_;
  lookup::Campos detalle_;
  QLineEdit* txtNombre_;
};
