#pragma once
// The older read-only list of the current herd's farms with part of their
// register configuration.

#include <QDialog>

class QTableView;

class frmConfigurarRegistro : public QDialog {
  Q_OBJECT
 public:
  explicit frmConfigurarRegistro(QWidget* padre = nullptr);
  QTableView* grid() const { return gridTientas_; }

 private:
  QTableView* gridTientas_;
};
