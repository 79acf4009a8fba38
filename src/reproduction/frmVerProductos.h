#pragma once
// The products of the camada book's current animal, read-only.

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace reproduction {

class frmVerProductos : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idFicha MEMBER idFicha)
  Q_PROPERTY(QString guarismoIni MEMBER guarismoIni)
  Q_PROPERTY(QString guarismoFin MEMBER guarismoFin)
 public:
  explicit frmVerProductos(QWidget* padre = nullptr);
  // Set by the camada list: its current animal and cattle-year range.
  qint32 idFicha = 0;
  QString guarismoIni, guarismoFin;
  void Carga();

  QTableWidget *gridVaca, *gridProductos;
  QPushButton* cmdSalir;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargado_ = false;
};

}  // namespace reproduction
