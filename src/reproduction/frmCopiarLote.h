#pragma once
// Stages the living cows of one of the herd's closed lots for the lot being
// built, or hands them back to the window that adds cows to a lot.

#include <QDialog>
#include <QVariantList>

class QLabel;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace reproduction {

class frmCopiarLote : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
  Q_PROPERTY(qint32 idLote MEMBER idLote)
  Q_PROPERTY(bool devolverVacas MEMBER devolverVacas)
  Q_PROPERTY(QVariantList vacasCopiadas MEMBER vacasCopiadas)
 public:
  explicit frmCopiarLote(QWidget* padre = nullptr);
  // "Nuevo" or "Nueva Vaca": the cows are staged; any other: nothing.
  QString modo;
  // The lot the cows are for (0: a new one); its cows are not staged again.
  qint32 idLote = 0;
  // True: nothing is staged, the cows are handed back in vacasCopiadas.
  bool devolverVacas = false;
  QVariantList vacasCopiadas;

  void cmdCopiarLote_Click();
  void CargaHembras();

  QTableView* gridLotes;
  QTableView* gridHembras;
  QLabel* lblNumVaca;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  db::ModeloTabla* DC_Lotes;
  db::ModeloTabla* DC_Hembras;
  bool cargado_ = false;
};

}  // namespace reproduction
