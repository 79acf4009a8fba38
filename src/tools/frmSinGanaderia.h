#pragma once
// Animals without herd (or of the current herd) listed with filters, marked
// by hand and taken into the current herd, males with destino code "S" and
// females with "G".

#include <QDialog>

#include "platform/Db.h"
#include "ui/FiltroEjemplares.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace tools {

class frmSinGanaderia : public QDialog {
  Q_OBJECT
 public:
  explicit frmSinGanaderia(QWidget* padre = nullptr);

  // The list's condition for a display mode (0 all, 1 marked, 2 unmarked,
  // -1 none), beginning with " WHERE ".
  QPair<QString, db::Params> devolverFiltro(int modo) const;
  void mostrarEstadisticasRegistros();
  QTableView* grid() const { return gridSelecEjemplares_; }

 public slots:
  void btnAceptar_Click();
  void btnBusca_Click();
  void conmuta(bool pasaASiguiente);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QString conjunto() const;
  void CargaListaEjemplares(int modo);
  void refresca();
  void marcaConjunto(bool valor);
  void marcaFiltrados(bool valor);
  void ordena(const QString& orden);
  db::ModeloTabla* modelo_;
  QTableView* gridSelecEjemplares_;
  QCheckBox* chkMostrarSinGanaderia_;
  ui::FiltroEjemplares filtro_;
  QLineEdit *txtSexo_, *txtBusca_;
  QRadioButton *opCrotal_, *opNumero_, *opNombre_, *opGuarismo_;
  QLabel* lblNumeroSeleccionados_;
  QString select_, orden_;
  db::Params params_;
  bool pasadoFin_ = false;  // the space bar moved past the last row
};

}  // namespace tools
