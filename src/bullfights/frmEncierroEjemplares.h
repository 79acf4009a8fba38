#pragma once
// Puts the herd's living animals into an encierro and records their exit:
// the candidates with their searches, the chosen animals with their
// document, destination and observations, and the save.

#include <QSet>

#include "bullfights/Encierros.h"
#include "movements/VentanaMovimiento.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace db {
class ModeloTabla;
}

class frmEncierroEjemplares : public movements::VentanaMovimiento {
  Q_OBJECT
  Q_PROPERTY(qint64 idEncierro MEMBER idEncierro)
  Q_PROPERTY(QString situacion MEMBER situacion)
  Q_PROPERTY(QString fechaencierro MEMBER fechaencierro)
  Q_PROPERTY(QString nombreExplotacion MEMBER nombreExplotacion)
  Q_PROPERTY(QString municipioExplotacion MEMBER municipioExplotacion)
  Q_PROPERTY(QString idProvincia MEMBER idProvincia)
 public:
  explicit frmEncierroEjemplares(QWidget* padre = nullptr);

  qint64 idEncierro = 0;
  QString situacion;
  QString fechaencierro;
  QString nombreExplotacion, municipioExplotacion, idProvincia;

  const QVector<bullfights::EjemplarEncierro>& elegidos() const { return filas_; }
  int filaElegida() const { return actual_; }

 public slots:
  void PasaEjemplar();
  void cmdBaja_Click();
  void btnGrabar_Click();
  void cmdSelecExplotacion_Click();
  void btnBuscaNombre_Click();
  void btnBuscaNumero_Click();
  void btnBuscarCrotal_Click();
  // Makes that row of the chosen list the current one and shows its data.
  void SeleccionaFila(int fila);

 protected:
  void Form_Load() override;
  bool tecla(QKeyEvent* k, QWidget* foco) override;

 private:
  void CargaEjemplaresDisponibles(bullfights::OrdenCandidatos orden = bullfights::OrdenCandidatos::Ninguno);
  void PreparaGridMover();
  void CargaEjemplaresEncierro();
  void MuestraDatosMovimiento(bool visible);
  void anadeFila(const bullfights::EjemplarEncierro& e);
  void pintaFila(int fila);
  void busca(QLineEdit* caja, bullfights::OrdenCandidatos orden,
             int (*buscar)(const db::Snapshot&, const QString&));

  QVector<bullfights::EjemplarEncierro> filas_;
  QSet<qint64> guardados_;    // the animals stored in the encierro
  QVector<qint64> quitados_;  // stored animals taken out, until Grabar
  int actual_ = -1;
  bool cargandoFila_ = false;

  db::ModeloTabla* modelo_;
  QTableView* gridEncierros_;
  QTableWidget* gridMover_;
  QLineEdit *txtBuscaNombre_, *txtBuscaNumero_, *txtCrotal_;
  QLineEdit *txtDocumSanitario_, *txtDestino_, *txtObservaciones_;
  QLabel *lblDocum_, *lblDestino_;
  QPushButton *cmdSelecExplotacion_, *cmdCancelar_, *cmdSalir_;
  QCheckBox* ckDeclarado_;
};
