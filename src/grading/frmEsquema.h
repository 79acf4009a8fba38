#pragma once
// The esquema selection: the herd's tested or fought animals, narrowed by
// guarismo, number, parent and sex, marked and then scored one by one in the
// esquema score entry.

#include <QAbstractTableModel>

#include "grading/Esquema.h"
#include "lookup/Ventana.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace grading {

// The list of the esquema selection in its grid: the rows as read, a text
// made only when a row is shown.
class ListaEsquema : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ListaEsquema(QObject* padre);

  QTableView* grid() const { return grid_; }
  // Reads the list (and marks it, with `marca`); the first row becomes
  // current.
  void carga(const CondicionEsquema& c, bool marca = false);
  int cuenta() const { return filas_.cuenta(); }
  qint64 clave() const;  // of the current row; -1 when none
  void irA(int fila);
  bool posicionaClave(qint64 clave);

  int rowCount(const QModelIndex& = {}) const override;
  int columnCount(const QModelIndex& = {}) const override;
  QVariant data(const QModelIndex& i, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation o, int rol) const override;

 private:
  QTableView* grid_;
  TextosEsquema filas_;
};

}  // namespace grading

class frmEsquema : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmEsquema(QWidget* padre = nullptr);

  bool TiCalificaciones = false;
  // The animal the list stands on when the window opens (0: none); kept
  // between openings.
  inline static qint32 idejemplar = 0;

  grading::ListaEsquema* lista() const { return lista_; }

 public slots:
  void cmdFiltrar_Click();
  void chkEsquema_Click();
  void cmdIndicarEsquema_Click();
  void cmdAyuda_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;

 private:
  // Clears every mark, marks the animals of the condition and lists them.
  void listaYMarca(const grading::CondicionEsquema& c);

  grading::ListaEsquema* lista_;
  grading::CondicionEsquema condicion_;
  QLineEdit *txtGuarismoIni_, *txtGuarismoFin_, *txtNumeroIni_, *txtNumeroFin_, *txtCodigo_;
  QRadioButton *opMachos_, *opHembras_, *opAmbos_;
  QCheckBox* chkEsquema_;
};
