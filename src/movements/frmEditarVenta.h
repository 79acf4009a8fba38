/*
 * Declares a window built around two grids, one for sales and one for the animals of a sale, with
 * boxes for the data of the sale and of a single animal. The animals are held in lineas_, and
 * filaPanel_ ties the animal panel to one line of the grid. One flag, editando_, tells whether an
 * edit is under way and can be read from outside.
 */
#pragma once
// The sales editor: every sale group with its animals; corrects, deletes and
// starts sales.

#include <QList>

#include "movements/Salidas.h"
#include "movements/VentanaMovimiento.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QWidget;

class frmEditarVenta : public movements::VentanaMovimiento {
  Q_OBJECT
 public:
  explicit frmEditarVenta(QWidget* padre = nullptr);

  // Both grid accessors hand out the live widgets the window works with, so a change made through
  // them shows at once.
  QTableView* gridVentas() const { return gridVentas_; }
  QTableWidget* gridToros() const { return gridToros_; }
  bool editando() const { return editando_; }

 public slots:
  void CargaVentas();
  void btnAnadir_Click();
  void btnBorrar_Click();
  void btnModificar_Click();
  void btnGrabar_Click();
  void btnCancelar_Click();
  void btnAceptar_Click();
  void btnEliminar_Click();
  void btnSalir_Click();
  void btnPadre_Click();
  void btnMadre_Click();
  void btnBuscar_Click();
  void cmdAyuda_Click();

 protected:
  void Form_Load() override;
  bool tecla(QKeyEvent* k, QWidget* foco) override;

 private:
  qint64 ventaActual() const;
  void MuestraVenta();
  void MuestraEjemplar();
  void LimpiaEjemplar();
  void muestraLineas();
  void estado(bool edicion);
  // One flag picks the parent, true for the mother and false for the father, here and in
  // muestraPadre.
  void eligePadre(bool madre);
  void muestraPadre(bool madre, qint32 id);
  void fijaDatosFicha(bool fijos);

  QList<movements::LineaVenta> lineas_;
  // The line of the grid the animal panel shows; -1 for a cleared panel.
  int filaPanel_ = -1;
  // Both start at -1, the value filaPanel_ also uses for nothing chosen.
  qint32 idPadre_ = -1, idMadre_ = -1;
  bool editando_ = false;
  // No pointer from here down has an initialiser, so the constructor must set each before anything
  // reads it.
  db::ModeloTabla* ventas_;
  QTableView* gridVentas_;
  QTableWidget* gridToros_;
  QWidget *FrVENTA_, *FrDatos_;
  ui::CajaFecha* dtFechaVenta_;  // empty for a sale stored with no date
  ui::CajaFecha* dtFechaNacimiento_;
  QLineEdit *txtSigla_, *txtIntermediario_, *txtComision_, *txtDestinatario_, *txtNombre_, *txtNumeroId_, *txtNumero_,
      *txtRaza_, *txtPesetas_, *txtEuros_;
  QPlainTextEdit* txtObservaciones_;
  QComboBox *Combo_ModoPago_, *cbSexo_;
  QLabel *lblGanaderia_, *lblDestinatario_;
  QLabel *lblSiglaP_, *lblGuarismoP_, *lblNumeroP_, *lblNombreP_, *lblSiglaM_, *lblGuarismoM_, *lblNumeroM_, *lblNombreM_;
  QPushButton *btnAnadir_, *btnBorrar_, *btnModificar_, *btnSalir_, *btnGrabar_, *btnCancelar_, *btnAceptar_,
      *btnEliminar_, *btnPadre_, *btnMadre_;
};
