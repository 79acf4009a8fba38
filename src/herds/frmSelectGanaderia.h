#pragma once
// The start window: the user's own herds, their details and the ways into
// the rest of the program.

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmSelectGanaderia : public QWidget {
  Q_OBJECT
 public:
  explicit frmSelectGanaderia(QWidget* padre = nullptr);

  // Re-runs the list in its current order; the first row becomes current.
  void Requery();
  // The open chooser, or nullptr.
  static frmSelectGanaderia* abierto();
  // Makes the chooser visible and maximised, creating it anew when closed.
  static void Muestra();

  bool hayGanaderias() const;
  qint32 ganaderiaActual() const;

 public slots:
  void cmdEntrar_Click();
  void cmdModificar_Click();
  void cmdElmiminar_Click();
  void cmdExplotaciones_Click();
  void cmdConfiguracion_Click();
  void cmdSalir_Click();
  void cmbOrden_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void filaCambiada();
  void ponVersion();
  QString consulta() const;
  // Waits for the start's check of the database, and tells its verdict.
  void esperaComprobacion();

  QLabel* lblVersion_;
  QComboBox* cmbOrden_;
  QTableView* grid_;
  db::ModeloTabla* modelo_;
  QLabel *txtCartilla_, *txtSenal_, *txtPropORep_, *txtMeses_, *txtTelefono_, *txtTelefono2_, *txtFax_;
  bool bPasoAFichas_ = false;
};
