#pragma once
// The choice of the animals of the current herd whose genealogy goes into an
// exchange file, and the export run.

#include <QDialog>

#include "platform/Db.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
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

  QLineEdit *txtSigla, *txtGuarismoDesde, *txtGuarismoHasta, *txtNumeroDesde, *txtNumeroHasta;
  QComboBox *cmbSexo, *cmbEstado, *cmbMostrarModo;
  QTableView* gridSelecEjemplares;
  db::ModeloTabla* modelo;
  QLabel* lblNumeroSeleccionados;
  QPushButton *btnAceptar, *cmdExit, *btnMarcarTodo, *btnDesmarcarTodo;
};
