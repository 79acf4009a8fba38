#pragma once
// Other breeders' herds: list, new, edit, delete, notes, and the pick of a
// farm's herd for the farm editor.

#include <QDialog>

class QPushButton;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmEditarGanaderias : public QDialog {
  Q_OBJECT
 public:
  // Explotacion: opened by the farm editor to pick the herd of a farm.
  explicit frmEditarGanaderias(bool Explotacion = false, QWidget* padre = nullptr);

  bool Explotacion() const { return explotacion_; }
  QTableView* grid() const { return grid_; }
  // Re-reads the rows; stands on the herd of that key when given, else on
  // the first row.
  void Requery(qint32 ganaderia = 0);

 public slots:
  void cmdAnadir_Click();
  void cmdModificar_Click();
  void cmdEliminar_Click();
  void cmdObservaciones_Click();
  void cmdSeleccionar_Click();

 private:
  qint32 actual() const;

  bool explotacion_;
  db::ModeloTabla* modelo_;
  QTableView* grid_;
  QPushButton* cmdSeleccionar_;
};
