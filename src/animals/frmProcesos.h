#pragma once
// The processes menu of the card: ear-tagging, weaning, branding, the
// herd's bullfights and tientas. It stays open until Cancelar.

#include <QDialog>

class frmProcesos : public QDialog {
  Q_OBJECT
 public:
  explicit frmProcesos(QWidget* padre = nullptr);
};
