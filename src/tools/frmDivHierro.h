#pragma once
// One-off repair of the herds' colours and brand picture names from their
// union sigla. No command of the program opens it.

#include <QDialog>

class frmDivHierro : public QDialog {
  Q_OBJECT
 public:
  explicit frmDivHierro(QWidget* padre = nullptr);

 public slots:
  void Command1_Click();
};
