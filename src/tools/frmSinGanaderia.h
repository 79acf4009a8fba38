#pragma once
// Animals without herd (or of the current herd) listed with filters, marked
// by hand and taken into the current herd, males with destino code "S" and
// females with "G".

#include <QDialog>

#include "platform/Db.h"
#include "ui/PanelSeleccion.h"

class QCheckBox;
class QTableView;

namespace tools {

class frmSinGanaderia : public QDialog {
  Q_OBJECT
 public:
  explicit frmSinGanaderia(QWidget* padre = nullptr);

  // The list's condition for a display mode (0 all, 1 marked, 2 unmarked,
  // -1 none), beginning with " WHERE ".
  QPair<QString, db::Params> devolverFiltro(int modo) const;
  void mostrarEstadisticasRegistros() { panel_->mostrarEstadisticasRegistros(); }
  QTableView* grid() const { return panel_->gridSelecEjemplares; }

 public slots:
  void btnAceptar_Click();

 private:
  // The animals the list may show.
  QPair<QString, db::Params> conjunto() const;
  ui::PanelSeleccion* panel_;
  QCheckBox* chkMostrarSinGanaderia_;
};

}  // namespace tools
