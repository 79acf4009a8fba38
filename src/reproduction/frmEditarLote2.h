#pragma once
// Edits a lot: its dates, location and cows. Added cows wait as staged rows
// until "Aceptar" or "Cancelar"; removed cows go at once.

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

class frmEditarLote2 : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idLote MEMBER idLote)
  Q_PROPERTY(qint32 idFichaSemental MEMBER idFichaSemental)
  Q_PROPERTY(QDate fechaInicio MEMBER fechaInicio)
  Q_PROPERTY(QDate fechaFin MEMBER fechaFin)
  Q_PROPERTY(QDate fechaGL1 MEMBER fechaGL1)
  Q_PROPERTY(QString semental MEMBER semental)
  Q_PROPERTY(QString ubicacion MEMBER ubicacion)
 public:
  explicit frmEditarLote2(QWidget* padre = nullptr);
  qint32 idLote = 0;
  qint32 idFichaSemental = 0;
  // The lot as the lots window shows it.
  QDate fechaInicio, fechaFin, fechaGL1;
  QString semental, ubicacion;

  void cmdAlta_Click();
  void cmdEliminar_Click();
  void cmdLotes_Click();
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void btnSalir_Click();
  void CargaVacasLote();

  QDateEdit* dtFechaInicio;
  QLineEdit* txtSemental;
  QLineEdit* txtUbicacion;
  animals::FechaOpcional* dtFechaFin;
  QDateEdit* dtFechaFinGL1;
  animals::FechaOpcional* DTFechaGL1;
  QTableView* gridHembras;
  QLabel* lblNumVacas;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  bool puedeCerrar();
  void abre(const QString& nombre, const QString& opcion, const QList<QPair<const char*, QVariant>>& propiedades);
  db::ModeloTabla* DC_Hembras;
  bool cargado_ = false;
};

}  // namespace reproduction
