#pragma once
// Adds a category of the tienta or lidia grading catalogue, or changes the
// current one.

#include "grading/EditorCatalogo.h"

class QLineEdit;

class frmCafApartado : public grading::EditorCatalogo {
  Q_OBJECT
 public:
  explicit frmCafApartado(grading::CatalogoCalificaciones* catalogo = nullptr, QWidget* padre = nullptr);

 public slots:
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QLineEdit *txtNumero_, *txtApartado_;
  qint64 clave_ = -1;
};
