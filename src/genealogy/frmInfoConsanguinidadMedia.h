#pragma once
// The history of mean consanguinity: add a run, delete one, or choose one as
// the reference of a herd study (modo not empty).

#include <QDialog>

class QPushButton;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmInfoConsanguinidadMedia : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString modo READ modo WRITE ponModo)
 public:
  explicit frmInfoConsanguinidadMedia(QWidget* padre = nullptr);

  QString modo() const { return modo_; }
  void ponModo(const QString& m);

  void CargaCalculosMedia();
  void btnAnadir_Click();
  void btnBorrar_Click();
  void cmdSeleccionar_Click();
  QTableView* grid() const { return gridSelecInformes_; }

 private:
  QString modo_;
  db::ModeloTabla* modelo_;
  QTableView* gridSelecInformes_;
  QPushButton *btnAnadir_, *btnBorrar_, *cmdSeleccionar_;
};
