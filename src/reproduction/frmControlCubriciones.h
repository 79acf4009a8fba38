#pragma once
// Mating control of a lot: the small menu opened from the lots window, the
// grid of the lot's cows with their mating days month by month, and the
// window that records the days of one cow in one month.

#include <QDialog>

#include "platform/Db.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace reproduction {

class frmControlCubriciones : public QDialog {
  Q_OBJECT
 public:
  explicit frmControlCubriciones(QWidget* padre = nullptr);
  void FWCoolButton1_Click();
  void cmdInformeControlCubriciones_Click();

  QPushButton *FWCoolButton1, *cmdInformeControlCubriciones, *btnSalir;

 private:
  // The lots window's current lot and its cow count; false when none.
  bool loteActual(qint32& idLote, qint32& nVacas) const;
};

class frmDatosControlCubricion : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int idLote MEMBER idLote)
 public:
  explicit frmDatosControlCubricion(QWidget* padre = nullptr);
  int idLote = 0;

  void Form_Load();
  void OrdenaVacas();
  void gridFichas_DblClick();

  // What the mating-days window reads and writes: the current row's text in
  // a column, the current column's caption, and the current cell.
  QString textoFila(int columna) const;
  QString captionColumnaActual() const;
  QString celdaActual() const;
  // Stores the value in the cow's month and shows it; false on failure
  // (already told to the user).
  bool EscribeCeldaActual(const QString& valor);

  QLabel *lblNombre, *lblCodigo, *lblFechaInicio, *lblFechaFin, *lblNumVaca;
  QRadioButton *O_Codigo, *O_Crotal;
  QTableView* gridFichas;
  QPushButton* cmdAceptar;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void recarga();
  db::ModeloTabla* DC_Vacas = nullptr;
  bool cargado_ = false;
};

class frmDiasControlCubricion : public QDialog {
  Q_OBJECT
 public:
  // Works on the current cell of `rejilla`.
  explicit frmDiasControlCubricion(frmDatosControlCubricion* rejilla, QWidget* padre = nullptr);
  void cmdAceptar_Click();
  void cmdEliminar_Click();

  QLabel *lblCodigo, *lblCrotal, *lblNombre, *lblMes;
  QLineEdit *txtDia1, *txtDia2;
  QPushButton *cmdAceptar, *cmdCancelar, *cmdEliminar;

 private:
  frmDatosControlCubricion* rejilla_;
};

}  // namespace reproduction
