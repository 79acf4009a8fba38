#pragma once
// The choice of the animals of the current herd whose genealogy goes into an
// exchange file, and the export run.

#include <QDialog>

#include "platform/Db.h"
#include "ui/PanelSeleccion.h"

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
  QString devolverFiltro(int modo, db::Params& params) const { return panel->devolverFiltro(modo, params); }
  void CargaEjemplares(int modo) { panel->carga(modo); }
  void mostrarEstadisticasRegistros() { panel->mostrarEstadisticasRegistros(); }
  void btnAceptar_Click();
  void btnBusca_Click() { panel->busca(); }

  // The list with its filters, search, orders and marks.
  ui::PanelSeleccion* panel;
  ui::FiltroEjemplares& filtro;
  QLineEdit *txtBusca, *txtSexo;
  QRadioButton *opNumero, *opNombre, *opGuarismo, *opCrotal;
  QRadioButton *opOrdNumero, *opOrdNombre, *opOrdGuarismo, *opOrdCrotal, *optCodGenealogico;
  QTableView* gridSelecEjemplares;
  db::ModeloTabla* modelo;
  QLabel* lblNumeroSeleccionados;
  QPushButton *btnAceptar, *cmdExit, *btnMarcarTodo, *btnDesmarcarTodo, *btnBusca;
};
