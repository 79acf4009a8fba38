#pragma once
// The register book of one own farm: its entries in five orders, the search
// by crotal or guide number and the commands on entries.

#include <QDialog>

#include "register/LibroRegistro.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace registro {
class ModeloLibro;
}

class frmRegistroV2 : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idExpotaciones MEMBER idExpotaciones)
 public:
  explicit frmRegistroV2(QWidget* padre = nullptr);

  qint32 idExpotaciones = -1;

  // Re-runs the list with its order and stands on the entry with that key
  // (the first row when it is not listed). The add and edit windows call it
  // after saving.
  Q_INVOKABLE void RefrescaRegistro(qint64 idRegistro = 0);
  // Key of the entry the list stands on; 0 when the list is empty.
  qint64 registroActual() const;
  QTableView* grid() const { return gridRegistro_; }

 public slots:
  void cmdAnadir_Click();
  void cmdModificacion_Click();
  void cmdBaja_Click();
  void cmdImprimir_Click();
  void cmdInforme_Click();
  void btnBuscaCrotal_Click();
  void cmbBuscar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void ordena(registro::OrdenLibro orden);
  void ajustaColumnas();
  registro::OrdenLibro ordenElegido() const;
  bool porCrotal() const;
  int filaActual() const;
  void ponFila(int fila);

  bool cargado_ = false;
  registro::OrdenLibro orden_ = registro::OrdenLibro::Apertura;
  registro::ModeloLibro* modelo_;
  QTableView* gridRegistro_;
  QRadioButton *opnFechaMov_, *opnIdentificaion_, *op8Digitos_, *op4Digitos_, *opnNumeroGuia_;
  QComboBox* cmbBuscar_;
  QLineEdit* txtBuscaCrotal_;
};
