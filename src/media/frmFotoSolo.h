#pragma once
// One picture shown large, stretched to the window, captioned with the
// animal's name and code. The opener sets the properties cg and Nombre and
// puts its picture into the label fotosolo. Closing tells the photos
// browser to keep its page.

#include <QDialog>

class QLabel;
class QStatusBar;

class frmFotoSolo : public QDialog {
  Q_OBJECT
 public:
  explicit frmFotoSolo(QWidget* padre = nullptr);
  QLabel* fotosolo;
  QStatusBar* StatusBar1;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void done(int r) override;
};
