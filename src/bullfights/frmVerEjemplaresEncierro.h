#pragma once
// The animals of one encierro, read only, with the observations of the
// selected one.

#include "movements/VentanaMovimiento.h"

class QLabel;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmVerEjemplaresEncierro : public movements::VentanaMovimiento {
  Q_OBJECT
  Q_PROPERTY(qint64 idEncierro MEMBER idEncierro)
 public:
  explicit frmVerEjemplaresEncierro(QWidget* padre = nullptr);

  qint64 idEncierro = 0;

 protected:
  void Form_Load() override;

 private:
  db::ModeloTabla* modelo_;
  QTableView* gridEncierros_;
  QLabel* lblObservaciones_;
};
