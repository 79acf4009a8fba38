#pragma once
// The lots of a dam whose dates fit a calving, for choosing the calf's sire.

#include <QDate>
#include <QDialog>

class QTableView;

namespace db {
class ModeloTabla;
}

namespace reproduction {

class frmmuestralotes : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idMadre MEMBER idMadre)
  Q_PROPERTY(QDate fechaNacimiento MEMBER fechaNacimiento)
  Q_PROPERTY(qint32 VL_A_FichasP MEMBER VL_A_FichasP)
 public:
  explicit frmmuestralotes(QWidget* padre = nullptr);

  qint32 idMadre = 0;
  QDate fechaNacimiento;
  // The chosen sire, -1 after "Salir"; also written into the calvings window.
  qint32 VL_A_FichasP = -1;

  void cmdSeleccionar_Click();
  void btnSalir_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void devuelve(qint32 semental);
  QTableView* gridSelecEjemplares;
  db::ModeloTabla* modelo_;
  bool cargado_ = false;
};

}  // namespace reproduction
