#pragma once
// Adds sub-categories to the current category of the tienta or lidia grading
// catalogue, one after another, or changes the current sub-category.

#include "grading/EditorCatalogo.h"

class QLineEdit;

class frmCafSubApartado : public grading::EditorCatalogo {
  Q_OBJECT
 public:
  explicit frmCafSubApartado(grading::CatalogoCalificaciones* catalogo = nullptr, QWidget* padre = nullptr);

 public slots:
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdExit_Click();
  // The number must not be another sub-category's of the same category.
  void txtNumero_LostFocus();

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool numeroRepetido();

  QLineEdit *txtNumero_, *txtSubapartado_;
  qint64 clave_ = -1;
  qint64 categoria_ = -1;
};
