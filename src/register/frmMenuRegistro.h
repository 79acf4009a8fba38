#pragma once
// The way into the register books: the own farms of every herd with their
// configuration; opens the book of the chosen farm.

#include <QDialog>

class QTableView;

namespace db {
class ModeloTabla;
}

class frmMenuRegistro : public QDialog {
  Q_OBJECT
 public:
  explicit frmMenuRegistro(QWidget* padre = nullptr);
  QTableView* grid() const { return gridTientas_; }

 public slots:
  void cmdVerEstado_Click();
  void cmdAyuda_Click();
  // Numbers the current farm's declared entries and asks from which sheet
  // to print them. No control runs it.
  void ImprimeHojasRegistro();

 private:
  QString campoActual(const char* campo) const;
  db::ModeloTabla* modelo_;
  QTableView* gridTientas_;
};
