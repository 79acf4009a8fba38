#pragma once
// The reseña codes (coat and markings) with their texts, abbreviation, basic
// flag and the union's official coat.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QCheckBox;
class QLabel;
class QPushButton;

class frmResenas : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmResenas(QWidget* padre = nullptr);

  lookup::Lista* lista() const { return lista_; }
  lookup::Lista* pelos() const { return pelos_; }
  lookup::Campos& campos() { return campos_; }
  QString modoEdicion() const { return edicion_; }

 public slots:
  void cmdAlta_Click();
  void cmdModif_Click();
  void cmdBaja_Click();
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void ckBasico_Click();
  void gridPelosGREMIA_DblClick();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  void editando(bool si);

  lookup::Lista* lista_;
  lookup::Lista* pelos_;
  lookup::Campos campos_;
  QWidget* pctControles_;
  QLabel* lblCodGREMIA_;
  QCheckBox* ckBasico_;
  QPushButton *cmdAlta_, *cmdModif_, *cmdBaja_;
  QString edicion_;  // "Alta", "Modif" or empty
  bool ligadas_ = false;
};
