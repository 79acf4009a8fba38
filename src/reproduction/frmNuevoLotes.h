#pragma once
// "Lotes de Cubrición": the layout of the lots window without its commands;
// only "Salir" works.

#include <QDialog>

namespace reproduction {

class frmNuevoLotes : public QDialog {
  Q_OBJECT
 public:
  explicit frmNuevoLotes(QWidget* padre = nullptr);
};

}  // namespace reproduction
