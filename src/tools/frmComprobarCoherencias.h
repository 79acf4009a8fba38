#pragma once
// The register-book check of every own farm: the summary of the last check,
// a new check behind a progress dialog that can cancel it, and the report
// of the inconsistencies.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tools {

class frmComprobarCoherencias : public QDialog {
  Q_OBJECT
 public:
  explicit frmComprobarCoherencias(QWidget* padre = nullptr);

 public slots:
  void btnEntrar_Click();
  void cmdVerComprobacionAnterior_Click();

 private:
  void muestraUltimaComprobacion();
  QLabel* lblComprobacionAnterior_;
  QPushButton* cmdVerComprobacionAnterior_;
};

}  // namespace tools
