#pragma once
// Progress of the offspring-quality statistics, with their cancel request.

#include <QDialog>

class QProgressBar;

namespace genealogy {
// The cancel request of the offspring-quality statistics.
inline bool bCancelarHijos = false;
}  // namespace genealogy

class frmProgresoHijos : public QDialog {
  Q_OBJECT
 public:
  explicit frmProgresoHijos(QWidget* padre = nullptr);

  // After step `paso` of 8: the bar at that eighth (12, 25, 38 ... 100).
  void Avanza(int paso);
  void cmdCancelar_Click();

  QProgressBar* PgbGeneral;
};
