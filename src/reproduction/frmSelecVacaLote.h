#pragma once
// Marks the cows that go into a lot being built or edited and stages them
// (-7, -7) for the window that opened it.

#include <QDate>
#include <QDialog>

#include "reproduction/VacasPosibles.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace reproduction {

class frmSelecVacaLote : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QDate FechaInicio MEMBER FechaInicio)
  Q_PROPERTY(QDate inicioLote MEMBER inicioLote)
  Q_PROPERTY(QDate finLote MEMBER finLote)
  Q_PROPERTY(qint32 idLote MEMBER idLote)
 public:
  explicit frmSelecVacaLote(QWidget* padre = nullptr);
  QDate FechaInicio;
  // The dates of the lot the cows are for (none: from today, open) and the
  // lot itself (0: a new one).
  QDate inicioLote, finLote;
  qint32 idLote = 0;

  void cmdFiltrar_Click();
  void cmdBuscar_Click();
  void cmbFiltroSeleccion_Click();
  void cmdAnularSeleccion_Click();
  void chkVerSeleccion_Click();
  void cmdSeleccionar_Click();
  void cmdLotes_Click();
  void tdbSementales_DblClick();

  QTableView* tdbSementales;
  QLabel *lblDisponible, *lblSeleccionadas;
  QCheckBox *chkFiltrarSigla, *chkTodasGanaderias, *chkFiltrarDestino, *chkFiltrarGMO, *chkVerSeleccion;
  QComboBox *cmbSiglas, *cmbDestinos;
  QLineEdit *txtGMODesde, *txtGMOHasta, *txtBuscar;
  QRadioButton *opOrdNumero, *opOrdGuarismo, *opOrdCrotal, *opNumero, *opCrotal;
  QDateEdit* dtFechaCambio;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void carga(bool conservar);
  void muestra(OrdenPosibles orden, bool soloMarcadas = false);
  void cuenta();
  void marca(bool aviso);
  db::ModeloTabla* dynSementales;
  OrdenPosibles orden_ = OrdenPosibles::Defecto;
  bool cargado_ = false;
};

}  // namespace reproduction
