#pragma once
// The sire, dam and both grandsires on the male line of a bull, beside the
// bull windows; ancestors of another herd in red.

#include <QDialog>

class QLabel;

class frmGenealogia : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 ficha READ leeFicha WRITE ponFicha)
 public:
  explicit frmGenealogia(QWidget* padre = nullptr);

  // Written before the window is touched; the load reads it.
  qint32 ficha = 0;
  qint32 leeFicha() const { return ficha; }
  void ponFicha(qint32 f);

  QLabel* Label1;  // title line, written by the opener

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Carga();
  bool cargado_ = false;
};
