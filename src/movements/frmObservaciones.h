#pragma once
// Shows the observations its caller put into `texto`, read-only.

#include <QDialog>

class frmObservaciones : public QDialog {
  Q_OBJECT
 public:
  explicit frmObservaciones(QWidget* padre = nullptr);
};
