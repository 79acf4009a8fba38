#pragma once
// The handheld export: opening the window writes t_palm, then it shows the
// logo until closed.

#include <QDialog>

class frmConverPalm : public QDialog {
  Q_OBJECT
 public:
  explicit frmConverPalm(QWidget* padre = nullptr);
};
