#pragma once
// The list of a window that marks animals in T_FICHAS.sel: the filter boxes,
// the search, the orders, the grid with its marks, the counts and the
// marking buttons. The window says which animals the list may show and
// lays the controls out; marks are written at once.

#include <QObject>
#include <QPair>
#include <QVariant>
#include <functional>

#include "platform/Db.h"
#include "ui/FiltroEjemplares.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

namespace db {
class ModeloTabla;
}

namespace ui {

struct OpcionesSeleccion {
  // The filter boxes (see FiltroEjemplares).
  int cifrasGuarismo = 4;
  bool sinEleccion = false;
  // The animals the list may show: a condition on T_FICHAS with its values.
  std::function<QPair<QString, db::Params>()> conjunto;
  // The "GMO." column, an expression over T_FICHAS.
  QString guarismo;
  // The guarismo bounds: the whole campaign year ("2015"), or the text of
  // the column compared as text.
  bool guarismoComoAnio = true;
  // The crotal bounds as numbers.
  std::function<QVariant(const QString&)> numeroCrotal;
  // What the "Sel" column shows for a marked animal.
  QString textoMarca;
  // A double click returns the list to every animal always, or only when it
  // showed part of them.
  bool dobleClicSiempreATodos = false;
  // Column widths from the rows after each rebuild.
  bool ajustaColumnas = false;
};

class PanelSeleccion : public QObject {
  Q_OBJECT
 public:
  PanelSeleccion(OpcionesSeleccion opciones, QWidget* ventana);

  // The list's condition for a display mode (0 all, 1 marked, 2 unmarked),
  // beginning with " WHERE ", with its values appended to `params`.
  QString devolverFiltro(int modo, db::Params& params) const;
  // Rebuilds the list in a display mode, back in the default order.
  // `sinMarcas`: every mark is being cleared, and the list shows them so.
  void carga(int modo, bool sinMarcas = false);
  // Requeries the list as it stands, keeping the current row where it can.
  void refresca();
  void ordena(const QString& orden);
  void mostrarEstadisticasRegistros();
  // Marks or unmarks every animal the list may show, or those the filter
  // selects; only the marks that change are written.
  void marcaConjunto(bool marca);
  void marcaFiltrados(bool marca);
  // Double click: toggles the animal of that row.
  void alternaMarca(int fila);
  // Space: toggles the current animal and moves on.
  void conmutaYAvanza();
  void busca();

  // "Buscar por:" and "Ordenar por:", for the window's layout.
  QGroupBox* cuadroBuscar() const { return cuadroBuscar_; }
  QGroupBox* cuadroOrdenar() const { return cuadroOrdenar_; }

  FiltroEjemplares filtro;
  QLineEdit *txtBusca, *txtSexo;
  QRadioButton *opNumero, *opNombre, *opGuarismo, *opCrotal;
  QRadioButton *opOrdNumero, *opOrdNombre, *opOrdGuarismo, *opOrdCrotal, *optCodGenealogico;
  QPushButton* btnBusca;
  QTableView* gridSelecEjemplares;
  db::ModeloTabla* modelo;
  QLabel* lblNumeroSeleccionados;
  QPushButton *btnMarcarTodo, *btnDesmarcarTodo, *cmbMarcarFiltrados, *cmdDesmarcarFiltrados;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void alterna(int fila);
  void lee(const QString& select);
  // Sets or clears the marks of the animals `donde` selects.
  void marca(bool marca, const QString& donde, const db::Params& valores);
  OpcionesSeleccion op_;
  QGroupBox *cuadroBuscar_, *cuadroOrdenar_;
  QString select_, orden_;
  db::Params params_;
  bool pasadoFin_ = false;  // the space bar moved past the last row
};

}  // namespace ui
