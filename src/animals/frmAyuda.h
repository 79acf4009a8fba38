#pragma once
// The keyboard help pop-up: up to 22 lines that the calling window writes,
// one per label (or all at once through the "lineas" property), before it
// shows the window.

#include <QDialog>
#include <QVector>

class QLabel;

class frmAyuda : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kLineas = 22;
  explicit frmAyuda(QWidget* padre = nullptr);
  // Label i of the array Ayuda (0 at the top); nullptr out of range.
  QLabel* Ayuda(int i) const;

 protected:
  bool event(QEvent* e) override;

 private:
  QVector<QLabel*> ayuda_;
};
