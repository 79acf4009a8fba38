#pragma once
// Adds a destino or changes the current one of the destinos list.

#include <functional>

#include "lookup/Ventana.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmEditarDestinos : public lookup::Ventana {
  Q_OBJECT
 public:
  // destinos: the destinos list, whose current row is edited and which
  // shows the saved row; consulta runs the list's query again.
  frmEditarDestinos(lookup::Lista* destinos, std::function<void()> consulta, QWidget* padre);

  QString opcion;  // "Alta" or "Editar"
  QLabel* lblTitulo() const { return lblTitulo_; }

 public slots:
  void cmdOK_Click();
  void cmdCancelar_Click();

 protected:
  void Form_Load() override;

 private:
  void CargaDatosDestino();

  lookup::Lista* destinos_;
  std::function<void()> consulta_;
  QLabel* lblTitulo_;
  QLineEdit *txtDescripcion_, *txtcodDestino_;
  QCheckBox *chCubricion_, *chGanaderia_, *chGL3_;
  QRadioButton *oMacho_, *oHembra_, *oAmbos_;
};
