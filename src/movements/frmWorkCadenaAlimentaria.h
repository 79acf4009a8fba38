#pragma once
// Marks the animals of the food-chain document and prints it: first page,
// second page and, beyond eleven animals, the annex; the last one asks
// whether it printed well.

#include <QDialog>

#include "movements/CadenaAlimentaria.h"
#include "ui/VisorInforme.h"

class QLabel;
class QLineEdit;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmWorkCadenaAlimentaria : public QDialog {
  Q_OBJECT
 public:
  explicit frmWorkCadenaAlimentaria(QWidget* padre = nullptr);

  movements::DatosDeclaracionOperador datos;

  QTableView* gridTientas() const { return grid_; }
  void carga();
  void alterna();
  void cmdMarcar_Click();
  void cmdDesmarcar_Click();
  void cmdImprimir_Click();

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void cuenta();
  movements::OrdenCadena orden_ = movements::OrdenCadena::Inicial;
  bool cargada_ = false;
  db::ModeloTabla* modelo_;
  QTableView* grid_;
  QLabel* lblNumMarcados_;
  QLineEdit *txtCrotal_, *txtNumero_;
};

// A page of the document; closing it leads to the next one.
class HojaCadena : public VisorInforme {
  Q_OBJECT
 public:
  enum class Parte { Primera, Segunda, Anexo };
  HojaCadena(Parte parte, const movements::DatosDeclaracionOperador& d, const QDate& fecha, QWidget* padre = nullptr);

 protected:
  void alCerrar() override;

 private:
  Parte parte_;
  movements::DatosDeclaracionOperador d_;
  QDate fecha_;
};
