#pragma once
// The exit screen: gives the taskbar back and ends the program one second
// after it loads.

#include <QWidget>

class QTimer;

class frmAdios : public QWidget {
  Q_OBJECT
 public:
  explicit frmAdios(QWidget* padre = nullptr);
  QTimer* Timer1() const { return timer_; }

 private:
  QTimer* timer_;
};
