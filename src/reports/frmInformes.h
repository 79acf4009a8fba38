#pragma once
// The report menu: one button a report, document family or statistic, nine
// Ctrl keys and the help that lists them.

#include <QDate>
#include <QDialog>

class frmInformes : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QDate fechaEstado MEMBER fechaEstado)
 public:
  explicit frmInformes(QWidget* padre = nullptr);

  // Census date of the herd-state report (null until the prompt writes it).
  QDate fechaEstado;

  // Runs the action of a button by its control name.
  void pulsa(const QString& boton);
  // Runs the action of a Ctrl+letter; false when the letter has none.
  bool teclaControl(char letra);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
};
