#pragma once
// The duplicates review: the animals recorded more than once, their groups
// told apart by colour; the user marks the animal that stays in each group
// and an own herd, and merges the groups into the marked animals or hides
// the marked animals for good.

#include <QDialog>

#include "platform/ModeloTabla.h"

class QLineEdit;
class QTableView;

namespace tools {

// The list of the review: its mark column shows as a check box that can
// change row by row, and the rows of every second group are coloured.
class ModeloDuplicados : public db::ModeloTabla {
 public:
  explicit ModeloDuplicados(QObject* padre = nullptr);
  void cargaLista(db::Snapshot datos);
  // The row of the animal, or -1.
  int filaDe(qint64 ficha) const { return filas_.value(ficha, -1); }
  bool marcada(int fila) const { return marcas_.value(fila) != 0; }
  void ponMarca(int fila, bool marcada);
  QVariant data(const QModelIndex& i, int rol) const override;

 private:
  QHash<qint64, int> filas_;
  QVector<char> marcas_;
};

class frmBuscaEjemplares2 : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString cadenasql MEMBER cadenasql)
 public:
  explicit frmBuscaEjemplares2(QWidget* padre = nullptr);
  // The query of the list, set before the window is shown.
  QString cadenasql;

  QTableView* gridFichas() const { return gridFichas_; }
  QTableView* TDBGrid1() const { return TDBGrid1_; }
  ModeloDuplicados* lista() const { return lista_; }

 public slots:
  void CambiaMarcaEjemplar();
  void TDBGrid1_DblClick();
  void btnBuscaNumero_Click();
  void cmdPasarEjemplar_Click();
  void cmdNoMostrar_Click();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void carga();
  // Reads the list again; false when it has no row left.
  bool releeLista();
  void leeGanaderias();
  // After a merge or a hide: the window closes with the list empty.
  void despuesDeCambiar();
  bool cargado_ = false;
  ModeloDuplicados* lista_;
  db::ModeloTabla* ganaderias_;
  QTableView *gridFichas_, *TDBGrid1_;
  QLineEdit *txtBusSexo_, *txtBuscaNumero_;
};

}  // namespace tools
