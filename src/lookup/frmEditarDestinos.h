#pragma once
// Adds a destino or changes the current one of the destinos list.

#include "lookup/Ventana.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class frmDestinos;

class frmEditarDestinos : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmEditarDestinos(frmDestinos* destinos, QWidget* padre = nullptr);

  QString opcion;  // "Alta" or "Editar"
  QLabel* lblTitulo() const { return lblTitulo_; }

 public slots:
  void cmdOK_Click();
  void cmdCancelar_Click();

 protected:
  void Form_Load() override;

 private:
  void CargaDatosDestino();

  frmDestinos* destinos_;
  QLabel* lblTitulo_;
  QLineEdit *txtDescripcion_, *txtcodDestino_;
  QCheckBox *chCubricion_, *chGanaderia_, *chGL3_;
  QRadioButton *oMacho_, *oHembra_, *oAmbos_;
};
