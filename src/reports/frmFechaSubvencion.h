#pragma once
// Asks for one date: the subsidies report, the census date of the herd-state
// report, or the opening date of a register book, by `modo`.

#include <QDialog>

class QDateEdit;

class frmFechaSubvencion : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
 public:
  explicit frmFechaSubvencion(QWidget* padre = nullptr);
  QString modo;
  void cmdAceptar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QDateEdit* txtFecha_;
  bool cargada_ = false;
};
