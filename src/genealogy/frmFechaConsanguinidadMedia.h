#pragma once
// The date of a new run of the mean consanguinity, and the run.

#include <QDialog>

class QDateEdit;

class frmFechaConsanguinidadMedia : public QDialog {
  Q_OBJECT
 public:
  explicit frmFechaConsanguinidadMedia(QWidget* padre = nullptr);

  void cmdAceptar_Click();
  QDateEdit* txtFecha;
};
