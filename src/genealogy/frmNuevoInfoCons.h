#pragma once
// A new herd consanguinity study: marked sires crossed with marked cows.

#include <QDialog>

#include "platform/Db.h"

class QLineEdit;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmNuevoInfoCons : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idConsanguinidadMedia MEMBER idConsanguinidadMedia)
 public:
  explicit frmNuevoInfoCons(QWidget* padre = nullptr);

  qint32 idConsanguinidadMedia = 0;
  qint32 idInformeUltimo = 0;  // the study computed last here

  void CargaListaMachos();
  void CargaListaHembras();
  void cmdAceptar_Click();
  // Toggles the current row of a list.
  void Cambia(QTableView* grid);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Lado {
    QTableView* grid;
    db::ModeloTabla* modelo;
    QLineEdit *txtNombre, *txtCrotal, *txtSexo, *txtNumero;
    QList<QRadioButton*> ordenes;
  };
  QWidget* construyeLado(Lado& l, bool machos);
  void Relee(Lado& l, bool machos, int fila = 0);
  void BuscaNombre(Lado& l);
  void BuscaCrotal(Lado& l);
  void BuscaNumero(Lado& l);
  Lado machos_{}, hembras_{};
};
