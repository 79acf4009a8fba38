#pragma once
// Own farms marked with double-clicks; "Aceptar" writes the marked farm into
// the window named by `modo`.

#include <QDialog>

class QTableView;

namespace db {
class ModeloTabla;
}

class frmAyudaExplotaciones : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
 public:
  explicit frmAyudaExplotaciones(const QString& modo = {}, QWidget* padre = nullptr);

  QString modo;
  QTableView* grid() const { return grid_; }
  // Clears every mark and re-reads the list.
  void Activa();

 public slots:
  void gridTientas_DblClick();
  void btnAceptar_Click();

 private:
  db::ModeloTabla* modelo_;
  QTableView* grid_;
};
