#pragma once
// Seller picker of the purchase window: other breeders' herds, the private
// breeder first.

#include <QDialog>

class QTableView;

namespace db {
class ModeloTabla;
}

class frmSeleccionaGanaderias : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString origen MEMBER origen)
 public:
  explicit frmSeleccionaGanaderias(const QString& origen = {}, QWidget* padre = nullptr);

  QString origen;
  QTableView* grid() const { return grid_; }

 public slots:
  void tdbExplotaciones_Click();
  void btnAceptar_Click();

 private:
  db::ModeloTabla* modelo_;
  QTableView* grid_;
};
