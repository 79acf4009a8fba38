#pragma once
// Adds cows to an open lot: the lot closes on the date of the change and a
// new one opens with its cows and the marked ones.

#include <QDate>
#include <QDialog>

#include "reproduction/VacasPosibles.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace reproduction {

class frmIncluirVaca : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idLotes MEMBER idLotes)
  Q_PROPERTY(QDate FechaInicio MEMBER FechaInicio)
  Q_PROPERTY(qint32 idSemental MEMBER idSemental)
 public:
  explicit frmIncluirVaca(QWidget* padre = nullptr);
  qint32 idLotes = 0;
  QDate FechaInicio;
  qint32 idSemental = 0;

  void cmdBuscar_Click();
  void cmdIncluirVaca_Click();
  void cmdSeleccionar_Click();
  void cmdLotes_Click();
  void tdbSementales_DblClick();
  void chkMostrar_Click();
  void dtFechaCambio_Change();

  QTableView* tdbSementales;
  QLabel* lblDisponible;
  QRadioButton *opOrdCrotal, *opOrdGuarismo, *opOrdNumero, *opNumero, *opCrotal;
  QLineEdit* txtBuscar;
  QLineEdit* txtVaca;
  QDateEdit* dtFechaCambio;
  QCheckBox* chkMostrar;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construye();
  void muestra(OrdenPosibles orden);
  qint32 vacaActual() const;
  void avisoQuinceDias();
  db::ModeloTabla* dynSementales;
  OrdenPosibles orden_ = OrdenPosibles::Defecto;
  bool cargado_ = false;
};

}  // namespace reproduction
