#pragma once
// Adds grade types to the current category of the tienta or lidia grading
// catalogue, one after another, or changes the current grade type.

#include "grading/EditorCatalogo.h"

class QGridLayout;
class QLabel;
class QLineEdit;

class frmCafCalificaciones : public grading::EditorCatalogo {
  Q_OBJECT
 public:
  explicit frmCafCalificaciones(grading::CatalogoCalificaciones* catalogo = nullptr, QWidget* padre = nullptr);

  // The caller's proposed order for an add, written before the window shows.
  void ponOrden(const QString& orden);

 public slots:
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdExit_Click();
  void txtCalificacion_LostFocus();
  void txtCalificacionHembra_LostFocus();

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void colocaFilas();
  void valoresIniciales();
  void proponeAbreviatura(const QString& texto);
  bool falla(const QString& mensaje, QLineEdit* caja, bool vaciar);

  QGridLayout* filas_;
  QLineEdit *txtOrden_, *txtCodigo_, *txtCalificacion_, *txtCalificacionHembra_, *txtAbreviatura_,
      *txtPorcentajeGrupo_, *txtValorCalificacion_, *txtTitulo_;
  QLabel *lblMacho_, *btCalifHembra_;
  qint64 clave_ = -1;
  qint64 categoria_ = -1;
};
