#pragma once
// Adds or changes one bullfight of the current herd.

#include "bullfights/Lidias.h"
#include "lookup/Ventana.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;

class frmAnadirLidia : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(qint64 VL_A_Lidias MEMBER VL_A_Lidias)
  Q_PROPERTY(QString sLlamada MEMBER sLlamada)
 public:
  explicit frmAnadirLidia(QWidget* padre = nullptr);

  qint64 VL_A_Lidias = -1;  // -1: a new bullfight
  QString sLlamada;         // "" the browsers, "frmSelLidia" the chooser

  // The key of the bullfight saved (-1 before).
  qint64 guardada() const { return guardada_; }

 public slots:
  void btnAceptar_Click();
  void btnPlaza_Click();
  void btnLocalidad_Click();
  void btnEmpresario_Click();
  void btnRepresentante_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  void CargaDatosLidia();

  bullfights::DatosLidia d_;
  qint64 guardada_ = -1;
  QDateEdit *dtLidia_, *dtContrato_;
  QLabel *lblPlaza_, *lblLocalidad_, *lblEmpresario_, *lblRepresentante_;
  QLineEdit *txtPrecioEuro_, *txtSenalEuro_, *txtFormaPagoSenal_, *txtFormaPagoResto_, *txtObservaciones_;
  QCheckBox *chPendiente_, *chkNovillada_;
};
