#pragma once
// One video played in a larger player. The videos browser gives the
// player mdSoloVideo its file before showing the window.

#include <QDialog>

namespace reproductor {
class Reproductor;
}

class frmsoloVideo : public QDialog {
  Q_OBJECT
 public:
  explicit frmsoloVideo(QWidget* padre = nullptr);
  reproductor::Reproductor* mdSoloVideo;
};
