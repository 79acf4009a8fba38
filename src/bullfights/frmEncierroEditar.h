#pragma once
// Adds or changes an encierro: dates, empresario, representante, deposit
// and price with their payment terms, locality and observations; goes on
// to the encierro's animals.

#include "bullfights/Encierros.h"
#include "movements/VentanaMovimiento.h"

class QFrame;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace ui {
class CajaFecha;
}

class frmEncierroEditar : public movements::VentanaMovimiento {
  Q_OBJECT
  Q_PROPERTY(QString situacion MEMBER situacion)
  Q_PROPERTY(qint64 idEncierro MEMBER idEncierro)
 public:
  explicit frmEncierroEditar(QWidget* padre = nullptr);

  QString situacion;
  qint64 idEncierro = 0;

 public slots:
  void cmdBuscaEmpresario_Click();
  void cmdRepresentante_Click();
  void cmdMuestraProvincia_Click();
  void cmdMuestraMunicipio_Click();
  void btnAceptar_Click();
  void cmdEjemplares_Click();

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool CompruebaImportes();
  bool GuardaEncierro();

  qint64 idEmpresario_ = 0, idRepresentante_ = 0;
  core::Precio senalGuardada_, precioGuardado_;  // as read
  ui::CajaFecha *dtEncierro_, *dtContrato_;      // empty for a date stored Null
  QLineEdit *txtEmpresario_, *txtRepresentante_, *mskSenal_, *txtFormaPagoSenal_, *mskPrecioTotal_, *txtFormaPago_,
      *txtProvincia_, *txtMunicipio_;
  QPlainTextEdit* txtObservaciones_;
  QFrame* Marco1_;
  QListWidget *lstProvincias_, *lstMunicipios_;
};
