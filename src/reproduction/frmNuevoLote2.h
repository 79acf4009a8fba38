#pragma once
// Creates a lot: its dates, GL1 end date, place and sire, and its cows,
// staged (-7, -7) until "Aceptar" writes the lot or "Cancelar" drops them.

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;

namespace animals {
class FechaOpcional;
}
namespace db {
class ModeloTabla;
}

namespace reproduction {

class frmNuevoLote2 : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 A_fichas_Semental MEMBER A_fichas_Semental)
 public:
  explicit frmNuevoLote2(QWidget* padre = nullptr);
  qint32 A_fichas_Semental = 0;

  void CargaVacasNuevoLote();
  void BorraDatosLote();
  void cmdSelecExplotacion_Click();
  void cmdCaracteristicasSemental_Click();
  void cmdAlta_Click();
  void cmdLotes_Click();
  void cmdEliminar_Click();
  void cmdAceptar_Click();
  void cmdCancelar_Click();

  QLineEdit* txtSemental;
  QLineEdit* txtUbicacion;
  QDateEdit* dtFechaInicio;
  animals::FechaOpcional* dtFechaFin;
  animals::FechaOpcional* dtFechaFinGL1;
  QTableView* gridHembras;
  QLabel* lblNumVacas;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void cambiaFecha(bool inicio);
  bool puedeCerrar();
  QDate fechaInicioAnterior;
  QDate fechaFinAnterior;  // invalid: none
  db::ModeloTabla* DC_Hembras;
  bool cargado_ = false;
};

}  // namespace reproduction
