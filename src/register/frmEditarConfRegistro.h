#pragma once
// The register configuration of each own farm and the herd's activation
// date of the book.

#include <QDialog>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmEditarConfRegistro : public QDialog {
  Q_OBJECT
 public:
  explicit frmEditarConfRegistro(QWidget* padre = nullptr);
  QTableView* grid() const { return gridTientas_; }

 public slots:
  // Shows the current herd's activation date in lblActivacion.
  void FechaActivacion();
  void btnEditar_Click();
  void btnAceptar_Click();
  void cmdCambiarFecha_Click();

 private:
  void BloqueaConfRegistro(bool bloqueado);
  void muestraFila();
  void cargaLista(int fila);

  db::ModeloTabla* modelo_;
  QTableView* gridTientas_;
  QVector<QLineEdit*> cajas_;  // in the order they are checked
  QLabel* lblActivacion_;
  QPushButton* btnAceptar_;
};
