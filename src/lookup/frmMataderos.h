#pragma once
// The slaughterhouses: list with the current one's details; adding and
// modifying happen in frmModifMatadero.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class frmMataderos : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmMataderos(QWidget* padre = nullptr);

  // Locality and province of the current row ("DESCONOCIDO" when not found).
  QString Provincia;
  QString Localidad;

  lookup::Lista* lista() const { return lista_; }
  lookup::Campos& detalle() { return detalle_; }

 public slots:
  void cmdAlta_Click();
  void cmdBaja_Click();
  void cmdModificacion_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  void abreEditor(const QString& opcion);

  lookup::Lista* lista_;
  lookup::Campos detalle_;
};
