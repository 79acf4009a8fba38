#pragma once
// The multimedia menu of one animal (property idFicha): its photos or its
// videos.

#include <QDialog>

class frmMultimedia : public QDialog {
  Q_OBJECT
 public:
  explicit frmMultimedia(QWidget* padre = nullptr);
  void cmdFotografias_Click();
  void cmdVideos_Click();
};
