#pragma once
// What the two reviews of animals opened from the utilities menu share (the
// duplicates, and the animals outside the own herds): the list handed in
// `cadenasql` with its marks, the own herds, the search by sex and number,
// the two commands on the marked animals and their questions, laid out
// alike.

#include <QDialog>

#include "platform/ModeloTabla.h"

class QLineEdit;
class QTableView;

namespace tools {

// A list of animals whose last column, the mark `sel`, shows as a check box
// that changes row by row, with no re-read of the list.
class ModeloFichasMarcadas : public db::ModeloTabla {
 public:
  using db::ModeloTabla::ModeloTabla;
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

class RevisionEjemplares : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString cadenasql MEMBER cadenasql)
 public:
  // The query of the list, set before the window is shown.
  QString cadenasql;

  QTableView* gridFichas() const { return gridFichas_; }
  QTableView* TDBGrid1() const { return TDBGrid1_; }

 public slots:
  virtual void CambiaMarcaEjemplar() = 0;
  virtual void btnBuscaNumero_Click() = 0;
  virtual void cmdPasarEjemplar_Click() = 0;
  // Hides the marked animals (herd -7), after the question.
  void cmdNoMostrar_Click();

 protected:
  // `titulo` heads the window; the herds' grid shows `columnasGanaderias`.
  // At load the animal marks are cleared, and the herd marks too when
  // `limpiaGanaderias`.
  RevisionEjemplares(const char* nombre, const QString& titulo, ModeloFichasMarcadas* lista,
                     db::ModeloTabla* ganaderias, bool limpiaGanaderias, QWidget* padre);
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  // Runs once the lists are in.
  virtual void cargada() {}

  // Reads the list again, keeping the current row where it can; false when
  // it has no row left.
  bool releeLista();
  void leeGanaderias();
  // After a move or a hide: the window closes with the list empty, or else
  // the list takes the focus.
  void despuesDeCambiar();
  // The current row goes one down, unless it is the last.
  void bajaFila(int fila);
  // The question of "Pasar Ejemplar"; on No the list takes the focus.
  bool preguntaPasar(int marcados, const QString& ganaderia);
  // The first row from `desde` on whose sex is the sex box's and whose
  // number, read as a number, equals the number box's (or is greater, with
  // `mayor`); -1 when none.
  int buscaFila(int desde, bool mayor) const;

  ModeloFichasMarcadas* lista_;
  db::ModeloTabla* ganaderias_;
  QTableView *gridFichas_, *TDBGrid1_;
  QLineEdit *txtBusSexo_, *txtBuscaNumero_;

 private:
  void carga();
  bool cargado_ = false;
  bool limpiaGanaderias_;
};

}  // namespace tools
