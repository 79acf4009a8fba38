#pragma once
// The filter boxes of the animal selection lists: sigla, sex, guarismo,
// state, number and crotal ranges, which animals to show, and the buttons
// "Filtrar" and "Borrar Filtro". Each window lays them out and turns them
// into its own condition.

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {

struct FiltroEjemplares {
  // `cifrasGuarismo`: how many characters the guarismo boxes take;
  // `sinEleccion`: the three lists start with no entry chosen.
  FiltroEjemplares(int cifrasGuarismo, bool sinEleccion);

  // Empties the boxes and returns sex and state to their first entry ("Ambos",
  // "Todos"); which animals to show stays as it is.
  void borra();

  QLineEdit *txtSigla, *txtGuarismoDesde, *txtGuarismoHasta, *txtNumeroDesde, *txtNumeroHasta, *txtCrotalDesde,
      *txtCrotalHasta;
  // "Ambos", "Hembras", "Machos"
  QComboBox* cmbSexo;
  // "Todos", "Vivos", "Muertos"
  QComboBox* cmbEstado;
  // 0 every animal, 1 the marked ones, 2 the unmarked ones
  QComboBox* cmbMostrarModo;
  QPushButton *btnFiltros, *btnBorrarFiltro;
};

}  // namespace ui
