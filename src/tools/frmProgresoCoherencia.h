#pragma once
// The progress of a register-book check, with its cancel request.

#include <QDialog>

class QProgressBar;

namespace tools {

class frmProgresoCoherencia : public QDialog {
  Q_OBJECT
 public:
  explicit frmProgresoCoherencia(QWidget* padre = nullptr);

  // Asks, and on Yes raises the program-wide cancel request and hides.
  void cmdCancelar_Click();

  QProgressBar* PgbGeneral;
};

}  // namespace tools
