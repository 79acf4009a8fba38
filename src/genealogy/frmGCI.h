#pragma once
// The choice of the animals of the current herd whose genealogy goes into an
// exchange file, and the export run.

#include <QDialog>

#include "platform/Db.h"
#include "ui/FiltroEjemplares.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace genealogy {
// Saves a copy of the filled template where the user chooses, telling the
// outcome. True when a file was written.
bool GuardaArchivoGenealogia(const QString& rutaPlantilla);
}  // namespace genealogy

class frmGCI : public QDialog {
  Q_OBJECT
 public:
  explicit frmGCI(QWidget* padre = nullptr);

  // The WHERE clause of the list for the filters and a display mode (0 all,
  // 1 marked, 2 unmarked), with its values.
  QString devolverFiltro(int modo, db::Params& params) const;
  void CargaEjemplares(int modo);
  void mostrarEstadisticasRegistros();
  void btnAceptar_Click();
  void marcaHerd(bool marca);
  void marcaFiltrados(bool marca);
  void alternaMarca(int fila);
  // Space in the grid: toggles the current animal and moves on.
  void conmutaYAvanza();
  void btnBusca_Click();
  void ordena(const QString& orden);

  ui::FiltroEjemplares filtro{4, false};
  QLineEdit *txtBusca, *txtSexo;
  QRadioButton *opNumero, *opNombre, *opGuarismo, *opCrotal;
  QRadioButton *opOrdNumero, *opOrdNombre, *opOrdGuarismo, *opOrdCrotal, *optCodGenealogico;
  QTableView* gridSelecEjemplares;
  db::ModeloTabla* modelo;
  QLabel* lblNumeroSeleccionados;
  QPushButton *btnAceptar, *cmdExit, *btnMarcarTodo, *btnDesmarcarTodo, *btnBusca;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void refresca();
  QString sqlEjemplares, ordenEjemplares;
  db::Params paramsEjemplares;
  bool pasadoFin = false;  // the space bar moved past the last row
};
