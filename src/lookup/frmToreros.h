#pragma once
// The toreros: maintenance, and the picker of the tienta and bullfight-bull
// windows, which receive the chosen torero in their own controls.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QLineEdit;
class QPushButton;

class frmToreros : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(QString funcion MEMBER funcion)
  Q_PROPERTY(QString modo MEMBER modo)
 public:
  explicit frmToreros(QWidget* padre = nullptr);

  // Set by the caller before showing the window.
  QString funcion;  // "Tienta", "Lidia" or "" (maintenance)
  QString modo;     // "Alta" or "Editar"

  lookup::Lista* lista() const { return lista_; }
  lookup::Campos& campos() { return campos_; }
  QString modoEdicion() const { return edicion_; }

 public slots:
  void cmdAlta_Click();
  void cmdBaja_Click();
  void cmdModificacion_Click();
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void btnBuscaNombre_Click();
  void btnAceptar_Click();
  void TDBGrid1_DblClick();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  void entrega();

  lookup::Lista* lista_;
  lookup::Campos campos_;
  QLineEdit* txtBuscaNombre_;
  QPushButton *cmdAlta_, *cmdBaja_, *cmdModificacion_, *btnAceptar_;
  QString edicion_;  // "Alta", "Modificacion" or empty
  bool ligadas_ = false;  // the boxes follow the current row
};
