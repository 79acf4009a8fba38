/*
 * Declares a window that keeps three independent edit states, one per list. Each state consists of
 * a mode text, the key of the row being edited and the enabled state of that area's boxes. The
 * public slots change it and the private methods keep the widgets in step.
 */
#pragma once
// The catalogue of characteristics: apartados, and the subapartados and
// tipos of the current apartado, each list with its own edit area.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmCaracteristicas : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmCaracteristicas(QWidget* padre = nullptr);

  lookup::Lista* apartados() const { return apartados_; }
  lookup::Lista* subapartados() const { return subapartados_; }
  lookup::Lista* tipos() const { return tipos_; }

  // "Alta" or "Editar", set by the add and modify slots and empty until one of them runs. The
  // accept slots treat any text but "Editar" as an addition.
  QString modoApartado, modoSubapartado, modoTipo;
  // Written only by the modify slots, and not reset afterwards, so a value means something only
  // while the matching mode is "Editar".
  qint64 idApartadoEditado = -1, idSubapartadoEditado = -1, idTipoEditado = -1;

 public slots:
  void cmdAnadir_A_Click();
  void cmdModificar_A_Click();
  void cmdEliminar_A_Click();
  void cmdOK_Click();
  void cmdCancelar_Click();
  void cmdAnadir_S_Click();
  void cmdModificar_S_Click();
  void cmdEliminar_S_Click();
  void cmdOkSub_Click();
  void cmdCancelarSub_Click();
  void cmdAnadir_TC_Click();
  void cmdModificar_TC_Click();
  void cmdEliminar_TC_Click();
  void cmdOkCarac_Click();
  void cmdCancelarCara_Click();

 protected:
  void Form_Load() override;

 private:
  void HabilitaEdicionApartado(bool habilitar);
  void HabilitaEdicionSubapartado(bool habilitar);
  void HabilitaEdicionTipo(bool habilitar);
  void MuestraApartado();
  void MuestraSubapartado();
  void MuestraTipoCaracteristica();
  void LimpiaApartado();
  void LimpiaSubapartado();
  void LimpiaTipoCaracteristica();
  void ApartadoCambiado();
  qint64 apartadoActual() const;
  void muestraRechazo(const QString& m, bool sinIcono);

  // None of these pointers has an initializer; the constructor must assign them all before a slot
  // runs.
  lookup::Lista *apartados_, *subapartados_, *tipos_;
  QLineEdit *txtOrdenA_, *txtDescripcion_;
  QCheckBox *chMostrar_, *chNoImprimir_;
  QComboBox* cmbHereda_;
  QLineEdit *txtCodigoS_, *txtDescripcionM_, *txtDescripcionH_, *txtOrdenS_;
  QLineEdit *txtCodigoTC_, *txtDescripcionTC_M_, *txtDescripcionTC_H_, *txtOrdenTC_;
  QPushButton *cmdAnadir_A_, *cmdModificar_A_, *cmdEliminar_A_, *cmdOK_, *cmdCancelar_;
  QPushButton *cmdAnadir_S_, *cmdModificar_S_, *cmdEliminar_S_, *cmdOkSub_, *cmdCancelarSub_;
  QPushButton *cmdAnadir_TC_, *cmdModificar_TC_, *cmdEliminar_TC_, *cmdOkCarac_, *cmdCancelarCara_;
};
